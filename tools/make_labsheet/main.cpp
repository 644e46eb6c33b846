// Writes the lab sheet, the teacher's notes, their graphs and the data
// template with every figure and every statement about the program taken from
// the program itself: the real embedded document is loaded as the host loads
// it, its parameters are read, its model is asked for the moment of inertia
// and the angular acceleration, its buttons are pressed and its clock's real
// tick is run to the end of each run of the answer key, its ruler is put where
// the sheet puts it and read as a student reads it, and its window is looked
// at where the sheet says how something looks.
// In English into OUTPUT_DIR, and in each language of TEMPLATE_DIR/po/LINGUAS
// (or each one named) into a folder of its own there, from the language's
// catalogue; --messages writes the texts the catalogues translate.
// Usage: make_labsheet TEMPLATE_DIR OUTPUT_DIR [LANGUAGE...]   (needs a display: xvfb-run)
//        make_labsheet --messages TEMPLATE_DIR POT_FILE

#include "bidi.h"
#include "catalogue.h"
#include "document.h"
#include "labsheet.h"
#include "language.h"
#include "leaks.h"
#include "spreadsheet.h"
#include "startup.h"
#include "typography.h"

#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QProcess>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQmlExpression>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <numeric>
#include <stdexcept>

namespace {

// The document's figures, in the document's own units.
const char *const kParameters = R"JS((function () {
    unlocklowestload.running = false
    mainTimer.interval = 1000000000
    var figures = {
        pulleyRadius: root.pulleyRadius, pulleyMass: root.pulleyMass,
        stickLength: root.stickLength, stickDiameter: root.stickDiameter, stickMass: root.stickMass,
        cylLength: root.cylLength, cylDiameter: root.cylDiameter, cylMass: root.cylMass,
        threadLength: root.threadLength, restThread: thread.height,
        sliderFrom: cylinderposition.from, sliderTo: cylinderposition.to,
        sliderStart: cylinderposition.value, readoutStart: cylinderpositionvalue.text,
        g: mainTimer.g, dt: mainTimer.dt, loadMass: 0.05, loads: loads.length,
        rulerHeight: ruler.height, r: 0.01 * root.pulleyRadius / root.pixelsPerCm,
        pixelsPerCm: root.pixelsPerCm
    }
    // The model's terms, each from the model itself with the other masses
    // taken away for a moment; the cylinders' share at two settings gives the
    // line of I against d squared.
    var masses = [root.stickMass, root.cylMass]
    root.stickMass = 0
    root.cylMass = 0
    figures.pulleyTerm = getInertialMoment()
    root.stickMass = masses[0]
    figures.stickTerm = (getInertialMoment() - figures.pulleyTerm) / 4
    root.cylMass = masses[1]
    var points = [cylinderposition.from, cylinderposition.to].map(function (x) {
        cylinderposition.value = x
        var d = (x + root.cylLength / 2) / (100 * root.pixelsPerCm)
        return {dd: d * d, im: getInertialMoment()}
    })
    figures.slope = (points[1].im - points[0].im) / (points[1].dd - points[0].dd)
    figures.intercept = points[0].im - figures.slope * points[0].dd
    figures.cylinderOwnTerm = (figures.intercept - figures.pulleyTerm - 4 * figures.stickTerm) / 4
    cylinderposition.value = figures.sliderStart
    return JSON.stringify(figures)
})())JS";

// Runs of the clock as a student makes them: the cylinders set, the loads
// hung, the ruler put where the sheet puts it and read before and after at
// the top edge of the upper load's golden block, Start pressed and the clock
// ticked to the run's end.
const char *const kRuns = R"JS((function (settings, blockTop) {
    var runs = []
    for (var s = 0; s < settings.length; s++) {
        for (var n = 1; n <= loads.length; n++) {
            arrangeloads()
            cylinderposition.value = settings[s]
            for (var i = 0; i < n; i++) {
                loads[i].x = root.width / 6
                releaseLoad(i)
            }
            reset()
            placeRulerBesideLoads()
            var start = (load0.y + blockTop - ruler.y) / root.pixelsPerCm
            var im = getInertialMoment()
            var epsilon = mainTimer.getEpsilon()
            startButton.activated()
            var ticks = 0
            while (startButton.enabled && ticks < 100000) {
                mainTimer.triggered()
                ticks++
            }
            runs.push({x: settings[s], readout: cylinderpositionvalue.text, loads: n,
                       mass: getTotalMass(), im: im, epsilon: epsilon, ticks: ticks,
                       watch: watch.text, unwound: root.threadCurrentLengt,
                       start: start, end: (load0.y + blockTop - ruler.y) / root.pixelsPerCm})
            reset()
        }
    }
    arrangeloads()
    reset()
    cylinderposition.value = 50
    return JSON.stringify(runs)
}))JS";

// The ruler, put beside the loads as the sheet puts it, against the turning
// cross during runs as a student makes them: after every tick, how far the
// ruler's frame lies from each cylinder and each stick as the cross draws
// them, from the hanging loads and from the thread, in scene pixels (less
// than 0 where it covers some of one, by how deep). For each run: the
// nearest each came, and the ticks at which a cylinder lay behind the ruler.
const char *const kRulerInRuns = R"JS((function (settings) {
    // An item's rectangle, or one drawn in it about its centre turned by an
    // angle, in the scene
    function corners(item, x0, y0, x1, y1, turn) {
        var c = Math.cos(turn), s = Math.sin(turn)
        return [[x0, y0], [x1, y0], [x1, y1], [x0, y1]].map(function (p) {
            var at = item.mapToItem(root, item.width / 2 + p[0] * c - p[1] * s,
                                    item.height / 2 + p[0] * s + p[1] * c)
            return {x: at.x, y: at.y}
        })
    }
    function frame(item) {
        return corners(item, -item.width / 2, -item.height / 2, item.width / 2, item.height / 2, 0)
    }
    function toSegment(p, a, b) {
        var dx = b.x - a.x, dy = b.y - a.y
        var t = Math.max(0, Math.min(1, ((p.x - a.x) * dx + (p.y - a.y) * dy) / (dx * dx + dy * dy)))
        return Math.sqrt(Math.pow(p.x - a.x - t * dx, 2) + Math.pow(p.y - a.y - t * dy, 2))
    }
    // How far two convex outlines lie apart; where they overlap, less than
    // 0 by how deep (their least overlap across their edges' directions)
    function clearance(a, b) {
        var depth = Infinity
        ;[a, b].forEach(function (q) {
            for (var i = 0; i < q.length; i++) {
                var j = (i + 1) % q.length
                var nx = q[j].y - q[i].y, ny = q[i].x - q[j].x
                var length = Math.sqrt(nx * nx + ny * ny)
                var range = function (poly) {
                    var values = poly.map(function (p) { return (p.x * nx + p.y * ny) / length })
                    return [Math.min.apply(null, values), Math.max.apply(null, values)]
                }
                var ra = range(a), rb = range(b)
                depth = Math.min(depth, Math.min(ra[1], rb[1]) - Math.max(ra[0], rb[0]))
            }
        })
        if (depth > 0)
            return -depth
        var nearest = Infinity
        ;[[a, b], [b, a]].forEach(function (pair) {
            pair[0].forEach(function (p) {
                for (var i = 0; i < pair[1].length; i++)
                    nearest = Math.min(nearest, toSegment(p, pair[1][i], pair[1][(i + 1) % pair[1].length]))
            })
        })
        return nearest
    }
    // The sticks and the cylinders on them, turned by 0, 90, 270 and 180
    // degrees as the cross draws them
    var turns = [0, 90, 270, 180].map(function (d) { return d * Math.PI / 180 })
    function nearest(hanging) {
        var ruled = frame(ruler)
        var found = {cylinder: Infinity, stick: Infinity, load: Infinity,
                     thread: clearance(ruled, frame(thread))}
        turns.forEach(function (turn) {
            var x = pendulum.cylX, r = root.cylDiameter / 2
            found.cylinder = Math.min(found.cylinder,
                clearance(ruled, corners(pendulum, x, -r, x + root.cylLength, r, turn)))
            found.stick = Math.min(found.stick,
                clearance(ruled, corners(pendulum, root.pulleyRadius, -1.5,
                                         root.pulleyRadius + root.stickLength, 1.5, turn)))
        })
        for (var i = 0; i < hanging; i++)
            found.load = Math.min(found.load, clearance(ruled, frame(loads[i])))
        return found
    }
    var runs = []
    for (var s = 0; s < settings.length; s++) {
        for (var n = 1; n <= loads.length; n++) {
            arrangeloads()
            cylinderposition.value = settings[s]
            for (var i = 0; i < n; i++) {
                loads[i].x = root.width / 6
                releaseLoad(i)
            }
            reset()
            placeRulerBesideLoads()
            var run = {x: settings[s], readout: cylinderpositionvalue.text, loads: n,
                       cylinder: Infinity, stick: Infinity, load: Infinity, thread: Infinity,
                       deepest: 0, behind: [], ticks: 0}
            var atRest = nearest(n)
            run.restCylinder = atRest.cylinder
            run.restStick = atRest.stick
            startButton.activated()
            for (var ticks = 0; ticks < 100000; ticks++) {
                var found = nearest(n)
                if (found.cylinder < run.cylinder)
                    run.deepest = ticks
                ;["cylinder", "stick", "load", "thread"].forEach(function (part) {
                    run[part] = Math.min(run[part], found[part])
                })
                if (found.cylinder < 0)
                    run.behind.push(ticks)
                if (!startButton.enabled)
                    break
                mainTimer.triggered()
            }
            run.ticks = ticks
            runs.push(run)
            reset()
        }
    }
    arrangeloads()
    reset()
    cylinderposition.value = 50
    return JSON.stringify(runs)
}))JS";

// The stopwatch after every tick of the longest run: the slowest setting,
// one load.
const char *const kStopwatch = R"JS((function () {
    arrangeloads()
    cylinderposition.value = cylinderposition.to
    loads[0].x = root.width / 6
    releaseLoad(0)
    reset()
    startButton.activated()
    var shown = []
    while (startButton.enabled && shown.length < 100000) {
        mainTimer.triggered()
        shown.push(watch.text)
    }
    reset()
    arrangeloads()
    cylinderposition.value = 50
    return JSON.stringify(shown)
})())JS";

// What a screen reader says along the sheet's keyboard path: a load on the
// shelf and hung, the slider at its end, the ruler put beside the loads, and
// at the end of the run the result, the stopwatch, the hook and the ruler;
// and the program's own instruction for ending a run.
const char *const kSpoken = R"JS((function (stopLine) {
    var spoken = {}
    arrangeloads()
    reset()
    unlockLowest()
    var first = loads.filter(function (load) { return !load.locked })[0]
    spoken.shelfLoad = first.Accessible.name
    spoken.slider = cylinderposition.Accessible.name
    spoken.sliderStart = cylinderposition.accessibleValueText
    cylinderposition.moveTo(cylinderposition.from)
    spoken.sliderHome = cylinderposition.accessibleValueText
    first.keyboardPress()
    spoken.hangingLoad = first.Accessible.name
    spoken.ruler = ruler.Accessible.name
    ruler.keyboardPress()
    spoken.rulerBeside = ruler.Accessible.name
    reset()
    startButton.activated()
    for (var ticks = 0; startButton.enabled && ticks < 100000; ticks++)
        mainTimer.triggered()
    spoken.result = lastResult
    spoken.stopwatch = watch.Accessible.name
    spoken.hook = hook.Accessible.name
    spoken.rulerAfter = ruler.Accessible.name
    var lines = instruction.text.split("\n\n")
    if (stopLine < 0)
        stopLine = lines.map(function (line) { return line.indexOf("Stop") >= 0 }).indexOf(true)
    spoken.instructionStop = lines[stopLine] || ""
    spoken.stopLine = stopLine
    reset()
    arrangeloads()
    cylinderposition.value = 50
    return JSON.stringify(spoken)
}))JS";

// The panel as a student sees it: the Start button's caption as shown and whether it
// takes a press, the stopwatch, and how far the thread has unwound.
const char *const kPanel = R"JS(JSON.stringify({caption: startButtonText.text.trim(),
    enabled: startButton.enabled, watch: watch.text, unwound: root.threadCurrentLengt,
    running: mainTimer.running}))JS";

// The runs the method asks for: each load count at each cylinder location,
// the start-up one first and four more.
const QVector<int> kFormLoads = {1, 3, 5};
constexpr int kFormLocations = 1 + 4;

QString fixed(double value, int decimals)
{
    return QString::number(value, 'f', decimals);
}

// A figure to so many significant figures, in plain decimal notation, rounded
// as a calculator rounds what it shows: a half away from zero, so that
// 0.09415 gives 0.0942 where its nearest double lies just below.
QString significant(double value, int figures = 3)
{
    if (value == 0)
        return QStringLiteral("0");
    const double shown = QString::number(value, 'g', 10).toDouble();
    const auto rounded = [&](int decimals) {
        const double scale = std::pow(10.0, decimals);
        return std::round(shown * scale * (1 + 1e-12)) / scale;
    };
    const auto decimalsFor = [&](double v) {
        return std::max(0, figures - 1 - int(std::floor(std::log10(std::fabs(v)))));
    };
    // 0.00096 to one figure is 0.001, not 0.0010
    const int decimals = decimalsFor(rounded(decimalsFor(shown)));
    return fixed(rounded(decimals), decimals);
}

// A difference in per cent, with a true minus sign.
QString percent(double value, int decimals = 1)
{
    return fixed(value, decimals).replace('-', QChar(0x2212));
}

QString cell(const QString &text, const char *tag = "td")
{
    return QStringLiteral("<%1>%2</%1>").arg(QLatin1String(tag), text);
}

[[noreturn]] void fail(const QString &why)
{
    throw std::runtime_error(why.toStdString());
}

// The real document, open in its window, asked in its own context: in the
// program's own words and numbers, or in a language's, as a class with that
// language on its desktop sees it.
class Program
{
  public:
    explicit Program(const QString &language = QString())
    {
        if (language.isEmpty())
            QLocale::setDefault(QLocale::c());
        else if (!drenvik::useLanguage(m_translators, QLocale(language)))
            fail(QStringLiteral("the program does not speak %1").arg(language));
        m_root = drenvik::loadDocument(m_engine, QCoreApplication::applicationDirPath());
        if (!m_root)
            fail(QStringLiteral("the document did not load"));
        m_window = qobject_cast<QQuickWindow *>(m_root);
        // Looked at only once it has shown itself.
        QEventLoop shown;
        QObject::connect(m_window, &QQuickWindow::frameSwapped, &shown, &QEventLoop::quit,
                         Qt::QueuedConnection);
        QTimer::singleShot(60000, &shown, [&shown] { shown.exit(1); });
        if (shown.exec() != 0)
            fail(QStringLiteral("the window never showed"));
    }

    QVariant eval(const QString &expression)
    {
        QString error;
        const QVariant result = drenvik::evaluate(m_root, expression, &error);
        if (!error.isEmpty())
            fail(error);
        return result;
    }
    QJsonObject object(const QString &expression)
    {
        return QJsonDocument::fromJson(eval(expression).toString().toUtf8()).object();
    }
    QJsonArray array(const QString &expression)
    {
        return QJsonDocument::fromJson(eval(expression).toString().toUtf8()).array();
    }
    QRect rectOf(const QString &id)
    {
        auto *item = qobject_cast<QQuickItem *>(eval(id).value<QObject *>());
        return item->mapRectToScene(QRectF(0, 0, item->width(), item->height())).toAlignedRect();
    }
    // What the window shows there now, drawn anew.
    QImage grab(const QRect &rect) { return m_window->grabWindow().copy(rect); }

  private:
    drenvik::Translators m_translators;
    QQmlApplicationEngine m_engine;
    QObject *m_root = nullptr;
    QQuickWindow *m_window = nullptr;
};

// What the sheet says of the program after each way a run ends, each seen in
// the program: one load, the cylinders at start-up.
QJsonObject panelStates(Program &p)
{
    QJsonObject states;
    // The slider's read-out at start-up, in the program's language
    states["readout"] = p.eval("cylinderpositionvalue.text").toString();
    p.eval("loads[0].x = root.width / 6; releaseLoad(0); startButton.activated()");
    p.eval("for (var i = 0; i < 20; i++) mainTimer.triggered()");
    states["running"] = p.object(kPanel);
    const QRect start = p.rectOf("startButton");
    const QImage running = p.grab(start);
    p.eval("startButton.activated()");
    states["stopped"] = p.object(kPanel);
    p.eval("startButton.activated(); mainTimer.triggered()");
    states["resumed"] = p.object(kPanel);
    p.eval("while (startButton.enabled) mainTimer.triggered()");
    states["finished"] = p.object(kPanel);
    // A run that stopped by itself: the button looks as during the run.
    states["finishedLooksAsRunning"] = p.grab(start) == running;
    p.eval("resetButton.activated()");
    states["reset"] = p.object(kPanel);
    p.eval("startButton.activated(); mainTimer.triggered()");
    states["afterReset"] = p.object(kPanel);
    p.eval("for (var i = 0; i < 20; i++) mainTimer.triggered(); cylinderposition.setValue(60)");
    states["moved"] = p.object(kPanel);
    p.eval("reset(); cylinderposition.setValue(50); arrangeloads(); startButton.text = 'Start'");
    return states;
}

// The top edge of a load's golden block, in pixels below the top of its
// picture: the first row that its left edge, beside the ring, is drawn in.
int blockTop()
{
    const QImage load(QStringLiteral(":/load50g.png"));
    for (int y = 0; y < load.height(); ++y)
        if (qAlpha(load.pixel(0, y)) > 128)
            return y;
    fail(QStringLiteral("the load's picture has no block"));
}

// Where on the ruler's scale its title is printed, in centimetres from its
// zero: the rows of its face that the black title is drawn in.
QPair<double, double> titleSpan(Program &p)
{
    p.eval("placeRulerBesideLoads()");
    const QImage ruler = p.grab(p.rectOf("ruler")).convertToFormat(QImage::Format_RGB32);
    int first = -1, last = -1;
    for (int y = 0; y < ruler.height(); ++y)
        for (int x = 0; x < ruler.width(); ++x) {
            const QRgb pixel = ruler.pixel(x, y);
            if (qRed(pixel) < 90 && qGreen(pixel) < 90 && qBlue(pixel) < 90) {
                first = first < 0 ? y : first;
                last = y;
            }
        }
    if (first < 0)
        fail(QStringLiteral("the ruler shows no title"));
    const double pixelsPerCm =
        ruler.height() / (p.eval("ruler.height / root.pixelsPerCm").toDouble());
    return {first / pixelsPerCm, (last + 1) / pixelsPerCm};
}

// Whether a picture shows some of the apparatus where the other shows the
// bench: a pixel other than the bench's that is coloured or dark. The cross's
// soft grey shadow on the bench is no part of it.
bool showsApparatus(const QImage &shown, const QImage &bench)
{
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x) {
            const QRgb a = shown.pixel(x, y);
            if (a == bench.pixel(x, y))
                continue;
            const int low = std::min({qRed(a), qGreen(a), qBlue(a)});
            const int high = std::max({qRed(a), qGreen(a), qBlue(a)});
            if (high - low > 16 || high < 150)
                return true;
        }
    return false;
}

// Whether the ruler, where it stands, hides part of the apparatus as the
// window shows it now: what the window shows there, the ruler taken away,
// against the same with the apparatus taken away too.
bool rulerHidesNow(Program &p)
{
    const QString apparatus =
        QStringLiteral("[pendulum, thread, hook, brake_right_shoe, brake_left_shoe].concat(loads)"
                       ".forEach(function (item) { item.visible = %1 })");
    p.eval("ruler.visible = false");
    const QRect where = p.rectOf("ruler").intersected(QRect(0, 0, 1000, 700));
    const QImage shown = p.grab(where);
    p.eval(apparatus.arg(QLatin1String("false")));
    const QImage bare = p.grab(where);
    p.eval(apparatus.arg(QLatin1String("true")) + QStringLiteral("; ruler.visible = true"));
    return showsApparatus(shown, bare);
}

// A run as a student makes it, the ruler put beside the loads, its clock
// ticked so many times.
void runTo(Program &p, double x, int loads, int ticks)
{
    p.eval(QStringLiteral("arrangeloads(); cylinderposition.value = %1; "
                          "for (var i = 0; i < %2; i++) { loads[i].x = root.width / 6; "
                          "releaseLoad(i) } reset(); placeRulerBesideLoads(); "
                          "startButton.activated(); "
                          "for (var k = 0; k < %3; k++) mainTimer.triggered()")
               .arg(x)
               .arg(loads)
               .arg(ticks));
}

// The settings at which the ruler, put beside the loads as the sheet has it,
// hides part of the apparatus, one load hanging, the cross at rest.
QStringList rulerHides(Program &p, const QList<double> &settings)
{
    QStringList hides;
    for (double x : settings) {
        p.eval(QStringLiteral(
                   "arrangeloads(); cylinderposition.value = %1; loads[0].x = root.width / 6; "
                   "releaseLoad(0); reset(); placeRulerBesideLoads()")
                   .arg(x));
        if (rulerHidesNow(p))
            hides << p.eval("cylinderpositionvalue.text").toString();
    }
    p.eval("reset(); arrangeloads(); cylinderposition.value = 50");
    return hides;
}

// The ruler beside the loads during the runs of the answer key, after every
// tick, by the outlines of what the cross draws: each run's nearest
// approach of the cylinders, the sticks, the loads and the thread. Where the
// outlines put a cylinder well behind the ruler, the window is looked at
// there too, at each setting's deepest: it must show the cross under the
// ruler then.
QJsonArray rulerInRuns(Program &p, const QList<double> &settings)
{
    QJsonArray xs;
    for (double x : settings)
        xs << x;
    const QJsonArray runs = p.array(QString::fromLatin1(kRulerInRuns) +
                                    QStringLiteral("(%1)").arg(QString::fromUtf8(
                                        QJsonDocument(xs).toJson(QJsonDocument::Compact))));
    // Each setting's deepest, two pixels deep and more: past any edge the
    // drawing softens
    QMap<double, QJsonObject> deepest;
    for (const QJsonValue &value : runs) {
        const QJsonObject o = value.toObject();
        const double x = o["x"].toDouble();
        if (o["cylinder"].toDouble() <= -2 &&
            (!deepest.contains(x) || o["cylinder"].toDouble() < deepest[x]["cylinder"].toDouble()))
            deepest[x] = o;
    }
    for (const QJsonObject &o : deepest) {
        runTo(p, o["x"].toDouble(), o["loads"].toInt(), o["deepest"].toInt());
        if (!rulerHidesNow(p))
            fail(QStringLiteral("the cross's outline puts a cylinder %1 px behind the ruler at "
                                "%2 with %3 loads, tick %4, but the window shows none there")
                     .arg(-o["cylinder"].toDouble(), 0, 'f', 1)
                     .arg(o["readout"].toString())
                     .arg(o["loads"].toInt())
                     .arg(o["deepest"].toInt()));
    }
    p.eval("reset(); arrangeloads(); cylinderposition.value = 50");
    return runs;
}

// A student's reading of the ruler, to the nearest centimetre.
int reading(double cm)
{
    return int(std::lround(cm));
}

// A least-squares line, with the standard uncertainties of its slope and
// intercept from the points' scatter about it.
struct Line
{
    double slope;
    double intercept;
    double slopeU = 0;
    double interceptU = 0;
};

Line fit(const QVector<QPair<double, double>> &points)
{
    const double n = points.size();
    double sx = 0, sy = 0, sxx = 0, sxy = 0;
    for (const auto &pt : points) {
        sx += pt.first;
        sy += pt.second;
        sxx += pt.first * pt.first;
        sxy += pt.first * pt.second;
    }
    Line line;
    line.slope = (n * sxy - sx * sy) / (n * sxx - sx * sx);
    line.intercept = (sy - line.slope * sx) / n;
    if (n > 2) {
        double residuals = 0;
        for (const auto &pt : points)
            residuals += std::pow(pt.second - line.intercept - line.slope * pt.first, 2);
        const double spread = sxx - sx * sx / n;
        line.slopeU = std::sqrt(residuals / (n - 2) / spread);
        line.interceptU = line.slopeU * std::sqrt(sxx / n);
    }
    return line;
}

// How far a figure lies from the model's, in words: "2 % low".
QString offBy(double value, double model, const Catalogue &words)
{
    const double off = (value - model) / model * 100;
    if (std::lround(std::fabs(off)) == 0)
        return words("within 1 %");
    return (off < 0 ? words("%1 % low") : words("%1 % high")).arg(std::lround(std::fabs(off)));
}

// One run as the sheet's evaluation takes it: the readings as read, a and I
// each to three significant figures, I worked out from a as printed.
struct Evaluated
{
    int start, end;
    double h; // m
    double t; // s
    QString a, i;
};

class Sheets
{
  public:
    // What the program showed and said, each tried on it: the stopwatch
    // after every tick of the longest run, the spoken names along the
    // keyboard path, and the settings at which the ruler hides part of the
    // apparatus.
    struct Seen
    {
        QJsonArray stopwatch;
        QJsonObject spoken;
        QStringList rulerHides;
        QJsonArray rulerInRuns;
    };
    // What the pages quote, as the program shows and says it in their
    // language: the panel after each way a run ends, and the spoken names.
    struct Quoted
    {
        QJsonObject panel;
        QJsonObject spoken;
    };

    Sheets(const QJsonObject &parameters, const QJsonArray &runs, const QJsonObject &panel,
           QPair<double, double> title, int blockTop, const Seen &seen, const Quoted &quoted,
           const Catalogue &words)
        : f(parameters), m_runs(runs), m_panel(panel), m_title(title), m_blockTop(blockTop),
          m_seen(seen), m_quoted(quoted), m_words(words)
    {
        check();
    }

    QMap<QString, QString> values() const;
    QString answerKey() const;
    // The students' grid fills a portrait page; the teacher's worked graph
    // sits in the notes' text.
    QString gridSvg() const { return graph(QString(), {}, nullptr, 820); }
    QString workedGraphSvg() const;
    QString dataTemplate() const;
    QByteArray spreadsheet() const { return formSpreadsheet(form(), m_words); }
    QByteArray dataSpreadsheet() const { return ::dataSpreadsheet(form(), m_words); }

  private:
    double px(const char *key) const { return f[key].toDouble(); }
    // Lengths, at the document's scale of scene pixels to the centimetre
    double cm(const char *key) const { return px(key) / px("pixelsPerCm"); }
    double m(double pixels) const { return pixels / (100 * px("pixelsPerCm")); }
    double g() const { return px("g"); }
    double r() const { return px("r"); }
    double centre(double x) const { return m(x + px("cylLength") / 2); }
    FormConstants form() const;
    QJsonObject run(double x, int loads) const;
    Evaluated evaluate(const QJsonObject &run) const;
    // The runs of the teacher's worked example: four settings, 1, 3 and 5 loads.
    QVector<QJsonObject> workedRuns() const;
    QVector<QPair<double, double>> workedMeans() const;
    Line keyLine() const;
    QString graph(const QString &title, const QVector<QPair<double, double>> &points,
                  const Line *measured, int height = 480) const;
    void check() const;
    // The pages' figures, step by step
    using Values = QMap<QString, QString>;
    void apparatusValues(Values &v) const;
    void panelValues(Values &v) const;
    void rulerValues(Values &v) const;
    void exampleValues(Values &v) const;
    void clockValues(Values &v) const;
    void keyValues(Values &v) const;
    void workedValues(Values &v) const;
    void spokenValues(Values &v) const;
    void formValues(Values &v) const;
    double aUncertaintyPercent(const Evaluated &run) const;
    // The slider's read-out ("16.67cm") as the program shows it in the
    // pages' language ("16,67 cm")
    QString readout(const QString &shown) const
    {
        const QString start = f["readoutStart"].toString();
        const QString local = m_quoted.panel["readout"].toString();
        const QString pattern = QString(local).replace(m_words.numbers(start.chopped(2)), "%1");
        return pattern.arg(m_words.numbers(shown.chopped(2)));
    }

    QJsonObject f;
    QJsonArray m_runs;
    QJsonObject m_panel;
    QPair<double, double> m_title;
    int m_blockTop;
    Seen m_seen;
    Quoted m_quoted;
    const Catalogue &m_words;
};

// What the sheet relies on, tried on the program: it fails the pages rather
// than let them say what the program does not do.
void Sheets::check() const
{
    const QJsonObject moved = m_panel["moved"].toObject();
    const QJsonObject afterReset = m_panel["afterReset"].toObject();
    const QJsonObject resumed = m_panel["resumed"].toObject();
    const QJsonObject stopped = m_panel["stopped"].toObject();
    if (!m_panel["finishedLooksAsRunning"].toBool())
        fail(QStringLiteral("a run that stopped by itself leaves the Start button looking other "
                            "than during the run"));
    if (m_panel["finished"].toObject()["enabled"].toBool())
        fail(QStringLiteral("Start takes a press after a run that stopped by itself"));
    if (resumed["watch"].toString().toDouble() <= stopped["watch"].toString().toDouble())
        fail(QStringLiteral("Resume does not carry on from where the run stopped"));
    if (afterReset["watch"].toString() != QLatin1String("0.1") || afterReset["unwound"].toInt() > 1)
        fail(QStringLiteral("a press after Reset does not start a run from zero"));
    if (moved["watch"].toString() != QLatin1String("0.0") || moved["unwound"].toInt() == 0)
        fail(QStringLiteral("a cylinder move no longer clears the stopwatch and keeps the thread"));
    if (!m_seen.rulerHides.isEmpty())
        fail(QStringLiteral("the ruler beside the loads hides part of the apparatus at %1")
                 .arg(m_seen.rulerHides.join(QLatin1String(", "))));
    // While the cross turns: the ruler never covers the loads or the thread,
    // so nothing a student reads is hidden; the sticks pass behind its upper
    // end at every setting, and the cylinders the deeper the farther out.
    QMap<double, double> deepest;
    for (const QJsonValue &value : m_seen.rulerInRuns) {
        const QJsonObject o = value.toObject();
        if (o["load"].toDouble() <= 0 || o["thread"].toDouble() <= 0)
            fail(QStringLiteral("during a run at %1 with %2 loads the ruler covers the %3")
                     .arg(o["readout"].toString())
                     .arg(o["loads"].toInt())
                     .arg(o["load"].toDouble() <= 0 ? QStringLiteral("loads")
                                                    : QStringLiteral("thread")));
        if (o["stick"].toDouble() >= 0)
            fail(QStringLiteral("during a run at %1 no stick passes behind the ruler")
                     .arg(o["readout"].toString()));
        const double x = o["x"].toDouble();
        deepest[x] = std::min(deepest.value(x, 0.0), o["cylinder"].toDouble());
    }
    double deeper = 0;
    for (auto it = deepest.cbegin(); it != deepest.cend(); ++it) {
        if (it.value() > deeper + 0.5)
            fail(QStringLiteral("the cylinders pass less deep behind the ruler at %1 px than "
                                "nearer the pulley")
                     .arg(it.key()));
        deeper = std::min(deeper, it.value());
    }
    if (deepest.isEmpty() || deepest.last() > -2)
        fail(QStringLiteral("the cylinders no longer pass behind the ruler while the cross turns"));
    // An even count of ticks is shown as it is; the sheet tells only the odd
    // ones' rounding.
    for (int n = 2; n <= m_seen.stopwatch.size(); n += 2)
        if (m_seen.stopwatch[n - 1].toString() != fixed(n * px("dt"), 1))
            fail(QStringLiteral("after %1 ticks the stopwatch shows %2")
                     .arg(n)
                     .arg(m_seen.stopwatch[n - 1].toString()));
    if (!m_seen.spoken["instructionStop"].toString().contains(QLatin1String("Stop button")))
        fail(QStringLiteral("the window's instructions no longer tell of the Stop button"));
    for (const QJsonValue &value : m_runs) {
        const QJsonObject o = value.toObject();
        for (const char *end : {"start", "end"}) {
            const double at = o[end].toDouble();
            if (at > m_title.first - 1 && at < m_title.second + 1)
                fail(QStringLiteral("a reading at %1 cm falls under the ruler's title").arg(at));
        }
    }
}

QJsonObject Sheets::run(double x, int loads) const
{
    for (const QJsonValue &value : m_runs) {
        const QJsonObject o = value.toObject();
        if (o["x"].toDouble() == x && o["loads"].toInt() == loads)
            return o;
    }
    fail(QStringLiteral("no run at %1 px with %2 loads").arg(x).arg(loads));
}

Evaluated Sheets::evaluate(const QJsonObject &o) const
{
    Evaluated e;
    e.start = reading(o["start"].toDouble());
    e.end = reading(o["end"].toDouble());
    e.h = (e.end - e.start) / 100.0;
    e.t = o["watch"].toString().toDouble();
    e.a = significant(2 * e.h / (e.t * e.t));
    e.i = significant(o["mass"].toDouble() * r() * r() * (g() / e.a.toDouble() - 1));
    return e;
}

QVector<QJsonObject> Sheets::workedRuns() const
{
    QVector<QJsonObject> runs;
    for (double x : {px("sliderFrom"), 39.0, 60.0, px("sliderTo")})
        for (int loads : {1, 3, 5})
            runs << run(x, loads);
    return runs;
}

// Each setting's mean I, as the form asks, against d squared.
QVector<QPair<double, double>> Sheets::workedMeans() const
{
    QVector<QPair<double, double>> means;
    const QVector<QJsonObject> runs = workedRuns();
    for (int s = 0; s < runs.size(); s += 3) {
        double sum = 0;
        for (int k = 0; k < 3; ++k)
            sum += evaluate(runs[s + k]).i.toDouble();
        const double d = centre(runs[s]["x"].toDouble());
        means << qMakePair(significant(d * d).toDouble(), significant(sum / 3).toDouble());
    }
    return means;
}

// The form as the spreadsheets have it: a row for every run of the method,
// a mean for every cylinder location, the line's results to the places of
// the worked example's uncertainties.
FormConstants Sheets::form() const
{
    const Line worked = fit(workedMeans());
    return {r(),
            g(),
            cm("cylLength") / 2,
            px("loadMass"),
            kFormLocations * int(kFormLoads.size()),
            kFormLocations,
            significant(worked.slopeU, 1).toDouble(),
            significant(worked.interceptU, 1).toDouble()};
}

// The line through the answer key's student values, each setting's mean.
Line Sheets::keyLine() const
{
    QMap<double, QVector<double>> bySetting;
    for (const QJsonValue &value : m_runs) {
        const QJsonObject o = value.toObject();
        bySetting[o["x"].toDouble()] << evaluate(o).i.toDouble();
    }
    QVector<QPair<double, double>> points;
    for (auto it = bySetting.cbegin(); it != bySetting.cend(); ++it) {
        const double d = centre(it.key());
        points << qMakePair(d * d, std::accumulate(it->begin(), it->end(), 0.0) / it->size());
    }
    return fit(points);
}

// Relative uncertainties add: the fall's, and the time's twice.
double Sheets::aUncertaintyPercent(const Evaluated &run) const
{
    return (0.02 / run.h + 2 * 0.05 / run.t) * 100;
}

// The apparatus's figures, the model's terms and the line of I against d squared.
void Sheets::apparatusValues(Values &v) const
{
    v["PULLEY_RADIUS_CM"] = fixed(cm("pulleyRadius"), 1);
    v["PULLEY_RADIUS_M"] = fixed(r(), 3);
    v["PULLEY_MASS_G"] = fixed(px("pulleyMass"), 0);
    v["PULLEY_MASS_KG"] = fixed(px("pulleyMass") / 1000, 3);
    v["STICK_LENGTH_CM"] = fixed(cm("stickLength"), 1);
    v["STICK_LENGTH_M"] = fixed(m(px("stickLength")), 3);
    v["STICK_DIAMETER_CM"] = fixed(cm("stickDiameter"), 1);
    v["STICK_RADIUS_M"] = fixed(m(px("stickDiameter") / 2), 3);
    v["STICK_MASS_G"] = fixed(px("stickMass"), 0);
    v["STICK_MASS_KG"] = fixed(px("stickMass") / 1000, 3);
    v["CYL_LENGTH_CM"] = fixed(cm("cylLength"), 1);
    v["CYL_LENGTH_M"] = fixed(m(px("cylLength")), 3);
    v["CYL_HALF_LENGTH_CM"] = fixed(cm("cylLength") / 2, 1);
    v["CYL_DIAMETER_CM"] = fixed(cm("cylDiameter"), 1);
    v["CYL_RADIUS_M"] = fixed(m(px("cylDiameter") / 2), 4);
    v["CYL_MASS_G"] = fixed(px("cylMass"), 0);
    v["CYL_MASS_KG"] = fixed(px("cylMass") / 1000, 3);
    v["LOAD_MASS_G"] = fixed(px("loadMass") * 1000, 0);
    v["LOADS"] = QString::number(f["loads"].toInt());
    v["G"] = fixed(g(), 2);
    v["DT"] = fixed(px("dt"), 2);
    v["RULER_CM"] = fixed(cm("rulerHeight"), 0);
    const double stopPx = px("threadLength") - px("restThread");
    v["STOP_FALL_CM"] = fixed(stopPx / px("pixelsPerCm"), 0);
    v["SLIDER_FROM_CM"] = fixed(cm("sliderFrom"), 2);
    v["SLIDER_TO_CM"] = fixed(cm("sliderTo"), 2);
    v["SLIDER_STEPS"] = QString::number(int(std::lround(cm("sliderTo") - cm("sliderFrom"))));

    // The model's terms, and the line of I against d squared.
    v["PULLEY_TERM"] = significant(px("pulleyTerm"), 4);
    v["STICK_TERM"] = significant(px("stickTerm"), 4);
    v["CYL_OWN_TERM"] = significant(px("cylinderOwnTerm"), 4);
    v["FOUR_STICKS"] = significant(4 * px("stickTerm"), 4);
    v["FOUR_CYL_OWN"] = significant(4 * px("cylinderOwnTerm"), 4);
    v["INTERCEPT"] = significant(px("intercept"), 4);
    v["INTERCEPT_3"] = significant(px("intercept"));
    v["SLOPE"] = fixed(px("slope"), 3);
    const double cross = px("stickMass") / 1000 * m(px("stickLength")) * r();
    v["STICK_CROSS_TERM"] = significant(cross, 4);
    v["FULL_STICK_TERM"] = significant(px("stickTerm") + cross, 4);
    v["FULL_INTERCEPT"] = significant(px("intercept") + 4 * cross, 4);
    v["FULL_INTERCEPT_PERCENT"] = fixed(4 * cross / px("intercept") * 100, 0);
}

// What the panel shows after each way a run ends.
void Sheets::panelValues(Values &v) const
{
    // What the program shows, as the sheet tells it.
    const QJsonObject &panel = m_quoted.panel;
    v["CAPTION_RUNNING"] = panel["running"].toObject()["caption"].toString();
    v["CAPTION_FINISHED"] = panel["finished"].toObject()["caption"].toString();
    v["CAPTION_STOPPED"] = panel["stopped"].toObject()["caption"].toString();
    v["CAPTION_RESET"] = panel["reset"].toObject()["caption"].toString();
    v["CAPTION_MOVED"] = panel["moved"].toObject()["caption"].toString();
    v["SLIDER_START"] = readout(f["readoutStart"].toString());
}

// The ruler, put and read as the sheet says.
void Sheets::rulerValues(Values &v) const
{
    // The ruler, put and read as the sheet says.
    const QJsonObject first = m_runs.first().toObject();
    v["RULER_TITLE_FROM_CM"] = fixed(m_title.first, 0);
    v["RULER_TITLE_TO_CM"] = fixed(m_title.second, 0);
    v["START_MARK_CM"] = QString::number(reading(first["start"].toDouble()));
    int endFrom = 1000, endTo = 0;
    for (const QJsonValue &value : m_runs) {
        endFrom = std::min(endFrom, reading(value.toObject()["end"].toDouble()));
        endTo = std::max(endTo, reading(value.toObject()["end"].toDouble()));
    }
    v["END_MARK_FROM_CM"] = QString::number(endFrom);
    v["END_MARK_TO_CM"] = QString::number(endTo);
    v["BLOCK_BELOW_RING_CM"] = fixed(m_blockTop / px("pixelsPerCm"), 1);
}

// The students' worked example and the uncertainty of its a and I.
void Sheets::exampleValues(Values &v) const
{
    // The students' worked example: the start-up setting, one load.
    const QJsonObject ex = run(px("sliderStart"), 1);
    const Evaluated e = evaluate(ex);
    v["EX_START"] = QString::number(e.start);
    v["EX_END"] = QString::number(e.end);
    v["EX_H_CM"] = QString::number(e.end - e.start);
    v["EX_H_M"] = fixed(e.h, 2);
    v["EX_T"] = ex["watch"].toString();
    v["EX_A"] = e.a;
    v["EX_G_OVER_A"] = fixed(g() / e.a.toDouble(), 1);
    v["EX_I"] = e.i;
    v["EX_MODEL_I"] = significant(ex["im"].toDouble());
    v["EX_DIFFERENCE"] =
        percent((e.i.toDouble() - ex["im"].toDouble()) / ex["im"].toDouble() * 100);
    v["EX_TICKS"] = QString::number(ex["ticks"].toInt());
    v["EX5_T"] = run(px("sliderStart"), f["loads"].toInt())["watch"].toString();
    v["EX_MODEL_EPS"] = significant(ex["epsilon"].toDouble());
    v["EX_TRUE_H_CM"] = fixed(ex["unwound"].toDouble() / px("pixelsPerCm"), 1);
    v["EX_IDEAL_T"] =
        fixed(std::sqrt(2 * m(ex["unwound"].toDouble()) / (ex["epsilon"].toDouble() * r())), 2);
    v["EX_T_ERROR_PERCENT"] = fixed(2 * 0.05 / e.t * 100, 0);
    v["EX_H_ERROR_PERCENT"] = fixed(2.0 / (e.end - e.start) * 100, 0);
    v["EX_A_U_PERCENT"] = fixed(aUncertaintyPercent(e), 1);
    v["EX_I_U"] = significant(
        aUncertaintyPercent(e) / 100 * g() / (g() - e.a.toDouble()) * e.i.toDouble(), 1);
    // The result to its uncertainty's decimal place
    const int place = v["EX_I_U"].contains('.') ? v["EX_I_U"].section('.', 1).size() : 0;
    v["EX_I_RESULT"] = fixed(std::round(e.i.toDouble() * std::pow(10.0, place) * (1 + 1e-12)) /
                                 std::pow(10.0, place),
                             place);
}

// The clock's biases over the key's runs, and the stopwatch's rounding.
void Sheets::clockValues(Values &v) const
{
    // The clock's two biases, at their sizes: the tick ahead, largest in the
    // shortest run; a tenth shown short after an odd number of ticks.
    int fewest = 1 << 30, most = 0;
    for (const QJsonValue &value : m_runs) {
        fewest = std::min(fewest, value.toObject()["ticks"].toInt());
        most = std::max(most, value.toObject()["ticks"].toInt());
    }
    for (const QJsonValue &value : m_runs)
        if (value.toObject()["ticks"].toInt() == fewest) {
            const Evaluated shortest = evaluate(value.toObject());
            v["SHORT_A_U_PERCENT"] = fixed(aUncertaintyPercent(shortest), 1);
            v["SHORT_T_PERCENT"] = fixed(2 * 0.05 / shortest.t * 100, 1);
            v["SHORT_H_PERCENT"] = fixed(0.02 / shortest.h * 100, 1);
        }
    v["LONG_T_PERCENT"] = fixed(2 * 0.05 / (most * px("dt")) * 100, 1);
    for (const QJsonValue &value : m_runs)
        if (value.toObject()["ticks"].toInt() == most)
            v["LONG_H_PERCENT"] = fixed(0.02 / evaluate(value.toObject()).h * 100, 1);
    v["FEWEST_TICKS"] = QString::number(fewest);
    v["MOST_TICKS"] = QString::number(most);
    v["LEAD_MOST_PERCENT"] = fixed(200.0 / fewest, 1);
    v["LEAD_LEAST_PERCENT"] = fixed(200.0 / most, 1);
    // The stopwatch after an odd count of ticks, as the program showed it:
    // which way from the half tenth it rounds, over the key's runs.
    const QJsonArray &shown = m_seen.stopwatch;
    if (shown.size() < most)
        fail(QStringLiteral("the longest run showed only %1 ticks").arg(shown.size()));
    QMap<QString, QStringList> spans; // "long" or "short": "37 to 43"
    QMap<QString, int> example;
    int spanFrom = 0;
    QString spanWay;
    const auto way = [&](int n) {
        const double off = shown[n - 1].toString().toDouble() - n * px("dt");
        if (std::fabs(std::fabs(off) - 0.05) > 1e-6)
            fail(QStringLiteral("after %1 ticks the stopwatch shows %2")
                     .arg(n)
                     .arg(shown[n - 1].toString()));
        return off > 0 ? QStringLiteral("long") : QStringLiteral("short");
    };
    const int firstOdd = fewest | 1, lastOdd = (most & 1) ? most : most - 1;
    for (int n = firstOdd; n <= lastOdd + 2; n += 2) {
        const QString w = n <= lastOdd ? way(n) : QString();
        if (w != spanWay) {
            if (!spanWay.isEmpty())
                spans[spanWay] << m_words("%1 to %2").arg(spanFrom).arg(n - 2);
            spanWay = w;
            spanFrom = n;
            if (!w.isEmpty() && !example.contains(w))
                example[w] = n;
        }
    }
    for (const QString &w : {QStringLiteral("long"), QStringLiteral("short")}) {
        if (!example.contains(w))
            fail(QStringLiteral("no odd count of ticks in the key's runs is shown %1").arg(w));
        const QString key = w.toUpper();
        QString joined = spans[w].takeLast();
        while (!spans[w].isEmpty())
            joined = m_words("%1 and %2").arg(spans[w].takeLast(), joined);
        v["ODD_" + key + "_TICKS"] = joined;
        v["ODD_" + key + "_EXAMPLE"] = QString::number(example[w]);
        v["ODD_" + key + "_TIME"] = fixed(example[w] * px("dt"), 2);
        v["ODD_" + key + "_SHOWN"] = shown[example[w] - 1].toString();
    }
}

// What a class should expect: the answer key and the line through it.
void Sheets::keyValues(Values &v) const
{
    // What a class should expect: the key's student values, fitted.
    const Line key = keyLine();
    v["KEY_SLOPE"] = significant(key.slope);
    v["KEY_INTERCEPT"] = significant(key.intercept);
    v["KEY_SLOPE_PERCENT"] = percent((key.slope - px("slope")) / px("slope") * 100, 0);
    v["KEY_INTERCEPT_PERCENT"] =
        percent((key.intercept - px("intercept")) / px("intercept") * 100, 0);
    double low = 0, high = -100;
    int below = 0;
    for (const QJsonValue &value : m_runs) {
        const QJsonObject o = value.toObject();
        const double diff =
            (evaluate(o).i.toDouble() - o["im"].toDouble()) / o["im"].toDouble() * 100;
        low = std::min(low, diff);
        high = std::max(high, diff);
        below += diff < 0;
    }
    v["KEY_SLOPE_OFF"] = offBy(key.slope, px("slope"), m_words);
    v["KEY_INTERCEPT_OFF"] = offBy(key.intercept, px("intercept"), m_words);
    double shortest = 1e9, longest = 0;
    for (const QJsonValue &value : m_runs) {
        shortest = std::min(shortest, value.toObject()["watch"].toString().toDouble());
        longest = std::max(longest, value.toObject()["watch"].toString().toDouble());
    }
    v["KEY_SHORTEST_T"] = fixed(shortest, 1);
    v["KEY_LONGEST_T"] = fixed(longest, 1);
    v["KEY_RUNS"] = QString::number(m_runs.size());
    v["KEY_BELOW"] = QString::number(below);
    v["KEY_LOW_PERCENT"] = percent(low, 1);
    v["KEY_HIGH_PERCENT"] = percent(high, 1);
    v["ANSWER_KEY"] = answerKey();
}

// The teacher's worked example: a filled form, its means and its line.
void Sheets::workedValues(Values &v) const
{
    // The teacher's worked example: a filled form, its means and its line.
    QString rows;
    int n = 0;
    for (const QJsonObject &o : workedRuns()) {
        const Evaluated w = evaluate(o);
        const double d = centre(o["x"].toDouble());
        rows += QStringLiteral("    <tr>") + cell(QString::number(++n), "th") +
                cell(o["readout"].toString().chopped(2)) + cell(fixed(d, 3)) +
                cell(significant(d * d)) + cell(QString::number(o["loads"].toInt())) +
                cell(fixed(o["mass"].toDouble(), 2)) + cell(QString::number(w.start)) +
                cell(QString::number(w.end)) + cell(fixed(w.h, 2)) + cell(o["watch"].toString()) +
                cell(w.a) + cell(w.i) + QStringLiteral("</tr>\n");
    }
    v["WORKED_ROWS"] = rows.trimmed();
    QStringList settings;
    for (int k = 0; k < workedRuns().size(); k += 3)
        settings << m_words("%1 cm").arg(workedRuns()[k]["readout"].toString().chopped(2));
    v["WORKED_SETTINGS"] = settings.join(QLatin1String(", "));
    v["D2_FROM"] = significant(std::pow(centre(px("sliderFrom")), 2), 2);
    v["D2_TO"] = significant(std::pow(centre(px("sliderTo")), 2), 2);
    QString means;
    const QVector<QPair<double, double>> points = workedMeans();
    const QVector<QJsonObject> runs = workedRuns();
    for (int s = 0; s < points.size(); ++s)
        means += QStringLiteral("    <tr>") + cell(runs[3 * s]["readout"].toString().chopped(2)) +
                 cell(significant(points[s].first)) + cell(significant(points[s].second)) +
                 QStringLiteral("</tr>\n");
    v["WORKED_MEANS"] = means.trimmed();
    const Line worked = fit(points);
    v["WORKED_SLOPE"] = significant(worked.slope);
    v["WORKED_INTERCEPT"] = significant(worked.intercept);
    v["WORKED_SLOPE_U"] = significant(worked.slopeU, 1);
    v["WORKED_INTERCEPT_U"] = significant(worked.interceptU, 1);
    v["WORKED_SLOPE_OFF"] = offBy(significant(worked.slope).toDouble(), px("slope"), m_words);
    v["WORKED_INTERCEPT_OFF"] =
        offBy(significant(worked.intercept).toDouble(), px("intercept"), m_words);
    // Agreement: the difference against twice its uncertainty
    v["WORKED_SLOPE_SIGMAS"] = fixed(std::fabs(worked.slope - px("slope")) / worked.slopeU, 1);
    v["WORKED_INTERCEPT_SIGMAS"] =
        fixed(std::fabs(worked.intercept - px("intercept")) / worked.interceptU, 1);
    // The systematic part, as the sheet has it found: each mean I raised by
    // its runs' own uncertainty, from the rule for a and I, the line fitted
    // again; and the difference against the whole uncertainty, the
    // scatter's and the systematic one added, as a class writes them
    QVector<QPair<double, double>> raised;
    for (int s = 0; s < runs.size(); s += 3) {
        double sum = 0;
        for (int k = 0; k < 3; ++k) {
            const Evaluated e = evaluate(runs[s + k]);
            sum += e.i.toDouble() * aUncertaintyPercent(e) / 100 * g() / (g() - e.a.toDouble());
        }
        raised << qMakePair(points[s / 3].first, points[s / 3].second + sum / 3);
    }
    const Line shifted = fit(raised);
    const QString slopeSys = significant(std::fabs(shifted.slope - worked.slope), 1);
    const QString interceptSys = significant(std::fabs(shifted.intercept - worked.intercept), 1);
    v["WORKED_SLOPE_SYS"] = slopeSys;
    v["WORKED_INTERCEPT_SYS"] = interceptSys;
    const double slopeWhole = std::fabs(significant(worked.slope).toDouble() - px("slope")) /
                              (v["WORKED_SLOPE_U"].toDouble() + slopeSys.toDouble());
    const double interceptWhole =
        std::fabs(significant(worked.intercept).toDouble() - px("intercept")) /
        (v["WORKED_INTERCEPT_U"].toDouble() + interceptSys.toDouble());
    v["WORKED_SLOPE_WHOLE"] = fixed(slopeWhole, 1);
    v["WORKED_INTERCEPT_WHOLE"] = fixed(interceptWhole, 1);
    // The notes say that both then agree, and the scatter's alone does not
    if (slopeWhole >= 2 || interceptWhole >= 2)
        fail(QStringLiteral("the worked example's line does not agree with the model within twice "
                            "its whole uncertainty (%1 and %2 times)")
                 .arg(slopeWhole)
                 .arg(interceptWhole));
    if (std::fabs(worked.slope - px("slope")) < 2 * worked.slopeU)
        fail(QStringLiteral("the worked example's slope agrees by its scatter alone"));
}

// The experiment form's empty rows: one for every run the method asks for,
// one for every cylinder location's mean.
void Sheets::formValues(Values &v) const
{
    const FormConstants c = form();
    QString rows, means;
    for (int run = 1; run <= c.runs; ++run)
        rows += QStringLiteral("    <tr>") +
                cell(QString::number(run), "th").replace("<th>", "<th scope=\"row\">") +
                QString(QStringLiteral("<td></td>")).repeated(11) + QStringLiteral("</tr>\n");
    for (int k = 0; k < c.locations; ++k)
        means += QStringLiteral("    <tr><td></td><td></td><td></td></tr>\n");
    v["FORM_RUNS"] = QString::number(c.runs);
    v["FORM_ROWS"] = rows.trimmed();
    v["FORM_MEANS"] = means.trimmed();
}

// What a screen reader says along the keyboard path.
void Sheets::spokenValues(Values &v) const
{
    // What a screen reader says along the keyboard path, as the program says it.
    const QJsonObject &spoken = m_quoted.spoken;
    for (const QString &name : spoken.keys())
        v["SPOKEN_" + name.toUpper()] = spoken[name].toString().toHtmlEscaped();
}

QMap<QString, QString> Sheets::values() const
{
    Values v;
    apparatusValues(v);
    rulerValues(v);
    exampleValues(v);
    clockValues(v);
    keyValues(v);
    workedValues(v);
    formValues(v);
    // The figures in the language's way; what the program shows and says,
    // quoted, is in it already.
    for (auto it = v.begin(); it != v.end(); ++it)
        *it = m_words.numbers(*it);
    spokenValues(v);
    panelValues(v);
    return v;
}

QString Sheets::answerKey() const
{
    QString rows;
    QTextStream out(&rows);
    double lastX = -1;
    for (const QJsonValue &value : m_runs) {
        const QJsonObject o = value.toObject();
        const double x = o["x"].toDouble();
        const Evaluated e = evaluate(o);
        const int ticks = o["ticks"].toInt();
        const double im = o["im"].toDouble();
        const double t = o["watch"].toString().toDouble();
        out << "        <tr" << (x != lastX ? " class=\"setting\"" : "") << ">";
        out << cell(readout(o["readout"].toString()), x != lastX ? "th" : "td");
        out << cell(fixed(centre(x) * 100, 1));
        out << cell(QString::number(o["loads"].toInt()));
        out << cell(significant(im, 4));
        out << cell(QString::number(ticks)) << cell(o["watch"].toString());
        out << cell(QString::number(e.start)) << cell(QString::number(e.end));
        out << cell(QString::number(e.end - e.start));
        out << cell(e.a) << cell(e.i);
        out << cell(percent((e.i.toDouble() - im) / im * 100));
        // The clock's share: the tick ahead, and the tenth shown short.
        out << cell(percent(200.0 / ticks));
        const double shownShort = std::pow(ticks * px("dt") / t, 2) - 1;
        out << cell(percent(shownShort * 100));
        out << "</tr>\n";
        lastX = x;
    }
    return rows.trimmed();
}

// A grid of I against d squared, its axes reaching past the figures the
// slider allows; with points and lines, the teacher's worked graph.
QString Sheets::graph(const QString &title, const QVector<QPair<double, double>> &points,
                      const Line *measured, int height) const
{
    const double dMax = centre(px("sliderTo"));
    const double iMax = px("intercept") + px("slope") * dMax * dMax;
    const double xTop = std::ceil(dMax * dMax * 100 + 0.5) / 100; // m^2, in steps of 0.01
    const double yTop = std::ceil(iMax * 100 + 0.5) / 100;        // kg m^2, in steps of 0.01
    const int left = 70, top = 20, width = 600;
    const auto gx = [&](double dd) { return left + width * dd / xTop; };
    const auto gy = [&](double i) { return top + height - height * i / yTop; };
    QString svg;
    QTextStream out(&svg);
    out << "<svg xmlns=\"http://www.w3.org/2000/svg\"";
    if (!m_words.english())
        out << " xml:lang=\"" << m_words.tag() << '"';
    out << " viewBox=\"0 0 " << left + width + 30 << ' ' << top + height + 60
        << "\" font-family=\"sans-serif\" font-size=\"14\">\n";
    out << "  <title>"
        << (title.isEmpty() ? m_words("Grid for the graph of I against d squared") : title)
        << "</title>\n";
    const int xSteps = int(std::lround(xTop * 100)) * 5, ySteps = int(std::lround(yTop * 100)) * 5;
    for (int i = 0; i <= xSteps; ++i) {
        const double x = left + width * double(i) / xSteps;
        out << "  <line x1=\"" << fixed(x, 1) << "\" y1=\"" << top << "\" x2=\"" << fixed(x, 1)
            << "\" y2=\"" << top + height << "\" stroke=\"" << (i % 5 ? "#bbb" : "#444")
            << "\" stroke-width=\"" << (i % 5 ? "0.5" : "1") << "\"/>\n";
        if (i % 5 == 0)
            out << "  <text x=\"" << fixed(x, 1) << "\" y=\"" << top + height + 20
                << "\" text-anchor=\"middle\">" << m_words.numbers(fixed(i / 500.0, 2))
                << "</text>\n";
    }
    for (int i = 0; i <= ySteps; ++i) {
        const double y = top + height - height * double(i) / ySteps;
        out << "  <line x1=\"" << left << "\" y1=\"" << fixed(y, 1) << "\" x2=\"" << left + width
            << "\" y2=\"" << fixed(y, 1) << "\" stroke=\"" << (i % 5 ? "#bbb" : "#444")
            << "\" stroke-width=\"" << (i % 5 ? "0.5" : "1") << "\"/>\n";
        if (i % 5 == 0)
            out << "  <text x=\"" << left - 8 << "\" y=\"" << fixed(y + 5, 1)
                << "\" text-anchor=\"end\">" << m_words.numbers(fixed(i / 500.0, 2)) << "</text>\n";
    }
    out << "  <text x=\"" << left + width / 2 << "\" y=\"" << top + height + 48
        << "\" text-anchor=\"middle\">" << m_words("d² (m²)") << "</text>\n";
    out << "  <text x=\"16\" y=\"" << top + height / 2
        << "\" text-anchor=\"middle\" transform=\"rotate(-90 16 " << top + height / 2 << ")\">"
        << m_words("I (kg·m²)") << "</text>\n";
    if (measured) {
        const auto line = [&](const Line &l, const char *colour, const char *dashes) {
            out << "  <line x1=\"" << fixed(gx(0), 1) << "\" y1=\"" << fixed(gy(l.intercept), 1)
                << "\" x2=\"" << fixed(gx(xTop), 1) << "\" y2=\""
                << fixed(gy(l.intercept + l.slope * xTop), 1) << "\" stroke=\"" << colour
                << "\" stroke-width=\"2\"" << dashes << "/>\n";
        };
        const Line model{px("slope"), px("intercept")};
        line(model, "#888", " stroke-dasharray=\"8 6\"");
        line(*measured, "#1a4fb5", "");
        for (const auto &pt : points)
            out << "  <circle cx=\"" << fixed(gx(pt.first), 1) << "\" cy=\""
                << fixed(gy(pt.second), 1) << "\" r=\"5\" fill=\"#c0392b\"/>\n";
        // The legend, bottom right, clear of the lines; right to left, its
        // marks on the right and its words running leftwards from them.
        const int lx = left + width - 300, ly = top + height - 84;
        const bool rtl = m_words.rightToLeft();
        const auto at = [&](int dx) { return rtl ? lx + 290 - dx : lx + dx; };
        const char *words = rtl ? "\" direction=\"rtl\">" : "\">";
        out << "  <rect x=\"" << lx << "\" y=\"" << ly
            << "\" width=\"290\" height=\"72\" fill=\"white\" stroke=\"#444\"/>\n";
        out << "  <circle cx=\"" << at(16) << "\" cy=\"" << ly + 18
            << "\" r=\"5\" fill=\"#c0392b\"/>\n";
        out << "  <text x=\"" << at(32) << "\" y=\"" << ly + 23 << words
            << m_words("mean I for each setting") << "</text>\n";
        out << "  <line x1=\"" << at(6) << "\" y1=\"" << ly + 38 << "\" x2=\"" << at(26)
            << "\" y2=\"" << ly + 38 << "\" stroke=\"#1a4fb5\" stroke-width=\"2\"/>\n";
        out << "  <text x=\"" << at(32) << "\" y=\"" << ly + 43 << words
            << m_words("the best straight line") << "</text>\n";
        out << "  <line x1=\"" << at(6) << "\" y1=\"" << ly + 58 << "\" x2=\"" << at(26)
            << "\" y2=\"" << ly + 58
            << "\" stroke=\"#888\" stroke-width=\"2\" stroke-dasharray=\"8 6\"/>\n";
        out << "  <text x=\"" << at(32) << "\" y=\"" << ly + 63 << words
            << m_words("the program's model") << "</text>\n";
    }
    out << "</svg>\n";
    return svg;
}

QString Sheets::workedGraphSvg() const
{
    const Line line = fit(workedMeans());
    return graph(m_words("A class's graph of I against d squared, with its best line and the "
                         "program's model"),
                 workedMeans(), &line);
}

// The form's columns, to fill in a spreadsheet: one row a run. It starts
// with the byte order mark by which spreadsheets tell UTF-8 text; where the
// language writes a decimal comma, its fields are parted by semicolons, as
// its spreadsheets expect.
QString Sheets::dataTemplate() const
{
    const QStringList columns = formColumns(m_words);
    const QChar comma = m_words.numbers(QStringLiteral("0.5")).contains(',') ? ';' : ',';
    QString csv = QChar(0xFEFF) + columns.join(comma) + QStringLiteral("\r\n");
    for (int run = 1; run <= form().runs; ++run)
        csv += m_words.numbers(QString::number(run)) + QString(columns.size() - 1, comma) +
               QStringLiteral("\r\n");
    return csv;
}

QString fill(QString text, const QMap<QString, QString> &values, QString *missing)
{
    static const QRegularExpression placeholder(QStringLiteral("@([A-Z_0-9]+)@"));
    QString result;
    int at = 0;
    for (auto it = placeholder.globalMatch(text); it.hasNext();) {
        const auto match = it.next();
        result += text.mid(at, match.capturedStart() - at);
        const QString key = match.captured(1);
        if (!values.contains(key))
            *missing += key + ' ';
        result += values.value(key);
        at = match.capturedEnd();
    }
    return result + text.mid(at);
}

void write(const QDir &output, const QString &name, const QByteArray &bytes)
{
    QFile file(output.filePath(name));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        fail(QStringLiteral("cannot write %1").arg(file.fileName()));
    file.write(bytes);
}

void write(const QDir &output, const QString &name, const QString &text)
{
    write(output, name, text.toUtf8());
}

// The cylinder settings of the answer key, in scene pixels: both ends of the
// slider, the start-up setting, and whole centimetres between, each reached
// from the pulley with the keyboard's steps of a centimetre.
const QList<double> kSettings = {21, 30, 39, 50, 60, 69, 78, 87};

// The templates, and how po4a finds the texts to translate in each: the
// pages' paragraphs, headings, cells and pictures' text alternatives, and the
// apparatus's labels.
struct Template
{
    const char *page;
    QStringList po4a;
};
const QVector<Template> kTemplates = {
    {"lab-sheet.html", {"-f", "xhtml", "-o", "untranslated=<style>"}},
    {"teachers-notes.html", {"-f", "xhtml", "-o", "untranslated=<style>"}},
    {"apparatus.svg",
     {"-f", "xml", "-o", "translated=w<text> w<title>", "-o", "untranslated=<svg>"}},
};

// Runs one of the translation tools in a folder; its complaint, if it fails.
void run(const QString &program, const QStringList &arguments, const QString &folder)
{
    QProcess tool;
    tool.setWorkingDirectory(folder);
    tool.setProcessChannelMode(QProcess::MergedChannels);
    tool.start(program, arguments);
    if (!tool.waitForFinished(300000) || tool.exitStatus() != QProcess::NormalExit ||
        tool.exitCode() != 0)
        fail(QStringLiteral("%1 failed: %2")
                 .arg(program, QString::fromUtf8(tool.readAll()).trimmed()));
}

// Every text the pages' translations cover, as a gettext template: the
// templates' texts as po4a finds them, and the generator's own labels
// (words("...")).
void writeMessages(const QDir &templates, const QString &pot)
{
    QTemporaryDir scratch;
    QStringList parts;
    for (const Template &t : kTemplates) {
        const QString part = scratch.filePath(QString::fromLatin1(t.page) + ".pot");
        run(QStringLiteral("po4a-updatepo"),
            t.po4a + QStringList{"-M", "UTF-8", "-m", QString::fromLatin1(t.page) + ".in", "-p",
                                 part, "--package-name", "drenvik-pendulum", "--msgid-bugs-address",
                                 "-"},
            templates.path());
        parts << part;
    }
    parts << scratch.filePath(QStringLiteral("labels.pot"));
    run(QStringLiteral("xgettext"),
        {"--from-code=UTF-8", "-L", "C++", "-k", "-kwords", "-km_words", "--add-comments=:", "-o",
         parts.last(), "main.cpp", "spreadsheet.cpp"},
        templates.path());
    run(QStringLiteral("msgcat"), QStringList{"--use-first", "-o", pot} + parts, templates.path());
}

// A template in the catalogue's language: as written for English; otherwise
// as po4a translates it, which refuses a text without a translation or with
// one for an older English.
QString pageTemplate(const QDir &templates, const Template &t, const Catalogue &words,
                     const QTemporaryDir &scratch)
{
    const QString name = QString::fromLatin1(t.page) + ".in";
    QString path = templates.filePath(name);
    if (!words.english()) {
        path = scratch.filePath(words.language() + '-' + name);
        run(QStringLiteral("po4a-translate"),
            t.po4a + QStringList{"-M", "UTF-8", "-L", "UTF-8", "-k", "100", "-m", name, "-p",
                                 templates.absoluteFilePath("po/" + words.language() + ".po"), "-l",
                                 QFileInfo(path).absoluteFilePath()},
            templates.path());
        if (!QFile::exists(path))
            fail(QStringLiteral("%1.po does not translate all of %2")
                     .arg(words.language(), QString::fromLatin1(t.page)));
    }
    QFile in(path);
    if (!in.open(QIODevice::ReadOnly))
        fail(QStringLiteral("no template %1").arg(in.fileName()));
    QString text = QString::fromUtf8(in.readAll());
    if (words.english())
        return text;
    // The page says which language it is in, and which way it reads.
    static const QRegularExpression html(QStringLiteral("<html lang=\"[^\"]*\">"));
    static const QRegularExpression svg(
        QStringLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\""));
    text.replace(html, QStringLiteral("<html lang=\"%1\"%2>")
                           .arg(words.tag(),
                                words.rightToLeft() ? QStringLiteral(" dir=\"rtl\"") : QString()));
    text.replace(svg, QStringLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\" xml:lang=\"%1\"")
                          .arg(words.tag()));
    return text;
}

// The lab pages in one language, into their folder.
void writeSheets(const QDir &templates, const QDir &output, const Sheets &sheets,
                 const Catalogue &words)
{
    using typography::Medium;
    QTemporaryDir scratch;
    if (!output.mkpath(QStringLiteral(".")))
        fail(QStringLiteral("cannot make %1").arg(output.path()));
    const QMap<QString, QString> values = sheets.values();
    for (const Template &t : kTemplates) {
        QString missing;
        const QString text = fill(pageTemplate(templates, t, words, scratch), values, &missing);
        if (!missing.isEmpty())
            fail(QStringLiteral("%1: no figure for %2").arg(QString::fromLatin1(t.page), missing));
        const bool page = QString::fromLatin1(t.page).endsWith(QLatin1String(".html"));
        QString typeset =
            typography::typeset(text, words.language(), page ? Medium::Page : Medium::Picture);
        // Right to left, a page's formulas and the apparatus's labels as
        // the language reads them
        if (words.rightToLeft())
            typeset = page ? bidi::isolateFormulas(typeset) : bidi::rightToLeftLabels(typeset);
        write(output, QString::fromLatin1(t.page), typeset);
    }
    write(output, QStringLiteral("graph-grid.svg"),
          typography::typeset(sheets.gridSvg(), words.language(), Medium::Picture));
    write(output, QStringLiteral("worked-graph.svg"),
          typography::typeset(sheets.workedGraphSvg(), words.language(), Medium::Picture));
    write(output, QStringLiteral("data-template.csv"), sheets.dataTemplate());
    write(output, QStringLiteral("data-template.ods"), sheets.dataSpreadsheet());
    write(output, QStringLiteral("lab-form.ods"), sheets.spreadsheet());
}

// What the program shows and says along the sheet's path, in the language it
// was started in.
Sheets::Quoted quoted(Program &program, int stopLine)
{
    Sheets::Quoted q;
    q.panel = panelStates(program);
    q.spoken = program.object(QString::fromLatin1(kSpoken) + QStringLiteral("(%1)").arg(stopLine));
    return q;
}

// The pages in English into the output folder, and in each language named
// into a folder of its own (pl/, pt_BR/): the figures and the checks from the
// program in its own words, the quoted captions and speech from the program
// started in the page's language.
void makeSheets(const QDir &templates, const QDir &output, const QStringList &languages)
{
    Sheets::Seen seen;
    Sheets::Quoted english;
    QJsonObject parameters, panel;
    QJsonArray runs;
    QPair<double, double> title;
    const int block = blockTop();
    {
        Program program;
        parameters = program.object(QString::fromLatin1(kParameters));
        panel = panelStates(program);
        title = titleSpan(program);
        QJsonArray settings;
        for (double x : kSettings)
            settings << x;
        runs = program.array(
            QString::fromLatin1(kRuns) +
            QStringLiteral("(%1, %2)")
                .arg(QString::fromUtf8(QJsonDocument(settings).toJson(QJsonDocument::Compact)))
                .arg(block));
        seen.stopwatch = program.array(QString::fromLatin1(kStopwatch));
        seen.spoken = program.object(QString::fromLatin1(kSpoken) + QStringLiteral("(-1)"));
        seen.rulerHides = rulerHides(program, kSettings);
        seen.rulerInRuns = rulerInRuns(program, kSettings);
        english = {panel, seen.spoken};
    }
    const Catalogue englishWords;
    writeSheets(templates, output,
                Sheets(parameters, runs, panel, title, block, seen, english, englishWords),
                englishWords);
    for (const QString &language : languages) {
        const Catalogue words(language, templates.filePath("po/" + language + ".po"));
        Sheets::Quoted local;
        {
            Program program(language);
            local = quoted(program, seen.spoken["stopLine"].toInt());
        }
        writeSheets(templates, QDir(output.filePath(language)),
                    Sheets(parameters, runs, panel, title, block, seen, local, words), words);
    }
}

// The languages the pages are written in besides English: po/LINGUAS.
QStringList pageLanguages(const QDir &templates)
{
    QFile list(templates.filePath(QStringLiteral("po/LINGUAS")));
    if (!list.open(QIODevice::ReadOnly | QIODevice::Text))
        fail(QStringLiteral("no %1").arg(list.fileName()));
    QStringList languages;
    for (const QString &line : QString::fromUtf8(list.readAll()).split('\n')) {
        const QString language = line.section('#', 0, 0).trimmed();
        if (!language.isEmpty())
            languages << language;
    }
    return languages;
}

} // namespace

int main(int argc, char *argv[])
{
    const bool messages = argc > 1 && std::strcmp(argv[1], "--messages") == 0;
    if (argc < 3 + messages) {
        std::fprintf(stderr, "usage: make_labsheet TEMPLATE_DIR OUTPUT_DIR [LANGUAGE...]\n"
                             "       make_labsheet --messages TEMPLATE_DIR POT_FILE\n");
        return 2;
    }
    try {
        if (messages) {
            // Reads the templates only: no window, no display
            QCoreApplication app(argc, argv);
            writeMessages(QDir(app.arguments()[2]),
                          QFileInfo(app.arguments()[3]).absoluteFilePath());
            return 0;
        }
        drenvik::prepareApplication();
        QGuiApplication app(argc, argv);
        const QStringList arguments = app.arguments().mid(1);
        const QDir templates(arguments[0]);
        makeSheets(templates, QDir(arguments[1]),
                   arguments.size() > 2 ? arguments.mid(2) : pageLanguages(templates));
        drenvik::checkForLeaks();
    } catch (const std::exception &failure) {
        std::fprintf(stderr, "make_labsheet: %s\n", failure.what());
        return 1;
    }
    return 0;
}
