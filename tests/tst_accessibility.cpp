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
    void stopwatchReadsTheTime();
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
    QTest::newRow("slider") << "cylinderposition" << int(QAccessible::Slider) << "Cylinder location"
                            << "Distance of the cylinders from the axle: 16.67cm";
    QTest::newRow("stopwatch") << "watch" << int(QAccessible::StaticText) << "Stopwatch"
                               << "0.0 seconds";
    QTest::newRow("cross") << "pendulum" << graphic << "Rotating cross"
                           << "Click within the sticks' reach to move the cylinders to that "
                              "distance from the axle";
    QTest::newRow("ruler") << "ruler" << graphic << "Wooden ruler, 170 cm"
                           << "Drag it beside the thread to read how far the loads fall; Press "
                              "puts it there, its zero at the hook";
    for (int i = 0; i < 5; ++i)
        QTest::newRow(qPrintable(QStringLiteral("load%1").arg(i)))
            << QStringLiteral("load%1").arg(i) << button << "50 g load, on the shelf"
            << "Press to hang it on the hook, below the loads already there";
    QTest::newRow("hook") << "hook" << int(QAccessible::StaticText)
                          << "Hook: the loads have fallen 0.0 cm"
                          << "";
    QTest::newRow("About: picture") << "logo" << graphic << "The pendulum apparatus"
                                    << "";
    QTest::newRow("About: link") << "linktomakersite" << int(QAccessible::Link)
                                 << "https://www.drenvik.example"
                                 << "";
    QTest::newRow("About: Ok") << "dialogclosebutton" << button << "Ok"
                               << "Closes the About window";
}

void AccessibilityTest::controls()
{
    QFETCH(QString, id);
    QFETCH(int, role);
    QFETCH(QString, name);
    QFETCH(QString, description);
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(p.item(id));
    QVERIFY(accessible);
    QCOMPARE(int(accessible->role()), role);
    QCOMPARE(accessible->text(QAccessible::Name), name);
    QCOMPARE(accessible->text(QAccessible::Description), description);
}

void AccessibilityTest::stopwatchReadsTheTime()
{
    p.takeOverTimers();
    p.dragLoadTo(0, QPointF(150, 300));
    p.tick("mainTimer", 3);
    QAccessibleInterface *watch = QAccessible::queryAccessibleInterface(p.item("watch"));
    QCOMPARE(watch->text(QAccessible::Description), QStringLiteral("0.2 seconds"));
    // The caption of a running experiment reads without its trailing space.
    p.click(p.centreOf("startButton"));
    QAccessibleInterface *start = QAccessible::queryAccessibleInterface(p.item("startButton"));
    QCOMPARE(start->text(QAccessible::Name), QStringLiteral("Stop"));
}

PENDULUM_TEST_MAIN(AccessibilityTest)
#include "tst_accessibility.moc"
