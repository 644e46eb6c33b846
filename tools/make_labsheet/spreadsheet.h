#pragma once

#include "catalogue.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

// The experiment form as a spreadsheet in the OpenDocument format, which
// LibreOffice and Excel both open: the form's columns, with d, d², m, h, a and
// I worked out from what a student types in (the cylinder location, the
// loads, the two marks and the time), each cylinder location's mean I, and
// the least-squares line through the means with the uncertainties of its
// slope and intercept.
struct FormConstants
{
    double pulleyRadiusM;
    double g;
    double halfCylinderCm; // d = x + this
    double loadMassKg;
    int runs;                    // the form's rows: a run each that the method asks for
    int locations;               // its means: a cylinder location each
    double slopeUncertainty;     // as the worked example gives them: the places
    double interceptUncertainty; // the fit's results are shown to
};

// Its labels in the catalogue's language.
QByteArray formSpreadsheet(const FormConstants &constants, const Catalogue &words);

// The data template as a spreadsheet, which opens as it is: the form's
// columns in the catalogue's language, its runs numbered.
QByteArray dataSpreadsheet(const FormConstants &constants, const Catalogue &words);

// The headers of the form's twelve columns, in the catalogue's language: the
// spreadsheet's and the data template's, without the soft hyphens the pages
// may break them at.
QStringList formColumns(const Catalogue &words);
