#pragma once

#include "catalogue.h"

#include <QPair>
#include <QString>
#include <QVector>

// Figures as the pages write them, and the statistics of a class's results.

// A figure to so many decimal places.
QString fixed(double value, int decimals);

// A figure to so many significant figures, in plain decimal notation, rounded
// as a calculator rounds what it shows: a half away from zero, so that
// 0.09415 gives 0.0942 where its nearest double lies just below.
QString significant(double value, int figures = 3);

// A difference in per cent, with a true minus sign.
QString percent(double value, int decimals = 1);

// A student's reading of the ruler, to the nearest centimetre.
int reading(double cm);

// A least-squares line, with the standard uncertainties of its slope and
// intercept from the points' scatter about it.
struct Line
{
    double slope;
    double intercept;
    double slopeU = 0;
    double interceptU = 0;
};

// The least-squares line through points (x, y); the uncertainties only
// through three points and more.
Line fit(const QVector<QPair<double, double>> &points);

// How far a figure lies from the model's, in whole per cent: below it
// negative, 0 within half a per cent.
long percentOff(double value, double model);

// How far a figure lies from the model's, in words: "2 % low".
QString offBy(double value, double model, const Catalogue &words);
