// The main window, the apparatus frame and the rotating cross.
#include "pendulum.h"

#include <QFile>
#include <QImage>
#include <QQuickItem>
#include <QRegularExpression>
#include <QScreen>
#include <QSignalSpy>
#include <algorithm>
#include <cstdlib>

namespace {
const QPointF kPulleyCentre(241, 131);

bool isPlainBlue(const QColor &c)
{
    return c.blue() > 220 && c.red() < 30 && c.green() < 30;
}
bool isShadedBlue(const QColor &c)
{
    return c.blue() > 220 && c.red() > 50 && c.green() > 50;
}
} // namespace

class SceneTest : public PendulumTest
{
    Q_OBJECT
  private slots:
    void defaults_data();
    void defaults();
    void integerParameters_data();
    void integerParameters();
    void threadFollowsUnwoundLength_data();
    void threadFollowsUnwoundLength();
    void embeddedResources();
    void contractNamesExist_data();
    void contractNamesExist();
    void windowAndStacking();
    void coloursOfTheScene_data();
    void coloursOfTheScene();
    void crossClick_data();
    void crossClick();
    void clickFollowsTheTurnedCross_data();
    void clickFollowsTheTurnedCross();
    void turningNeverRepaints();
    void oneFrameATickAtMost();
    void nothingDrawnWhileIdle();
    void crossInTheFirstFrame();
    void piecesInTheFirstFrame_data();
    void piecesInTheFirstFrame();
    void crossDrawnOnceTheCylindersMove();
    void cylindersSurviveAWrite_data();
    void cylindersSurviveAWrite();
    void looksAsItShould_data();
    void looksAsItShould();
};

void SceneTest::defaults_data()
{
    QTest::addColumn<QString>("expression");
    QTest::addColumn<double>("expected");
    const QList<QPair<const char *, double>> rows = {
        {"appwindow.width", 1000},
        {"appwindow.height", 700},
        {"root.x", 0},
        {"root.y", 0},
        {"root.width", 1000},
        {"root.height", 700},
        {"root.pulleyRadius", 21},
        {"root.pulleyMass", 30},
        {"root.stickLength", 90},
        {"root.stickDiameter", 6},
        {"root.stickMass", 60},
        {"root.cylLength", 24},
        {"root.cylDiameter", 21},
        {"root.cylMass", 200},
        {"root.shelfLeftX", 500},
        {"root.threadLength", 400},
        {"root.threadCurrentLengt", 0},
        {"root.alpha", 0},
        {"pendulum.x", 120},
        {"pendulum.y", 10},
        {"pendulum.width", 242},
        {"pendulum.height", 242},
        {"pendulum.cylX", 50},
        {"thread.x", 262},
        {"thread.y", 131},
        {"thread.width", 1},
        {"thread.height", 100},
        {"thread.y + thread.height", 231},
        {"hook.x", 257},
        {"hook.y", 231},
        {"hook.x + hook.width", 267},
        {"hook.y + hook.height", 241},
        {"hook.radius", 5},
        {"effect.x", 490},
        {"effect.y", 130},
        {"effect.width", 460},
        {"effect.height", 20},
        {"effect.glowRadius", 10},
        {"shelf.x", 490},
        {"shelf.y", 130},
        {"shelf.width", 460},
        {"shelf.height", 20},
        {"shelf.radius", 4},
    };
    for (const auto &row : rows)
        QTest::newRow(row.first) << QString::fromLatin1(row.first) << row.second;
}

void SceneTest::defaults()
{
    QFETCH(QString, expression);
    QFETCH(double, expected);
    QCOMPARE(p.number(expression), expected);
}

void SceneTest::integerParameters_data()
{
    QTest::addColumn<QString>("property");
    QTest::addColumn<double>("readBack");
    QTest::newRow("pulleyRadius") << "root.pulleyRadius" << 20.0;
    QTest::newRow("stickLength") << "root.stickLength" << 20.0;
    QTest::newRow("stickDiameter") << "root.stickDiameter" << 20.0;
    QTest::newRow("cylLength") << "root.cylLength" << 20.0;
    QTest::newRow("cylDiameter") << "root.cylDiameter" << 20.0;
    QTest::newRow("shelfLeftX") << "root.shelfLeftX" << 20.0;
    QTest::newRow("threadLength") << "root.threadLength" << 20.0;
    QTest::newRow("threadCurrentLengt") << "root.threadCurrentLengt" << 20.0;
    QTest::newRow("cylX") << "pendulum.cylX" << 20.0;
    QTest::newRow("pulleyMass is real") << "root.pulleyMass" << 20.7;
    QTest::newRow("stickMass is real") << "root.stickMass" << 20.7;
    QTest::newRow("cylMass is real") << "root.cylMass" << 20.7;
    QTest::newRow("alpha is real") << "root.alpha" << 20.7;
}

void SceneTest::integerParameters()
{
    QFETCH(QString, property);
    QFETCH(double, readBack);
    p.eval(property + " = 20.7");
    QCOMPARE(p.number(property), readBack);
}

void SceneTest::threadFollowsUnwoundLength_data()
{
    QTest::addColumn<double>("unwound");
    QTest::addColumn<double>("height");
    QTest::addColumn<bool>("pastLimit");
    QTest::newRow("300: at the limit") << 300.0 << 400.0 << false;
    QTest::newRow("301: past the limit") << 301.0 << 401.0 << true;
    QTest::newRow("12.9 keeps whole pixels") << 12.9 << 112.0 << false;
}

void SceneTest::threadFollowsUnwoundLength()
{
    QFETCH(double, unwound);
    QFETCH(double, height);
    QFETCH(bool, pastLimit);
    p.eval(QStringLiteral("root.threadCurrentLengt = %1").arg(unwound));
    QCOMPARE(p.number("thread.height"), height);
    QCOMPARE(p.truth("thread.height > root.threadLength"), pastLimit);
    QCOMPARE(p.number("hook.y"), 131 + height);
    QCOMPARE(p.number("hook.x"), 257.0);
    p.eval("root.threadCurrentLengt = 0");
    QCOMPARE(p.number("hook.y"), 231.0);
}

// Every name docs/interface.md gives, the interface and what the host, the
// tests and the tools rely on, is in the document.
void SceneTest::contractNamesExist_data()
{
    QTest::addColumn<QString>("name");
    QFile contract(QStringLiteral(DRENVIK_SOURCE_DIR "/docs/interface.md"));
    QVERIFY(contract.open(QIODevice::ReadOnly | QIODevice::Text));
    static const QRegularExpression ticked(QStringLiteral("`([A-Za-z_][\\w.]*)`"));
    int rows = 0;
    for (const QString &line : QString::fromUtf8(contract.readAll()).split('\n')) {
        if (!line.startsWith('|'))
            continue;
        for (auto it = ticked.globalMatch(line); it.hasNext();) {
            const QString name = it.next().captured(1);
            const QStringList each = name.startsWith(QLatin1String("loadN"))
                                         ? QStringList{QString(name).replace(0, 5, "load0"),
                                                       QString(name).replace(0, 5, "load1"),
                                                       QString(name).replace(0, 5, "load2"),
                                                       QString(name).replace(0, 5, "load3"),
                                                       QString(name).replace(0, 5, "load4")}
                                         : QStringList{name};
            for (const QString &one : each)
                QTest::newRow(qPrintable(one)) << one;
            ++rows;
        }
    }
    QVERIFY2(rows > 50, "the contract's tables were not read");
}

void SceneTest::contractNamesExist()
{
    QFETCH(QString, name);
    QVERIFY2(p.truth(QStringLiteral("typeof %1 !== 'undefined'").arg(name)),
             qPrintable(name + " is not in the document"));
}

void SceneTest::embeddedResources()
{
    // The document's source stays beside its compiled form, for a Qt other
    // than the one it was compiled with.
    QFile document(QStringLiteral(":/mainc.qml"));
    QVERIFY(document.open(QIODevice::ReadOnly));
    QVERIFY(document.readAll().contains("ApplicationWindow {"));
    const QImage load(QStringLiteral(":/load50g.png"));
    QCOMPARE(load.size(), QSize(40, 30));
    QVERIFY(load.hasAlphaChannel());
    QCOMPARE(load.pixelColor(1, 1).alpha(), 0);     // around the ring
    QCOMPARE(load.pixelColor(20, 5).alpha(), 0);    // inside the ring
    QCOMPARE(load.pixelColor(20, 20).alpha(), 255); // the weight
    const QImage picture(QStringLiteral(":/drenvik_pendulum.png"));
    QCOMPARE(picture.size(), QSize(205, 282));
    QCOMPARE(picture.pixelColor(2, 2), QColor(Qt::white));
    // Drawn anew at twice the size for screens at twice the scale.
    QCOMPARE(QImage(QStringLiteral(":/load50g@2x.png")).size(), QSize(80, 60));
    QCOMPARE(QImage(QStringLiteral(":/drenvik_pendulum@2x.png")).size(), QSize(410, 564));
    QCOMPARE(p.number("load0.status === Image.Ready"), 1.0);
}

void SceneTest::windowAndStacking()
{
    QCOMPARE(p.text("appwindow.title"), QStringLiteral("Drenvik Pendulum"));
    QVERIFY(p.window()->isVisible());
    QCOMPARE(p.window()->size(), QSize(1000, 700));
    // Back to front: root's children (first where the keyboard is while no
    // control has it, which draws nothing), then the hook over everything.
    // The warnings, shown only when a run gives no measurement or Help
    // failed, come after the shelf.
    const QStringList order = {
        "keyboardHome",     "effect",          "shelf", "warningBox", "pendulum", "ruler", "thread",
        "brake_right_shoe", "brake_left_shoe", "load0", "load1",      "load2",    "load3", "load4"};
    QQuickItem *root = p.item("root");
    const QList<QQuickItem *> children = root->childItems();
    int last = -1;
    for (const QString &id : order) {
        const int at = children.indexOf(p.item(id));
        QVERIFY2(at > last, qPrintable(id));
        last = at;
    }
    QCOMPARE(children.size(), order.size() + 1); // and the panel, right after the warnings
    QCOMPARE(children.at(4)->x(), 500.0);
    QVERIFY(!p.item("warningBox")->isVisible());
    QQuickItem *home = p.item("keyboardHome");
    QVERIFY(home->childItems().isEmpty() && !home->flags().testFlag(QQuickItem::ItemHasContents));
    // The hook over everything drawn; after it only the run notice, for a
    // screen reader, which draws nothing.
    const QList<QQuickItem *> content = p.item("appwindow.contentItem")->childItems();
    QCOMPARE(content, (QList<QQuickItem *>{root, p.item("hook"), p.item("runNotice")}));
    QQuickItem *notice = p.item("runNotice");
    QVERIFY(notice->childItems().isEmpty() &&
            !notice->flags().testFlag(QQuickItem::ItemHasContents));
}

void SceneTest::coloursOfTheScene_data()
{
    QTest::addColumn<QPointF>("at");
    QTest::addColumn<QColor>("colour");
    QTest::newRow("shelf") << QPointF(700, 142) << QColor("darkseagreen");
    QTest::newRow("thread") << QPointF(262, 200) << QColor("darkorange");
    QTest::newRow("hook") << QPointF(262, 236) << QColor("lightblue");
    QTest::newRow("hook border") << QPointF(262, 239) << QColor("black");
    QTest::newRow("stick") << QPointF(345, 131) << QColor("lightblue");
    QTest::newRow("canvas face") << QPointF(130, 20) << QColor("white");
}

void SceneTest::coloursOfTheScene()
{
    QFETCH(QPointF, at);
    QFETCH(QColor, colour);
    const QColor seen = p.pixel(p.grab(), at);
    QVERIFY2(qAbs(seen.red() - colour.red()) < 24 && qAbs(seen.green() - colour.green()) < 24 &&
                 qAbs(seen.blue() - colour.blue()) < 24,
             qPrintable(seen.name() + " for " + colour.name()));
}

void SceneTest::crossClick_data()
{
    QTest::addColumn<QPointF>("offset");
    QTest::addColumn<int>("cylX");
    QTest::newRow("on the rim: 21 px") << QPointF(21, 0) << 50;
    QTest::newRow("band's outer end: 87 px") << QPointF(87, 0) << 50;
    QTest::newRow("40.8 px stores 40") << QPointF(-39, 12) << 40;
    QTest::newRow("between sticks, 60.1 px") << QPointF(-42, -43) << 60;
    QTest::newRow("just inside the band, 86 px") << QPointF(0, 86) << 86;
    QTest::newRow("just inside the band, 22 px") << QPointF(0, -22) << 22;
    QTest::newRow("corner beyond the sticks") << QPointF(115, 115) << 50;
}

void SceneTest::crossClick()
{
    QFETCH(QPointF, offset);
    QFETCH(int, cylX);
    QSignalSpy paints(p.object("pendulum"), SIGNAL(paint(QRect)));
    p.click(kPulleyCentre + offset);
    QCOMPARE(p.number("pendulum.cylX"), double(cylX));
    QVERIFY(p.waitForFrame());
    QCOMPARE(paints.count(), 1);
    // The cylinders are drawn where they now stand on the right stick (past
    // the brake shoe that stands over their inner end at 22 px).
    const QImage shown = p.grab();
    QVERIFY(isPlainBlue(p.pixel(shown, kPulleyCentre + QPointF(cylX + 20, -6))));
    QVERIFY(isShadedBlue(p.pixel(shown, kPulleyCentre + QPointF(cylX + 20, 6))));
}

void SceneTest::clickFollowsTheTurnedCross_data()
{
    QTest::addColumn<QPointF>("at");
    QTest::addColumn<bool>("reaches");
    // Turned by 45 degrees, the square's corners lie on the axes, 171 px out.
    QTest::newRow("corner of the turned square") << kPulleyCentre + QPointF(160, 0) << true;
    QTest::newRow("corner of the unturned square") << QPointF(126, 16) << false;
}

void SceneTest::clickFollowsTheTurnedCross()
{
    QFETCH(QPointF, at);
    QFETCH(bool, reaches);
    p.eval("root.alpha = 45");
    QVERIFY(p.waitForFrame());
    QSignalSpy paints(p.object("pendulum"), SIGNAL(paint(QRect)));
    p.click(at);
    QVERIFY(p.waitForFrame());
    QCOMPARE(paints.count(), reaches ? 1 : 0);
}

void SceneTest::turningNeverRepaints()
{
    QSignalSpy paints(p.object("pendulum"), SIGNAL(paint(QRect)));
    const QImage before = p.grab();
    QVERIFY(isPlainBlue(p.pixel(before, kPulleyCentre + QPointF(62, -6))));
    // The cylinders are shaded alike relative to their own sticks: the turns
    // that add up put the plain half of each on a different side.
    QVERIFY(isShadedBlue(p.pixel(before, kPulleyCentre + QPointF(62, 6))));
    QVERIFY(isPlainBlue(p.pixel(before, kPulleyCentre + QPointF(5, 62))));
    QVERIFY(isShadedBlue(p.pixel(before, kPulleyCentre + QPointF(-5, 62))));
    QVERIFY(isPlainBlue(p.pixel(before, kPulleyCentre + QPointF(-62, 6))));
    QVERIFY(isShadedBlue(p.pixel(before, kPulleyCentre + QPointF(-62, -6))));
    QVERIFY(isPlainBlue(p.pixel(before, kPulleyCentre + QPointF(-5, -62))));
    QVERIFY(isShadedBlue(p.pixel(before, kPulleyCentre + QPointF(5, -62))));

    p.eval("root.alpha = 90");
    QVERIFY(p.waitForFrame());
    const QImage turned = p.grab();
    // A quarter turn clockwise carries the right stick's cylinder down.
    QVERIFY(isPlainBlue(p.pixel(turned, kPulleyCentre + QPointF(6, 62))));
    QVERIFY(isShadedBlue(p.pixel(turned, kPulleyCentre + QPointF(-6, 62))));
    QCOMPARE(paints.count(), 0);
}

void SceneTest::oneFrameATickAtMost()
{
    // A run on the program's own timers: each tick of the clock, or of the
    // housekeeping timer that keeps the brake and the loads' locks, draws at
    // most one frame (a busy machine may draw fewer, never more). Counted
    // once the run is under way, after what the click on Start draws (the
    // caption's hover and press), to the frame of the last tick counted.
    p.dragLoadTo(0, QPointF(150, 300));
    QSignalSpy ticks(p.object("mainTimer"), SIGNAL(triggered()));
    QSignalSpy housekeeping(p.object("unlocklowestload"), SIGNAL(triggered()));
    p.click(p.centreOf("startButton"));
    QTRY_VERIFY_WITH_TIMEOUT(ticks.count() >= 1, kPatience);
    QVERIFY(p.waitForFrame());
    QSignalSpy frames(p.window(), &QQuickWindow::frameSwapped);
    const int firstTick = ticks.count();
    const int first = firstTick + housekeeping.count();
    QTRY_VERIFY_WITH_TIMEOUT(ticks.count() >= firstTick + 40, kPatience);
    p.eval("mainTimer.running = false; unlocklowestload.running = false");
    const int ticked = ticks.count() + housekeeping.count() - first;
    QVERIFY(p.waitForFrame()); // the last tick's frame, and the one asked for here
    QVERIFY2(frames.count() >= 1 && frames.count() <= ticked + 1,
             qPrintable(QStringLiteral("%1 frames for %2 ticks").arg(frames.count()).arg(ticked)));
}

void SceneTest::nothingDrawnWhileIdle()
{
    // The housekeeping timer ticks on, the brake closes once and stays: after
    // that nothing changes, and nothing is drawn.
    QSignalSpy housekeeping(p.object("unlocklowestload"), SIGNAL(triggered()));
    QTRY_VERIFY_WITH_TIMEOUT(housekeeping.count() >= 1, kPatience);
    QVERIFY(p.waitForFrame());
    QSignalSpy frames(p.window(), &QQuickWindow::frameSwapped);
    const int before = housekeeping.count();
    QTRY_VERIFY_WITH_TIMEOUT(housekeeping.count() >= before + 3, kPatience);
    QCOMPARE(frames.count(), 0);
}

// The window's first frame on the screen shows the apparatus whole: the
// cross's cylinders are there, whether or not the canvas has painted yet.
void SceneTest::crossInTheFirstFrame()
{
    p.close();
    QImage first;
    QVERIFY(p.open([this, &first] {
        QObject::connect(
            p.window(), &QQuickWindow::frameSwapped, p.window(),
            [this, &first] {
                if (!first.isNull())
                    return;
                // What the X server has on the screen for the window now
                first = p.window()->screen()->grabWindow(p.window()->winId()).toImage();
            },
            Qt::DirectConnection);
    }));
    QVERIFY(!first.isNull());
    const qreal scale = first.width() / qreal(p.window()->width());
    QQuickItem *cross = p.item("pendulum");
    const QRectF where = cross->mapRectToScene(QRectF(0, 0, cross->width(), cross->height()));
    const QImage shown = first.copy(QRectF(where.topLeft() * scale, where.size() * scale).toRect());
    int blue = 0;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x) {
            const QRgb pixel = shown.pixel(x, y);
            blue += qBlue(pixel) > 200 && qRed(pixel) < 80 && qGreen(pixel) < 80;
        }
    QVERIFY2(blue > 100 * scale * scale,
             qPrintable(QStringLiteral("%1 pixels of the cylinders' blue").arg(blue)));
}

void SceneTest::piecesInTheFirstFrame_data()
{
    QTest::addColumn<QString>("piece");
    QTest::addColumn<QString>("colour");
    QTest::addColumn<int>("least"); // pixels of that colour, in scene pixels
    QTest::newRow("the right brake shoe") << "brake_right_shoe"
                                          << "red" << 60;
    QTest::newRow("the left brake shoe") << "brake_left_shoe"
                                         << "red" << 60;
    QTest::newRow("the ruler's face") << "ruler"
                                      << "orange" << 15000;
    QTest::newRow("the ruler's title") << "rulerTitle"
                                       << "black" << 150;
}

// The brake shoes and the ruler, its title too, are on the screen in the
// window's first frame, before their canvases have painted.
void SceneTest::piecesInTheFirstFrame()
{
    QFETCH(QString, piece);
    QFETCH(QString, colour);
    QFETCH(int, least);
    p.close();
    QImage first;
    QVERIFY(p.open([this, &first] {
        QObject::connect(
            p.window(), &QQuickWindow::frameSwapped, p.window(),
            [this, &first] {
                if (first.isNull())
                    first = p.window()->screen()->grabWindow(p.window()->winId()).toImage();
            },
            Qt::DirectConnection);
    }));
    QVERIFY(!first.isNull());
    const qreal scale = first.width() / qreal(p.window()->width());
    QQuickItem *item = p.item(piece);
    const QRectF where = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
    const QImage shown = first.copy(QRectF(where.topLeft() * scale, where.size() * scale).toRect());
    const auto isOf = [&colour](QRgb c) {
        const int r = qRed(c), g = qGreen(c), b = qBlue(c);
        if (colour == QLatin1String("red"))
            return r > 200 && g < 80 && b < 80;
        if (colour == QLatin1String("orange"))
            return r > 200 && g > 120 && g < 200 && b < 60;
        return r < 80 && g < 80 && b < 80;
    };
    int count = 0;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x)
            count += isOf(shown.pixel(x, y));
    QVERIFY2(count >= least * scale * scale,
             qPrintable(QStringLiteral("%1 pixels of %2").arg(count).arg(colour)));
}

// The cylinders' place written from outside, as a caller of the cross or of
// the slider may, then the window used as a student uses it: the cross is
// drawn where the cylinders stand, and after a click on the cross, a drag of
// the slider or a run the cylinders and the slider agree.
void SceneTest::cylindersSurviveAWrite_data()
{
    QTest::addColumn<QString>("write");
    QTest::addColumn<QString>("use");
    QTest::addColumn<int>(
        "cylX"); // where they stand afterwards; -1: where the drag leaves the slider
    QTest::newRow("cylX written at rest") << "pendulum.cylX = 70"
                                          << "" << 70;
    QTest::newRow("cylX written back to the start") << "pendulum.cylX = 70; pendulum.cylX = 50"
                                                    << "" << 50;
    QTest::newRow("cylX written, then a click on the cross") << "pendulum.cylX = 70"
                                                             << "click" << 40;
    QTest::newRow("cylX written, then the slider dragged") << "pendulum.cylX = 40"
                                                           << "drag" << -1;
    QTest::newRow("cylX written, then a run") << "pendulum.cylX = 70"
                                              << "run" << 70;
    QTest::newRow("slider written, then a click on the cross") << "cylinderposition.value = 60"
                                                               << "click" << 40;
    QTest::newRow("slider written, then dragged") << "cylinderposition.value = 40"
                                                  << "drag" << -1;
    QTest::newRow("slider written, then a run") << "cylinderposition.value = 60.5"
                                                << "run" << 60;
}

void SceneTest::cylindersSurviveAWrite()
{
    QFETCH(QString, write);
    QFETCH(QString, use);
    QFETCH(int, cylX);
    p.eval(write);
    if (use == "click") {
        p.click(kPulleyCentre + QPointF(-39, 12)); // 40.8 px out
    } else if (use == "drag") {
        QQuickItem *slider = p.item("cylinderposition");
        QQuickItem *handle = p.item("cylinderposition.handle");
        const double left = p.number("cylinderposition.leftPadding");
        const double span = p.number("cylinderposition.availableWidth") - handle->width();
        p.drag(p.centreOf("cylinderposition.handle"),
               slider->mapToScene(
                   QPointF(left + handle->width() / 2 + 0.75 * span, slider->height() / 2)),
               8);
        cylX = int(p.number("cylinderposition.value"));
        QVERIFY2(qAbs(cylX - 70) <= 2, qPrintable(QString::number(cylX)));
    } else if (use == "run") {
        p.click(p.centreOf("startButton"));
        QVERIFY(p.truth("mainTimer.running"));
        QCOMPARE(p.text("startButton.text"), QStringLiteral("Stop "));
        p.click(p.centreOf("startButton"));
        QCOMPARE(p.text("startButton.text"), QStringLiteral("Resume "));
    }
    QCOMPARE(p.number("pendulum.cylX"), double(cylX));
    if (use == "click" || use == "drag")
        QCOMPARE(p.number("Math.trunc(cylinderposition.value)"), double(cylX));
    QVERIFY(p.waitForFrame());
    QTRY_VERIFY_WITH_TIMEOUT(isPlainBlue(p.pixel(p.grab(), kPulleyCentre + QPointF(cylX + 20, -6))),
                             kPatience);
    const QImage shown = p.grab();
    QVERIFY(isShadedBlue(p.pixel(shown, kPulleyCentre + QPointF(cylX + 20, 6))));
    // Nothing of them where they stood before
    if (cylX != 50)
        QVERIFY(!isPlainBlue(p.pixel(shown, kPulleyCentre + QPointF(cylX < 50 ? 70 : 55, -6))));
}

void SceneTest::looksAsItShould_data()
{
    QTest::addColumn<QString>("scene");
    QTest::addColumn<int>("ticks");
    QTest::newRow("start-up") << "start-up" << 0;
    QTest::newRow("a run mid-way") << "mid-run" << 40;
    QTest::newRow("a finished run") << "finished" << 1000;
}

namespace {
int channelStep(QRgb a, QRgb b)
{
    return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                     std::abs(qBlue(a) - qBlue(b))});
}

// What differs between the window and the picture of it, beyond what the two
// renderers differ by, or an empty string. Both draw everything alike but
// text, which the OpenGL renderer draws from distance fields and the software
// renderer with the font engine: the glyphs' edges differ, by up to 230 levels
// of 255 in a pixel, but not their ink, which any 8 x 8 block of scene pixels
// (16 x 16 at twice the scale) averages to within 19 levels; and the
// stopwatch's gradient, interpolated otherwise, by up to 33 levels. So every
// block must be within 24 levels of the picture on average in each channel,
// and every pixel of a flat part (none of its neighbours in the picture more
// than 24 levels away) within 40. A missing word or glow, a moved or
// recoloured part, a missing thread of one pixel differ by more than that; a
// letter or two of a text may not, which the tests of the texts hold.
QString differences(const QImage &shown, const QImage &wanted, int scale)
{
    int flatWorst = 0, blockWorst = 0;
    QPoint flatAt, blockAt;
    const int w = shown.width(), h = shown.height();
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const QRgb want = wanted.pixel(x, y);
            int contrast = 0;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx)
                    if (x + dx >= 0 && x + dx < w && y + dy >= 0 && y + dy < h)
                        contrast =
                            std::max(contrast, channelStep(want, wanted.pixel(x + dx, y + dy)));
            const int step = channelStep(shown.pixel(x, y), want);
            if (contrast <= 24 && step > flatWorst) {
                flatWorst = step;
                flatAt = QPoint(x, y);
            }
        }
    }
    const int block = 8 * scale;
    for (int by = 0; by + block <= h; by += block) {
        for (int bx = 0; bx + block <= w; bx += block) {
            int sums[2][3] = {};
            for (int y = by; y < by + block; ++y)
                for (int x = bx; x < bx + block; ++x)
                    for (int k = 0; k < 2; ++k) {
                        const QRgb c = (k ? wanted : shown).pixel(x, y);
                        sums[k][0] += qRed(c);
                        sums[k][1] += qGreen(c);
                        sums[k][2] += qBlue(c);
                    }
            for (int c = 0; c < 3; ++c) {
                const int mean = std::abs(sums[0][c] - sums[1][c]) / (block * block);
                if (mean > blockWorst) {
                    blockWorst = mean;
                    blockAt = QPoint(bx, by) / scale;
                }
            }
        }
    }
    if (flatWorst <= 40 && blockWorst <= 24)
        return QString();
    return QStringLiteral("a flat pixel differs by %1 at %2,%3; a block by %4 at %5,%6")
        .arg(flatWorst)
        .arg(flatAt.x() / scale)
        .arg(flatAt.y() / scale)
        .arg(blockWorst)
        .arg(blockAt.x())
        .arg(blockAt.y());
}

// How far the shelf's glow, around the shelf, is from the picture's.
int glowDifference(const QImage &shown, const QImage &wanted, int scale)
{
    const QRect glow(470 * scale, 110 * scale, 500 * scale, 60 * scale);
    const QRect shelf(490 * scale - 1, 130 * scale - 1, 460 * scale + 2, 20 * scale + 2);
    int worst = 0;
    for (int y = glow.top(); y <= glow.bottom(); ++y)
        for (int x = glow.left(); x <= glow.right(); ++x)
            if (!shelf.contains(x, y))
                worst = std::max(worst, channelStep(shown.pixel(x, y), wanted.pixel(x, y)));
    return worst;
}
} // namespace

// The whole window against a picture of it taken when its look was last
// changed on purpose (tests/looks/, one set for each Qt, which lays text out
// slightly otherwise; at the scale of the screen: the suite runs this test at
// 1x and at 2x, under both renderers), within what the renderers differ by
// (differences() above); the glow around the shelf, a picture under either,
// within 8 levels of 255 of the OpenGL renderer's own glow in every pixel.
// DRENVIK_WRITE_LOOKS=DIR writes the pictures instead.
// Until the cylinders move, the picture of the cross at rest stands for it
// and the canvas draws nothing (no shadow blurred at the start); once they
// have moved, the canvas draws the cross, and drawn back at rest it looks as
// the picture did.
void SceneTest::crossDrawnOnceTheCylindersMove()
{
    QCOMPARE(p.eval("!pendulum.context").toBool(), true);
    QCOMPARE(p.eval("crossPicture.visible").toBool(), true);
    QQuickItem *cross = p.item("pendulum");
    const QRectF where = cross->mapRectToScene(QRectF(0, 0, cross->width(), cross->height()));
    const QImage pictured = p.grab();
    const qreal scale = pictured.width() / qreal(p.window()->width());
    const auto differenceFromPicture = [&] {
        const QImage drawn = p.grab();
        int worst = 0;
        for (int y = int(where.top() * scale); y < int(where.bottom() * scale); ++y)
            for (int x = int(where.left() * scale); x < int(where.right() * scale); ++x)
                worst = std::max(worst, channelStep(pictured.pixel(x, y), drawn.pixel(x, y)));
        return worst;
    };
    // The canvas's drawing reaches the window in a frame to come.
    p.eval("cylinderposition.setValue(60)");
    QCOMPARE(p.eval("crossPicture.visible").toBool(), false);
    QTRY_VERIFY_WITH_TIMEOUT(isPlainBlue(p.grab().pixelColor(
                                 ((kPulleyCentre + QPointF(60 + 20, -6)) * scale).toPoint())),
                             kPatience);
    p.eval("cylinderposition.setValue(50)");
    QCOMPARE(p.eval("!!pendulum.context").toBool(), true);
    int worst = 255;
    QTRY_VERIFY2_WITH_TIMEOUT(
        (worst = differenceFromPicture()) <= 8,
        qPrintable(QStringLiteral("the drawn cross differs from its picture by %1").arg(worst)),
        kPatience);
}

void SceneTest::looksAsItShould()
{
    QFETCH(QString, scene);
    QFETCH(int, ticks);
    p.takeOverTimers();
    // The brake as at start-up, before the housekeeping timer's first tick,
    // which a slow machine may have let come while the document opened.
    p.eval("brake_left_shoe.brake(false); brake_right_shoe.brake(false)");
    if (ticks > 0) {
        p.dragLoadTo(1, QPointF(150, 300));
        p.dragLoadTo(3, QPointF(150, 300));
        p.drag(QPointF(85, 140), QPointF(85 + 150, 140 + 150)); // the ruler by the thread
        p.click(p.centreOf("startButton"));
        for (int n = 0; n < ticks && p.truth("mainTimer.running"); ++n)
            p.tick("mainTimer");
    }
    QVERIFY(p.waitForFrame());
    const QImage shown = p.grab().convertToFormat(QImage::Format_RGB32);
    const int scale = int(p.window()->effectiveDevicePixelRatio());
    const QString name = QStringLiteral("%1@%2x.png").arg(scene).arg(scale);
    const QString written = qEnvironmentVariable("DRENVIK_WRITE_LOOKS");
    if (!written.isEmpty()) {
        QVERIFY(shown.save(written + '/' + name));
        return;
    }
    const QImage wanted =
        QImage(QStringLiteral(DRENVIK_LOOKS "/") + name).convertToFormat(QImage::Format_RGB32);
    QCOMPARE(shown.size(), wanted.size());
    const QString differ = differences(shown, wanted, scale);
    QVERIFY2(differ.isEmpty(), qPrintable(name + ": " + differ));
    QVERIFY2(glowDifference(shown, wanted, scale) <= 8,
             qPrintable(QStringLiteral("%1: the glow differs by %2")
                            .arg(name)
                            .arg(glowDifference(shown, wanted, scale))));
}

PENDULUM_TEST_MAIN(SceneTest)
#include "tst_scene.moc"
