// Writes the lab sheet and the teacher's notes with every figure the program
// knows taken from the program itself: the real embedded document is loaded
// as the host loads it, its parameters are read, its model is asked for the
// moment of inertia and the angular acceleration, and its clock's real tick is
// run to the end of each run of the answer key.
// Usage: make_labsheet TEMPLATE_DIR OUTPUT_DIR   (needs a display: xvfb-run)

#include "document.h"
#include "labsheet.h"
#include "startup.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQmlExpression>
#include <QRegularExpression>
#include <QTextStream>
#include <cmath>
#include <cstdio>

namespace {

// The document's figures, in the document's own units, and runs of its clock.
const char *const kFigures = R"JS((function () {
    unlocklowestload.running = false
    mainTimer.interval = 1000000000
    var figures = {
        pulleyRadius: root.pulleyRadius, pulleyMass: root.pulleyMass,
        stickLength: root.stickLength, stickDiameter: root.stickDiameter, stickMass: root.stickMass,
        cylLength: root.cylLength, cylDiameter: root.cylDiameter, cylMass: root.cylMass,
        threadLength: root.threadLength, restThread: thread.height,
        sliderFrom: cylinderposition.from, sliderTo: cylinderposition.to,
        sliderStart: cylinderposition.value, readoutStart: cylinderpositionvalue.text,
        g: mainTimer.g, dt: mainTimer.dt, interval: 50, loadMass: 0.05, loads: loads.length,
        rulerHeight: ruler.height, rulerMinY: rulermouse.drag.minimumY,
        rulerMaxY: rulermouse.drag.maximumY, rulerMinX: rulermouse.drag.minimumX,
        rulerMaxX: rulermouse.drag.maximumX, hookRestY: thread.y + thread.height,
        threadX: thread.x, runs: []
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
        var d = (x + root.cylLength / 2) / 300
        return {dd: d * d, im: getInertialMoment()}
    })
    figures.slope = (points[1].im - points[0].im) / (points[1].dd - points[0].dd)
    figures.intercept = points[0].im - figures.slope * points[0].dd
    figures.cylinderOwnTerm = (figures.intercept - figures.pulleyTerm - 4 * figures.stickTerm) / 4
    cylinderposition.value = figures.sliderStart
    var settings = [cylinderposition.from, 30, 40, cylinderposition.value, 60, 70, 80,
                    cylinderposition.to]
    for (var s = 0; s < settings.length; s++) {
        for (var n = 1; n <= loads.length; n++) {
            arrangeloads()
            cylinderposition.value = settings[s]
            for (var i = 0; i < n; i++) {
                loads[i].x = root.width / 6
                releaseLoad(i)
            }
            reset()
            var im = getInertialMoment()
            var epsilon = mainTimer.getEpsilon()
            // The Start button's toggle, then the clock's ticks to the end of the run.
            mainTimer.running = !mainTimer.running
            var ticks = 0
            while (startButton.enabled && ticks < 100000) {
                mainTimer.triggered()
                ticks++
            }
            figures.runs.push({x: settings[s], readout: cylinderpositionvalue.text, loads: n,
                               mass: getTotalMass(), im: im, epsilon: epsilon, ticks: ticks,
                               watch: watch.text, unwound: root.threadCurrentLengt,
                               r: mainTimer.r})
            reset()
        }
    }
    arrangeloads()
    return JSON.stringify(figures)
}))JS";

QString fixed(double value, int decimals)
{
    return QString::number(value, 'f', decimals);
}

// A moment of inertia in kg m^2, to five significant figures.
QString inertia(double value)
{
    return QString::number(value, 'f', 5 - 1 - int(std::floor(std::log10(value))));
}

QString cell(const QString &text, const char *tag = "td")
{
    return QStringLiteral("<%1>%2</%1>").arg(QLatin1String(tag), text);
}

class Sheets
{
  public:
    explicit Sheets(const QJsonObject &figures) : f(figures) {}

    QMap<QString, QString> values() const;
    QString answerKey() const;
    QString gridSvg() const;

  private:
    double px(const char *key) const { return f[key].toDouble(); }
    // Lengths: 3 scene pixels make one centimetre.
    double cm(const char *key) const { return px(key) / 3; }
    double m(double pixels) const { return pixels / 300; }
    double g() const { return px("g"); }
    // The pulley radius in metres, as the clock's model takes it.
    double r() const { return f["runs"].toArray().first().toObject()["r"].toDouble(); }
    double pulleyTerm() const { return px("pulleyTerm"); }
    double stickTerm() const { return px("stickTerm"); }
    double cylinderOwnTerm() const { return px("cylinderOwnTerm"); }
    double intercept() const { return px("intercept"); }
    double slope() const { return px("slope"); }
    double centre(double x) const { return m(x + px("cylLength") / 2); }

    QJsonObject f;
};

QMap<QString, QString> Sheets::values() const
{
    QMap<QString, QString> v;
    v["PULLEY_RADIUS_CM"] = fixed(cm("pulleyRadius"), 1);
    v["PULLEY_RADIUS_M"] = fixed(r(), 3);
    v["PULLEY_MASS_G"] = fixed(px("pulleyMass"), 0);
    v["STICK_LENGTH_CM"] = fixed(cm("stickLength"), 1);
    v["STICK_DIAMETER_CM"] = fixed(cm("stickDiameter"), 1);
    v["STICK_MASS_G"] = fixed(px("stickMass"), 0);
    v["CYL_LENGTH_CM"] = fixed(cm("cylLength"), 1);
    v["CYL_HALF_LENGTH_CM"] = fixed(cm("cylLength") / 2, 1);
    v["CYL_DIAMETER_CM"] = fixed(cm("cylDiameter"), 1);
    v["CYL_MASS_G"] = fixed(px("cylMass"), 0);
    v["CYL_MASS_KG"] = fixed(px("cylMass") / 1000, 3);
    v["LOAD_MASS_G"] = fixed(px("loadMass") * 1000, 0);
    v["LOADS"] = QString::number(f["loads"].toInt());
    v["MAX_LOAD_MASS_G"] = fixed(px("loadMass") * 1000 * f["loads"].toInt(), 0);
    v["G"] = fixed(g(), 2);
    const double stopPx = px("threadLength") - px("restThread");
    v["STOP_FALL_CM"] = fixed(stopPx / 3, 1);
    v["SLIDER_FROM_CM"] = fixed(cm("sliderFrom"), 2);
    v["SLIDER_TO_CM"] = fixed(cm("sliderTo"), 2);
    v["SLIDER_START"] = f["readoutStart"].toString();
    v["CENTRE_FROM_CM"] = fixed(cm("sliderFrom") + cm("cylLength") / 2, 2);
    v["CENTRE_TO_CM"] = fixed(cm("sliderTo") + cm("cylLength") / 2, 2);
    v["DT"] = fixed(px("dt"), 2);
    v["RULER_CM"] = fixed(cm("rulerHeight"), 0);
    v["SLOPE"] = fixed(slope(), 3);
    v["CYL_MASS_TIMES_FOUR_KG"] = fixed(slope(), 3);
    v["INTERCEPT"] = inertia(intercept());
    v["PULLEY_TERM"] = inertia(pulleyTerm());
    v["STICK_TERM"] = inertia(stickTerm());
    v["CYL_OWN_TERM"] = inertia(cylinderOwnTerm());
    v["STICK_LENGTH_M"] = fixed(m(px("stickLength")), 3);
    v["STICK_RADIUS_M"] = fixed(m(px("stickDiameter") / 2), 3);
    v["CYL_LENGTH_M"] = fixed(m(px("cylLength")), 3);
    v["CYL_RADIUS_M"] = fixed(m(px("cylDiameter") / 2), 4);
    v["PULLEY_MASS_KG"] = fixed(px("pulleyMass") / 1000, 3);
    v["STICK_MASS_KG"] = fixed(px("stickMass") / 1000, 3);
    v["RULER_ZERO_Y"] = fixed(px("hookRestY"), 0);
    v["ANSWER_KEY"] = answerKey();
    // Figures for the worked example: the start-up setting with one load.
    for (const QJsonValue &run : f["runs"].toArray()) {
        const QJsonObject o = run.toObject();
        if (o["x"].toDouble() == px("sliderStart") && o["loads"].toInt() == 1) {
            const double t = o["watch"].toString().toDouble();
            const double h = m(o["unwound"].toDouble());
            const double a = 2 * h / (t * t);
            v["EX_T"] = o["watch"].toString();
            v["EX_H_CM"] = fixed(o["unwound"].toDouble() / 3, 1);
            v["EX_H_M"] = fixed(h, 4);
            v["EX_A"] = fixed(a, 5);
            v["EX_EPS"] = fixed(a / r(), 4);
            v["EX_I"] = inertia(o["mass"].toDouble() * r() * r() * (g() / a - 1));
            v["EX_D_CM"] = fixed(centre(o["x"].toDouble()) * 100, 2);
            v["EX_MODEL_I"] = inertia(o["im"].toDouble());
            v["EX_MODEL_EPS"] = fixed(o["epsilon"].toDouble(), 4);
            v["EX_TICKS"] = QString::number(o["ticks"].toInt());
            v["EX_IDEAL_T"] = fixed(std::sqrt(2 * h / (o["epsilon"].toDouble() * r())), 3);
            // The relative error of a time read to the stopwatch's 0.1 s.
            v["EX_T_ERROR_PERCENT"] = fixed(2 * 0.05 / t * 100, 1);
            v["EX_H_ERROR_PERCENT"] = fixed(1.0 / (o["unwound"].toDouble() / 3) * 100, 1);
        }
    }
    return v;
}

QString Sheets::answerKey() const
{
    QString rows;
    QTextStream out(&rows);
    double lastX = -1;
    for (const QJsonValue &run : f["runs"].toArray()) {
        const QJsonObject o = run.toObject();
        const double x = o["x"].toDouble();
        const double t = o["watch"].toString().toDouble();
        const double h = m(o["unwound"].toDouble());
        const double a = 2 * h / (t * t);
        const double im = o["im"].toDouble();
        const double studentI = o["mass"].toDouble() * r() * r() * (g() / a - 1);
        out << "        <tr" << (x != lastX ? " class=\"setting\"" : "") << ">";
        out << cell(o["readout"].toString(), x != lastX ? "th" : "td");
        out << cell(fixed(centre(x) * 100, 2));
        out << cell(QString::number(o["loads"].toInt()));
        out << cell(inertia(im)) << cell(fixed(o["epsilon"].toDouble(), 4));
        out << cell(QString::number(o["ticks"].toInt())) << cell(o["watch"].toString());
        out << cell(fixed(o["unwound"].toDouble() / 3, 2));
        out << cell(fixed(std::sqrt(2 * h / (o["epsilon"].toDouble() * r())), 3));
        out << cell(inertia(studentI));
        out << cell(fixed((studentI - im) / im * 100, 1).replace('-', QChar(0x2212)));
        out << "</tr>\n";
        lastX = x;
    }
    return rows.trimmed();
}

// The empty graph of I against d squared, with axes reaching past the
// figures the slider allows.
QString Sheets::gridSvg() const
{
    const double dMax = centre(px("sliderTo"));
    const double iMax = intercept() + slope() * dMax * dMax;
    const double xTop = std::ceil(dMax * dMax * 100 + 0.5) / 100; // m^2, in steps of 0.01
    const double yTop = std::ceil(iMax * 100 + 0.5) / 100;        // kg m^2, in steps of 0.01
    const int left = 70, top = 20, width = 600, height = 480;
    QString svg;
    QTextStream out(&svg);
    out << "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 " << left + width + 30 << ' '
        << top + height + 60 << "\" font-family=\"sans-serif\" font-size=\"14\">\n";
    out << "  <title>Grid for the graph of I against d squared</title>\n";
    const int xSteps = int(std::lround(xTop * 100)) * 5, ySteps = int(std::lround(yTop * 100)) * 5;
    for (int i = 0; i <= xSteps; ++i) {
        const double gx = left + width * double(i) / xSteps;
        out << "  <line x1=\"" << fixed(gx, 1) << "\" y1=\"" << top << "\" x2=\"" << fixed(gx, 1)
            << "\" y2=\"" << top + height << "\" stroke=\"" << (i % 5 ? "#bbb" : "#444")
            << "\" stroke-width=\"" << (i % 5 ? "0.5" : "1") << "\"/>\n";
        if (i % 5 == 0)
            out << "  <text x=\"" << fixed(gx, 1) << "\" y=\"" << top + height + 20
                << "\" text-anchor=\"middle\">" << fixed(i / 500.0, 2) << "</text>\n";
    }
    for (int i = 0; i <= ySteps; ++i) {
        const double gy = top + height - height * double(i) / ySteps;
        out << "  <line x1=\"" << left << "\" y1=\"" << fixed(gy, 1) << "\" x2=\"" << left + width
            << "\" y2=\"" << fixed(gy, 1) << "\" stroke=\"" << (i % 5 ? "#bbb" : "#444")
            << "\" stroke-width=\"" << (i % 5 ? "0.5" : "1") << "\"/>\n";
        if (i % 5 == 0)
            out << "  <text x=\"" << left - 8 << "\" y=\"" << fixed(gy + 5, 1)
                << "\" text-anchor=\"end\">" << fixed(i / 500.0, 2) << "</text>\n";
    }
    out << "  <text x=\"" << left + width / 2 << "\" y=\"" << top + height + 48
        << "\" text-anchor=\"middle\">" << QStringLiteral("d² (m²)") << "</text>\n";
    out << "  <text x=\"16\" y=\"" << top + height / 2
        << "\" text-anchor=\"middle\" transform=\"rotate(-90 16 " << top + height / 2
        << ")\">I (kg·m²)</text>\n";
    out << "</svg>\n";
    return svg;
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

bool write(const QString &path, const QString &text)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    file.write(text.toUtf8());
    return true;
}

} // namespace

int main(int argc, char *argv[])
{
    drenvik::setUpScaling();
    QGuiApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: make_labsheet TEMPLATE_DIR OUTPUT_DIR\n");
        return 2;
    }
    const QDir templates(QString::fromLocal8Bit(argv[1]));
    const QDir output(QString::fromLocal8Bit(argv[2]));

    QQmlApplicationEngine engine;
    giveLabSheetUrl(engine, QStringLiteral(DRENVIK_BUILD_DIR));
    engine.load(QUrl(QString::fromLatin1(kDocumentUrl)));
    if (engine.rootObjects().isEmpty())
        return 1;
    QObject *root = engine.rootObjects().constFirst();
    QQmlExpression expression(qmlContext(root), root, QString::fromLatin1(kFigures) + "()");
    const QString json = expression.evaluate().toString();
    if (expression.hasError()) {
        std::fprintf(stderr, "%s\n", qPrintable(expression.error().toString()));
        return 1;
    }
    const Sheets sheets(QJsonDocument::fromJson(json.toUtf8()).object());
    const QMap<QString, QString> values = sheets.values();

    if (!output.mkpath(QStringLiteral(".")))
        return 1;
    for (const char *page : {"lab-sheet.html", "teachers-notes.html"}) {
        QFile in(templates.filePath(QString::fromLatin1(page) + ".in"));
        if (!in.open(QIODevice::ReadOnly))
            return 1;
        QString missing;
        const QString text = fill(QString::fromUtf8(in.readAll()), values, &missing);
        if (!missing.isEmpty()) {
            std::fprintf(stderr, "%s: no figure for %s\n", page, qPrintable(missing));
            return 1;
        }
        if (!write(output.filePath(QString::fromLatin1(page)), text))
            return 1;
    }
    return write(output.filePath(QStringLiteral("graph-grid.svg")), sheets.gridSvg()) ? 0 : 1;
}
