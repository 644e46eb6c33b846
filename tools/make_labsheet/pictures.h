#pragma once

#include "session.h"

#include <QJsonArray>
#include <QList>
#include <QPair>
#include <QStringList>

// What the program's pictures and its window show, looked at pixel by pixel.

// The top edge of a load's golden block, in pixels below the top of its
// picture: the first row that its left edge, beside the ring, is drawn in.
int blockTop();

// Where on the ruler's scale its title is printed, in centimetres from its
// zero: the rows of its face that the black title is drawn in.
QPair<double, double> titleSpan(Program &p);

// The settings at which the ruler, put beside the loads, hides part of the
// apparatus, one load hanging, the cross at rest: their read-outs.
QStringList rulerHides(Program &p, const QList<double> &settings);

// The ruler beside the loads during a run at each setting with each count of
// loads, after every tick, by the outlines of what the cross draws: each
// run's nearest approach of the cylinders, the sticks, the loads and the
// thread. Where the outlines put a cylinder well behind the ruler, the
// window is looked at there too, at each setting's deepest: it must show the
// cross under the ruler then, or the outlines are wrong.
QJsonArray rulerInRuns(Program &p, const QList<double> &settings);
