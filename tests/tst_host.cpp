// The host's contract, on the built programs: exit status, window icon, the
// command line. Windows are found and closed through the X server, as a
// window manager would.
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include "xserver.h"

#include <QtTest>

namespace {

const QString kProgram = QStringLiteral(DRENVIK_PROGRAM);
const QString kIcon = QStringLiteral(DRENVIK_ICON);

const QByteArray kTitle = "Drenvik Pendulum";

} // namespace

class HostTest : public QObject
{
    Q_OBJECT
private slots:
    void brokenDocumentEndsWithMinusOne_data();
    void brokenDocumentEndsWithMinusOne();
    void closingTheWindowEndsWithZero_data();
    void closingTheWindowEndsWithZero();

private:
    // Starts the program in the folder and waits for its main window.
    xcb_window_t start(QProcess &process, const QString &folder, const QStringList &arguments);
    XServer x;
};

xcb_window_t HostTest::start(QProcess &process, const QString &folder, const QStringList &arguments)
{
    process.setWorkingDirectory(folder);
    process.start(kProgram, arguments);
    if (!process.waitForStarted())
        return 0;
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < 20000) {
        if (const xcb_window_t window = x.findWindow(process.processId(), kTitle))
            return window;
        QTest::qWait(50);
    }
    return 0;
}

void HostTest::brokenDocumentEndsWithMinusOne_data()
{
    QTest::addColumn<QString>("program");
    QTest::newRow("document fails to create its root") << QStringLiteral(BROKEN_DOCUMENT_HOST);
    QTest::newRow("no document in the resources") << QStringLiteral(NO_DOCUMENT_HOST);
}

void HostTest::brokenDocumentEndsWithMinusOne()
{
    QFETCH(QString, program);
    QProcess process;
    process.start(program, QStringList());
    QVERIFY(process.waitForFinished(20000));
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    QCOMPARE(process.exitCode(), 255); // -1, as the shell sees it
    QVERIFY(!process.readAllStandardError().isEmpty()); // the engine says why
    QCOMPARE(x.findWindow(process.processId(), kTitle), xcb_window_t(0));
}

void HostTest::closingTheWindowEndsWithZero_data()
{
    QTest::addColumn<bool>("withIcon");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("byQuitButton");
    QTest::newRow("icon in the working directory") << true << QStringList() << false;
    QTest::newRow("no icon there") << false << QStringList() << false;
    QTest::newRow("unknown arguments") << true << QStringList{"--frobnicate", "lesson.txt", "-x"}
                                       << false;
    QTest::newRow("Quit button") << true << QStringList() << true;
}

void HostTest::closingTheWindowEndsWithZero()
{
    QFETCH(bool, withIcon);
    QFETCH(QStringList, arguments);
    QFETCH(bool, byQuitButton);
    QTemporaryDir folder;
    if (withIcon)
        QVERIFY(QFile::copy(kIcon, folder.filePath("drenvik.ico")));
    QProcess process;
    const xcb_window_t window = start(process, folder.path(), arguments);
    QVERIFY2(window, "no main window");

    const QList<QSize> icons = x.iconSizes(window);
    if (withIcon)
        QCOMPARE(icons, QList<QSize>{QSize(48, 48)});
    else
        QVERIFY(icons.isEmpty());

    if (byQuitButton) {
        // A real click on the Quit button, at its place in the window.
        QTest::qWait(300);
        QCOMPARE(QProcess::execute(QStringLiteral("xdotool"),
                                   {"mousemove", "--window", QString::number(window), "760", "214",
                                    "click", "1"}),
                 0);
    } else {
        x.requestClose(window);
    }
    QVERIFY(process.waitForFinished(20000));
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    QCOMPARE(process.exitCode(), 0);
    // It printed nothing and wrote nothing where it was started.
    QCOMPARE(QString::fromLocal8Bit(process.readAllStandardError()), QString());
    QCOMPARE(QString::fromLocal8Bit(process.readAllStandardOutput()), QString());
    const QStringList left = QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    QCOMPARE(left, withIcon ? QStringList{"drenvik.ico"} : QStringList());
}

QTEST_GUILESS_MAIN(HostTest)
#include "tst_host.moc"
