/*
 * Rounds and writes figures, fits straight lines and puts differences from a model into words,
 * with fixed() as the last step of both significant() and percent() and no state kept between
 * calls.
 */
#include "numbers.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

QString fixed(double value, int decimals)
{
    return QString::number(value, 'f', decimals);
}

QString significant(double value, int figures)
{
    // Zero has no finite logarithm, so it is answered before decimalsFor() can meet it.
    if (value == 0)
        return QStringLiteral("0");
    // Ten digits drop the noise of earlier arithmetic, and the factor just above 1 lifts a half
    // stored slightly low: 0.09415 at four decimals comes to 941.5 and rounds to 942.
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

QString percent(double value, int decimals)
{
    return fixed(value, decimals).replace('-', QChar(0x2212));
}

int reading(double cm)
{
    return int(std::lround(cm));
}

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
    // Needs at least two different x values, or the divisor is zero.
    line.slope = (n * sxy - sx * sy) / (n * sxx - sx * sx);
    line.intercept = (sy - line.slope * sx) / n;
    // Slope and intercept use up two degrees of freedom, so two points leave no scatter to judge
    // by and the uncertainties stay 0.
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

long percentOff(double value, double model)
{
    return std::lround((value - model) / model * 100);
}

QString offBy(double value, double model, const Catalogue &words)
{
    const long off = percentOff(value, model);
    if (off == 0)
        return words("within 1 %");
    return (off < 0 ? words("%1 % low") : words("%1 % high")).arg(std::labs(off));
}
