// Draws the program's pictures: the 50 g load, the small picture of the
// apparatus shown in the About window, the glow around the shelf, and the
// window and menu icons.
// Usage: make_images OUTPUT_DIR

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QImageWriter>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QTextStream>
#include <QtMath>
#include <algorithm>
#include <cmath>

namespace {

// The brass weight: a cylinder seen from the side, dark at its left edge,
// brightest just right of the centre, a little darker towards the right.
void drawWeightBody(QPainter &p, const QRectF &body)
{
    QLinearGradient shade(body.topLeft(), body.topRight());
    shade.setColorAt(0.0, QColor(0x6b, 0x4a, 0x0c));
    shade.setColorAt(0.58, QColor(0xff, 0xe3, 0x7a));
    shade.setColorAt(1.0, QColor(0xb0, 0x82, 0x1e));
    p.fillRect(body, shade);
}

void drawRing(QPainter &p, const QPointF &centre, qreal radius, qreal width)
{
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(Qt::black, width));
    p.drawEllipse(centre, radius, radius);
}

// Each picture is drawn at a scale: 1, and 2 for screens at twice the scale,
// where the toolkit picks the @2x file beside the original.
QImage drawLoad(int scale)
{
    QImage image(40 * scale, 30 * scale, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.scale(scale, scale);
    p.setRenderHint(QPainter::Antialiasing);
    // Ring about 10 px across over rows 1 to 10, transparent inside.
    drawRing(p, QPointF(20, 5.5), 4.2, 1.6);
    p.setRenderHint(QPainter::Antialiasing, false);
    drawWeightBody(p, QRectF(0, 11, 40, 19));
    p.setRenderHint(QPainter::Antialiasing);
    QFont font(QStringLiteral("DejaVu Serif"));
    font.setStyleHint(QFont::Serif);
    font.setPixelSize(12);
    font.setBold(true);
    p.setFont(font);
    p.setPen(QColor(0x2a, 0x1c, 0x05));
    p.drawText(QRectF(0, 11, 40, 19), Qt::AlignCenter, QStringLiteral("50g"));
    return image;
}

// The apparatus in small: the cross on the diagonals with its cylinders, the
// pulley with its brake shoes, the thread, the hook and one load.
QImage drawApparatus(int scale)
{
    QImage image(205 * scale, 282 * scale, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.scale(scale, scale);
    p.setRenderHint(QPainter::Antialiasing);
    const QPointF centre(95, 95);
    const qreal pulleyRadius = 13;

    for (int i = 0; i < 4; ++i) {
        p.save();
        p.translate(centre);
        p.rotate(45 + 90 * i);
        p.setPen(QPen(QColor("lightblue"), 3));
        p.drawLine(QPointF(pulleyRadius, 0), QPointF(pulleyRadius + 72, 0));
        QLinearGradient shade(0, -7, 0, 7);
        shade.setColorAt(0.0, QColor("blue"));
        shade.setColorAt(0.5, QColor("lightsteelblue"));
        shade.setColorAt(1.0, QColor("blue"));
        p.setPen(Qt::NoPen);
        p.fillRect(QRectF(pulleyRadius + 30, -7, 18, 14), shade);
        p.restore();
    }

    p.setPen(QPen(QColor("gray"), 1));
    p.setBrush(QColor("lightgray"));
    p.drawEllipse(centre, pulleyRadius, pulleyRadius);
    p.setBrush(QColor("darkgray"));
    p.drawEllipse(centre, 2.5, 2.5);

    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor("red"), 3, Qt::SolidLine, Qt::FlatCap));
    const qreal shoeRadius = pulleyRadius + 3;
    const QRectF shoeBox(centre.x() - shoeRadius, centre.y() - shoeRadius, 2 * shoeRadius,
                         2 * shoeRadius);
    p.drawArc(shoeBox, -45 * 16, 90 * 16);
    p.drawArc(shoeBox, 135 * 16, 90 * 16);

    const qreal threadX = centre.x() + pulleyRadius;
    const qreal hookY = 230;
    p.setPen(QPen(QColor("darkorange"), 1.5));
    p.drawLine(QPointF(threadX, centre.y()), QPointF(threadX, hookY - 4));
    drawRing(p, QPointF(threadX, hookY), 4, 1.8);

    const QRectF body(threadX - 16, hookY + 6, 32, 18);
    p.setRenderHint(QPainter::Antialiasing, false);
    drawWeightBody(p, body);
    p.setRenderHint(QPainter::Antialiasing);
    QFont font(QStringLiteral("DejaVu Serif"));
    font.setPixelSize(10);
    font.setBold(true);
    p.setFont(font);
    p.setPen(QColor(0x2a, 0x1c, 0x05));
    p.drawText(body, Qt::AlignCenter, QStringLiteral("50g"));
    return image;
}

// The window icon: the cross and pulley on a light disc.
QImage drawIcon(int size)
{
    QImage image(size, size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(size / 64.0, size / 64.0);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor("aliceblue"));
    p.drawEllipse(QPointF(32, 32), 31, 31);
    for (int i = 0; i < 4; ++i) {
        p.save();
        p.translate(32, 32);
        p.rotate(45 + 90 * i);
        p.setPen(QPen(QColor("steelblue"), 3));
        p.drawLine(QPointF(7, 0), QPointF(28, 0));
        p.fillRect(QRectF(15, -5, 9, 10), QColor("blue"));
        p.restore();
    }
    p.setPen(QPen(QColor("darkorange"), 2));
    p.setBrush(QColor("lightgray"));
    p.drawEllipse(QPointF(32, 32), 7, 7);
    return image;
}

// The grey glow around the shelf: a soft rectangle reaching beyond the
// shelf's edges, strongest along them. The shelf is 460 x 20 scene pixels;
// the glow reaches glowRadius beyond it, its corners rounded by as much again,
// so that the picture is 500 x 60 and lies 20 pixels out from the shelf on
// each side. Its falloff is that of a rectangular glow of radius 10 and
// spread 0.2: across each axis a smooth step over the glow's reach, the two
// multiplied, and the spread strengthening it near the edges.
QImage drawShelfGlow(int scale)
{
    const double shelfWidth = 460, shelfHeight = 20, glowRadius = 10, spread = 0.2;
    const double cornerRadius =
        std::min(glowRadius, std::min(shelfWidth, shelfHeight) / 2 + glowRadius);
    const double width = shelfWidth + 2 * glowRadius + 2 * cornerRadius;
    const double height = shelfHeight + 2 * glowRadius + 2 * cornerRadius;
    const double reachX = ((1 - spread) * (1 - spread) * glowRadius + 2 * cornerRadius) / width;
    const double reachY = reachX * width / height;
    const double halfSpread = spread / 2;
    const auto smoothStep = [](double edge, double x) {
        const double t = std::clamp(x / edge, 0.0, 1.0);
        return t * t * (3 - 2 * t);
    };
    const QColor grey(QStringLiteral("gray"));
    QImage image(int(width) * scale, int(height) * scale, QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const double u = (x + 0.5) / image.width(), v = (y + 0.5) / image.height();
            const double shape = smoothStep(reachX, 0.5 - std::abs(0.5 - u)) *
                                 smoothStep(reachY, 0.5 - std::abs(0.5 - v));
            const double strength =
                std::clamp((shape - halfSpread) / (1 - 2 * halfSpread), 0.0, 1.0);
            const int alpha = int(std::lround(255 * strength * strength));
            image.setPixel(x, y, qRgba(grey.red(), grey.green(), grey.blue(), alpha));
        }
    }
    return image;
}

bool save(const QImage &image, const QString &path, const char *format)
{
    QImageWriter writer(path, format);
    if (writer.write(image))
        return true;
    QTextStream(stderr) << path << ": " << writer.errorString() << '\n';
    return false;
}

} // namespace

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        QTextStream(stderr) << "usage: make_images OUTPUT_DIR\n";
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    const bool ok =
        save(drawLoad(1), out.filePath(QStringLiteral("load50g.png")), "png") &&
        save(drawLoad(2), out.filePath(QStringLiteral("load50g@2x.png")), "png") &&
        save(drawApparatus(1), out.filePath(QStringLiteral("drenvik_pendulum.png")), "png") &&
        save(drawApparatus(2), out.filePath(QStringLiteral("drenvik_pendulum@2x.png")), "png") &&
        save(drawShelfGlow(1), out.filePath(QStringLiteral("shelf-glow.png")), "png") &&
        save(drawShelfGlow(2), out.filePath(QStringLiteral("shelf-glow@2x.png")), "png") &&
        save(drawIcon(48), out.filePath(QStringLiteral("drenvik.ico")), "ico") &&
        save(drawIcon(48), out.filePath(QStringLiteral("icon-48.png")), "png") &&
        save(drawIcon(256), out.filePath(QStringLiteral("icon-256.png")), "png");
    return ok ? 0 : 1;
}
