// The simulation clock and run control: ticks of 0.05 simulated seconds, the
// end of a run, the Start toggle, Reset and the halts a cylinder move causes.
#include "pendulum.h"

#include <QSignalSpy>

namespace {
// Steps the simulation and checks what ticks, clicks and cylinder moves do to the clock, the
// motion and the Start button. init() takes over the timers before each test, so time passes only
// as the test ticks; one test gives mainTimer its interval back to compare real time with ticks. A
// test hangs its loads, clicks Start, ticks, and compares the timer, caption and lock of the
// button together, as held here. The number of loads at the start fixes the length of an
// undisturbed run: one load takes 120 ticks, five take 54.
struct RunState
{
    bool running;
    // Compared to the last space: "Stop " and the "Resume " of a pause end in one, while "Start"
    // after a cylinder move and "Resume" after Reset do not.
    QString caption;
    bool enabled;
};
} // namespace

class ClockTest : public PendulumTest
{
    Q_OBJECT
  private slots:
    void init();
    void stopwatchText_data();
    void stopwatchText();
    void firstTick();
    void runFinishes_data();
    void runFinishes();
    void noLoadNeverFinishes();
    void loadsChangeDuringARun();
    void pauseAndResume();
    void sliderMoveDuringARun();
    void crossClickDuringARun();
    void finishedRunIgnoresStart();
    void resetWhileRunning();
    void runStateSurvivesAWrite_data();
    void runStateSurvivesAWrite();
    void noRepaintWhileTurning();
    void realTimeRunMatchesTicks();
    void aLessonLong();

  private:
    // The loads go to one spot and stack downwards, 30 apart: load0 at y 231, load1 at 261, load4
    // at 351. The ids end there, so loads is at most 5.
    void hang(int loads)
    {
        for (int i = 0; i < loads; ++i)
            p.dragLoadTo(i, QPointF(150, 300));
    }
    // The same button starts, pauses and resumes, so what a click does depends on the state before
    // it.
    void clickStart() { p.click(p.centreOf("startButton")); }
    // The braces fill RunState by position, so the order here must match its fields.
    RunState state()
    {
        return {p.truth("mainTimer.running"), p.text("startButton.text"),
                p.truth("startButton.enabled")};
    }
    void verifyState(bool running, const QString &caption, bool enabled)
    {
        const RunState s = state();
        QCOMPARE(s.running, running);
        QCOMPARE(s.caption, caption);
        QCOMPARE(s.enabled, enabled);
    }
    // Ticks until the run ends; the number of ticks, or -1.
    int tickToTheEnd(int limit)
    {
        // Counts from this call, not from the start of the run, and includes the tick that stops
        // the timer.
        for (int n = 1; n <= limit; ++n) {
            p.tick("mainTimer");
            if (!p.truth("mainTimer.running"))
                return n;
        }
        return -1;
    }
};

// Qt Test calls this before each test function and each data row. It stands in place of the base
// class's init(), which therefore has to be called here.
void ClockTest::init()
{
    PendulumTest::init();
    p.takeOverTimers();
}

void ClockTest::stopwatchText_data()
{
    QTest::addColumn<int>("ticks");
    QTest::addColumn<QString>("shown");
    // Odd ticks end on half a tenth, and the double decides which way they round: tick 5, 0.25,
    // goes up to 0.3, while tick 7, 0.35, lies just below the half as a double and stays 0.3.
    const char *first[] = {"0.1", "0.1", "0.2", "0.2", "0.3", "0.3",
                           "0.3", "0.4", "0.4", "0.5", "0.5", "0.6"};
    for (int n = 1; n <= 12; ++n)
        QTest::newRow(qPrintable(QStringLiteral("tick %1").arg(n))) << n << first[n - 1];
    QTest::newRow("tick 45: 2.25 rounds up") << 45 << "2.3";
    QTest::newRow("tick 85: just below 4.25") << 85 << "4.2";
}

void ClockTest::stopwatchText()
{
    QFETCH(int, ticks);
    QFETCH(QString, shown);
    // Start is not clicked: a tick counts the time by itself.
    p.tick("mainTimer", ticks);
    QCOMPARE(p.text("watch.text"), shown);
}

void ClockTest::firstTick()
{
    hang(1);
    clickStart();
    verifyState(true, "Stop ", true);
    p.tick("mainTimer");
    // The values hang together: the one-load epsilon 0.7883126 x 0.05 x 180 / pi = 2.258349, and
    // 0.075 times that is 0.1693762, a step of 0.05 plus half a step.
    QVERIFY(qAbs(p.number("mainTimer.d_omega") - 2.258349) < 5e-7);
    QVERIFY(qAbs(p.number("mainTimer.omega") - 2.258349) < 5e-7);
    QVERIFY(qAbs(p.number("mainTimer.d_alpha") - 0.1693762) < 5e-8);
    QVERIFY(qAbs(p.number("root.alpha") - 0.1693762) < 5e-8);
    // An alpha of 826.556 unwinds 302 pixels, so 0.169 comes to about 0.06 of a pixel and the
    // length still reads 0.
    QCOMPARE(p.number("root.threadCurrentLengt"), 0.0);
    QCOMPARE(p.text("watch.text"), QStringLiteral("0.1"));
}

// More loads end the run sooner, but not in proportion: five take 54 ticks, not a fifth of 120.
// The text is the time at the last tick, 54 x 0.05 = 2.7.
void ClockTest::runFinishes_data()
{
    QTest::addColumn<int>("loads");
    QTest::addColumn<int>("lastTick");
    QTest::addColumn<QString>("stopwatch");
    QTest::newRow("one load") << 1 << 120 << "6.0";
    QTest::newRow("two loads") << 2 << 85 << "4.2";
    QTest::newRow("three loads") << 3 << 70 << "3.5";
    QTest::newRow("four loads") << 4 << 60 << "3.0";
    QTest::newRow("five loads") << 5 << 54 << "2.7";
}

void ClockTest::runFinishes()
{
    QFETCH(int, loads);
    QFETCH(int, lastTick);
    QFETCH(QString, stopwatch);
    hang(loads);
    clickStart();
    // Stops one tick short, so the limit of 300 pixels, or 100 cm, is tested from both sides.
    p.tick("mainTimer", lastTick - 1);
    QVERIFY(p.number("root.threadCurrentLengt") <= 300);
    verifyState(true, "Stop ", true);
    p.tick("mainTimer");
    verifyState(false, "Stop ", false);
    QCOMPARE(p.text("watch.text"), stopwatch);
    QVERIFY(p.number("thread.height") > 400);
    if (loads == 1) {
        QVERIFY(qAbs(p.number("root.alpha") - 826.556) < 5e-4);
        // The last tick goes past 300 to 302; the thread's height is its first 100 plus that.
        QCOMPARE(p.number("root.threadCurrentLengt"), 302.0);
        QCOMPARE(p.number("thread.height"), 402.0);
    }
    // The loads went down with the thread.
    QCOMPARE(p.number("load0.y"), p.number("thread.y + thread.height"));
}

void ClockTest::noLoadNeverFinishes()
{
    clickStart();
    // 2000 ticks are 100 s, against the 6.0 s in which a single load runs out.
    p.tick("mainTimer", 2000);
    verifyState(true, "Stop ", true);
    QCOMPARE(p.text("watch.text"), QStringLiteral("100.0"));
    QCOMPARE(p.number("root.alpha"), 0.0);
    QCOMPARE(p.number("mainTimer.epsilon"), 0.0);
    QCOMPARE(p.number("thread.height"), 100.0);
}

void ClockTest::loadsChangeDuringARun()
{
    hang(1);
    clickStart();
    p.tick("mainTimer", 10);
    const double oneLoad = p.number("mainTimer.epsilon");
    QVERIFY(qAbs(oneLoad - 0.7883126) < 5e-7);
    p.dragLoadTo(1, QPointF(150, 300)); // hung during the run
    QCOMPARE(p.number("load1.y"), p.number("thread.y + thread.height") + 30);
    QCOMPARE(p.number("mainTimer.epsilon"), oneLoad); // counts from the next tick
    p.tick("mainTimer");
    // A little less than twice the one-load value, about 1.99 times, because the second load has
    // to be accelerated as well.
    QVERIFY(qAbs(p.number("mainTimer.epsilon") - 1.5678064) < 5e-7);

    // Both taken off: the cross turns on at the speed it reached.
    p.tick("unlocklowestload");
    p.dragLoadTo(1, QPointF(700, 500));
    p.tick("unlocklowestload");
    p.dragLoadTo(0, QPointF(700, 500));
    QCOMPARE(p.number("countHangedLoads()"), 0.0);
    p.tick("mainTimer");
    const double omega = p.number("mainTimer.omega");
    QCOMPARE(p.number("mainTimer.epsilon"), 0.0);
    p.tick("mainTimer");
    QCOMPARE(p.number("mainTimer.omega"), omega);
    // The limit only bounds the loop. The run ends without a load too, as the turning cross goes
    // on unwinding the thread.
    QVERIFY(tickToTheEnd(5000) > 0);
    verifyState(false, "Stop ", false);
}

void ClockTest::pauseAndResume()
{
    hang(2);
    clickStart();
    p.tick("mainTimer", 20);
    clickStart();
    verifyState(false, "Resume ", true);
    const double alpha = p.number("root.alpha");
    const double omega = p.number("mainTimer.omega");
    const QString shown = p.text("watch.text");
    QCOMPARE(shown, QStringLiteral("1.0"));
    clickStart();
    verifyState(true, "Stop ", true);
    QCOMPARE(p.number("root.alpha"), alpha);
    p.tick("mainTimer");
    QCOMPARE(p.text("watch.text"), QStringLiteral("1.1"));
    QVERIFY(p.number("mainTimer.omega") > omega);
    // The same as a run that never paused: 85 ticks in all.
    QCOMPARE(tickToTheEnd(200), 85 - 21);
}

void ClockTest::sliderMoveDuringARun()
{
    hang(3);
    clickStart();
    p.tick("mainTimer", 30);
    const double alpha = p.number("root.alpha");
    const double omega = p.number("mainTimer.omega");
    const double unwound = p.number("root.threadCurrentLengt");
    // A real click on the slider's track, left of its handle.
    QQuickItem *slider = p.item("cylinderposition");
    p.click(slider->mapToScene(
        QPointF(p.number("cylinderposition.leftPadding") + 20, slider->height() / 2)));
    QVERIFY(p.number("cylinderposition.value") < 40);
    verifyState(false, "Start", true);
    QCOMPARE(p.text("watch.text"), QStringLiteral("0.0"));
    QCOMPARE(p.number("mainTimer.time"), 0.0);
    // The halt clears the stopwatch but not the motion: angle, speed and thread stay, so the next
    // Start goes on from where the cross was.
    QCOMPARE(p.number("root.alpha"), alpha);
    QCOMPARE(p.number("mainTimer.omega"), omega);
    QCOMPARE(p.number("root.threadCurrentLengt"), unwound);

    clickStart();
    verifyState(true, "Stop ", true);
    const int more = tickToTheEnd(200);
    // Three loads need 70 ticks undisturbed, which would leave 40 after the first 30. With the
    // cylinders nearer the axle the cross gains speed faster and needs fewer.
    QVERIFY(more > 0 && more < 40);
    // The stopwatch restarted: it reads only the ticks since the move.
    QCOMPARE(p.text("watch.text"), QString::number(more * 0.05, 'f', 1));
}

void ClockTest::crossClickDuringARun()
{
    hang(1);
    clickStart();
    p.tick("mainTimer", 8);
    const double alpha = p.number("root.alpha");
    // 100 both ways is 141 from the centre, so the cylinders stay at 50 and only the run halts.
    p.click(QPointF(241 - 100, 131 + 100)); // beyond the sticks
    verifyState(false, "Start", true);
    QCOMPARE(p.text("watch.text"), QStringLiteral("0.4")); // frozen
    QCOMPARE(p.number("root.alpha"), alpha);
    QCOMPARE(p.number("pendulum.cylX"), 50.0);
    // In the band, the slider follows and clears the stopwatch.
    clickStart();
    p.tick("mainTimer", 2);
    p.click(QPointF(241 + 30, 131 + 30));
    verifyState(false, "Start", true);
    // The click is 30 both ways from the centre, 42.4 away, which the slider takes as 42.
    QCOMPARE(p.number("cylinderposition.value"), 42.0);
    QCOMPARE(p.text("watch.text"), QStringLiteral("0.0"));
}

void ClockTest::finishedRunIgnoresStart()
{
    hang(5);
    clickStart();
    // The pointer is moved away first, so that the hover further down enters the button anew.
    p.hover(QPointF(700, 650));
    QVERIFY(!p.truth("startButtonText.font.bold"));
    QCOMPARE(tickToTheEnd(100), 54);
    verifyState(false, "Stop ", false);
    p.hover(p.centreOf("startButton"));
    QVERIFY(!p.truth("startButtonText.font.bold"));
    clickStart();
    verifyState(false, "Stop ", false);
    // A cylinder move changes the caption, not the lock.
    p.eval("cylinderposition.setValue(30)");
    verifyState(false, "Start", false);
    clickStart();
    verifyState(false, "Start", false);

    p.click(p.centreOf("resetButton"));
    verifyState(false, "Resume", true);
    QCOMPARE(p.text("watch.text"), QStringLiteral("0.0"));
    // What is left of the motion must go, or the next run would not start from rest.
    for (const char *cleared :
         {"root.alpha", "mainTimer.time", "mainTimer.omega", "mainTimer.d_omega",
          "mainTimer.d_alpha", "mainTimer.epsilon", "root.threadCurrentLengt"})
        QCOMPARE(p.number(cleared), 0.0);
    // The loads stay hung and rise with the thread; the model's fields stay.
    QCOMPARE(p.number("countHangedLoads()"), 5.0);
    QCOMPARE(p.number("load0.y"), 231.0);
    QCOMPARE(p.number("load4.y"), 351.0);
    // Five loads of 50 g, in kilograms.
    QCOMPARE(p.number("mainTimer.m_0"), 0.25);
    QCOMPARE(p.number("cylinderposition.value"), 30.0);
    clickStart();
    verifyState(true, "Stop ", true);
}

void ClockTest::resetWhileRunning()
{
    hang(2);
    clickStart();
    p.tick("mainTimer", 40);
    // Makes sure that the load has come down from 261, so that its return below proves something.
    QVERIFY(p.number("load1.y") > 300);
    p.click(p.centreOf("resetButton"));
    verifyState(false, "Resume", true);
    QCOMPARE(p.number("root.alpha"), 0.0);
    QCOMPARE(p.number("thread.height"), 100.0);
    QCOMPARE(p.number("hook.y"), 231.0);
    QCOMPARE(p.number("load1.y"), 261.0);
}

// A property of the run's state written from outside, as a caller may, then
// a load hung and the clock started and stopped from the window: the caption
// agrees with the clock, the load hangs at the thread's end, the result told
// is the one the stopwatch shows, and the run is a measurement only when it
// started from rest.
void ClockTest::runStateSurvivesAWrite_data()
{
    QTest::addColumn<QString>("write");
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("stopwatch");
    QTest::addColumn<bool>("measurement");
    const QStringList run = {"hang", "start", "tick", "start"};
    // A run that did not start at 0.0 on Start begins no measurement: the
    // load hung since changes its mass. So does one a caller started.
    QTest::newRow("stopwatch") << "mainTimer.time = 1.2" << run << "2.2" << false;
    QTest::newRow("cross turned") << "root.alpha = 30" << run << "1.0" << false;
    QTest::newRow("cross turning") << "mainTimer.omega = 100" << run << "1.0" << false;
    QTest::newRow("thread unwound") << "root.threadCurrentLengt = 60" << run << "1.0" << false;
    QTest::newRow("caption") << "startButton.text = 'Resume '" << run << "1.0" << true;
    QTest::newRow("clock started, then Stop")
        << "mainTimer.running = true" << QStringList{"hang", "tick", "start"} << "1.0" << false;
    QTest::newRow("clock stopped, then Start")
        << "mainTimer.running = true; mainTimer.running = false" << run << "1.0" << true;
}

void ClockTest::runStateSurvivesAWrite()
{
    QFETCH(QString, write);
    QFETCH(QStringList, steps);
    QFETCH(QString, stopwatch);
    QFETCH(bool, measurement);
    p.eval(write);
    for (const QString &step : steps) {
        if (step == "hang")
            hang(1);
        else if (step == "start")
            clickStart();
        else
            p.tick("mainTimer", 20);
    }
    verifyState(false, "Resume ", true);
    QCOMPARE(p.text("watch.text"), stopwatch);
    QCOMPARE(p.text("load0.place"), QStringLiteral("thread"));
    QCOMPARE(p.number("load0.y"), p.number("thread.y + thread.height"));
    QCOMPARE(p.text("notice"), p.text("lastResult"));
    QVERIFY2(p.text("lastResult").startsWith("Stopped at " + stopwatch + " seconds"),
             qPrintable(p.text("lastResult")));
    QCOMPARE(p.text("warningText.text").isEmpty(), measurement);
}

void ClockTest::noRepaintWhileTurning()
{
    hang(5);
    // The signal is named by its text because the object is held here without its own C++ type.
    QSignalSpy paints(p.object("pendulum"), SIGNAL(paint(QRect)));
    const QColor before = p.pixel(p.grab(), QPointF(241 + 62, 131 - 6));
    clickStart();
    for (int n = 0; n < 54; ++n) {
        p.tick("mainTimer");
        // Painting goes with the frames, so each tick waits for one; otherwise a repaint could be
        // asked for and not yet counted.
        QVERIFY(p.waitForFrame());
    }
    verifyState(false, "Stop ", false);
    QVERIFY(p.waitForFrame());
    QCOMPARE(paints.count(), 0);
    // The cross has turned: the cylinder has left its place.
    const QColor after = p.pixel(p.grab(), QPointF(241 + 62, 131 - 6));
    // Backs up the count of zero: a cross that never moved would not repaint either.
    QVERIFY(before != after);
}

void ClockTest::realTimeRunMatchesTicks()
{
    hang(5);
    // The timer fires by itself again, every 50 ms, as long as one simulated step: 54 ticks take
    // about 2.7 s.
    p.eval("mainTimer.interval = 50");
    clickStart();
    QTRY_VERIFY_WITH_TIMEOUT(!p.truth("startButton.enabled"), 60000);
    QCOMPARE(p.text("watch.text"), QStringLiteral("2.7"));
    const double alpha = p.number("root.alpha");
    const double unwound = p.number("root.threadCurrentLengt");

    p.click(p.centreOf("resetButton"));
    p.takeOverTimers();
    clickStart();
    QCOMPARE(tickToTheEnd(100), 54);
    // The state depends on the number of ticks, not on the moments they came, so both runs must
    // agree.
    QCOMPARE(p.number("root.alpha"), alpha);
    QCOMPARE(p.number("root.threadCurrentLengt"), unwound);
}

void ClockTest::aLessonLong()
{
    // An experiment with no load left running for an hour of simulated time.
    clickStart();
    QObject *timer = p.object("mainTimer");
    // Sends the timer's signal directly and handles waiting events once per call, not once per
    // tick.
    const auto tick = [timer](int count) {
        for (int i = 0; i < count; ++i)
            QMetaObject::invokeMethod(timer, "triggered");
        QCoreApplication::processEvents();
    };
    // The script engine's heap settles within the first minutes; whatever
    // grows after that would grow all lesson long.
    for (int chunk = 0; chunk < 20; ++chunk)
        tick(1000);
    const double before = processStatusMiB("VmRSS");
    for (int chunk = 20; chunk < 72; ++chunk)
        tick(1000);
    // The time is a sum of many steps that each round a little, so the quotient is rounded before
    // it is compared. 72000 x 0.05 = 3600 s.
    QCOMPARE(p.number("Math.round(mainTimer.time / mainTimer.dt)"), 72000.0);
    QCOMPARE(p.text("watch.text"), QStringLiteral("3600.0"));
    verifyState(true, "Stop ", true);
    QCOMPARE(p.number("root.alpha"), 0.0);
    QCOMPARE(p.number("thread.height"), 100.0);
    QCOMPARE(p.number("countHangedLoads()"), 0.0);
    QCOMPARE(p.number("load4.x"), 900.0);
    QCOMPARE(p.number("pendulum.cylX"), 50.0);
    const double grown = processStatusMiB("VmRSS") - before;
    qInfo("memory over the last 52 minutes: %.1f MiB more", grown);
#ifndef DRENVIK_SANITIZE // which keeps freed memory aside to catch its use
    QVERIFY2(grown < 3, qPrintable(QStringLiteral("%1 MiB more").arg(grown)));
#endif
}

// The class with Q_OBJECT is defined in this source file, so moc's output is included after it.
PENDULUM_TEST_MAIN(ClockTest)
#include "tst_clock.moc"
