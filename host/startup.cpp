/*
 * Holds the start-up steps that run before and after the application object is made, and once the
 * window is loaded. The first group works mostly through environment variables and static Qt
 * settings, which Qt reads while it starts, so it has to come first. A scale below 1 is taken out
 * of the environment there, handed back to the caller and applied to the window's size at the end.
 */
#include "startup.h"

#include "accessibility.h"
#include "display.h"
#include "language.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QImageReader>
#include <QPixmap>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QTimer>
#include <QWindow>
#include <QtGlobal>
#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
#include <QQuickStyle>
#endif
#include <malloc.h>
#include <memory>

namespace drenvik {

void prepareApplication()
{
    mallopt(M_ARENA_MAX, 1);
    qputenv("QML_DISABLE_DISK_CACHE", "1");
#if QT_VERSION < QT_VERSION_CHECK(6, 0, 0)
    QCoreApplication::setAttribute(Qt::AA_EnableHighDpiScaling, true);
#else
    QQuickStyle::setStyle(QStringLiteral("Basic"));
    // The variable that sets the characters' encoding, as the C library reads
    // them: LC_ALL, else LC_CTYPE, else LANG
    const char *encodingVariable = "LC_CTYPE";
    QByteArray encodingLocale;
    // The first variable that is not empty decides, in the C library's own order.
    for (const char *variable : {"LC_ALL", "LC_CTYPE", "LANG"}) {
        encodingLocale = qgetenv(variable);
        if (!encodingLocale.isEmpty()) {
            encodingVariable = variable;
            break;
        }
    }
    // LC_ALL outranks the others, so LC_ALL=C has to be replaced itself; otherwise LC_CTYPE is
    // enough. With only LANG=C set, LC_CTYPE=C.UTF-8 is added and LANG stays.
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

void returnFreedMemoryAfterStart(QObject *window)
{
    auto *quick = qobject_cast<QQuickWindow *>(window);
    if (!quick)
        return;
    // The connection is shared with its own lambda, which needs it to disconnect itself: only the
    // first frame starts the timer.
    auto first = std::make_shared<QMetaObject::Connection>();
    *first = QObject::connect(quick, &QQuickWindow::frameSwapped, quick, [first] {
        QObject::disconnect(*first);
        QTimer::singleShot(1000, [] { malloc_trim(0); });
    });
}

double takeShrinkingScale()
{
    bool ok = false;
    const double factor = qEnvironmentVariable("QT_SCALE_FACTOR").toDouble(&ok);
    // Unset or unreadable text fails the conversion. 0.8 is taken over here, while 1.5 stays in
    // the environment for Qt.
    if (!ok || factor <= 0 || factor >= 1)
        return 1;
    qunsetenv("QT_SCALE_FACTOR");
    return factor;
}

QIcon windowIcon(const QString &path)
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
        // The size is asked for before read() decodes anything. One picture too large drops the
        // whole icon, even those already added, whereas a picture that fails to decode only ends
        // the loop and keeps the earlier ones.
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

std::optional<double> beforeApplication(int argc, char *argv[])
{
    // Comes first, so that a failed display leaves the environment untouched.
    if (!displayOpens(argc, argv))
        return std::nullopt;
    const double shrink = takeShrinkingScale();
    prepareApplication();
    return shrink;
}

void afterApplication(Translators &translators)
{
    useDesktopLanguage(translators);
    installAccessibility();
    QGuiApplication::setWindowIcon(
        windowIcon(QDir::currentPath() + QStringLiteral("/drenvik.ico")));
}

void settleLabWindow(QWindow *window, double shrink)
{
    // A 1000 x 700 window with a scale of 0.8 becomes 800 x 560.
    if (window && shrink < 1)
        window->resize((QSizeF(window->size()) * shrink).toSize());
    returnFreedMemoryAfterStart(window);
}

} // namespace drenvik
