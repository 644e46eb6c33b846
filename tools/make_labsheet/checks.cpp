#include "failure.h"
#include "sheets.h"

#include <QJsonValue>
#include <algorithm>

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
    // An even count of ticks shows its time exactly; only an odd count's is
    // rounded, which clockValues() works out.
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
