#pragma once

#include "session.h"
#include "sheets.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

// What the pages' figures are worked out from, as the open document gives
// them: its parameters, the panel after each way a run ends, the ruler's
// title, every run of the answer key, and what the pages rely on, each tried
// on it.
struct Measured
{
    QJsonObject parameters, panel;
    QJsonArray runs;
    QPair<double, double> title;
    int block = 0;
    Sheets::Seen seen;
};

// The cylinder settings of the answer key, in scene pixels: both ends of the
// slider, the start-up setting, and whole centimetres between, each reached
// from the pulley with the keyboard's steps of a centimetre.
QList<double> keySettings();

// All of it from the document as it is open now.
Measured measure(Program &program);

// A class's pack in English into OUTPUT_DIR and in each language named into a
// folder of its own there: the slips with each student's code, the key of
// every code, its runs made in the document with that code's cylinder mass,
// and the lab sheet that leaves the cylinders' mass for the students to find,
// with its marking scheme. Every run of the key is checked first to be one a
// student can make and read at that mass.
void writeClassPack(const QDir &templates, const QDir &output, const QString &className,
                    int students, const QStringList &languages);
