#pragma once

#include <QCoreApplication>
#include <QFileInfo>
#include <QGuiApplication>
#include <QIcon>
#include <QImage>
#include <QImageReader>
#include <QPixmap>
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
// the desktop gives none (one started from a menu without LANG) or only the
// plain C or POSIX one (LANG=C), which Qt 6 would otherwise pick by itself
// and say so on the program's output. Its texts and numbers stay the C
// locale's.
//
// Qt Quick's software renderer, unless QT_QUICK_BACKEND names another: it
// draws only what changes, where the OpenGL renderer draws the whole window at
// every frame, which without a graphics card (terminal servers, thin clients,
// virtual classroom machines) is all the processor's work. QT_QUICK_BACKEND=
// opengl chooses the OpenGL renderer, Qt Quick's own default, which Qt knows
// by no name: the variable is taken away before Qt would look for a renderer
// of that name and say that there is none.
//
// No compiled copy of the document in the user's cache: it comes compiled
// ahead of time, and the program writes no files.
inline void prepareApplication()
{
    qputenv("QML_DISABLE_DISK_CACHE", "1");
#if QT_VERSION < QT_VERSION_CHECK(6, 0, 0)
    QCoreApplication::setAttribute(Qt::AA_EnableHighDpiScaling, true);
#else
    QQuickStyle::setStyle(QStringLiteral("Basic"));
    // The variable that sets the characters' encoding, as the C library reads
    // them: LC_ALL, else LC_CTYPE, else LANG
    const char *encodingVariable = "LC_CTYPE";
    QByteArray encodingLocale;
    for (const char *variable : {"LC_ALL", "LC_CTYPE", "LANG"}) {
        encodingLocale = qgetenv(variable);
        if (!encodingLocale.isEmpty()) {
            encodingVariable = variable;
            break;
        }
    }
    if (encodingLocale.isEmpty() || encodingLocale == "C" || encodingLocale == "POSIX")
        qputenv(qstrcmp(encodingVariable, "LC_ALL") == 0 ? "LC_ALL" : "LC_CTYPE", "C.UTF-8");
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

// A QT_SCALE_FACTOR below 1, taken away from the toolkit (whose software
// renderer draws such a factor clipped or not at all) and given back for the
// program to scale its own scene by; 1 for any other. Call before the
// application object exists.
inline double takeShrinkingScale()
{
    bool ok = false;
    const double factor = qEnvironmentVariable("QT_SCALE_FACTOR").toDouble(&ok);
    if (!ok || factor <= 0 || factor >= 1)
        return 1;
    qunsetenv("QT_SCALE_FACTOR");
    return factor;
}

// The window icon, from a file in the working folder that anyone may have
// put there: only a regular file of at most 1 MiB, each of its pictures at
// most 1024 x 1024 (checked before it is decoded), at most 16 of them.
// Anything else gives no icon, as a missing file does, and says nothing.
inline QIcon windowIcon(const QString &path)
{
    constexpr qint64 kMostBytes = 1024 * 1024;
    constexpr int kMostSide = 1024;
    constexpr int kMostPictures = 16;
    const QFileInfo info(path);
    if (!info.isFile() || info.size() > kMostBytes)
        return {};
    QImageReader reader(path);
    QIcon icon;
    for (int n = 0; n < kMostPictures; ++n) {
        const QSize size = reader.size();
        if (!size.isValid() || size.width() > kMostSide || size.height() > kMostSide)
            return {};
        const QImage picture = reader.read();
        if (picture.isNull())
            break;
        icon.addPixmap(QPixmap::fromImage(picture));
        if (!reader.jumpToNextImage())
            break;
    }
    return icon;
}

} // namespace drenvik
