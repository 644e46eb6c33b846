#pragma once

#include "catalogue.h"
#include "sheets.h"

#include <QDir>
#include <QString>

// A cell of a table row, <td>text</td> or <th>text</th>.
QString cell(const QString &text, const char *tag = "td");

// The lab pages in one language into their folder: the templates filled with
// the sheets' figures and typeset for the language, the graphs, the data
// template and the two spreadsheets.
void writeSheets(const QDir &templates, const QDir &output, const Sheets &sheets,
                 const Catalogue &words);
