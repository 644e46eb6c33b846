// Draws resources/brake-shoe-right.png, resources/brake-shoe-left.png and
// resources/ruler-face.png: each brake shoe, and the ruler's face without its
// title (the same in every language), as the document's own canvas paints
// it, saved from the canvas's own image, transparent where it draws nothing.
// The window shows them from its first frame until the canvases have
// painted. Run at twice the scale (QT_SCALE_FACTOR=2) it draws the @2x
// copies. With --check it draws nothing but tells whether the pictures in
// the program's resources, shown in the window where the canvases stand,
// look pixel for pixel as the canvases do.
// Usage: make_canvases OUTPUT_DIRECTORY   (needs a display: xvfb-run)
//        make_canvases --check

#include "document.h"
#include "leaks.h"
#include "startup.h"

#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
#include <QQuickItem>
#include <QQuickWindow>
#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace {

// Runs the event loop until the condition holds, or a minute has passed.
template <typename Condition> bool waitUntil(Condition condition)
{
    QElapsedTimer clock;
    clock.start();
    while (!condition()) {
        if (clock.elapsed() > 60000)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    return true;
}

// The window's pixels where the item lies, once a frame has been drawn.
QImage shown(QQuickWindow *window, QQuickItem *item)
{
    bool swapped = false;
    const QMetaObject::Connection told =
        QObject::connect(window, &QQuickWindow::frameSwapped, [&swapped] { swapped = true; });
    window->update();
    waitUntil([&swapped] { return swapped; });
    QObject::disconnect(told);
    const qreal scale = window->devicePixelRatio();
    const QRectF where = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
    return window->grabWindow()
        .copy(QRectF(where.topLeft() * scale, where.size() * scale).toAlignedRect())
        .convertToFormat(QImage::Format_RGB32);
}

// The largest difference of a channel between two pictures of one size.
int largestDifference(const QImage &a, const QImage &b)
{
    if (a.size() != b.size())
        return 255;
    int largest = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            largest = std::max({largest, std::abs(qRed(p) - qRed(q)),
                                std::abs(qGreen(p) - qGreen(q)), std::abs(qBlue(p) - qBlue(q))});
        }
    return largest;
}

// Draws the pictures into directory, or with no directory checks them: 0
// when they are written, or look as the canvases do.
int drawPictures(QQmlApplicationEngine &engine, const QString &directory)
{
    auto *window = qobject_cast<QQuickWindow *>(drenvik::loadDocument(engine, QStringLiteral(".")));
    if (!window) {
        std::fprintf(stderr, "make_canvases: the document did not load\n");
        return 1;
    }
    const auto ask = [window](const QString &expression) {
        QString error;
        const QVariant result = drenvik::evaluate(window, expression, &error);
        if (!error.isEmpty())
            std::fprintf(stderr, "make_canvases: %s\n", qPrintable(error));
        return result;
    };
    // Each canvas, its picture, and what the window draws over it that the
    // picture does not hold
    struct Canvas
    {
        const char *id, *picture, *over;
    };
    const Canvas canvases[] = {{"brake_right_shoe", "brake-shoe-right", ""},
                               {"brake_left_shoe", "brake-shoe-left", ""},
                               {"ruler", "ruler-face", "rulerTitle"}};
    const QString suffix = window->devicePixelRatio() > 1 ? QStringLiteral("@2x") : QString();
    for (const Canvas &c : canvases) {
        const QString id = QString::fromLatin1(c.id);
        if (!waitUntil([&] { return ask(id + QStringLiteral(".hasPainted")).toBool(); })) {
            std::fprintf(stderr, "make_canvases: %s never painted\n", c.id);
            return 1;
        }
        if (directory.isEmpty()) {
            if (*c.over)
                ask(QStringLiteral("%1.visible = false").arg(QLatin1String(c.over)));
            const QImage painted = shown(window, ask(id).value<QQuickItem *>());
            // The picture alone in the canvas's place, over what lies beneath
            auto *picture =
                ask(QStringLiteral("var picture = Qt.createQmlObject('import QtQuick 2.15; Image "
                                   "{}', root); picture.source = 'qrc:/%2.png'; picture.x = %1.x; "
                                   "picture.y = %1.y; %1.visible = false; picture")
                        .arg(id, QLatin1String(c.picture)))
                    .value<QQuickItem *>();
            const int difference = largestDifference(painted, shown(window, picture));
            delete picture;
            ask(id + QStringLiteral(".visible = true"));
            if (*c.over)
                ask(QStringLiteral("%1.visible = true").arg(QLatin1String(c.over)));
            std::printf("%s: its picture shown differs from the canvas by up to %d of 255\n", c.id,
                        difference);
            // The pictures are drawn once, by one toolkit version; another
            // one antialiases the ruler's figures a few levels apart, which
            // no eye sees
            if (difference > 8)
                return 1;
            continue;
        }
        const QString path = QDir(directory).filePath(
            QStringLiteral("%1%2.png").arg(QLatin1String(c.picture), suffix));
        if (!ask(QStringLiteral("%1.save(\"%2\")").arg(id, path)).toBool()) {
            std::fprintf(stderr, "make_canvases: cannot write %s\n", qPrintable(path));
            return 1;
        }
    }
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    drenvik::prepareApplication();
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_canvases OUTPUT_DIRECTORY | --check\n");
        return 2;
    }
    int status = 0;
    {
        QQmlApplicationEngine engine;
        const QString argument = QString::fromLocal8Bit(argv[1]);
        status = drawPictures(engine, argument == QLatin1String("--check")
                                          ? QString()
                                          : QDir(argument).absolutePath());
    }
    drenvik::checkForLeaks();
    return status;
}
