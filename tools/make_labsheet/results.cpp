// The class's results the pages discuss: the clock's biases and the
// stopwatch's rounding over the answer key's runs, the key's line against
// the model's, and the teacher's worked example with its uncertainties.

#include "failure.h"
#include "pages.h"
#include "sheets.h"

#include <QJsonValue>
#include <algorithm>
#include <cmath>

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

// What a class should expect: the answer key's student values, and the line
// fitted through each setting's mean of them against the model's.
void Sheets::keyValues(Values &v) const
{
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
    // The systematic part: each mean I raised by its runs' own uncertainty,
    // from the rule for a and I, and the line fitted again; then the
    // difference against the whole uncertainty, the scatter's and the
    // systematic one added, each to one significant figure
    QVector<QPair<double, double>> raised;
    for (int s = 0; s < runs.size(); s += 3) {
        double sum = 0;
        for (int k = 0; k < 3; ++k)
            sum += iUncertainty(evaluate(runs[s + k]));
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
    // The worked example shows what the systematic part is for: with it both
    // agree within twice the whole uncertainty, by the scatter's alone the
    // slope does not
    if (slopeWhole >= 2 || interceptWhole >= 2)
        fail(QStringLiteral("the worked example's line does not agree with the model within twice "
                            "its whole uncertainty (%1 and %2 times)")
                 .arg(slopeWhole)
                 .arg(interceptWhole));
    if (std::fabs(worked.slope - px("slope")) < 2 * worked.slopeU)
        fail(QStringLiteral("the worked example's slope agrees by its scatter alone"));
}
