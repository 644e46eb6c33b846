// What a screen reader hears of each control, read through the toolkit's
// accessibility interfaces of the running program.
#include "pendulum.h"

#include <QAccessible>

class AccessibilityTest : public PendulumTest
{
    Q_OBJECT
  private slots:
    void controls_data();
    void controls();
    void runReadOnceASecond();
    void noticeOfTheRun_data();
    void noticeOfTheRun();
    void sliderTellsItsLocationInItsName();
    void rulerPlacedToldOnce();
    void rulerNameFollowsItDuringARun();
    void repeatDuringARun();
    void repeatAfterResetAsksForNoReset();
    void shelfAndHookCounted();
    void wordsAgreeWithTheCount_data();
    void wordsAgreeWithTheCount();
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

void AccessibilityTest::controls_data()
{
    QTest::addColumn<QString>("id");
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
        << "cylinderposition" << int(QAccessible::Slider) << "Cylinder location: 16.67\u00a0cm"
        << "Distance of the cylinders from the axle. The arrow keys move them by "
           "1\u00a0cm, Page Up and Page Down by 5\u00a0cm, Home and End to the ends";
    QTest::newRow("stopwatch") << "watch" << int(QAccessible::StaticText)
                               << "Stopwatch: 0.0 seconds"
                               << "";
    QTest::newRow("cross") << "pendulum" << graphic << "Rotating cross"
                           << "Click within the sticks' reach to move the cylinders to that "
                              "distance from the axle";
    QTest::newRow("ruler") << "ruler" << graphic << "Wooden ruler, 170\u00a0cm"
                           << "Drag it beside the loads to read how far they fall; a click, Space "
                              "or Enter puts it there, left of the loads and as high as it goes";
    for (int i = 0; i < 5; ++i)
        QTest::newRow(qPrintable(QStringLiteral("load%1").arg(i)))
            << QStringLiteral("load%1").arg(i) << button
            << "50\u00a0g load, on the shelf: 5 left there"
            << "Space or Enter hangs a load from the shelf on the thread, below the loads already "
               "there, and takes the lowest load on the thread back to the shelf";
    QTest::newRow("run notice") << "runNotice" << int(QAccessible::Notification) << ""
                                << "";
    QTest::newRow("hook") << "hook" << int(QAccessible::StaticText) << "Hook: no load hangs on it"
                          << "";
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

void AccessibilityTest::runReadOnceASecond()
{
    p.takeOverTimers();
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
    QCOMPARE(heard, (QStringList{
                        "Stopwatch: 0.0 seconds / Hook: the loads have fallen 0.0\u00a0cm",
                        "Stopwatch: 1.0 seconds / Hook: the loads have fallen 3.0\u00a0cm",
                        "Stopwatch: 2.0 seconds / Hook: the loads have fallen 11.3\u00a0cm",
                    }));
    // Stopped, they read exactly what the window shows.
    p.click(p.centreOf("startButton"));
    QCOMPARE(name("watch"), QStringLiteral("Stopwatch: %1 seconds").arg(p.text("watch.text")));
    QCOMPARE(name("hook"), QStringLiteral("Hook: the loads have fallen %1\u00a0cm")
                               .arg(p.number("root.threadCurrentLengt") / 3, 0, 'f', 1));
}

void AccessibilityTest::noticeOfTheRun_data()
{
    QTest::addColumn<QString>("stop");
    QTest::addColumn<QString>("notice");
    QTest::newRow("by itself") << "itself"
                               << "Stopped at 6.0 seconds; the loads have fallen 100.7\u00a0cm.";
    QTest::newRow("by Stop") << "Stop"
                             << "Stopped at 1.5 seconds; the loads have fallen 6.3\u00a0cm.";
    QTest::newRow("by a click on the cross") << "cross"
                                             << "Stopped at 1.5 seconds; the loads have fallen "
                                                "6.3\u00a0cm.";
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

// A screen reader that reads a value of its own says it in English digits and
// without its unit: the slider offers none, and its name says the location
// as the window shows it, at every move.
void AccessibilityTest::sliderTellsItsLocationInItsName()
{
    QAccessibleInterface *slider = accessible("cylinderposition");
    QVERIFY(!slider->valueInterface());
    QAccessibleActionInterface *actions = slider->actionInterface();
    QVERIFY(actions);
    actions->doAction(QAccessibleActionInterface::decreaseAction());
    QCOMPARE(p.number("cylinderposition.value"), 47.0);
    QCOMPARE(slider->text(QAccessible::Name), QStringLiteral("Cylinder location: 15.67\u00a0cm"));
    p.eval("cylinderposition.moveTo(87)");
    actions->doAction(QAccessibleActionInterface::increaseAction());
    QCOMPARE(p.number("cylinderposition.value"), 87.0); // no further than the sticks' ends
    QCOMPARE(slider->text(QAccessible::Name), QStringLiteral("Cylinder location: 29.00\u00a0cm"));
    // In Polish, in its numbers, as the read-out beside it shows them
    p.close();
    p.setLanguage(QLocale(QStringLiteral("pl_PL")));
    QVERIFY(p.open());
    p.setLanguage(QLocale::c()); // for the tests after this one
    QVERIFY(p.activate());
    p.eval("cylinderposition.forceActiveFocus(Qt.TabFocusReason)");
    p.key(Qt::Key_Home);
    QCOMPARE(p.text("cylinderpositionvalue.text"), QStringLiteral("7,00\u00a0cm"));
    QCOMPARE(name("cylinderposition"), QStringLiteral("Położenie walców: 7,00\u00a0centymetra"));
}

// Placed from the keyboard or by a screen reader's Press, the ruler goes
// across to the loads and up: it is heard once, where it ends, with the
// mark the sheet has the student write down.
void AccessibilityTest::rulerPlacedToldOnce()
{
    p.takeOverTimers();
    p.dragLoadTo(0, QPointF(150, 300));
    p.dragLoadTo(1, QPointF(150, 300));
    QObject *attached = nullptr;
    for (QObject *child : p.item("ruler")->children())
        if (qstrcmp(child->metaObject()->className(), "QQuickAccessibleAttached") == 0)
            attached = child;
    QVERIFY(attached);
    const QString placed =
        QStringLiteral("Wooden ruler, 170\u00a0cm, beside the loads, 22\u00a0cm at the upper load");
    for (const QString &how : {QStringLiteral("Press"), QStringLiteral("Space")}) {
        p.eval("ruler.x = 60; ruler.y = 300");
        QTRY_COMPARE_WITH_TIMEOUT(name("ruler"), QStringLiteral("Wooden ruler, 170\u00a0cm"),
                                  kPatience);
        QSignalSpy changes(attached, SIGNAL(nameChanged()));
        if (how == QLatin1String("Press")) {
            accessible("ruler")->actionInterface()->doAction(
                QAccessibleActionInterface::pressAction());
        } else {
            QVERIFY(p.activate());
            p.eval("ruler.forceActiveFocus(Qt.TabFocusReason)");
            p.key(Qt::Key_Space);
        }
        QTRY_COMPARE_WITH_TIMEOUT(name("ruler"), placed, kPatience);
        // Whatever was still to come of that step has come
        QVERIFY(p.waitForFrame());
        QCoreApplication::processEvents();
        QVERIFY2(changes.count() == 1,
                 qPrintable(QStringLiteral("%1: %2 changes").arg(how).arg(changes.count())));
    }
}

// Taken away from the loads during a run, the ruler no longer says it stands
// beside them; put back, it reads the mark where it stands.
void AccessibilityTest::rulerNameFollowsItDuringARun()
{
    p.takeOverTimers();
    p.dragLoadTo(0, QPointF(150, 300));
    p.eval("placeRulerBesideLoads()");
    p.click(p.centreOf("startButton"));
    p.tick("mainTimer", 10);
    QTRY_VERIFY_WITH_TIMEOUT(name("ruler").contains("beside the loads"), kPatience);
    p.drag(p.centreOf("ruler"), p.centreOf("ruler") + QPointF(120, 0));
    QVERIFY(p.truth("mainTimer.running"));
    QTRY_COMPARE_WITH_TIMEOUT(name("ruler"), QStringLiteral("Wooden ruler, 170\u00a0cm"),
                              kPatience);
    p.tick("mainTimer", 5);
    QCOMPARE(name("ruler"), QStringLiteral("Wooden ruler, 170\u00a0cm"));
    p.eval("placeRulerBesideLoads()");
    const QString mark = p.text("ruler.markNow()");
    QVERIFY(!mark.isEmpty());
    QTRY_COMPARE_WITH_TIMEOUT(
        name("ruler"),
        QStringLiteral("Wooden ruler, 170\u00a0cm, beside the loads, %1\u00a0cm at the upper load")
            .arg(mark),
        kPatience);
}

// F1 during a run says that a run is under way, with the stopwatch as it
// reads, and names the last result as the last one.
void AccessibilityTest::repeatDuringARun()
{
    p.takeOverTimers();
    QVERIFY(p.activate());
    p.dragLoadTo(0, QPointF(150, 300));
    p.click(p.centreOf("startButton"));
    p.tick("mainTimer", 12);
    p.key(Qt::Key_F1);
    QTRY_VERIFY_WITH_TIMEOUT(p.truth("runNotice.visible"), kPatience);
    QCOMPARE(name("runNotice"),
             QStringLiteral("A run is under way: the stopwatch reads 0.6 seconds. "
                            "No run has ended yet."));
    p.click(p.centreOf("startButton"));
    QTRY_VERIFY_WITH_TIMEOUT(
        name("runNotice").startsWith("Stopped at 0.6 seconds; the loads have fallen "), kPatience);
    const QString first = name("runNotice");
    p.click(p.centreOf("startButton"));
    p.tick("mainTimer", 8);
    for (const Qt::Key key : {Qt::Key_F1, Qt::Key_R}) {
        p.key(key);
        QTRY_VERIFY_WITH_TIMEOUT(p.truth("runNotice.visible"), kPatience);
        QCOMPARE(name("runNotice"),
                 QStringLiteral("A run is under way: the stopwatch reads 1.0 seconds. The last "
                                "result: %1")
                     .arg(first));
    }
    QVERIFY(p.truth("mainTimer.running"));
}

// After Reset, the last result of a run that gave no measurement says so, and
// no longer asks for the Reset that has been pressed.
void AccessibilityTest::repeatAfterResetAsksForNoReset()
{
    p.takeOverTimers();
    QVERIFY(p.activate());
    p.dragLoadTo(0, QPointF(150, 300));
    p.click(p.centreOf("startButton"));
    p.tick("mainTimer", 10);
    p.dragLoadTo(1, QPointF(150, 300)); // the hanging mass changes mid-run
    p.tick("mainTimer");
    p.click(p.centreOf("startButton"));
    QTRY_VERIFY2_WITH_TIMEOUT(name("runNotice").contains("Press Reset"),
                              qPrintable(name("runNotice")), kPatience);
    const QString outcome = p.text("lastOutcome");
    QVERIFY2(outcome.startsWith("Stopped at ") && !outcome.contains("Reset"), qPrintable(outcome));
    p.click(p.centreOf("resetButton"));
    QTRY_VERIFY_WITH_TIMEOUT(name("runNotice").startsWith("Ready for the next run"), kPatience);
    p.key(Qt::Key_F1);
    QTRY_COMPARE_WITH_TIMEOUT(name("runNotice"), outcome + " That run gave no measurement.",
                              kPatience);
}

// A load on the shelf tells how many are left there; the hook with no load
// says so, not that the loads fell 0.0 cm, and so does the result of a run
// with nothing on it.
void AccessibilityTest::shelfAndHookCounted()
{
    p.takeOverTimers();
    p.dragLoadTo(0, QPointF(150, 300));
    QCOMPARE(name("load1"), QStringLiteral("50\u00a0g load, on the shelf: 4 left there"));
    p.dragLoadTo(1, QPointF(150, 300));
    QCOMPARE(name("load4"), QStringLiteral("50\u00a0g load, on the shelf: 3 left there"));
    QCOMPARE(name("hook"), QStringLiteral("Hook: the loads have fallen 0.0\u00a0cm"));
    p.tick("unlocklowestload");
    p.dragLoadTo(1, QPointF(600, 500));
    p.tick("unlocklowestload");
    p.dragLoadTo(0, QPointF(600, 500));
    QCOMPARE(name("load0"), QStringLiteral("50\u00a0g load, on the shelf: 5 left there"));
    QCOMPARE(name("hook"), QStringLiteral("Hook: no load hangs on it"));
    p.click(p.centreOf("startButton"));
    p.tick("mainTimer", 10);
    p.click(p.centreOf("startButton"));
    QTRY_COMPARE_WITH_TIMEOUT(name("runNotice"),
                              QStringLiteral("Stopped at 0.5 seconds; no load hangs on the hook."),
                              kPatience);
}

// The words agree with the number of loads on the hook and on the shelf, in
// each language's plural forms.
void AccessibilityTest::wordsAgreeWithTheCount_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<int>("hung");
    QTest::addColumn<QString>("shelf");  // in the name of a load left on the shelf
    QTest::addColumn<QString>("fallen"); // in the hook's name and the result
    QTest::newRow("English, one") << "en_GB" << 1 << "4 left there"
                                  << "the load has fallen";
    QTest::newRow("English, two") << "en_GB" << 2 << "3 left there"
                                  << "the loads have fallen";
    QTest::newRow("Polish, one") << "pl_PL" << 1 << "4 ciężarki"
                                 << "ciężarek opadł";
    QTest::newRow("Polish, four") << "pl_PL" << 4 << "1 ciężarek"
                                  << "ciężarki opadły";
    QTest::newRow("Russian, one") << "ru_RU" << 1 << "4 груза"
                                  << "груз опустился";
    QTest::newRow("Russian, four") << "ru_RU" << 4 << "1 груз"
                                   << "грузы опустились";
    QTest::newRow("Polish, none") << "pl_PL" << 0 << "5 ciężarków"
                                  << "nie wisi na nim żaden ciężarek";
}

void AccessibilityTest::wordsAgreeWithTheCount()
{
    QFETCH(QString, locale);
    QFETCH(int, hung);
    QFETCH(QString, shelf);
    QFETCH(QString, fallen);
    p.close();
    p.setLanguage(QLocale(locale));
    QVERIFY(p.open());
    p.setLanguage(QLocale::c()); // for the tests after this one
    p.takeOverTimers();
    for (int i = 0; i < hung; ++i)
        p.eval(QStringLiteral("load%1.keyboardPress()").arg(i));
    QVERIFY2(name("load4").contains(shelf), qPrintable(name("load4")));
    QVERIFY2(name("hook").contains(fallen), qPrintable(name("hook")));
    if (hung == 0)
        return;
    p.click(p.centreOf("startButton"));
    p.tick("mainTimer", 10);
    p.click(p.centreOf("startButton"));
    QTRY_VERIFY_WITH_TIMEOUT(p.truth("runNotice.visible"), kPatience);
    QVERIFY2(name("runNotice").contains(fallen), qPrintable(name("runNotice")));
}

void AccessibilityTest::loadNamedWhereItIs()
{
    p.takeOverTimers();
    p.dragLoadTo(0, QPointF(150, 300));
    p.dragLoadTo(1, QPointF(150, 300));
    p.tick("unlocklowestload");
    QCOMPARE(name("load1"), QStringLiteral("50\u00a0g load, hanging, 2 from the hook"));
    // The lower load lifted straight up, onto the one above, and held across
    // a tick: it stays in the hand, and let go it hangs again.
    const QPointF grip(262, 276);
    p.press(grip);
    p.moveTo(grip + QPointF(0, -12));
    for (int i = 1; i <= 5; ++i)
        p.moveTo(grip + QPointF(0, -12 - 9 * i));
    QCOMPARE(name("load1"), QStringLiteral("50\u00a0g load, held"));
    p.tick("unlocklowestload");
    QCOMPARE(name("load1"), QStringLiteral("50\u00a0g load, held"));
    p.release(grip + QPointF(0, -57));
    QCOMPARE(p.number("load1.y"), 261.0);
    QCOMPARE(name("load1"), QStringLiteral("50\u00a0g load, hanging, 2 from the hook"));
    QCOMPARE(name("load0"), QStringLiteral("50\u00a0g load, hanging, 1 from the hook"));
    // The run takes both down, each keeping its place in the stack.
    p.click(p.centreOf("startButton"));
    p.tick("mainTimer", 10);
    QCOMPARE(name("load1"), QStringLiteral("50\u00a0g load, hanging, 2 from the hook"));
    QCOMPARE(name("load0"), QStringLiteral("50\u00a0g load, hanging, 1 from the hook"));
}

void AccessibilityTest::slips_data()
{
    QTest::addColumn<QString>("slip");
    QTest::addColumn<QString>("why");
    QTest::newRow("none") << "none"
                          << "";
    const QString moved = "This run did not start from rest: the cylinders moved without Reset. "
                          "Press Reset before the next measurement.";
    const QString changed = "The mass of the hanging loads changed during this run. Press Reset "
                            "before the next measurement.";
    QTest::newRow("cylinders moved mid-run, then Start") << "slider mid-run" << moved;
    QTest::newRow("cylinders moved while paused, then Resume") << "slider paused" << moved;
    QTest::newRow("a load hung mid-run") << "hung mid-run" << changed;
    QTest::newRow("a load taken off mid-run") << "taken off mid-run" << changed;
    QTest::newRow("a load hung while paused") << "hung paused" << changed;
}

void AccessibilityTest::slips()
{
    QFETCH(QString, slip);
    QFETCH(QString, why);
    p.takeOverTimers();
    p.dragLoadTo(0, QPointF(150, 300));
    p.dragLoadTo(1, QPointF(150, 300));
    p.tick("unlocklowestload");
    p.click(p.centreOf("startButton"));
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
        p.eval("cylinderposition.setValue(60)");
    } else if (slip == "hung mid-run") {
        p.dragLoadTo(2, QPointF(150, 300));
    } else if (slip == "taken off mid-run") {
        p.dragLoadTo(1, QPointF(600, 500));
    } else if (slip == "hung paused") {
        p.click(p.centreOf("startButton"));
        p.dragLoadTo(2, QPointF(150, 300));
    }
    if (!p.truth("mainTimer.running"))
        p.click(p.centreOf("startButton"));
    for (int n = 0; n < 400 && p.truth("mainTimer.running"); ++n)
        p.tick("mainTimer");
    QVERIFY(!p.truth("mainTimer.running"));
    QTRY_VERIFY_WITH_TIMEOUT(p.truth("runNotice.visible"), kPatience);
    const QString result =
        QStringLiteral("Stopped at %1 seconds; the loads have fallen %2\u00a0cm.")
            .arg(p.text("watch.text"))
            .arg(p.number("root.threadCurrentLengt") / 3, 0, 'f', 1);
    QCOMPARE(name("runNotice"), why.isEmpty() ? result : result + " " + why);
    QCOMPARE(p.truth("warningBox.visible"), !why.isEmpty());
    QCOMPARE(p.text("warningText.text"), why);
    const QString mark = why.isEmpty() ? "" : ". Not a measurement: press Reset.";
    QCOMPARE(name("watch"),
             QStringLiteral("Stopwatch: %1 seconds%2").arg(p.text("watch.text"), mark));
    QVERIFY2(name("hook").endsWith(why.isEmpty() ? "\u00a0cm" : mark), qPrintable(name("hook")));
    if (!why.isEmpty())
        QVERIFY(p.grab().pixelColor(400, 20) != QColor(Qt::white));
    // Reset starts a measurement anew.
    p.click(p.centreOf("resetButton"));
    QVERIFY(!p.truth("warningBox.visible"));
    QCOMPARE(name("watch"), QStringLiteral("Stopwatch: 0.0 seconds"));
}

void AccessibilityTest::resultFirstWhereTheKeyboardGoes()
{
    p.takeOverTimers();
    p.dragLoadTo(0, QPointF(150, 300));
    QVERIFY(p.activate());
    for (int n = 0; n < 12 && p.focused() != QLatin1String("startButton"); ++n)
        p.key(Qt::Key_Tab);
    QCOMPARE(p.focused(), QStringLiteral("startButton"));
    p.key(Qt::Key_Space);
    for (int n = 0; n < 200 && p.truth("mainTimer.running"); ++n)
        p.tick("mainTimer");
    // The keyboard goes on to Reset, whose name begins with the result: a
    // screen reader says it first, then where the keyboard is.
    const QString result =
        QStringLiteral("Stopped at 6.0 seconds; the loads have fallen 100.7\u00a0cm.");
    QTRY_COMPARE_WITH_TIMEOUT(p.focused(), QStringLiteral("resetButton"), kPatience);
    QCOMPARE(name("resetButton"), result + " Reset");
    QVERIFY(!p.truth("runNotice.visible"));
    // Once the keyboard has left it, it is Reset again.
    p.key(Qt::Key_Tab);
    QCOMPARE(name("resetButton"), QStringLiteral("Reset"));
    p.key(Qt::Key_F1);
    QTRY_VERIFY_WITH_TIMEOUT(p.truth("runNotice.visible"), kPatience);
    QCOMPARE(name("runNotice"), result);
}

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
        QStringLiteral("Stopped at 6.0 seconds; the loads have fallen 100.7\u00a0cm.");
    QTRY_COMPARE_WITH_TIMEOUT(name("runNotice"), result, kPatience);
    // Reset clears the window; F1 and R still give the result, on any
    // control, each time anew.
    p.click(p.centreOf("resetButton"));
    QTRY_VERIFY_WITH_TIMEOUT(name("runNotice").startsWith("Ready for the next run"), kPatience);
    for (const Qt::Key key : {Qt::Key_F1, Qt::Key_R}) {
        p.eval("cylinderposition.forceActiveFocus(Qt.TabFocusReason)");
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
