#include "pictures.h"

#include "failure.h"

#include <QImage>
#include <QJsonObject>
#include <QMap>
#include <algorithm>

int blockTop()
{
    const QImage load(QStringLiteral(":/load50g.png"));
    for (int y = 0; y < load.height(); ++y)
        if (qAlpha(load.pixel(0, y)) > 128)
            return y;
    fail(QStringLiteral("the load's picture has no block"));
}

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

namespace {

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
    p.eval(setUpRun(x, loads));
    p.eval(QStringLiteral("startButton.activated(); "
                          "for (var k = 0; k < %1; k++) mainTimer.triggered()")
               .arg(ticks));
}

} // namespace

QStringList rulerHides(Program &p, const QList<double> &settings)
{
    QStringList hides;
    for (double x : settings) {
        p.eval(setUpRun(x, 1));
        if (rulerHidesNow(p))
            hides << p.eval("cylinderpositionvalue.text").toString();
    }
    p.eval("reset(); arrangeloads(); cylinderposition.value = 50");
    return hides;
}

QJsonArray rulerInRuns(Program &p, const QList<double> &settings)
{
    const QJsonArray runs = p.array(
        script("ruler-in-runs",
               QStringLiteral("(%1, %2)").arg(script("set-up-run"), javaScriptList(settings))));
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
