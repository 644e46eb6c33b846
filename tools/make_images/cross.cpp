// Draws resources/cross-at-rest.png: the rotating cross at rest as the
// document's own canvas paints it, shadow and all, grabbed from the window
// with nothing else over it. The window shows it from its first frame until
// the cylinders move, and the canvas draws the cross from then on. Run at
// twice the scale (QT_SCALE_FACTOR=2) it draws the @2x copy.
// Usage: make_cross OUTPUT_FILE   (needs a display: xvfb-run)

#include "document.h"
#include "leaks.h"
#include "startup.h"

#include <QEventLoop>
#include <QGuiApplication>
#include <QImage>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTimer>
#include <cstdio>

namespace {

// Runs the event loop until the signal comes, or a minute has passed.
bool waitFor(QObject *sender, const char *signal)
{
    QEventLoop loop;
    QObject::connect(sender, signal, &loop, SLOT(quit()), Qt::QueuedConnection);
    QTimer::singleShot(60000, &loop, [&loop] { loop.exit(1); });
    return loop.exec() == 0;
}

// Draws the picture into path: 0 when it is written.
int drawCross(QQmlApplicationEngine &engine, const QString &path)
{
    auto *window = qobject_cast<QQuickWindow *>(drenvik::loadDocument(engine, QStringLiteral(".")));
    if (!window) {
        std::fprintf(stderr, "make_cross: the document did not load\n");
        return 1;
    }
    const auto ask = [window](const char *expression) {
        QString error;
        const QVariant result = drenvik::evaluate(window, QString::fromLatin1(expression), &error);
        if (!error.isEmpty())
            std::fprintf(stderr, "make_cross: %s\n", qPrintable(error));
        return result;
    };
    // The canvas alone: what lies over it hidden, its own picture too.
    ask("[thread, hook, brake_right_shoe, brake_left_shoe, crossPicture]"
        ".forEach(function (item) { item.visible = false })");
    auto *cross = ask("pendulum").value<QQuickItem *>();
    ask("pendulum.drawsItself = true; pendulum.requestPaint()");
    if (!waitFor(cross, SIGNAL(painted()))) {
        std::fprintf(stderr, "make_cross: the cross never painted\n");
        return 1;
    }
    if (!waitFor(window, SIGNAL(frameSwapped())))
        return 1;
    const qreal scale = window->devicePixelRatio();
    const QRectF where = cross->mapRectToScene(QRectF(0, 0, cross->width(), cross->height()));
    const QImage shown = window->grabWindow().copy(
        QRectF(where.topLeft() * scale, where.size() * scale).toAlignedRect());
    QImage picture = shown.convertToFormat(QImage::Format_RGB32);
    picture.setDevicePixelRatio(1);
    if (!picture.save(path, "png")) {
        std::fprintf(stderr, "make_cross: cannot write %s\n", qPrintable(path));
        return 1;
    }
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    drenvik::prepareApplication();
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_cross OUTPUT_FILE\n");
        return 2;
    }
    int status = 0;
    {
        QQmlApplicationEngine engine;
        status = drawCross(engine, QString::fromLocal8Bit(argv[1]));
    }
    drenvik::checkForLeaks();
    return status;
}
