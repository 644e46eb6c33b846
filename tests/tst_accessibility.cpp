// What a screen reader hears of each control, read through the toolkit's
// accessibility interfaces of the running program.
#include "pendulum.h"

#include <QAccessible>

// Drives the pendulum program as a user would and compares what its accessibility interfaces
// report with the text, state and pixels of the window. The tests that make a run first take over
// the timers, so a run gets only as far as they tick it and the expected times and distances are
// exact. They hang a load, click Start, tick mainTimer, interfere or let the run end, and then
// read names through the helper. A notice may come later than the step that causes it, so it is
// waited for. One tick is 0.05 s, and 3 pixels make 1 cm.
class AccessibilityTest : public PendulumTest
{
    Q_OBJECT
  private slots:
    void controls_data();
    void controls();
    void runReadOnceASecond();
    void noticeOfTheRun_data();
    void noticeOfTheRun();
    void sliderInCentimetres();
    void loadNamedWhereItIs();
    void slips_data();
    void slips();
    void resultFirstWhereTheKeyboardGoes();
    void resultRepeated();
    void startWithNoLoadTellsSo();
    void extentsMatchThePixels_data();
    void extentsMatchThePixels();

  private:
    // Asks anew at each call, so a name is read as it stands at that moment. Qt owns the
    // interface; the caller must not delete it.
    QAccessibleInterface *accessible(const QString &id)
    {
        return QAccessible::queryAccessibleInterface(p.item(id));
    }
    QString name(const QString &id) { return accessible(id)->text(QAccessible::Name); }
};

// The rows describe the controls as the program opens, before any click: the stopwatch at 0.0, the
// loads on the shelf. Names that change with the run are checked in the tests further down.
void AccessibilityTest::controls_data()
{
    QTest::addColumn<QString>("id");
    // Qt Test checks the type of each value against its column, so the roles are turned from the
    // enum into int.
    QTest::addColumn<int>("role");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("description");
    const int button = QAccessible::Button, graphic = QAccessible::Graphic;
    QTest::newRow("Start") << "startButton" << button << "Start"
                           << "Starts, stops and resumes the experiment";
    QTest::newRow("Reset")
        << "resetButton" << button << "Reset"
        << "Turns the cross back and clears the stopwatch for the next experiment";
    QTest::newRow("Quit") << "quitButton" << button << "Quit"
                          << "Ends the program";
    QTest::newRow("Help") << "helpButton" << button << "Help"
                          << "Opens the pendulum's parameters and the experiment form in the web "
                             "browser";
    QTest::newRow("About") << "callAbout" << button << "About the Software"
                           << "";
    QTest::newRow("slider")
        << "cylinderposition" << int(QAccessible::Slider) << "Cylinder location in centimetres"
        << "Distance of the cylinders from the axle. The arrow keys move them by "
           "1 cm, Page Up and Page Down by 5 cm, Home and End to the ends";
    QTest::newRow("stopwatch") << "watch" << int(QAccessible::StaticText)
                               << "Stopwatch: 0.0 seconds"
                               << "";
    QTest::newRow("cross") << "pendulum" << graphic << "Rotating cross"
                           << "Click within the sticks' reach to move the cylinders to that "
                              "distance from the axle";
    QTest::newRow("ruler") << "ruler" << graphic << "Wooden ruler, 170 cm"
                           << "Drag it beside the loads to read how far they fall; Press, Space "
                              "or Enter puts it there, left of the loads and as high as it goes";
    // The ids run from load0 to load4. They share one name while on the shelf; once hung, the name
    // tells the place, as loadNamedWhereItIs() checks.
    for (int i = 0; i < 5; ++i)
        QTest::newRow(qPrintable(QStringLiteral("load%1").arg(i)))
            << QStringLiteral("load%1").arg(i) << button << "50 g load, on the shelf"
            << "Space or Enter hangs a load from the shelf on the thread, below the loads already "
               "there, and takes the lowest load on the thread back to the shelf";
    // Empty at the start, as nothing has happened yet that needs telling.
    QTest::newRow("run notice") << "runNotice" << int(QAccessible::Notification) << ""
                                << "";
    QTest::newRow("hook") << "hook" << int(QAccessible::StaticText)
                          << "Hook: the loads have fallen 0.0 cm"
                          << "";
    // controls() goes by the prefix in the tag: without it the window would stay closed and the
    // part would be looked up before it exists.
    QTest::newRow("About: picture") << "logo" << graphic << "The pendulum apparatus"
                                    << "";
    QTest::newRow("About: link") << "linktomakersite" << int(QAccessible::Link)
                                 << "https://www.drenvik.example"
                                 << "";
    QTest::newRow("About: Ok") << "dialogclosebutton" << button << "Ok"
                               << "Closes the About window";
}

// The texts are compared whole, so a reworded name or description in the program needs the same
// change in its row.
void AccessibilityTest::controls()
{
    QFETCH(QString, id);
    QFETCH(int, role);
    QFETCH(QString, name);
    QFETCH(QString, description);
    // The About window's parts are made as it opens
    if (QString::fromLatin1(QTest::currentDataTag()).startsWith(QLatin1String("About:")))
        p.eval("mydialog.show()");
    // Looked up only after the window may have been opened. A control without an interface fails
    // at the next line instead of being read through a null pointer.
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(p.item(id));
    QVERIFY(accessible);
    QCOMPARE(int(accessible->role()), role);
    QCOMPARE(accessible->text(QAccessible::Name), name);
    QCOMPARE(accessible->text(QAccessible::Description), description);
}

// Keeps a reading only when it differs from the last one kept, so the list shows how often a
// screen reader would have something new to say. 45 ticks are 2.25 s and must give three readings,
// not 45.
void AccessibilityTest::runReadOnceASecond()
{
    p.takeOverTimers();
    // Let go at this point, the load hangs on the thread; the later tests use the same spot.
    // Without it nothing would fall and the hook's name would stay at 0.0 cm.
    p.dragLoadTo(0, QPointF(150, 300));
    p.click(p.centreOf("startButton"));
    // The caption of a running experiment reads without its trailing space.
    QCOMPARE(name("startButton"), QStringLiteral("Stop"));
    // The stopwatch and the hook change their names at whole seconds only.
    QStringList heard;
    for (int tick = 1; tick <= 45; ++tick) {
        p.tick("mainTimer");
        const QString now = name("watch") + " / " + name("hook");
        if (heard.isEmpty() || heard.constLast() != now)
            heard << now;
    }
    // The distance is held together with the time, so the fall between two whole seconds adds no
    // entry of its own.
    QCOMPARE(heard, (QStringList{
                        "Stopwatch: 0.0 seconds / Hook: the loads have fallen 0.0 cm",
                        "Stopwatch: 1.0 seconds / Hook: the loads have fallen 3.0 cm",
                        "Stopwatch: 2.0 seconds / Hook: the loads have fallen 11.3 cm",
                    }));
    // Stopped, they read exactly what the window shows.
    p.click(p.centreOf("startButton"));
    // After 45 ticks the window shows 2.3, so the name has to leave the held 2.0 for the exact
    // reading once the run stands.
    QCOMPARE(name("watch"), QStringLiteral("Stopwatch: %1 seconds").arg(p.text("watch.text")));
    // The thread is measured in pixels, 3 to the centimetre: a length of 302 reads as 100.7 cm.
    QCOMPARE(name("hook"), QStringLiteral("Hook: the loads have fallen %1 cm")
                               .arg(p.number("root.threadCurrentLengt") / 3, 0, 'f', 1));
}

// The stop column picks the way noticeOfTheRun() ends the run; "itself" means ticking on until it
// is over. The other rows break in at tick 30, and 30 x 0.05 = 1.5 s.
void AccessibilityTest::noticeOfTheRun_data()
{
    QTest::addColumn<QString>("stop");
    QTest::addColumn<QString>("notice");
    QTest::newRow("by itself") << "itself"
                               << "Stopped at 6.0 seconds; the loads have fallen 100.7 cm.";
    QTest::newRow("by Stop") << "Stop"
                             << "Stopped at 1.5 seconds; the loads have fallen 6.3 cm.";
    QTest::newRow("by a click on the cross") << "cross"
                                             << "Stopped at 1.5 seconds; the loads have fallen "
                                                "6.3 cm.";
    // The slider clears the stopwatch, and tells why the run stopped.
    QTest::newRow("by the slider")
        << "slider"
        << "Run stopped: the cylinders moved. Press Reset before the next measurement.";
    QTest::newRow("by Reset") << "Reset"
                              << "Ready for the next run: the stopwatch reads 0.0 seconds, the "
                                 "cross and the loads are back at the start.";
}

void AccessibilityTest::noticeOfTheRun()
{
    QFETCH(QString, stop);
    QFETCH(QString, notice);
    p.takeOverTimers();
    p.dragLoadTo(0, QPointF(150, 300));
    p.click(p.centreOf("startButton"));
    // With one load the run ends on tick 120, at 6.0 s, so no tick is sent after the end.
    p.tick("mainTimer", stop == "itself" ? 120 : 30);
    if (stop == "Stop")
        p.click(p.centreOf("startButton"));
    else if (stop == "cross")
        p.click(QPointF(241 + 115, 131)); // beyond the sticks, inside the turned square
    else if (stop == "slider")
        p.eval("cylinderposition.setValue(60)");
    else if (stop == "Reset")
        p.click(p.centreOf("resetButton"));
    QVERIFY(!p.truth("mainTimer.running"));
    // Due once the step's other changes are told.
    QTRY_COMPARE_WITH_TIMEOUT(p.truth("runNotice.visible"), !notice.isEmpty(), kPatience);
    QCOMPARE(name("runNotice"), notice);
    // A new run takes it away.
    if (p.truth("startButton.enabled")) {
        // Reached where Start can still be pressed. After a run that ended by itself Start stays
        // locked until Reset, so that row is done with the check above.
        p.click(p.centreOf("startButton"));
        QVERIFY(!p.truth("runNotice.visible"));
    }
}

// The slider counts in pixels, its accessible value in centimetres. Reading divides by 3 (50
// becomes 16.67 cm) and setting multiplies by 3 (10 cm becomes 30).
void AccessibilityTest::sliderInCentimetres()
{
    QAccessibleInterface *slider = accessible("cylinderposition");
    QAccessibleValueInterface *value = slider->valueInterface();
    // Null would mean that the control is not offered to a screen reader as something with a
    // value.
    QVERIFY(value);
    QCOMPARE(value->minimumValue().toDouble(), 7.0);
    QCOMPARE(value->maximumValue().toDouble(), 29.0);
    QCOMPARE(value->currentValue().toDouble(), 50.0 / 3);
    // The finest step fits the two decimals shown beside the slider. It is not the step of the
    // actions below, which move by 1 cm.
    QCOMPARE(value->minimumStepSize().toDouble(), 0.01);
    value->setCurrentValue(10.0);
    QCOMPARE(p.number("cylinderposition.value"), 30.0);
    QCOMPARE(p.text("cylinderpositionvalue.text"), QStringLiteral("10.00cm"));
    value->setCurrentValue(40.0); // beyond the sticks' ends
    // 40 cm would be 120 pixels; the value is held at the end, 87, which is 29 cm.
    QCOMPARE(p.number("cylinderposition.value"), 87.0);
    QAccessibleActionInterface *actions = slider->actionInterface();
    // One step is 1 cm, or 3 pixels, so 87 goes to 84.
    actions->doAction(QAccessibleActionInterface::decreaseAction());
    QCOMPARE(p.number("cylinderposition.value"), 84.0);
    // The first step brings 84 back to 87; the second has nowhere to go and must leave it there.
    actions->doAction(QAccessibleActionInterface::increaseAction());
    actions->doAction(QAccessibleActionInterface::increaseAction());
    QCOMPARE(p.number("cylinderposition.value"), 87.0);
}

// Load 0 is hung first and takes place 1, next to the hook; load 1 goes below it as 2. The name
// has to follow the load through holding, letting go and falling.
void AccessibilityTest::loadNamedWhereItIs()
{
    p.takeOverTimers();
    p.dragLoadTo(0, QPointF(150, 300));
    p.dragLoadTo(1, QPointF(150, 300));
    // With the timers taken over this one fires only when told, and it is ticked before the lowest
    // load is grabbed.
    p.tick("unlocklowestload");
    QCOMPARE(name("load1"), QStringLiteral("50 g load, hanging, 2 from the hook"));
    // The lower load lifted straight up, onto the one above, and held across
    // a tick: it stays in the hand, and let go it hangs again.
    const QPointF grip(262, 276);
    // Load 1 hangs with its top at y 261, so a press at 276 lands 15 pixels into it.
    p.press(grip);
    // The drag is made in small moves: 12 pixels first, more than the 10 Qt asks by default before
    // a press becomes a drag, then five of 9, together 57.
    p.moveTo(grip + QPointF(0, -12));
    for (int i = 1; i <= 5; ++i)
        p.moveTo(grip + QPointF(0, -12 - 9 * i));
    QCOMPARE(name("load1"), QStringLiteral("50 g load, held"));
    p.tick("unlocklowestload");
    QCOMPARE(name("load1"), QStringLiteral("50 g load, held"));
    p.release(grip + QPointF(0, -57));
    // Let go 57 pixels higher, it returns to its own place, 30 below load 0, and does not change
    // order with it.
    QCOMPARE(p.number("load1.y"), 261.0);
    QCOMPARE(name("load1"), QStringLiteral("50 g load, hanging, 2 from the hook"));
    QCOMPARE(name("load0"), QStringLiteral("50 g load, hanging, 1 from the hook"));
    // The run takes both down, each keeping its place in the stack.
    p.click(p.centreOf("startButton"));
    p.tick("mainTimer", 10);
    QCOMPARE(name("load1"), QStringLiteral("50 g load, hanging, 2 from the hook"));
    QCOMPARE(name("load0"), QStringLiteral("50 g load, hanging, 1 from the hook"));
}

// An empty why marks a run that counts as a measurement; slips() then expects no warning and no
// mark. Two rows share the text for moved cylinders and three the one for a changed load.
void AccessibilityTest::slips_data()
{
    QTest::addColumn<QString>("slip");
    QTest::addColumn<QString>("why");
    QTest::newRow("none") << "none"
                          << "";
    const QString moved = "This run did not start from rest: the cylinders moved without Reset. "
                          "Press Reset before the next measurement.";
    const QString changed =
        "The hanging load changed during this run. Press Reset before the next measurement.";
    QTest::newRow("cylinders moved mid-run, then Start") << "slider mid-run" << moved;
    QTest::newRow("cylinders moved while paused, then Resume") << "slider paused" << moved;
    QTest::newRow("a load hung mid-run") << "hung mid-run" << changed;
    QTest::newRow("a load taken off mid-run") << "taken off mid-run" << changed;
    QTest::newRow("a load hung while paused") << "hung paused" << changed;
}

// Commits the row's slip after tick 20, lets the run go on to its end, and checks that the doubt
// is told in the notice, in the warning box and in the names of stopwatch and hook. Reset must
// then clear the box and the stopwatch's mark.
void AccessibilityTest::slips()
{
    QFETCH(QString, slip);
    QFETCH(QString, why);
    p.takeOverTimers();
    p.dragLoadTo(0, QPointF(150, 300));
    p.dragLoadTo(1, QPointF(150, 300));
    p.tick("unlocklowestload");
    p.click(p.centreOf("startButton"));
    // Two loads need 85 ticks to run out, so the slip at tick 20 falls well inside the run.
    p.tick("mainTimer", 20);
    if (slip == "slider mid-run") {
        p.eval("cylinderposition.setValue(60)");
        // Told as a halt, not as the bare value
        QTRY_VERIFY_WITH_TIMEOUT(p.truth("runNotice.visible"), kPatience);
        QCOMPARE(name("runNotice"),
                 QStringLiteral("Run stopped: the cylinders moved. Press Reset before the next "
                                "measurement."));
    } else if (slip == "slider paused") {
        p.click(p.centreOf("startButton"));
        // The run already stands, so there is no halt to wait for; the slip has to show once the
        // run is resumed and ends.
        p.eval("cylinderposition.setValue(60)");
    } else if (slip == "hung mid-run") {
        p.dragLoadTo(2, QPointF(150, 300));
    } else if (slip == "taken off mid-run") {
        // Load 1 is the lowest on the thread. Let go here, away from the thread, it no longer
        // hangs.
        p.dragLoadTo(1, QPointF(600, 500));
    } else if (slip == "hung paused") {
        p.click(p.centreOf("startButton"));
        p.dragLoadTo(2, QPointF(150, 300));
    }
    // A click carries on a run that stands, whether the button says Start or Resume. A run still
    // going must not be clicked, as that would pause it.
    if (!p.truth("mainTimer.running"))
        p.click(p.centreOf("startButton"));
    // The bound keeps the test from looping for good if the run never ends; the check after it
    // reports that case.
    for (int n = 0; n < 400 && p.truth("mainTimer.running"); ++n)
        p.tick("mainTimer");
    QVERIFY(!p.truth("mainTimer.running"));
    QTRY_VERIFY_WITH_TIMEOUT(p.truth("runNotice.visible"), kPatience);
    const QString result = QStringLiteral("Stopped at %1 seconds; the loads have fallen %2 cm.")
                               .arg(p.text("watch.text"))
                               .arg(p.number("root.threadCurrentLengt") / 3, 0, 'f', 1);
    // The warning follows the result and does not replace it: time and distance first, then why
    // they do not count.
    QCOMPARE(name("runNotice"), why.isEmpty() ? result : result + " " + why);
    QCOMPARE(p.truth("warningBox.visible"), !why.isEmpty());
    QCOMPARE(p.text("warningText.text"), why);
    // Stopwatch and hook carry the same mark, so either one, read alone, tells that its number is
    // no measurement.
    const QString mark = why.isEmpty() ? "" : ". Not a measurement: press Reset.";
    QCOMPARE(name("watch"),
             QStringLiteral("Stopwatch: %1 seconds%2").arg(p.text("watch.text"), mark));
    QVERIFY2(name("hook").endsWith(why.isEmpty() ? " cm" : mark), qPrintable(name("hook")));
    if (!why.isEmpty())
        QVERIFY(p.grab().pixelColor(400, 20) != QColor(Qt::white));
    // Reset starts a measurement anew.
    p.click(p.centreOf("resetButton"));
    QVERIFY(!p.truth("warningBox.visible"));
    QCOMPARE(name("watch"), QStringLiteral("Stopwatch: 0.0 seconds"));
}

// Goes the way of a user without a mouse: Start is reached with Tab and pressed with Space, so it
// holds the keyboard focus while the run goes on.
void AccessibilityTest::resultFirstWhereTheKeyboardGoes()
{
    p.takeOverTimers();
    p.dragLoadTo(0, QPointF(150, 300));
    // Key events go to the active window, so the window is made active before the first Tab.
    QVERIFY(p.activate());
    // Twelve Tabs at most, so a Start button that Tab cannot reach fails at the next check instead
    // of looping.
    for (int n = 0; n < 12 && p.focused() != QLatin1String("startButton"); ++n)
        p.key(Qt::Key_Tab);
    QCOMPARE(p.focused(), QStringLiteral("startButton"));
    p.key(Qt::Key_Space);
    for (int n = 0; n < 200 && p.truth("mainTimer.running"); ++n)
        p.tick("mainTimer");
    // The keyboard goes on to Reset, whose name begins with the result: a
    // screen reader says it first, then where the keyboard is.
    const QString result =
        QStringLiteral("Stopped at 6.0 seconds; the loads have fallen 100.7 cm.");
    // Start is disabled when the run has ended, so the focus cannot stay there.
    QTRY_COMPARE_WITH_TIMEOUT(p.focused(), QStringLiteral("resetButton"), kPatience);
    QCOMPARE(name("resetButton"), result + " Reset");
    // The result is already in the name of Reset; a notice as well would make it heard twice.
    QVERIFY(!p.truth("runNotice.visible"));
    // Once the keyboard has left it, it is Reset again.
    p.key(Qt::Key_Tab);
    QCOMPARE(name("resetButton"), QStringLiteral("Reset"));
    p.key(Qt::Key_F1);
    QTRY_VERIFY_WITH_TIMEOUT(p.truth("runNotice.visible"), kPatience);
    QCOMPARE(name("runNotice"), result);
}

// Follows the last result through three states: no run yet, a run just ended, and after Reset. It
// must outlive Reset, which clears the stopwatch.
void AccessibilityTest::resultRepeated()
{
    p.takeOverTimers();
    QVERIFY(p.activate());
    p.key(Qt::Key_F1);
    QTRY_VERIFY_WITH_TIMEOUT(p.truth("runNotice.visible"), kPatience);
    QCOMPARE(name("runNotice"), QStringLiteral("No run has ended yet."));
    p.dragLoadTo(0, QPointF(150, 300));
    p.click(p.centreOf("startButton"));
    for (int n = 0; n < 200 && p.truth("mainTimer.running"); ++n)
        p.tick("mainTimer");
    const QString result =
        QStringLiteral("Stopped at 6.0 seconds; the loads have fallen 100.7 cm.");
    QTRY_COMPARE_WITH_TIMEOUT(name("runNotice"), result, kPatience);
    // Reset clears the window; F1 and R still give the result, on any
    // control, each time anew.
    p.click(p.centreOf("resetButton"));
    // Reset's own notice has to be up before the keys are pressed; coming later, it could replace
    // the result they bring.
    QTRY_VERIFY_WITH_TIMEOUT(name("runNotice").startsWith("Ready for the next run"), kPatience);
    for (const Qt::Key key : {Qt::Key_F1, Qt::Key_R}) {
        // The focus is put on a control that uses keys itself, to see that F1 and R still get
        // through.
        p.eval("cylinderposition.forceActiveFocus(Qt.TabFocusReason)");
        // Both keys give the same text, so the text alone could not tell a new notice from the one
        // the first key left. A change of visibility shows that it came up again.
        QSignalSpy shown(p.item("runNotice"), &QQuickItem::visibleChanged);
        p.key(key);
        QTRY_VERIFY_WITH_TIMEOUT(p.truth("runNotice.visible"), kPatience);
        QVERIFY(shown.count() >= 1);
        QCOMPARE(name("runNotice"), result);
    }
    QCOMPARE(p.number("cylinderposition.value"), 50.0); // R moved nothing
}

// A start without a load is not refused: the notice explains, no warning box appears and the
// stopwatch counts.
void AccessibilityTest::startWithNoLoadTellsSo()
{
    p.takeOverTimers();
    p.click(p.centreOf("startButton"));
    QTRY_VERIFY_WITH_TIMEOUT(p.truth("runNotice.visible"), kPatience);
    QCOMPARE(name("runNotice"),
             QStringLiteral("No load hangs on the hook: the stopwatch counts, but nothing will "
                            "turn or fall."));
    // The window shows the run as before.
    QVERIFY(!p.truth("warningBox.visible"));
    // 3 x 0.05 = 0.15 s, which is shown as 0.2.
    p.tick("mainTimer", 3);
    QCOMPARE(p.text("watch.text"), QStringLiteral("0.2"));
}

// The bodies below may follow this line because the class above already declares them.
PENDULUM_TEST_MAIN(AccessibilityTest)
// Where a screen reader, or a magnifier following it, is told each object
// is: the pixels the item covers on the screen, its own scale and the scene's
// taken in, in the main window at any size and in the About window.
void AccessibilityTest::extentsMatchThePixels_data()
{
    // An extent told without the scene's scale could pass at the opening size, so a larger and a
    // smaller window are tried too.
    QTest::addColumn<QSize>("size");
    QTest::newRow("1000 x 700, as it opens") << QSize(1000, 700);
    QTest::newRow("1500 x 1050, the scene scaled up") << QSize(1500, 1050);
    QTest::newRow("800 x 600, the scene scaled down") << QSize(800, 600);
}

// Works out from each visible item's own geometry where it lies on the screen and compares that
// with rect(), edge by edge, in both windows.
void AccessibilityTest::extentsMatchThePixels()
{
    QFETCH(QSize, size);
    QVERIFY(p.resize(size));
    p.eval("callAbout.clicked()");
    auto *about = qobject_cast<QQuickWindow *>(p.object("mydialog"));
    QVERIFY(QTest::qWaitForWindowExposed(about));
    int checked = 0;
    for (QWindow *window : {static_cast<QWindow *>(p.window()), static_cast<QWindow *>(about)}) {
        for (QAccessibleInterface *accessible : accessibleTree(window)) {
            // The cast gives null for an object that is not an item. Such objects, hidden items
            // and items without area have no pixels to compare.
            auto *item = qobject_cast<QQuickItem *>(accessible->object());
            if (!item || !item->isVisible() || item->width() <= 0 || item->height() <= 0)
                continue;
            // mapRectToScene takes in the scales and positions of the item and its parents, and
            // mapToGlobal adds the window's place on the screen. Corner and size are rounded
            // separately to whole pixels, hence the margin of one pixel at each edge.
            const QRectF scene = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
            const QRect expected(window->mapToGlobal(scene.topLeft().toPoint()),
                                 scene.size().toSize());
            const QRect told = accessible->rect();
            const QString what = accessible->text(QAccessible::Name);
            QVERIFY2(qAbs(told.left() - expected.left()) <= 1 &&
                         qAbs(told.top() - expected.top()) <= 1 &&
                         qAbs(told.right() - expected.right()) <= 1 &&
                         qAbs(told.bottom() - expected.bottom()) <= 1,
                     qPrintable(QStringLiteral("%1: told %2 where it covers %3")
                                    .arg(what, rectText(told), rectText(expected))));
            ++checked;
        }
    }
    // Guards against a nearly empty tree, with which the loops would compare next to nothing and
    // still pass.
    QVERIFY2(checked >= 20, qPrintable(QString::number(checked)));
    about->close();
}

#include "tst_accessibility.moc"
