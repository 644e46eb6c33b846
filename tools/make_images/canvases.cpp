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

#include "document_window.h"

#include <QDir>
#include <QImage>
#include <QQuickItem>
#include <QQuickWindow>
#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace {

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

// Draws the pictures into the directory, or with --check checks them: 0
// when they are written, or look as the canvases do.
int drawPictures(const DocumentWindow &document, const QString &argument)
{
    const QString directory =
        argument == QLatin1String("--check") ? QString() : QDir(argument).absolutePath();
    const auto ask = [&document](const QString &expression) { return document.ask(expression); };
    // Each canvas, its picture, and what the window draws over it that the
    // picture does not hold
    struct Canvas
    {
        const char *id, *picture, *over;
    };
    const Canvas canvases[] = {{"brake_right_shoe", "brake-shoe-right", ""},
                               {"brake_left_shoe", "brake-shoe-left", ""},
                               {"ruler", "ruler-face", "rulerTitle"}};
    const QString suffix =
        document.window()->devicePixelRatio() > 1 ? QStringLiteral("@2x") : QString();
    for (const Canvas &c : canvases) {
        const QString id = QString::fromLatin1(c.id);
        if (!waitUntil([&] { return ask(id + QStringLiteral(".hasPainted")).toBool(); })) {
            std::fprintf(stderr, "make_canvases: %s never painted\n", c.id);
            return 1;
        }
        if (directory.isEmpty()) {
            if (*c.over)
                ask(QStringLiteral("%1.visible = false").arg(QLatin1String(c.over)));
            const QImage painted = document.shown(document.item(id));
            // The picture alone in the canvas's place, over what lies beneath
            auto *picture =
                ask(QStringLiteral("var picture = Qt.createQmlObject('import QtQuick 2.15; Image "
                                   "{}', root); picture.source = 'qrc:/%2.png'; picture.x = %1.x; "
                                   "picture.y = %1.y; %1.visible = false; picture")
                        .arg(id, QLatin1String(c.picture)))
                    .value<QQuickItem *>();
            const int difference = largestDifference(painted, document.shown(picture));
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
    return runOnDocument(argc, argv, "make_canvases", "OUTPUT_DIRECTORY | --check", drawPictures);
}
