#pragma once

#include <QCoreApplication>
#include <QGuiApplication>
#include <QQuickWindow>
#include <QSGRendererInterface>

namespace drenvik {

// What the program sets before its application object exists.
//
// High-DPI scaling, and whole scale factors only: 125 % and 150 % draw the
// window at its own size, with the desktop's larger text, instead of rounding
// up to twice the size, which would push it off a 1920 x 1080 screen; 200 %
// draws it at twice the size. No blur from odd factors such as a screen's
// 100 dpi.
//
// Qt Quick's software renderer, unless QT_QUICK_BACKEND names another: it
// draws only what changes, where the OpenGL renderer draws the whole window at
// every frame, which without a graphics card (terminal servers, thin clients,
// virtual classroom machines) is all the processor's work. QT_QUICK_BACKEND=
// opengl chooses the OpenGL renderer, Qt Quick's own default, which Qt knows
// by no name: the variable is taken away before Qt would look for a renderer
// of that name and say that there is none.
inline void prepareApplication()
{
    QCoreApplication::setAttribute(Qt::AA_EnableHighDpiScaling, true);
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(
        Qt::HighDpiScaleFactorRoundingPolicy::RoundPreferFloor);
    const QByteArray chosen = qgetenv("QT_QUICK_BACKEND");
    if (chosen.isEmpty())
        QQuickWindow::setSceneGraphBackend(QSGRendererInterface::Software);
    else if (chosen == "opengl")
        qunsetenv("QT_QUICK_BACKEND");
}

} // namespace drenvik
