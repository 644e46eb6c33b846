// The control panel: buttons, stopwatch, cylinder slider, instructions.
#include "pendulum.h"

#include <QFile>
#include <QFont>
#include <QGuiApplication>
#include <QProcess>
#include <QQmlContext>
#include <QQmlEngine>
#include <QSignalSpy>
#include <QTemporaryDir>

// Drives the control panel of the open pendulum document through p: the tests send clicks, hovers
// and drags or evaluate expressions in the document, then read back properties, pixels or counted
// paint signals. Table tests get their rows from the function of the same name ending in _data.
// Several help tests put a shell script in place of the desktop's opener, and the script leaves a
// trace in a temporary folder, such as its process number, from which the test tells whether it
// ran and whether it still lives. The opener has to be set before the document opens, so those
// tests close and reopen it. Results that need the event loop are awaited with the QTRY macros.
class PanelTest : public PendulumTest
{
    Q_OBJECT
  private slots:
    void startUp_data();
    void startUp();
    void instructionsText();
    void sliderValue_data();
    void sliderValue();
    void sliderFollowsThePointer();
    void crossClickMovesTheSlider();
    void crossClickAtTheSliderValue();
    void hoverMakesTheLabelBold_data();
    void hoverMakesTheLabelBold();
    void quitClosesTheWindow();
    void helpOpensTheLabPage();
    void helpThatCannotOpenSaysWhere_data();
    void helpThatCannotOpenSaysWhere();
    void schoolPageThatCannotOpenSaysWhich();
    void helpGivesUpAnOpenerThatHangs();
    void quickPressesStartOneOpener();
    void quitWhileTheOpenerHangsSaysNothing();
    void missingSheetToldAtOnce();
    void instructionsInsideTheirBox_data();
    void instructionsInsideTheirBox();
    void captionsInsideTheirButtons_data();
    void captionsInsideTheirButtons();
    void buttonsLook();

  private:
    void setSlider(double value)
    {
        p.eval(QStringLiteral("cylinderposition.setValue(%1)").arg(value));
    }
    // The document opened anew with the desktop's opener a shell script of
    // the folder, which first writes its process number to the folder's file
    // "started", then runs the body.
    bool reopenWithOpener(const QTemporaryDir &dir, const QString &body)
    {
        const QString launcher = dir.filePath("opener");
        QFile script(launcher);
        if (!script.open(QIODevice::WriteOnly))
            return false;
        // The >> appends, so a second run adds a second line and started() can count the runs.
        // Both places are filled by one arg() call, so a percent sign in the folder's path or in
        // the body is not taken for a place to fill.
        script.write(QStringLiteral("#!/bin/sh\necho $$ >>%1\n%2\n")
                         .arg(dir.filePath("started"), body)
                         .toUtf8());
        script.close();
        // Without the owner's execute right the script could not be started, and a test would see
        // the same failure as with no opener at all.
        script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        p.close();
        // Set between close() and open(), and cleared again once the document is open: the
        // document has to pick the opener up while it opens, since the clicks on Help come after
        // the clearing.
        p.setPageLauncher(launcher);
        const bool opened = p.open();
        p.setPageLauncher(QString());
        return opened;
    }
    // The process numbers of the openers started so far.
    static QStringList started(const QTemporaryDir &dir)
    {
        QFile file(dir.filePath("started"));
        // Until the first opener has written its number there is no file. An empty list then lets
        // callers poll the size without treating this as an error.
        if (!file.open(QIODevice::ReadOnly))
            return {};
        // Two runs leave a text such as "41\n57\n". Splitting gives a last empty part after the
        // final line break, which is dropped so that the size is 2, the number of runs.
        return QString::fromLatin1(file.readAll()).split('\n', Qt::SkipEmptyParts);
    }
    // Linux keeps an entry in /proc for a process until its parent has collected its exit status,
    // so this turns false only when the opener has both ended and been reaped.
    static bool running(const QString &pid) { return QFile::exists("/proc/" + pid); }
    // The opener's processes are found as children of pageOpener, so an empty list means that no
    // opener is still being waited for.
    QList<QProcess *> openers() { return p.object("pageOpener")->findChildren<QProcess *>(); }
};

// Each row is an expression evaluated in the freshly opened document and the value it must have.
// The expected column is a QVariant so that texts, truth values and numbers can share one table.
void PanelTest::startUp_data()
{
    QTest::addColumn<QString>("expression");
    QTest::addColumn<QVariant>("expected");
    const QList<QPair<const char *, QVariant>> rows = {
        {"startButton.text", "Start"},
        {"startButtonText.text", "Start"},
        {"startButton.enabled", true},
        {"resetButtonText.text", "Reset"},
        {"quitButtonText.text", "Quit"},
        {"helpButtonText.text", "Help >>"},
        {"callAbout.text", "About the Software >>"},
        {"timerLabel.text", "Timer (sec):"},
        {"watch.text", "0.0"},
        {"cylinderpositiontext.text", "Cylinder location:"},
        {"cylinderposition.value", 50},
        {"cylinderposition.from", 21},
        {"cylinderposition.to", 87},
        {"cylinderpositionvalue.text", "16.67cm"},
        {"title.text", "Instuctions:"},
        {"startButton.width", 80},
        {"helpButton.width", 80},
        // At the desktop's font every caption shows at its own size.
        {"[startButtonText, resetButtonText, quitButtonText, helpButtonText]"
         ".every(function (label) { return label.scale === 1 })",
         true},
        {"watch.width", 120},
        {"watchFrame.width == watch.width && watchFrame.height == watch.height", true},
        {"instructionsBox.width", 480},
        {"instructionsBox.height", 250},
        {"instructionsBox.parent.x", 500},
        {"instructionsBox.parent.y", 200},
        {"instructionsBox.parent.width", 500},
        {"startButton.mapToItem(root, 0, 0).y", 200},
    };
    // The expression doubles as the row's name, so a failure report shows which property was
    // wrong.
    for (const auto &row : rows)
        QTest::newRow(row.first) << QString::fromLatin1(row.first) << row.second;
}

void PanelTest::startUp()
{
    QFETCH(QString, expression);
    QFETCH(QVariant, expected);
    const QVariant seen = p.eval(expression);
    // Texts and truth values are compared as text, a truth value as "true" or "false". Numbers go
    // through double, so an integer 50 in the table matches whether the document answers with an
    // integer or a real number.
    if (expected.userType() == QMetaType::QString || expected.userType() == QMetaType::Bool)
        QCOMPARE(seen.toString(), expected.toString());
    else
        QCOMPARE(seen.toDouble(), expected.toDouble());
}

void PanelTest::instructionsText()
{
    const QString expected = QStringLiteral(
        "1. Drag and hang 50g loads to the hook fixed bottom end of the thread. \n\n"
        "2. Drag the wooden ruler to the appropriate location.\n\n"
        "3. Adjust moment of inertia of the pendulum by changing cylinder location\n\n"
        "4. Push the Start/Resume button and wait...\n\n"
        "5. Push the Stop button when load reaches desired position.\n\n"
        "6. Push the Reset button for the next experiment. Repeat from step 1.\n\n"
        "7. Push the Help>> button for the pendulum's parameters and experiment form.");
    QCOMPARE(p.text("instruction.text"), expected);
}

// The drawn position is the whole part of the slider's value, while the read-out is the unrounded
// value divided by 3, to two decimals: 50.6 draws at 50 but reads 50.6 / 3 = 16.87, not 50 / 3 =
// 16.67.
void PanelTest::sliderValue_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("cylX");
    QTest::addColumn<QString>("readOut");
    QTest::newRow("near end") << 21.0 << 21 << "7.00cm";
    QTest::newRow("far end") << 87.0 << 87 << "29.00cm";
    QTest::newRow("50.6 draws at 50") << 50.6 << 50 << "16.87cm";
    // A value under the slider's lower end of 21 is held at 21, so it draws and reads like the
    // "near end" row.
    QTest::newRow("below the range") << 3.0 << 21 << "7.00cm";
    // 40.125 / 3 is 13.375, which a double holds exactly, so this is a true tie between 13.37 and
    // 13.38 and not a value slightly to one side.
    QTest::newRow("tie rounds up") << 40.125 << 40 << "13.38cm";
}

void PanelTest::sliderValue()
{
    QFETCH(double, value);
    QFETCH(int, cylX);
    QFETCH(QString, readOut);
    // The spy has to exist before the slider moves, or it could miss the repaint that the move
    // asks for.
    QSignalSpy paints(p.object("pendulum"), SIGNAL(paint(QRect)));
    setSlider(value);
    QCOMPARE(p.number("pendulum.cylX"), double(cylX));
    QCOMPARE(p.text("cylinderpositionvalue.text"), readOut);
    // The repaint comes later, from the event loop, so it is awaited, whereas the position and the
    // read-out above must be right as soon as the slider is set.
    QTRY_COMPARE(paints.count(), 1);
    // The dynamics read the unrounded value.
    if (value >= 21)
        QCOMPARE(p.number("cylinderposition.value"), value);
}

void PanelTest::sliderFollowsThePointer()
{
    QSignalSpy paints(p.object("pendulum"), SIGNAL(paint(QRect)));
    QQuickItem *slider = p.item("cylinderposition");
    QQuickItem *handle = p.item("cylinderposition.handle");
    const double left = p.number("cylinderposition.leftPadding");
    // The handle's centre cannot reach the ends of the groove: it travels the available width less
    // one handle width, starting half a handle in from the left padding.
    const double span = p.number("cylinderposition.availableWidth") - handle->width();
    const QPointF handleCentre = p.centreOf("cylinderposition.handle");
    // Drag the handle to three quarters of the way.
    const QPointF target =
        slider->mapToScene(QPointF(left + handle->width() / 2 + 0.75 * span, slider->height() / 2));
    p.drag(handleCentre, target, 8);
    const double value = p.number("cylinderposition.value");
    // Three quarters of the range from 21 to 87 is 21 + 0.75 * 66 = 70.5. The margin of 1.5 leaves
    // room for the pointer's whole pixels and the way the drag begins.
    QVERIFY2(qAbs(value - (21 + 0.75 * 66)) < 1.5, qPrintable(QString::number(value)));
    // Position and read-out are checked against the value actually reached, not against 70.5, so
    // the margin above does not loosen these two checks.
    QCOMPARE(p.number("pendulum.cylX"), std::trunc(value));
    QCOMPARE(p.text("cylinderpositionvalue.text"), QString::number(value / 3, 'f', 2) + "cm");
    QTRY_VERIFY(paints.count() >= 1);
}

void PanelTest::crossClickMovesTheSlider()
{
    p.click(QPointF(241 - 39, 131 + 12)); // 40.8 px from the pulley centre
    // The distance is sqrt(39 * 39 + 12 * 12) = 40.8, and its whole part is taken. The slider gets
    // that whole number too, so the read-out is 40 / 3 = 13.33 and not 40.8 / 3 = 13.60.
    QCOMPARE(p.number("pendulum.cylX"), 40.0);
    QCOMPARE(p.number("cylinderposition.value"), 40.0);
    QCOMPARE(p.text("cylinderpositionvalue.text"), QStringLiteral("13.33cm"));
}

void PanelTest::crossClickAtTheSliderValue()
{
    // A paused run, then a click 50.1 px out, where the cylinders already are.
    p.eval("mainTimer.time = 1.2; startButton.text = 'Resume '");
    // The distance sqrt(50 * 50 + 3 * 3) = 50.1 gives 50, the value the slider starts with, so
    // setting it changes nothing there.
    p.click(QPointF(241 + 50, 131 + 3));
    QCOMPARE(p.number("cylinderposition.value"), 50.0);
    QCOMPARE(p.text("watch.text"), QStringLiteral("1.2")); // no slider handler ran
    // The caption must go back to Start through the click itself, since the slider has no change
    // to react to in this case.
    QCOMPARE(p.text("startButton.text"), QStringLiteral("Start"));
}

void PanelTest::hoverMakesTheLabelBold_data()
{
    QTest::addColumn<QString>("button");
    QTest::newRow("Start") << "startButton";
    QTest::newRow("Reset") << "resetButton";
    QTest::newRow("Quit") << "quitButton";
    QTest::newRow("Help") << "helpButton";
}

void PanelTest::hoverMakesTheLabelBold()
{
    QFETCH(QString, button);
    const QString bold = button + ".contentItem.font.bold";
    // The pointer is first put away from the buttons, so the plain label is seen before the bold
    // one wherever the pointer was left earlier.
    p.hover(QPointF(300, 600));
    QVERIFY(!p.truth(bold));
    p.hover(p.centreOf(button));
    QVERIFY(p.truth(bold));
    // The buttons are 80 wide, so 30 to the side of the centre is still 10 inside the edge: the
    // whole face counts as hovered, not just its middle.
    p.hover(p.centreOf(button) + QPointF(30, 0));
    QVERIFY(p.truth(bold));
    p.hover(QPointF(300, 600));
    QVERIFY(!p.truth(bold));
}

void PanelTest::quitClosesTheWindow()
{
    // Closing the last window ends the program; tst_host sees it end with 0.
    p.click(p.centreOf("quitButton"));
    QTRY_VERIFY(!p.window()->isVisible());
}

void PanelTest::helpOpensTheLabPage()
{
    // Made before the click, so that it is there to take the address when Help opens it.
    UrlSink sink;
    p.click(p.centreOf("helpButton"));
    // Comparing the whole list also proves that one click opens the page once.
    QCOMPARE(sink.opened, QList<QUrl>{QUrl(p.text("appwindow.helpPageUrl"))});
    // The build tree's copy of the lab sheet, for the program built here.
    const QUrl opened = sink.opened.constFirst();
    QVERIFY2(opened.isLocalFile(), qPrintable(opened.toString()));
    QCOMPARE(opened.toLocalFile(), QStringLiteral(DRENVIK_BUILD_DIR "/doc/lab-sheet.html"));
    QFile page(opened.toLocalFile());
    // The address alone would not show that the build put a sheet there, so the file is opened and
    // its title looked for.
    QVERIFY(page.open(QIODevice::ReadOnly));
    QVERIFY(page.readAll().contains("<title>Drenvik Pendulum: lab sheet</title>"));
}

void PanelTest::helpThatCannotOpenSaysWhere_data()
{
    QTest::addColumn<QString>("opener"); // a shell script, or "" for none
    QTest::addColumn<bool>("fails");
    QTest::newRow("no opener") << "" << true;
    QTest::newRow("no browser found") << "exit 3" << true;
    QTest::newRow("a browser that refuses to start") << "echo refused >&2; exit 1" << true;
    QTest::newRow("opened") << "exit 0" << false;
}

void PanelTest::helpThatCannotOpenSaysWhere()
{
    QFETCH(QString, opener);
    QFETCH(bool, fails);
    // The desktop's opener, as the program finds it and runs it.
    QTemporaryDir dir;
    const QString launcher = dir.filePath("opener");
    const QString log = dir.filePath("opened");
    // With no script written, the launcher names a file that does not exist in the new folder,
    // which stands for a desktop without an opener.
    if (!opener.isEmpty()) {
        QFile script(launcher);
        QVERIFY(script.open(QIODevice::WriteOnly));
        // The script records its first argument before it runs the row's body, so the record
        // appears even when the body then fails.
        script.write(QStringLiteral("#!/bin/sh\necho \"$1\" >%1\n%2\n").arg(log, opener).toUtf8());
        script.close();
        script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    p.close();
    p.setPageLauncher(launcher);
    QVERIFY(p.open());
    p.setPageLauncher(QString());
    p.click(p.centreOf("helpButton"));
    // The record shows that the script really ran. It may exist before the script has ended, hence
    // the second wait below; the row without a script leaves no record to wait for.
    if (!opener.isEmpty())
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(log), kPatience);
    // The opener has ended when its process is gone.
    QTRY_VERIFY_WITH_TIMEOUT(p.object("pageOpener")->findChildren<QProcess *>().isEmpty(),
                             kPatience);
    const QString said =
        QStringLiteral("The web browser could not open the lab sheet. It is on "
                       "this computer at " DRENVIK_BUILD_DIR "/doc/lab-sheet.html");
    // A script that exits with 0 must leave no message, while exit codes 1 and 3 and an opener
    // that cannot start all give the same one.
    QCOMPARE(p.text("helpFailure"), fails ? said : QString());
    QCOMPARE(p.truth("warningBox.visible"), fails);
    if (fails) {
        // The message and its box are there as soon as the process is gone, but the notice may
        // show a little later and is awaited.
        QTRY_VERIFY_WITH_TIMEOUT(p.truth("runNotice.visible"), kPatience);
        QCOMPARE(p.text("runNotice.Accessible.name"), said);
        // Reset, or Help once more, takes it away.
        p.click(p.centreOf("resetButton"));
        QVERIFY(!p.truth("warningBox.visible"));
    }
}

void PanelTest::schoolPageThatCannotOpenSaysWhich()
{
    // A school's own page on its web site, as DRENVIK_HELP_URL names one,
    // that the desktop could not open: its address, not a place on disk.
    const QString page = QStringLiteral("https://school.example/physics/pendulum.html");
    // The failure is reported by calling failed by its name, so no process or network is needed.
    // invokeMethod returns false if the name or the argument's type does not match, which the
    // check would catch.
    QVERIFY(QMetaObject::invokeMethod(p.object("pageOpener"), "failed", Q_ARG(QString, page)));
    QCOMPARE(p.text("helpFailure"),
             QStringLiteral("The web browser could not open the lab sheet at ") + page);
    QVERIFY(p.truth("warningBox.visible"));
}

void PanelTest::helpGivesUpAnOpenerThatHangs()
{
    // An opener that never answers: a browser that does not start, a desktop
    // service that does not reply.
    QTemporaryDir dir;
    // With exec the shell is replaced by sleep and keeps its process number, so the number written
    // beforehand is that of the process that hangs, and running() watches the right one.
    QVERIFY(reopenWithOpener(dir, "exec sleep 600"));
    // Given up within a bound that a student would still wait for
    const int patience = p.object("pageOpener")->property("patience").toInt();
    QVERIFY2(patience > 0 && patience <= 15000, qPrintable(QString::number(patience)));
    // The program's own limit has been checked by now, so it can be shortened to keep the test
    // from waiting it out.
    p.object("pageOpener")->setProperty("patience", 300);
    p.click(p.centreOf("helpButton"));
    // The list must have an entry before constFirst() may be called on it.
    QTRY_COMPARE_WITH_TIMEOUT(started(dir).size(), 1, kPatience);
    const QString opener = started(dir).constFirst();
    const QString said =
        QStringLiteral("The web browser could not open the lab sheet. It is on "
                       "this computer at " DRENVIK_BUILD_DIR "/doc/lab-sheet.html");
    QTRY_COMPARE_WITH_TIMEOUT(p.text("helpFailure"), said, kPatience);
    QVERIFY(p.truth("warningBox.visible"));
    QTRY_VERIFY_WITH_TIMEOUT(p.truth("runNotice.visible"), kPatience);
    QCOMPARE(p.text("runNotice.Accessible.name"), said);
    // The opener given up is ended, and Help once more tries again.
    QTRY_VERIFY_WITH_TIMEOUT(!running(opener), kPatience);
    p.click(p.centreOf("helpButton"));
    // The second number proves that giving up one opener does not leave Help blocked.
    QTRY_COMPARE_WITH_TIMEOUT(started(dir).size(), 2, kPatience);
}

void PanelTest::quickPressesStartOneOpener()
{
    // An opener that answers only when the test lets it.
    QTemporaryDir dir;
    // The loop ends when the file "go" appears, and the script then exits with 0, which counts as
    // a page opened.
    QVERIFY(reopenWithOpener(
        dir, QStringLiteral("while [ ! -e %1 ]; do sleep 0.05; done").arg(dir.filePath("go"))));
    for (int n = 0; n < 10; ++n)
        p.click(p.centreOf("helpButton"));
    // This can be checked at once: "go" does not exist yet, so the first opener cannot have ended
    // and made room for another during the ten clicks.
    QCOMPARE(openers().size(), 1);
    QTRY_COMPARE_WITH_TIMEOUT(started(dir).size(), 1, kPatience);
    // The file's existence is the signal, so opening it for writing is enough and nothing is
    // written to it.
    QFile go(dir.filePath("go"));
    QVERIFY(go.open(QIODevice::WriteOnly));
    go.close();
    // Every opener started has answered once none is left; each wrote its
    // number before it waited.
    QTRY_VERIFY_WITH_TIMEOUT(openers().isEmpty(), kPatience);
    QCOMPARE(started(dir).size(), 1);
    QCOMPARE(p.text("helpFailure"), QString());
}

void PanelTest::quitWhileTheOpenerHangsSaysNothing()
{
    QTemporaryDir dir;
    QVERIFY(reopenWithOpener(dir, "exec sleep 600"));
    p.click(p.centreOf("helpButton"));
    QTRY_COMPARE_WITH_TIMEOUT(started(dir).size(), 1, kPatience);
    p.click(p.centreOf("quitButton"));
    QTRY_VERIFY(!p.window()->isVisible());
    // The program ends: nothing said on its output (cleanup() fails on any
    // message), and the opener ended with it.
    const QString opener = started(dir).constFirst();
    // Closed here rather than left to cleanup(), so that the messages and the opener's end can be
    // checked after the document is gone.
    p.close();
    QVERIFY2(p.problems().isEmpty(), qPrintable(p.problems().join('\n')));
    QTRY_VERIFY_WITH_TIMEOUT(!running(opener), kPatience);
}

void PanelTest::missingSheetToldAtOnce()
{
    // The program copied somewhere without its pages
    QTemporaryDir dir;
    // This opener would succeed if it were run, so the failure told below can come only from the
    // check for the sheet.
    QVERIFY(reopenWithOpener(dir, "exit 0"));
    const QString sheet = dir.filePath("doc/lab-sheet.html");
    // Set on the engine of the document just reopened. The comparison that follows makes sure that
    // helpPageUrl has taken up the new address before Help is pressed.
    qmlEngine(p.root())->rootContext()->setContextProperty("labSheetUrl",
                                                           QUrl::fromLocalFile(sheet).toString());
    QCOMPARE(p.text("appwindow.helpPageUrl"), QUrl::fromLocalFile(sheet).toString());
    p.click(p.centreOf("helpButton"));
    // At once, and no opener started
    QCOMPARE(p.text("helpFailure"),
             QStringLiteral("The lab sheet is missing: the program looks for it on this "
                            "computer at ") +
                 sheet);
    QVERIFY(openers().isEmpty());
    QVERIFY(p.truth("warningBox.visible"));
    QTRY_VERIFY_WITH_TIMEOUT(p.truth("runNotice.visible"), kPatience);
    QVERIFY(started(dir).isEmpty());
}

void PanelTest::instructionsInsideTheirBox_data()
{
    QTest::addColumn<double>("fontScale");
    QTest::newRow("desktop's font") << 1.0;
    QTest::newRow("a larger font") << 1.5;
    QTest::newRow("twice the font") << 2.0;
}

void PanelTest::instructionsInsideTheirBox()
{
    QFETCH(double, fontScale);
    // The document is opened again with the scaled font, so the items are laid out with it from
    // the start.
    QVERIFY(p.reopenWithFontScaled(fontScale));

    // The box and the painted text are both taken in scene coordinates, as they could not be
    // compared in the coordinates of their own items.
    const QRectF box(p.item("instructionsBox")
                         ->mapRectToScene(QRectF(0, 0, p.number("instructionsBox.width"),
                                                 p.number("instructionsBox.height"))));
    for (const QString id : {"title", "instruction"}) {
        // The extent of the painted text is measured, since text can run beyond the bounds of its
        // item.
        const QRectF painted = p.paintedText(id);
        QVERIFY2(box.contains(painted), qPrintable(QStringLiteral("%1: %2,%3 %4x%5")
                                                       .arg(id)
                                                       .arg(painted.x())
                                                       .arg(painted.y())
                                                       .arg(painted.width())
                                                       .arg(painted.height())));
    }
    // The About button stays below the box.
    QVERIFY(p.item("callAbout")->mapToScene(QPointF(0, 0)).y() >= box.bottom());
}

void PanelTest::captionsInsideTheirButtons_data()
{
    QTest::addColumn<double>("fontScale");
    for (const double scale : {1.0, 1.5, 2.0})
        QTest::newRow(qPrintable(QStringLiteral("%1 times the font").arg(scale))) << scale;
}

void PanelTest::captionsInsideTheirButtons()
{
    QFETCH(double, fontScale);
    QVERIFY(p.reopenWithFontScaled(fontScale));
    // The start button changes its caption during a run, so the captions listed for it are tried
    // in turn. The spaces at the end of two of them belong to the text that is set.
    const QList<QPair<QString, QStringList>> buttons = {
        {"startButton", {"Start", "Stop ", "Resume ", "Resume"}},
        {"resetButton", {"Reset"}},
        {"quitButton", {"Quit"}},
        {"helpButton", {"Help >>"}}};
    for (const auto &button : buttons) {
        QQuickItem *face = p.item(button.first);
        QQuickItem *label = p.item(button.first + ".contentItem");
        // The button keeps its width at the larger fonts too, so it is the caption that has to
        // give way.
        QCOMPARE(face->width(), 80.0);
        // Inside the 3 px border, plain and bold under the pointer.
        const QRectF inside = face->mapRectToScene(QRectF(0, 0, face->width(), face->height()))
                                  .adjusted(3, 3, -3, -3);
        for (const QString &caption : button.second) {
            if (button.first == "startButton")
                p.eval(QStringLiteral("startButton.text = '%1'").arg(caption));
            for (const bool hovered : {false, true}) {
                // The point (990, 690) is near the bottom right corner of the scene, away from the
                // buttons, and gives the plain label.
                p.hover(hovered ? p.centreOf(button.first) : QPointF(990, 690));
                // Without this check, a label that failed to turn bold would be measured plain
                // twice, and the wider bold text would go untested.
                QCOMPARE(label->property("font").value<QFont>().bold(), hovered);
                // The glyphs, centred in the label, as the label's scale shows them.
                const QSizeF text(label->property("contentWidth").toReal(),
                                  label->property("contentHeight").toReal());
                // The rectangle is in the label's own unscaled coordinates and may stick out of
                // it: text 90 wide in a label 60 wide runs from -15 to 75. Mapping it to the scene
                // applies the label's scale, so at 0.5 it is shown 45 wide.
                const QRectF painted = label->mapRectToScene(
                    QRectF(QPointF((label->width() - text.width()) / 2, 0), text));
                QVERIFY2(inside.contains(painted),
                         qPrintable(QStringLiteral("'%1'%2: %3 in %4")
                                        .arg(caption, hovered ? " bold" : "", rectText(painted),
                                             rectText(inside))));
            }
        }
    }
}

void PanelTest::buttonsLook()
{
    // Both colours are read from this one picture of the window. Their limits are ranges rather
    // than exact values, because gloss and smoothing blend the colours.
    const QImage shown = p.grab();
    const QQuickItem *button = p.item("resetButton");
    // The green face shows through the gloss's clear middle band...
    const QColor face = p.pixel(shown, button->mapToScene(QPointF(8, button->height() / 2)));
    QVERIFY2(face.green() > 100 && face.red() < 60 && face.blue() < 60, qPrintable(face.name()));
    // ...and the stopwatch's green digits on black.
    const QColor frame = p.pixel(shown, p.item("watchFrame")->mapToScene(QPointF(20, 20)));
    QVERIFY2(frame.red() < 120 && frame.green() < 200, qPrintable(frame.name()));
}

PENDULUM_TEST_MAIN(PanelTest)
#include "tst_panel.moc"
