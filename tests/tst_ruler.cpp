// The wooden ruler and the brake shoes.
#include "pendulum.h"

#include <QSignalSpy>
#include <cmath>

class RulerTest : public PendulumTest
{
    Q_OBJECT
  private slots:
    void rulerDragLimits_data();
    void rulerDragLimits();
    void rulerLimitsStayAsTheWindowResizes();
    void rulerLooks();
    void markAsASightedStudentReadsIt();
    void blockTopIsThePicture();
    void brake_data();
    void brake();
    void shoesFollowTheRun();
    void startAndStopWithinOneInterval();
    void clickOnAShoeReachesTheCross();

  private:
    QPointF rulerAt() { return {p.number("ruler.x"), p.number("ruler.y")}; }
    QPointF shoes() { return {p.number("brake_left_shoe.x"), p.number("brake_right_shoe.x")}; }
    int markOnTheScreen();
};

void RulerTest::rulerDragLimits_data()
{
    QTest::addColumn<QSize>("window");
    QTest::addColumn<QPointF>("sceneDelta");
    QTest::addColumn<QPointF>("expected");
    const QSize standard(1000, 700), larger(1200, 800);
    QTest::newRow("first move already drops it to 175")
        << standard << QPointF(10, 0) << QPointF(70, 175);
    QTest::newRow("up and left") << standard << QPointF(-60, -250) << QPointF(50, 175);
    QTest::newRow("down and right") << standard << QPointF(500, 540) << QPointF(400, 560);
    QTest::newRow("within the limits") << standard << QPointF(100, 200) << QPointF(160, 280);
    // The limits are the scene's, whatever the window's size.
    QTest::newRow("1200 x 800: up and left") << larger << QPointF(-60, -250) << QPointF(50, 175);
    QTest::newRow("1200 x 800: down and right") << larger << QPointF(420, 500) << QPointF(400, 560);
}

void RulerTest::rulerDragLimits()
{
    QFETCH(QSize, window);
    QFETCH(QPointF, sceneDelta);
    QFETCH(QPointF, expected);
    QVERIFY(p.resize(window));
    QSignalSpy paints(p.object("ruler"), SIGNAL(paint(QRect)));
    const QPointF grip(85, 140);
    p.drag(p.onWindow(grip), p.onWindow(grip + sceneDelta));
    QCOMPARE(rulerAt(), expected);
    QVERIFY(p.waitForFrame());
    QCOMPARE(paints.count(), 0); // dragging moves the painted image
}

void RulerTest::rulerLimitsStayAsTheWindowResizes()
{
    p.drag(QPointF(85, 140), QPointF(85 + 500, 140 + 540));
    QCOMPARE(rulerAt(), QPointF(400, 560));
    QVERIFY(p.resize(QSize(800, 600)));
    QCOMPARE(rulerAt(), QPointF(400, 560)); // resizing moves nothing
    const QPointF grip = p.onWindow(QPointF(420, 570));
    p.drag(grip, QPointF(10, 30)); // the window's top-left corner
    QCOMPARE(rulerAt(), QPointF(50, 175));
}

void RulerTest::rulerLooks()
{
    const QImage shown = p.grab();
    const auto near = [&](QPointF at, const QColor &colour) {
        const QColor seen = p.pixel(shown, at);
        return qAbs(seen.red() - colour.red()) < 40 && qAbs(seen.green() - colour.green()) < 40 &&
               qAbs(seen.blue() - colour.blue()) < 40;
    };
    // The ruler's top-left corner is at (60, 80).
    QVERIFY(near(QPointF(60 + 10, 80 + 100), QColor("orange")));
    // The white ticks: one pixel lines, spread over the two rows at y.
    const auto tick = [&](int x, int y) {
        return qMax(p.pixel(shown, QPointF(60 + x, 80 + y - 1)).blue(),
                    p.pixel(shown, QPointF(60 + x, 80 + y)).blue()) > 100;
    };
    QVERIFY(tick(30, 30));  // long tick, 10 cm
    QVERIFY(tick(45, 45));  // short tick, 15 cm
    QVERIFY(!tick(30, 45)); // short ticks are short
    // The title reads upwards along the middle: dark pixels there.
    int dark = 0;
    for (int y = 80 + 200; y < 80 + 310; ++y)
        for (int x = 60 + 19; x < 60 + 31; ++x)
            dark += p.pixel(shown, QPointF(x, y)).lightness() < 80;
    QVERIFY2(dark > 40, qPrintable(QString::number(dark)));
}

// The mark a student reads on the ruler's picture level with the top edge of
// the upper load's golden block, to the nearest centimetre, from the window's
// pixels alone: the long ticks every 10 cm and the block's first row.
int RulerTest::markOnTheScreen()
{
    const QImage shown = p.grab();
    const double left = p.number("ruler.x"), top = p.number("ruler.y");
    QList<double> ticks; // where each long tick lies, in scene pixels
    int first = -1;
    for (int y = int(top) - 1; y <= int(top) + 511; ++y) {
        // Only a long tick reaches this far in from the marked edge.
        const bool white = p.pixel(shown, QPointF(left + 30, y)).blue() > 100;
        if (white && first < 0)
            first = y;
        if (!white && first >= 0) {
            ticks << (first + y) / 2.0;
            first = -1;
        }
    }
    int upper = -1;
    for (int i = 0; i < 5; ++i) {
        const QString load = QStringLiteral("load%1").arg(i);
        if (p.truth(load + ".x < root.width / 3") &&
            (upper < 0 || p.number(load + ".y") < p.number(QStringLiteral("load%1.y").arg(upper))))
            upper = i;
    }
    const QString load = QStringLiteral("load%1").arg(upper);
    const double edge = p.number(load + ".x") + 2; // beside the ring
    double block = -1;
    for (int y = int(p.number(load + ".y")) - 5; y < int(p.number(load + ".y")) + 30; ++y)
        if (p.pixel(shown, QPointF(edge, y)).lightness() < 150) {
            block = y;
            break;
        }
    if (ticks.size() < 2 || block < 0)
        return -1;
    for (int k = 0; k + 1 < ticks.size(); ++k)
        if (block >= ticks[k] && block <= ticks[k + 1])
            return int(std::lround(10 * k + 10 * (block - ticks[k]) / (ticks[k + 1] - ticks[k])));
    return -1;
}

void RulerTest::markAsASightedStudentReadsIt()
{
    p.takeOverTimers();
    p.dragLoadTo(0, QPointF(150, 300));
    p.dragLoadTo(1, QPointF(150, 300));
    QCOMPARE(p.text("ruler.mark"), QString()); // not beside the loads yet
    p.eval("ruler.keyboardPress()");
    QVERIFY(p.waitForFrame());
    const int before = markOnTheScreen();
    QVERIFY(before > 0);
    QCOMPARE(p.text("ruler.mark"), QString::number(before));
    const QString name =
        "Wooden ruler, 170\u00a0cm, beside the loads, %1\u00a0cm at the upper load";
    QCOMPARE(p.text("ruler.Accessible.name"), QString(name).arg(before));

    p.click(p.centreOf("startButton"));
    p.tick("mainTimer", 30);
    QCOMPARE(p.text("ruler.mark"), QString::number(before)); // held during the run
    for (int n = 0; n < 200 && p.truth("mainTimer.running"); ++n)
        p.tick("mainTimer");
    QVERIFY(p.waitForFrame());
    const int after = markOnTheScreen();
    QVERIFY(after > before + 90);
    QCOMPARE(p.text("ruler.mark"), QString::number(after));
    QCOMPARE(p.text("ruler.Accessible.name"), QString(name).arg(after));
    // Told with the run's result, and again at Reset.
    const QString reads = QStringLiteral("The ruler reads %1\u00a0cm at the upper load.");
    QVERIFY2(p.text("notice").endsWith(reads.arg(after)), qPrintable(p.text("notice")));
    p.click(p.centreOf("resetButton"));
    QVERIFY2(p.text("notice").endsWith(reads.arg(before)), qPrintable(p.text("notice")));

    // Dragged away, it no longer stands beside the loads.
    p.drag(p.centreOf("ruler"), p.centreOf("ruler") + QPointF(120, 0));
    QCOMPARE(p.text("ruler.mark"), QString());
    QCOMPARE(p.text("ruler.Accessible.name"), QStringLiteral("Wooden ruler, 170\u00a0cm"));
}

void RulerTest::blockTopIsThePicture()
{
    // The line the document reads at is the first row of the picture's block.
    const QImage load(QStringLiteral(":/load50g.png"));
    int row = 0;
    while (row < load.height() && qAlpha(load.pixel(0, row)) <= 128)
        ++row;
    QCOMPARE(p.number("load0.blockTop"), double(row));
}

void RulerTest::brake_data()
{
    QTest::addColumn<QString>("argument");
    QTest::addColumn<bool>("closes");
    QTest::newRow("true") << "true" << true;
    QTest::newRow("false") << "false" << false;
    QTest::newRow("1") << "1" << false;
    QTest::newRow("a string") << "'true'" << false;
    QTest::newRow("nothing") << "" << false;
}

void RulerTest::brake()
{
    QFETCH(QString, argument);
    QFETCH(bool, closes);
    // Open from the start, until the housekeeping timer's first tick.
    p.close();
    QPointF atStart;
    QVERIFY(p.open([&] { atStart = shoes(); }));
    p.takeOverTimers();
    QCOMPARE(atStart, QPointF(196, 216));
    QCOMPARE(p.number("brake_left_shoe.y"), 106.0);
    QCOMPARE(p.number("brake_right_shoe.y"), 106.0);
    p.eval("brake_left_shoe.brake(true); brake_right_shoe.brake(true)");
    QCOMPARE(shoes(), QPointF(206, 206));
    p.eval(QStringLiteral("brake_left_shoe.brake(%1); brake_right_shoe.brake(%1)").arg(argument));
    QCOMPARE(shoes(), closes ? QPointF(206, 206) : QPointF(196, 216));
}

void RulerTest::shoesFollowTheRun()
{
    p.eval("unlocklowestload.running = false");
    p.tick("unlocklowestload");
    QCOMPARE(shoes(), QPointF(206, 206)); // stopped: closed on the pulley
    // The red arcs lie against the pulley on both sides.
    QImage shown = p.grab();
    QCOMPARE(p.pixel(shown, QPointF(241 + 24, 131)).red(), 255);
    QCOMPARE(p.pixel(shown, QPointF(241 - 24, 131)).red(), 255);
    // Each a quarter circle: nothing red above or below the pulley.
    QCOMPARE(p.pixel(shown, QPointF(241, 131 - 24)).green() > 150, true);
    QCOMPARE(p.pixel(shown, QPointF(241, 131 + 24)).green() > 150, true);

    // The housekeeping timer's own ticks, each one seen to come.
    p.eval("mainTimer.interval = 1000000000");
    p.click(p.centreOf("startButton"));
    QCOMPARE(shoes(), QPointF(206, 206)); // until the next tick
    QSignalSpy ticks(p.object("unlocklowestload"), SIGNAL(triggered()));
    p.eval("unlocklowestload.running = true");
    QVERIFY(ticks.wait(kPatience));
    QCOMPARE(shoes(), QPointF(196, 216));
    shown = p.grab();
    QCOMPARE(p.pixel(shown, QPointF(241 + 34, 131)).red(), 255);
    QCOMPARE(p.pixel(shown, QPointF(241 - 34, 131)).red(), 255);
    p.click(p.centreOf("startButton"));
    ticks.clear();
    QVERIFY(ticks.wait(kPatience));
    QCOMPARE(shoes(), QPointF(206, 206));
}

void RulerTest::startAndStopWithinOneInterval()
{
    p.takeOverTimers();
    p.tick("unlocklowestload");
    p.click(p.centreOf("startButton"));
    p.click(p.centreOf("startButton"));
    p.tick("unlocklowestload");
    QCOMPARE(shoes(), QPointF(206, 206));
}

void RulerTest::clickOnAShoeReachesTheCross()
{
    p.eval("mainTimer.running = true; startButton.text = 'Stop '");
    QSignalSpy paints(p.object("pendulum"), SIGNAL(paint(QRect)));
    p.click(QPointF(241 - 24, 131)); // on the left shoe's arc, 24 px out
    QCOMPARE(p.number("pendulum.cylX"), 24.0);
    QCOMPARE(p.text("startButton.text"), QStringLiteral("Start"));
    QVERIFY(!p.truth("mainTimer.running"));
    QTRY_COMPARE(paints.count(), 1);
}

PENDULUM_TEST_MAIN(RulerTest)
#include "tst_ruler.moc"
