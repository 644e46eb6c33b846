// The five 50 g loads: hanging them on the thread, the stack, the lock that
// keeps only the lowest one removable, and the hanging mass.
#include "pendulum.h"

namespace {
QString load(int i)
{
    return QStringLiteral("load%1").arg(i);
}
QString area(int i)
{
    return QStringLiteral("load%1mousearea").arg(i);
}
const QPointF kInTheZone(150, 300);
} // namespace

class LoadsTest : public PendulumTest
{
    Q_OBJECT
  private slots:
    void init();
    void startOnTheShelf();
    void drop_data();
    void drop();
    void exactlyOnTheBoundary();
    void stackOfFive();
    void hangingMass_data();
    void hangingMass();
    void pressWithoutMoving();
    void removalRightAfterADropClosesTheStack();
    void heldAcrossATickStaysInTheHand();
    void liftedLoadHeldAcrossATickHangsAgain();
    void dragCutShort_data();
    void dragCutShort();
    void dragsStayInTheScene_data();
    void dragsStayInTheScene();
    void nothingHangingPicksTheLastLoad();
    void quietTicksMissNoChange_data();
    void quietTicksMissNoChange();
    void stackFollowsTheThread();
    void zoneIsTheScenes_data();
    void zoneIsTheScenes();

  private:
    QPointF at(int i) { return {p.number(load(i) + ".x"), p.number(load(i) + ".y")}; }
    void hang(int i) { p.dragLoadTo(i, kInTheZone); }
    bool grabbable(int i) { return p.truth(area(i) + ".enabled"); }
};

void LoadsTest::init()
{
    PendulumTest::init();
    // The lock's ticks come from the tests, one at a time.
    p.takeOverTimers();
}

void LoadsTest::startOnTheShelf()
{
    for (int i = 0; i < 5; ++i) {
        QCOMPARE(at(i), QPointF(500 + 100 * i, 100));
        QVERIFY(grabbable(i));
        QCOMPARE(p.number(area(i) + ".myPosition"), 0.0);
        QCOMPARE(p.number(load(i) + ".width"), 40.0);
        QCOMPARE(p.number(load(i) + ".height"), 30.0);
    }
    QCOMPARE(p.number("countHangedLoads()"), 0.0);
    // The brass weights stand on the shelf.
    const QColor brass = p.pixel(p.grab(), QPointF(736, 120));
    QVERIFY2(brass.red() > 150 && brass.green() > 100 && brass.blue() < 120,
             qPrintable(brass.name()));
}

void LoadsTest::drop_data()
{
    QTest::addColumn<QSize>("window");
    QTest::addColumn<QPointF>("topLeft");
    QTest::addColumn<bool>("hangs");
    const QSize own(1000, 700), maximised(1920, 1080), narrow(700, 700), small(640, 448);
    QTest::newRow("well inside the zone") << own << kInTheZone << true;
    QTest::newRow("high up inside the zone") << own << QPointF(40, 5) << true;
    QTest::newRow("left edge just inside, most of it outside") << own << QPointF(333, 400) << true;
    QTest::newRow("just right of the boundary") << own << QPointF(334, 400) << false;
    QTest::newRow("on the panel") << own << QPointF(700, 500) << false;
    // The zone is the scene's, whatever the window's size.
    QTest::newRow("maximised: inside the zone") << maximised << kInTheZone << true;
    QTest::newRow("maximised: right of the boundary") << maximised << QPointF(345, 400) << false;
    QTest::newRow("narrow: inside the zone") << narrow << kInTheZone << true;
    QTest::newRow("narrow: on the panel") << narrow << QPointF(700, 500) << false;
    QTest::newRow("small screen: inside the zone") << small << kInTheZone << true;
}

void LoadsTest::drop()
{
    QFETCH(QSize, window);
    QFETCH(QPointF, topLeft);
    QFETCH(bool, hangs);
    QVERIFY(p.resize(window));
    p.dragLoadTo(2, topLeft);
    if (hangs) {
        QCOMPARE(at(2), QPointF(242, 231));
        QCOMPARE(p.number(area(2) + ".myPosition"), 1.0);
        QVERIFY(!grabbable(2));
        QCOMPARE(p.number("countHangedLoads()"), 1.0);
        // The hook covers the ring of the first load.
        const QPointF hook = p.item("hook")->mapToScene(QPointF(0, 0));
        QVERIFY((p.onWindow(QPointF(p.number("thread.x") - 5, 231)) - hook).manhattanLength() <
                0.01);
    } else {
        QCOMPARE(at(2), QPointF(700, 100));
        QCOMPARE(p.number(area(2) + ".myPosition"), 0.0);
        QVERIFY(grabbable(2));
        QCOMPARE(p.number("countHangedLoads()"), 0.0);
    }
}

void LoadsTest::exactlyOnTheBoundary()
{
    // Let go with its left edge exactly on the boundary, it goes back.
    p.eval("load2.x = root.width / 3; load2.y = 400; releaseLoad(2)");
    QCOMPARE(at(2), QPointF(700, 100));
    QCOMPARE(p.number("countHangedLoads()"), 0.0);
}

void LoadsTest::stackOfFive()
{
    const int order[] = {3, 0, 4, 1, 2};
    for (int n = 0; n < 5; ++n) {
        hang(order[n]);
        QCOMPARE(at(order[n]), QPointF(242, 231 + 30 * n));
        QCOMPARE(p.number(area(order[n]) + ".myPosition"), double(n + 1));
    }
    QCOMPARE(p.number("getTotalMass()"), 0.25);

    // From the next tick on only the load hung last can be taken off.
    p.tick("unlocklowestload");
    for (int i = 0; i < 5; ++i)
        QCOMPARE(grabbable(i), i == 2);
    p.drag(at(3) + QPointF(20, 20), QPointF(700, 600)); // locked: stays put
    QCOMPARE(at(3), QPointF(242, 231));

    // Taken off from the bottom, each goes back to its own shelf place.
    for (int n = 4; n >= 0; --n) {
        p.tick("unlocklowestload");
        QVERIFY(grabbable(order[n]));
        p.dragLoadTo(order[n], QPointF(600, 500));
        QCOMPARE(at(order[n]), QPointF(500 + 100 * order[n], 100));
    }
    QCOMPARE(p.number("getTotalMass()"), 0.0);
    QCOMPARE(p.number("mainTimer.m_0"), 0.0); // nothing ran
}

void LoadsTest::hangingMass_data()
{
    QTest::addColumn<int>("hung");
    for (int n = 0; n <= 5; ++n)
        QTest::newRow(qPrintable(QStringLiteral("%1 loads").arg(n))) << n;
}

void LoadsTest::hangingMass()
{
    QFETCH(int, hung);
    for (int i = 0; i < hung; ++i)
        hang(i);
    QCOMPARE(p.number("countHangedLoads()"), double(hung));
    QCOMPARE(p.number("getTotalMass()"), 0.05 * hung);
}

void LoadsTest::pressWithoutMoving()
{
    p.click(at(1) + QPointF(20, 20));
    QCOMPARE(at(1), QPointF(600, 100));
    QVERIFY(grabbable(1));

    hang(0);
    hang(1);
    p.tick("unlocklowestload");
    QVERIFY(grabbable(1));
    // The lowest load hangs again at its own place and is locked until the tick.
    p.click(at(1) + QPointF(20, 20));
    QCOMPARE(at(1), QPointF(242, 261));
    QCOMPARE(p.number(area(1) + ".myPosition"), 2.0);
    QVERIFY(!grabbable(1));
}

void LoadsTest::removalRightAfterADropClosesTheStack()
{
    hang(0);
    hang(1);
    p.tick("unlocklowestload");
    hang(2); // position 3; load1 stays grabbable until the next tick
    QVERIFY(grabbable(1));
    p.dragLoadTo(1, QPointF(650, 450));
    QCOMPARE(at(1), QPointF(600, 100));
    // No gap: the load below moves up to the place left free.
    QCOMPARE(at(0), QPointF(242, 231));
    QCOMPARE(at(2), QPointF(242, 261));
    QCOMPARE(p.number(area(2) + ".myPosition"), 2.0);

    hang(3); // below the last, on a place of its own
    QCOMPARE(p.number(area(3) + ".myPosition"), 3.0);
    QCOMPARE(at(3), QPointF(242, 291));
    p.tick("unlocklowestload");
    QVERIFY(grabbable(3));
    QVERIFY(!grabbable(2));

    // A keyboard press while the pointer holds another load: each its own
    // place, and the one let go joins below the last.
    p.dragLoadTo(3, QPointF(600, 500)); // back to the shelf
    const QPointF grip = at(4) + QPointF(20, 20);
    p.press(grip);
    p.moveTo(grip + QPointF(0, 12));
    for (int i = 1; i <= 10; ++i)
        p.moveTo(grip + (QPointF(150, 420) - grip) * i / 10);
    p.eval("load1.keyboardPress()");
    QCOMPARE(p.number(area(1) + ".myPosition"), 3.0);
    QCOMPARE(at(1), QPointF(242, 291));
    p.release(QPointF(150, 420));
    QCOMPARE(p.number(area(4) + ".myPosition"), 4.0);
    QCOMPARE(at(4), QPointF(242, 321));
    QCOMPARE(p.number("countHangedLoads()"), 4.0);
}

void LoadsTest::heldAcrossATickStaysInTheHand()
{
    hang(0);
    p.tick("unlocklowestload");
    // Held inside the zone, above the hanging load, across ticks of both
    // timers during a run.
    p.click(p.centreOf("startButton"));
    const QPointF grip = at(1) + QPointF(20, 20);
    p.press(grip);
    p.moveTo(grip + QPointF(0, 12));
    for (int i = 1; i <= 10; ++i)
        p.moveTo(grip + (QPointF(200, 220) - grip) * i / 10);
    QVERIFY(at(1).x() < 1000.0 / 3 && at(1).y() < 231);
    p.tick("unlocklowestload");
    p.tick("mainTimer");
    QVERIFY(grabbable(1));
    // In the hand, it pulls on nothing.
    QCOMPARE(p.number("countHangedLoads()"), 1.0);
    QCOMPARE(p.number("mainTimer.m_0"), 0.05);
    // It still follows the pointer, and let go it hangs below the other.
    const QPointF before = at(1);
    p.moveTo(QPointF(260, 400)); // from 200,220
    QCOMPARE(at(1), before + QPointF(60, 180));
    p.release(QPointF(260, 400));
    QCOMPARE(p.number(area(1) + ".myPosition"), 2.0);
    QCOMPARE(at(1).x(), 242.0);
    QCOMPARE(at(1).y(), at(0).y() + 30);
    QCOMPARE(p.number("countHangedLoads()"), 2.0);
    p.tick("mainTimer");
    QCOMPARE(p.number("mainTimer.m_0"), 0.1);
}

void LoadsTest::liftedLoadHeldAcrossATickHangsAgain()
{
    hang(0);
    hang(1);
    p.tick("unlocklowestload");
    QVERIFY(grabbable(1));
    // The lower load lifted straight up over the pulley, above the shelf,
    // and held across a tick while load0 hangs lower.
    const QPointF grip = at(1) + QPointF(20, 20);
    p.press(grip);
    p.moveTo(grip + QPointF(0, -12));
    for (int i = 1; i <= 10; ++i)
        p.moveTo(grip + QPointF(0, -12 - 23 * i));
    QVERIFY2(at(1).x() < 1000.0 / 3 && at(1).y() < 100,
             qPrintable(QStringLiteral("%1,%2").arg(at(1).x()).arg(at(1).y())));
    p.tick("unlocklowestload");
    QVERIFY(grabbable(1));
    QCOMPARE(p.number("getTotalMass()"), 0.05);
    // Let go there, in the zone, it goes back under the load above.
    p.release(grip + QPointF(0, -242));
    QCOMPARE(at(1), QPointF(242, 261));
    QCOMPARE(p.number("getTotalMass()"), 0.1);
    p.tick("unlocklowestload");
    QVERIFY(grabbable(1));
    QVERIFY(!grabbable(0));
}

void LoadsTest::dragCutShort_data()
{
    QTest::addColumn<QPointF>("cutAt"); // where the load's top-left corner is then
    QTest::addColumn<bool>("hangs");
    QTest::newRow("in the pendulum zone") << QPointF(150, 300) << true;
    QTest::newRow("over the panel") << QPointF(700, 400) << false;
}

void LoadsTest::dragCutShort()
{
    QFETCH(QPointF, cutAt);
    QFETCH(bool, hangs);
    hang(0);
    p.tick("unlocklowestload");
    // The pointer's grab lost mid-drag, as to another window that takes it:
    // the load goes where a release there would put it.
    const QPointF from = at(3);
    const QPointF grip = from + QPointF(20, 20);
    p.press(grip);
    p.moveTo(grip + QPointF(0, 12));
    for (int i = 1; i <= 10; ++i)
        p.moveTo(grip + QPointF(0, 12) + (cutAt - from) * i / 10);
    QCOMPARE(at(3), cutAt);
    QVERIFY(p.window()->mouseGrabberItem());
    p.window()->mouseGrabberItem()->ungrabMouse();
    p.release(p.onWindow(cutAt));
    if (hangs) {
        QCOMPARE(at(3), QPointF(242, 261));
        QCOMPARE(p.text("load3.place"), QStringLiteral("thread"));
    } else {
        QCOMPARE(at(3), QPointF(800, 100));
        QCOMPARE(p.text("load3.place"), QStringLiteral("shelf"));
    }
    QCOMPARE(p.number("countHangedLoads()"), hangs ? 2.0 : 1.0);
}

void LoadsTest::dragsStayInTheScene_data()
{
    QTest::addColumn<QPointF>("towards");
    QTest::newRow("above the window, in the zone") << QPointF(150, -200);
    QTest::newRow("left of the window") << QPointF(-300, 400);
    QTest::newRow("beyond the top-left corner") << QPointF(-500, -500);
    // The pointer leaves the window there only when the grip lies nearer the
    // load's far edge than its size: at the edge is as far as it goes.
    QTest::newRow("at the bottom edge") << QPointF(150, 699);
    QTest::newRow("at the right edge") << QPointF(999, 300);
}

void LoadsTest::dragsStayInTheScene()
{
    QFETCH(QPointF, towards);
    const QRectF scene(0, 0, 1000 - 40, 700 - 30); // where a load's top-left corner may be
    hang(0);
    p.tick("unlocklowestload");
    // A shelf load dragged far out and held across a tick, while another
    // load hangs lower: it stays in the hand, and goes where it is let go.
    const QPointF grip = at(1) + QPointF(20, 20);
    p.press(grip);
    p.moveTo(grip + QPointF(0, 12));
    for (int i = 1; i <= 20; ++i) {
        p.moveTo(grip + (towards - grip) * i / 20);
        QVERIFY2(scene.contains(at(1)),
                 qPrintable(QStringLiteral("%1,%2").arg(at(1).x()).arg(at(1).y())));
    }
    p.tick("unlocklowestload");
    p.release(towards);
    QVERIFY(scene.contains(at(1)));
    // Still in reach: taken off lowest first, each as the lock frees it,
    // every load goes back on the shelf.
    for (int n = 0; n < 5 && p.number("countHangedLoads()") > 0; ++n) {
        p.tick("unlocklowestload");
        const int lowest = p.number("loads.indexOf(lowestInZone())");
        QVERIFY(grabbable(lowest));
        p.dragLoadTo(lowest, QPointF(500 + 100 * lowest, 100));
    }
    QCOMPARE(at(0), QPointF(500, 100));
    QCOMPARE(at(1), QPointF(600, 100));
    QCOMPARE(p.number("getTotalMass()"), 0.0);
}

void LoadsTest::nothingHangingPicksTheLastLoad()
{
    p.eval("load4mousearea.enabled = false; load2mousearea.enabled = false");
    p.tick("unlocklowestload");
    QVERIFY(grabbable(4));
    QVERIFY(!grabbable(2)); // outside the zone nothing is touched
    QVERIFY(grabbable(0));
}

void LoadsTest::quietTicksMissNoChange_data()
{
    QTest::addColumn<QString>("setUp");
    QTest::addColumn<QString>("change");
    QTest::addColumn<QString>("after");
    QTest::newRow("an upper load's grip unlocked") << "1"
                                                   << "load0mousearea.enabled = true"
                                                   << "!load0mousearea.enabled";
    QTest::newRow("the lowest load's grip locked") << "1"
                                                   << "load1mousearea.enabled = false"
                                                   << "load1mousearea.enabled";
    QTest::newRow("the shelf's last grip locked") << ""
                                                  << "load4mousearea.enabled = false"
                                                  << "load4mousearea.enabled";
    QTest::newRow("a load hung below") << "1"
                                       << "load3.keyboardPress()"
                                       << "!load1mousearea.enabled && load3mousearea.enabled";
    QTest::newRow("the lowest load taken off") << "1"
                                               << "load1.keyboardPress()"
                                               << "load0mousearea.enabled";
    QTest::newRow("the clock started") << ""
                                       << "mainTimer.running = true"
                                       << "brake_left_shoe.x === 196 && brake_right_shoe.x === 216";
}

// Ticks with nothing to do return at once; the tick after any change still
// does all of its work.
void LoadsTest::quietTicksMissNoChange()
{
    QFETCH(QString, setUp);
    QFETCH(QString, change);
    QFETCH(QString, after);
    if (!setUp.isEmpty()) {
        hang(0);
        hang(1);
    }
    p.tick("unlocklowestload", 3); // the work done, then nothing to do
    p.eval(change);
    p.tick("unlocklowestload");
    QVERIFY2(p.truth(after), qPrintable(after));
}

void LoadsTest::stackFollowsTheThread()
{
    hang(4);
    hang(0);
    p.eval("root.threadCurrentLengt = 120");
    QCOMPARE(at(4), QPointF(242, 351));
    QCOMPARE(at(0), QPointF(242, 381));
    p.eval("root.threadCurrentLengt = 0");
    QCOMPARE(at(4), QPointF(242, 231));
    QCOMPARE(at(0), QPointF(242, 261));
}

void LoadsTest::zoneIsTheScenes_data()
{
    QTest::addColumn<QSize>("window");
    QTest::newRow("1000 x 700") << QSize(1000, 700);
    QTest::newRow("727 wide") << QSize(727, 700);
    QTest::newRow("726 wide") << QSize(726, 700);
    QTest::newRow("600 x 400") << QSize(600, 400);
    QTest::newRow("1600 wide") << QSize(1600, 700);
    QTest::newRow("maximised, 1920 x 1080") << QSize(1920, 1080);
}

void LoadsTest::zoneIsTheScenes()
{
    QFETCH(QSize, window);
    hang(3);
    hang(4);
    p.eval("load3mousearea.enabled = true");
    QVERIFY(p.resize(window));
    // The hung loads count and the shelf's do not, whatever the window.
    QCOMPARE(p.number("countHangedLoads()"), 2.0);
    QCOMPARE(p.number("getTotalMass()"), 0.1);
    p.tick("unlocklowestload");
    QVERIFY(!grabbable(3));
    QVERIFY(grabbable(0));
    QVERIFY(grabbable(4)); // the lowest
    // Every load in the window, where the pointer can take it.
    const QRectF shown(QPointF(0, 0), QSizeF(window));
    for (int i = 0; i < 5; ++i) {
        const QRectF onWindow(p.onWindow(at(i)), p.onWindow(at(i) + QPointF(40, 30)));
        QVERIFY2(shown.contains(onWindow), qPrintable(load(i)));
    }
    // Taken off and hung again by the pointer in that window.
    p.dragLoadTo(4, QPointF(600, 500));
    QCOMPARE(at(4), QPointF(900, 100));
    p.dragLoadTo(4, kInTheZone);
    QCOMPARE(at(4), QPointF(242, 261));
}

PENDULUM_TEST_MAIN(LoadsTest)
#include "tst_loads.moc"
