#pragma once

#include <QCoreApplication>
#include <QGuiApplication>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QtGlobal>
#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
#include <QQuickStyle>
#endif

namespace drenvik {

// What the program sets before its application object exists.
//
// High-DPI scaling, and whole scale factors only: 125 % and 150 % draw the
// window at its own size, with the desktop's larger text, instead of rounding
// up to twice the size, which would push it off a 1920 x 1080 screen; 200 %
// draws it at twice the size. No blur from odd factors such as a screen's
// 100 dpi.
//
// Under Qt 6 the controls in Qt Quick Controls' Basic style, the look of Qt
// 5's default style, which the program was drawn in; and a UTF-8 locale where
// the desktop gives none (as one started from a menu without LANG), which Qt 6
// would otherwise pick by itself and say so on the program's output.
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
#if QT_VERSION < QT_VERSION_CHECK(6, 0, 0)
    QCoreApplication::setAttribute(Qt::AA_EnableHighDpiScaling, true);
#else
    QQuickStyle::setStyle(QStringLiteral("Basic"));
    if (qEnvironmentVariableIsEmpty("LC_ALL") && qEnvironmentVariableIsEmpty("LC_CTYPE") &&
        qEnvironmentVariableIsEmpty("LANG"))
        qputenv("LC_CTYPE", "C.UTF-8");
#endif
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(
        Qt::HighDpiScaleFactorRoundingPolicy::RoundPreferFloor);
    const QByteArray chosen = qgetenv("QT_QUICK_BACKEND");
    if (chosen.isEmpty()) {
        QQuickWindow::setSceneGraphBackend(QStringLiteral("software"));
    } else if (chosen == "opengl") {
        qunsetenv("QT_QUICK_BACKEND");
#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
        QQuickWindow::setGraphicsApi(QSGRendererInterface::OpenGL);
#endif
    }
}

} // namespace drenvik
