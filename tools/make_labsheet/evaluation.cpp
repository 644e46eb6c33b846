#include "failure.h"
#include "sheets.h"

#include <QJsonValue>
#include <cmath>
#include <iterator>
#include <numeric>

namespace {

// The runs the method asks for: each load count at each cylinder location,
// the start-up one first and four more.
constexpr int kFormLoads[] = {1, 3, 5};
constexpr int kFormLocations = 1 + 4;

} // namespace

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

// Each setting's mean I, the worked example's form's means, against d
// squared.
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
            kFormLocations * int(std::size(kFormLoads)),
            kFormLocations,
            significant(worked.slopeU, 1).toDouble(),
            significant(worked.interceptU, 1).toDouble()};
}

QVector<QPair<double, double>> Sheets::keyMeans(bool raised) const
{
    QMap<double, QVector<double>> bySetting;
    for (const QJsonValue &value : m_runs) {
        const QJsonObject o = value.toObject();
        const Evaluated e = evaluate(o);
        bySetting[o["x"].toDouble()] << e.i.toDouble() + (raised ? iUncertainty(e) : 0);
    }
    QVector<QPair<double, double>> points;
    for (auto it = bySetting.cbegin(); it != bySetting.cend(); ++it) {
        const double d = centre(it.key());
        points << qMakePair(d * d, std::accumulate(it->begin(), it->end(), 0.0) / it->size());
    }
    return points;
}

QPair<double, double> Sheets::keySystematic() const
{
    const Line line = keyLine(), raised = fit(keyMeans(true));
    return {std::fabs(raised.slope - line.slope), std::fabs(raised.intercept - line.intercept)};
}

double Sheets::iUncertainty(const Evaluated &run) const
{
    return aUncertaintyPercent(run) / 100 * g() / (g() - run.a.toDouble()) * run.i.toDouble();
}

// Relative uncertainties add: the fall's, and the time's twice.
double Sheets::aUncertaintyPercent(const Evaluated &run) const
{
    return (0.02 / run.h + 2 * 0.05 / run.t) * 100;
}
