// The whole program from the keyboard: the order Tab goes in, Space and Enter
// on every control, the slider's keys, the About window, and the focus ring,
// drawn only while the keyboard is on a control.
#include "pendulum.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QSignalSpy>

namespace {
const QStringList kOrderAtStart = {"load0",       "load1",      "load2",      "load3",
                                   "load4",       "ruler",      "hook",       "startButton",
                                   "resetButton", "quitButton", "helpButton", "cylinderposition",
                                   "callAbout"};
const QColor kFocusColour("#0066ff");
} // namespace

class KeyboardTest : public PendulumTest
{
    Q_OBJECT
  private slots:
    void init();
    void nothingHasTheKeyboardAtStart();
    void tabGoesInReadingOrder();
    void tabPassesOverWhatCannotTakeIt_data();
    void tabPassesOverWhatCannotTakeIt();
    void spaceAndEnterPress_data();
    void spaceAndEnterPress();
    void loadsOnAndOff();
    void sliderKeys_data();
    void sliderKeys();
    void clickOnTheSliderTakesTheKeyboard();
    void endOfARunTakesTheKeyboardToReset();
    void heldKeyActsOnce_data();
    void heldKeyActsOnce();
    void aboutWindow_data();
    void aboutWindow();
    void aboutOpenedByAClick();
    void focusRingOnlyWithTheKeyboard_data();
    void focusRingOnlyWithTheKeyboard();

  private:
    // Tabs on until the keyboard is on the control.
    bool tabTo(const QString &id)
    {
        for (int i = 0; i < 2 * kOrderAtStart.size() && p.focused() != id; ++i)
            p.key(Qt::Key_Tab);
        return p.focused() == id;
    }
    // Shift+Tab, as the desktop sends it.
    void backtab() { p.key(Qt::Key_Backtab, Qt::ShiftModifier); }
    QStringList tabs(int count, bool back = false)
    {
        QStringList seen;
        for (int i = 0; i < count; ++i) {
            if (back)
                backtab();
            else
                p.key(Qt::Key_Tab);
            seen << p.focused();
        }
        return seen;
    }
    QQuickWindow *dialog() { return qobject_cast<QQuickWindow *>(p.object("mydialog")); }
};

void KeyboardTest::init()
{
    PendulumTest::init();
    p.takeOverTimers();
    QVERIFY(p.activate());
}

void KeyboardTest::nothingHasTheKeyboardAtStart()
{
    QCOMPARE(p.focused(), QString());
    QVERIFY(p.truth("appwindow.activeFocusItem === keyboardHome"));
    // Tab first reaches the first load on the shelf.
    p.key(Qt::Key_Tab);
    QCOMPARE(p.focused(), QStringLiteral("load0"));
}

void KeyboardTest::tabGoesInReadingOrder()
{
    // Once round and back to the first; Shift+Tab the other way.
    QCOMPARE(tabs(kOrderAtStart.size() + 1), kOrderAtStart + QStringList{"load0"});
    QStringList back = kOrderAtStart;
    std::reverse(back.begin(), back.end());
    QCOMPARE(tabs(kOrderAtStart.size(), true), back);
}

void KeyboardTest::tabPassesOverWhatCannotTakeIt_data()
{
    QTest::addColumn<QString>("situation");
    QTest::addColumn<QStringList>("order");
    // Two loads hung: only the lower is on the way, first, as the loads on
    // the thread come before the shelf's.
    QTest::newRow("two loads hung") << "two loads hung"
                                    << QStringList{"load1",
                                                   "load2",
                                                   "load3",
                                                   "load4",
                                                   "ruler",
                                                   "hook",
                                                   "startButton",
                                                   "resetButton",
                                                   "quitButton",
                                                   "helpButton",
                                                   "cylinderposition",
                                                   "callAbout",
                                                   "load1"};
    // After a run that stopped by itself Start is greyed out.
    QTest::newRow("finished run") << "finished run"
                                  << QStringList{"load1",       "load2",
                                                 "load3",       "load4",
                                                 "ruler",       "hook",
                                                 "resetButton", "quitButton",
                                                 "helpButton",  "cylinderposition",
                                                 "callAbout",   "load1"};
}

void KeyboardTest::tabPassesOverWhatCannotTakeIt()
{
    QFETCH(QString, situation);
    QFETCH(QStringList, order);
    p.dragLoadTo(0, QPointF(150, 300));
    p.dragLoadTo(1, QPointF(150, 300));
    p.tick("unlocklowestload");
    if (situation == "finished run") {
        p.click(p.centreOf("startButton"));
        for (int i = 0; i < 200 && p.truth("startButton.enabled"); ++i)
            p.tick("mainTimer");
        QVERIFY(!p.truth("startButton.enabled"));
    }
    QCOMPARE(tabs(order.size()), order);
}

void KeyboardTest::spaceAndEnterPress_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("effect");
    const QList<QPair<const char *, const char *>> controls = {
        {"load0", "load0.place === 'thread' && load0mousearea.myPosition === 1"},
        // Left of the loads, its marks next to them, as high as it goes.
        {"ruler", "ruler.x === 178 && ruler.y === 175 && ruler.besideLoads"},
        {"startButton", "mainTimer.running && startButton.text === 'Stop '"},
        {"resetButton", "startButton.text === 'Resume'"},
        {"quitButton", "!appwindow.visible"},
        {"helpButton", "help"},
        {"callAbout", "mydialog.visible"},
    };
    const QList<QPair<const char *, int>> keys = {
        {"Space", Qt::Key_Space}, {"Return", Qt::Key_Return}, {"Enter", Qt::Key_Enter}};
    for (const auto &control : controls)
        for (const auto &key : keys)
            QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(control.first, key.first)))
                << control.first << key.second << control.second;
}

void KeyboardTest::spaceAndEnterPress()
{
    QFETCH(QString, control);
    QFETCH(int, key);
    QFETCH(QString, effect);
    UrlSink sink;
    QVERIFY(tabTo(control));
    p.key(Qt::Key(key));
    if (effect == "help")
        QCOMPARE(sink.opened, QList<QUrl>{QUrl(p.text("appwindow.helpPageUrl"))});
    else
        QTRY_VERIFY_WITH_TIMEOUT(p.truth(effect), kPatience);
    p.eval("mydialog.close()");
}

void KeyboardTest::loadsOnAndOff()
{
    p.key(Qt::Key_Tab);
    p.key(Qt::Key_Space);
    QCOMPARE(p.text("load0.place"), QStringLiteral("thread"));
    QCOMPARE(p.number("load0.x"), 242.0);
    QCOMPARE(p.number("load0.y"), 231.0);
    // The next load hangs below it; the keyboard stays on the load it moved.
    p.key(Qt::Key_Tab);
    QCOMPARE(p.focused(), QStringLiteral("load1"));
    p.key(Qt::Key_Space);
    QCOMPARE(p.focused(), QStringLiteral("load1"));
    QCOMPARE(p.number("load1.y"), 261.0);
    QCOMPARE(p.number("load1mousearea.myPosition"), 2.0);
    QCOMPARE(p.number("getTotalMass()"), 0.1);
    // Locked as a dropped load is, until the next tick.
    p.key(Qt::Key_Space);
    QCOMPARE(p.text("load1.place"), QStringLiteral("thread"));
    p.tick("unlocklowestload");
    p.key(Qt::Key_Space);
    QCOMPARE(p.number("load1.x"), 600.0);
    QCOMPARE(p.number("load1.y"), 100.0);
    // The upper load is the lowest now, and the keyboard's way back reaches it.
    backtab();
    QCOMPARE(p.focused(), QStringLiteral("load0"));
    p.tick("unlocklowestload");
    p.key(Qt::Key_Return);
    QCOMPARE(p.number("load0.x"), 500.0);
    QCOMPARE(p.number("getTotalMass()"), 0.0);
}

void KeyboardTest::sliderKeys_data()
{
    QTest::addColumn<QList<int>>("keys");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("readOut");
    using K = QList<int>;
    QTest::newRow("Right: 1 cm out") << K{Qt::Key_Right} << 53.0 << "17.67cm";
    QTest::newRow("Up: 1 cm out") << K{Qt::Key_Up} << 53.0 << "17.67cm";
    QTest::newRow("Left: 1 cm in") << K{Qt::Key_Left} << 47.0 << "15.67cm";
    QTest::newRow("Down: 1 cm in") << K{Qt::Key_Down} << 47.0 << "15.67cm";
    QTest::newRow("Page Up: 5 cm out") << K{Qt::Key_PageUp} << 65.0 << "21.67cm";
    QTest::newRow("Page Down: 5 cm in") << K{Qt::Key_PageDown} << 35.0 << "11.67cm";
    QTest::newRow("Home: at the pulley") << K{Qt::Key_Home} << 21.0 << "7.00cm";
    QTest::newRow("End: at the sticks' ends") << K{Qt::Key_End} << 87.0 << "29.00cm";
    QTest::newRow("no further than the end")
        << K{Qt::Key_End, Qt::Key_Right, Qt::Key_PageUp} << 87.0 << "29.00cm";
    QTest::newRow("no nearer than the pulley")
        << K{Qt::Key_Home, Qt::Key_Left, Qt::Key_PageDown} << 21.0 << "7.00cm";
    QTest::newRow("whole centimetres from the pulley")
        << K{Qt::Key_Home, Qt::Key_Right, Qt::Key_Right, Qt::Key_Right} << 30.0 << "10.00cm";
    QTest::newRow("Page Down near the pulley stops there")
        << K{Qt::Key_Home, Qt::Key_Right, Qt::Key_PageDown} << 21.0 << "7.00cm";
}

void KeyboardTest::sliderKeys()
{
    QFETCH(QList<int>, keys);
    QFETCH(double, value);
    QFETCH(QString, readOut);
    QVERIFY(tabTo("cylinderposition"));
    // A paused run: the first move halts it and clears the stopwatch.
    p.eval("mainTimer.time = 1.2; startButton.text = 'Resume '");
    for (int key : keys)
        p.key(Qt::Key(key));
    QCOMPARE(p.number("cylinderposition.value"), value);
    QCOMPARE(p.text("cylinderpositionvalue.text"), readOut);
    QCOMPARE(p.number("pendulum.cylX"), value);
    QCOMPARE(p.text("watch.text"), QStringLiteral("0.0"));
    QCOMPARE(p.text("startButton.text"), QStringLiteral("Start"));
    QCOMPARE(p.focused(), QStringLiteral("cylinderposition"));
}

void KeyboardTest::clickOnTheSliderTakesTheKeyboard()
{
    // A student at the mouse clicks the handle and sets the cylinders with
    // the keys: 7 cm, then three steps out. No ring: the click was the mouse.
    p.click(p.centreOf("cylinderposition.handle"));
    QCOMPARE(p.focused(), QStringLiteral("cylinderposition"));
    QVERIFY(!p.truth("cylinderposition.visualFocus"));
    for (Qt::Key key : {Qt::Key_Home, Qt::Key_Right, Qt::Key_Right, Qt::Key_Right})
        p.key(key);
    QCOMPARE(p.text("cylinderpositionvalue.text"), QStringLiteral("10.00cm"));
    QQuickItem *slider = p.item("cylinderposition");
    QVERIFY(p.waitForFrame());
    QVERIFY(p.pixel(p.grab(), slider->mapToScene(QPointF(-1, slider->height() / 2))) !=
            kFocusColour);
    // Tab goes on from there.
    p.key(Qt::Key_Tab);
    QCOMPARE(p.focused(), QStringLiteral("callAbout"));
}

void KeyboardTest::endOfARunTakesTheKeyboardToReset()
{
    p.dragLoadTo(0, QPointF(150, 300));
    QVERIFY(tabTo("startButton"));
    p.key(Qt::Key_Space);
    QVERIFY(p.truth("mainTimer.running"));
    for (int i = 0; i < 120; ++i)
        p.tick("mainTimer");
    QVERIFY(!p.truth("startButton.enabled"));
    QCOMPARE(p.focused(), QStringLiteral("resetButton"));
    p.key(Qt::Key_Space);
    QVERIFY(p.truth("startButton.enabled"));
    backtab();
    QCOMPARE(p.focused(), QStringLiteral("startButton"));
    QCOMPARE(p.text("startButton.text"), QStringLiteral("Resume"));
}

void KeyboardTest::heldKeyActsOnce_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("once"); // true after exactly one action
    const QList<QPair<const char *, const char *>> controls = {
        {"startButton", "runs === 1 && mainTimer.running"},
        {"helpButton", "help"},
        {"load0", "load0.place === 'thread' && load0mousearea.myPosition === 1"},
        {"callAbout", "mydialog.visible"},
    };
    for (const auto &control : controls)
        for (const auto &key : {QPair<const char *, int>{"Space", Qt::Key_Space},
                                QPair<const char *, int>{"Return", Qt::Key_Return}})
            QTest::newRow(qPrintable(QStringLiteral("%1, %2 held").arg(control.first, key.first)))
                << control.first << key.second << control.second;
}

void KeyboardTest::heldKeyActsOnce()
{
    QFETCH(QString, control);
    QFETCH(int, key);
    QFETCH(QString, once);
    UrlSink sink;
    QVERIFY(tabTo(control));
    QSignalSpy runs(p.object("mainTimer"), SIGNAL(runningChanged()));
    // Held for a second and a half: the keyboard repeats it, as a release
    // and a press marked as repeats, some thirty times.
    const auto send = [&](QEvent::Type type, bool repeat) {
        QWindow *to = QGuiApplication::focusWindow() ? QGuiApplication::focusWindow() : p.window();
        const QString text = key == Qt::Key_Space ? QStringLiteral(" ") : QStringLiteral("\r");
        QKeyEvent event(type, key, Qt::NoModifier, text, repeat);
        QGuiApplication::sendEvent(to, &event);
    };
    send(QEvent::KeyPress, false);
    if (control == "callAbout" && key == Qt::Key_Return) {
        // Opened at the press: the desktop makes it the active window, and
        // the key's repeats go there.
        QVERIFY(QTest::qWaitForWindowExposed(dialog(), kPatience));
        QVERIFY(p.activate(dialog()));
        QTRY_VERIFY_WITH_TIMEOUT(p.truth("dialogclosebutton.activeFocus"), kPatience);
    }
    for (int i = 0; i < 30; ++i) {
        send(QEvent::KeyRelease, true);
        send(QEvent::KeyPress, true);
    }
    send(QEvent::KeyRelease, false);
    if (once == "help") {
        QCOMPARE(sink.opened.size(), 1);
    } else {
        QVERIFY2(p.truth(QString(once).replace("runs", QString::number(runs.count()))),
                 qPrintable(once));
    }
    p.eval("mydialog.close()");
}

void KeyboardTest::aboutWindow_data()
{
    QTest::addColumn<int>("opening");
    QTest::addColumn<int>("closing");
    QTest::newRow("Space, Escape") << int(Qt::Key_Space) << int(Qt::Key_Escape);
    QTest::newRow("Enter, Enter") << int(Qt::Key_Return) << int(Qt::Key_Return);
    QTest::newRow("Space, keypad Enter") << int(Qt::Key_Space) << int(Qt::Key_Enter);
    QTest::newRow("Enter, Space") << int(Qt::Key_Return) << int(Qt::Key_Space);
}

void KeyboardTest::aboutWindow()
{
    QFETCH(int, opening);
    QFETCH(int, closing);
    for (int round = 0; round < 2; ++round) {
        QVERIFY(tabTo("callAbout"));
        p.key(Qt::Key(opening));
        QVERIFY(QTest::qWaitForWindowExposed(dialog(), kPatience));
        // The desktop makes the new window the active one; Ok takes the
        // keyboard, shown as the keyboard's.
        QVERIFY(p.activate(dialog()));
        QTRY_VERIFY_WITH_TIMEOUT(p.truth("dialogclosebutton.activeFocus"), kPatience);
        QVERIFY(p.truth("dialogclosebutton.visualFocus"));
        p.key(Qt::Key(closing));
        QTRY_VERIFY_WITH_TIMEOUT(!dialog()->isVisible(), kPatience);
        // Back in the main window, the keyboard is on About again.
        QVERIFY(p.activate());
        QCOMPARE(p.focused(), QStringLiteral("callAbout"));
    }
}

void KeyboardTest::aboutOpenedByAClick()
{
    // Ok takes the keyboard, not shown as the keyboard's: nothing was done
    // from the keyboard.
    p.click(p.centreOf("callAbout"));
    QVERIFY(QTest::qWaitForWindowExposed(dialog(), kPatience));
    QVERIFY(p.activate(dialog()));
    QTRY_VERIFY_WITH_TIMEOUT(p.truth("dialogclosebutton.activeFocus"), kPatience);
    QVERIFY(!p.truth("dialogclosebutton.visualFocus"));
    p.key(Qt::Key_Escape);
    QTRY_VERIFY_WITH_TIMEOUT(!dialog()->isVisible(), kPatience);
    QVERIFY(p.activate());
    QCOMPARE(p.focused(), QString());
}

void KeyboardTest::focusRingOnlyWithTheKeyboard_data()
{
    QTest::addColumn<QString>("control");
    // A point on the ring, in scene coordinates: just outside the load and
    // the ruler, on the green border of a panel button, around the slider.
    QTest::addColumn<QPointF>("onRing");
    QTest::newRow("a load") << "load0" << QPointF(499, 115);
    QTest::newRow("the ruler") << "ruler" << QPointF(59, 200);
    QTest::newRow("the hook") << "hook" << QPointF(255, 235);
    QTest::newRow("a panel button") << "startButton" << QPointF(501, 215);
    QTest::newRow("the slider") << "cylinderposition" << QPointF(-1, -1);
}

void KeyboardTest::focusRingOnlyWithTheKeyboard()
{
    QFETCH(QString, control);
    QFETCH(QPointF, onRing);
    if (onRing == QPointF(-1, -1)) {
        QQuickItem *slider = p.item(control);
        onRing = slider->mapToScene(QPointF(-1, slider->height() / 2));
    }
    QVERIFY(p.waitForFrame());
    QVERIFY(p.pixel(p.grab(), onRing) != kFocusColour);
    QVERIFY(tabTo(control));
    QVERIFY(p.waitForFrame());
    QCOMPARE(p.pixel(p.grab(), onRing), kFocusColour);
    // On to the next control, the ring goes with it.
    p.key(Qt::Key_Tab);
    QVERIFY(p.waitForFrame());
    QVERIFY(p.pixel(p.grab(), onRing) != kFocusColour);
}

PENDULUM_TEST_MAIN(KeyboardTest)
#include "tst_keyboard.moc"
