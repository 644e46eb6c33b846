// Draws resources/cross-at-rest.png: the rotating cross at rest as the
// document's own canvas paints it, shadow and all, grabbed from the window
// with nothing else over it. The window shows it from its first frame until
// the cylinders move, and the canvas draws the cross from then on. Run at
// twice the scale (QT_SCALE_FACTOR=2) it draws the @2x copy.
// Usage: make_cross OUTPUT_FILE   (needs a display: xvfb-run)

#include "document_window.h"

#include <QImage>
#include <QQuickItem>
#include <cstdio>

namespace {

// Draws the picture into path: 0 when it is written.
int drawCross(const DocumentWindow &document, const QString &path)
{
    // The canvas alone: what lies over it hidden, its own picture too.
    document.ask(QStringLiteral("[thread, hook, brake_right_shoe, brake_left_shoe, crossPicture]"
                                ".forEach(function (item) { item.visible = false })"));
    QQuickItem *cross = document.item(QStringLiteral("pendulum"));
    document.ask(QStringLiteral("pendulum.drawsItself = true; pendulum.requestPaint()"));
    if (!waitFor(cross, SIGNAL(painted()))) {
        std::fprintf(stderr, "make_cross: the cross never painted\n");
        return 1;
    }
    QImage picture = document.shown(cross);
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
    return runOnDocument(argc, argv, "make_cross", "OUTPUT_FILE", drawCross);
}
