#pragma once

#include <QCoreApplication>
#include <QGuiApplication>

namespace drenvik {

// What the program sets before its application object exists: high-DPI
// scaling, and whole scale factors only. 125 % and 150 % draw the window at
// its own size, with the desktop's larger text, instead of rounding up to
// twice the size, which would push it off a 1920 x 1080 screen; 200 % draws it
// at twice the size. No blur from odd factors such as a screen's 100 dpi.
inline void setUpScaling()
{
    QCoreApplication::setAttribute(Qt::AA_EnableHighDpiScaling, true);
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(
        Qt::HighDpiScaleFactorRoundingPolicy::RoundPreferFloor);
}

} // namespace drenvik
