// The host's contract, on the built programs: exit status, window icon, the
// command line. Windows are found and closed through the X server, as a
// window manager would.
#include "xserver.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const QString kProgram = QStringLiteral(DRENVIK_PROGRAM);
const QString kIcon = QStringLiteral(DRENVIK_ICON);

const QByteArray kTitle = "Drenvik Pendulum";

// How long to wait for the program at most, on a slow, busy machine.
constexpr int kPatience = 30000;

// A PNG file that says it is 20000 x 20000 pixels: its header, then a
// megabyte of nothing. Decoded, it would take 1.6 GB.
QByteArray hugePicture()
{
    const auto crc32 = [](const QByteArray &data) {
        quint32 crc = 0xffffffffu;
        for (const char c : data) {
            crc ^= quint8(c);
            for (int k = 0; k < 8; ++k)
                crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1u)));
        }
        return ~crc;
    };
    const auto big = [](quint32 v) {
        const char bytes[] = {char(v >> 24), char(v >> 16), char(v >> 8), char(v)};
        return QByteArray(bytes, 4);
    };
    const QByteArray header =
        QByteArray("IHDR") + big(20000) + big(20000) + QByteArray::fromHex("0806000000");
    return QByteArray::fromHex("89504e470d0a1a0a") + big(13) + header + big(crc32(header)) +
           QByteArray(1 << 20, '\0');
}

// Whether the colour is the green of the panel's buttons.
bool isPanelGreen(quint32 rgb)
{
    const int r = (rgb >> 16) & 0xff, g = (rgb >> 8) & 0xff, b = rgb & 0xff;
    return g > r + 40 && g > b + 40;
}

} // namespace

class HostTest : public QObject
{
    Q_OBJECT
  private slots:
    void brokenDocumentEndsWithMinusOne_data();
    void brokenDocumentEndsWithMinusOne();
    void closingTheWindowEndsWithZero_data();
    void closingTheWindowEndsWithZero();
    void windowFitsTheScreen_data();
    void windowFitsTheScreen();
    void rendererAsChosen_data();
    void rendererAsChosen();
    void noDisplay_data();
    void noDisplay();
    void writesNoFiles();

  private:
    // Starts the program in the folder and waits until its main window is
    // viewable.
    xcb_window_t start(QProcess &process, const QString &folder, const QStringList &arguments);
    // Starts the program in an empty folder with the environment, waits for
    // its first frame, closes its window and waits for it to end with 0.
    bool runAndClose(QProcess &process, const QProcessEnvironment &env);
    XServer x;
};

xcb_window_t HostTest::start(QProcess &process, const QString &folder, const QStringList &arguments)
{
    process.setWorkingDirectory(folder);
    process.start(kProgram, arguments);
    if (!process.waitForStarted(kPatience))
        return 0;
    return x.waitForWindow(process.processId(), kTitle, kPatience);
}

bool HostTest::runAndClose(QProcess &process, const QProcessEnvironment &env)
{
    process.setProcessEnvironment(env);
    QTemporaryDir folder;
    const xcb_window_t window = start(process, folder.path(), {});
    if (!window)
        return false;
    if (!QTest::qWaitFor([&] { return isPanelGreen(x.pixel(window, 732, 214)); }, kPatience))
        return false;
    x.requestClose(window);
    return process.waitForFinished(kPatience) && process.exitStatus() == QProcess::NormalExit &&
           process.exitCode() == 0;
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
    QVERIFY(process.waitForFinished(kPatience));
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    QCOMPARE(process.exitCode(), 255);                  // -1, as the shell sees it
    QVERIFY(!process.readAllStandardError().isEmpty()); // the engine says why
    QCOMPARE(x.findWindow(process.processId(), kTitle), xcb_window_t(0));
}

void HostTest::closingTheWindowEndsWithZero_data()
{
    QTest::addColumn<QString>("icon");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("readOnlyFolder");
    QTest::addColumn<bool>("openAbout");
    QTest::addColumn<bool>("byQuitButton");
    const QStringList none;
    QTest::newRow("icon in the working directory") << "icon" << none << false << false << false;
    QTest::newRow("no icon there") << "" << none << false << false << false;
    QTest::newRow("an empty icon file") << "empty" << none << false << false << false;
    QTest::newRow("garbage for an icon") << "garbage" << none << false << false << false;
    QTest::newRow("an icon it may not read") << "unreadable" << none << false << false << false;
    QTest::newRow("a folder of that name") << "folder" << none << false << false << false;
    QTest::newRow("a huge picture for an icon") << "huge" << none << false << false << false;
    QTest::newRow("a named pipe of that name") << "pipe" << none << false << false << false;
    QTest::newRow("over a megabyte of icon") << "large" << none << false << false << false;
    QTest::newRow("unknown arguments")
        << "icon" << QStringList{"--frobnicate", "lesson.txt", "-x"} << false << false << false;
    QTest::newRow("the toolkit's own options")
        << "icon" << QStringList{"-reverse", "-name", "lesson", "-platform", "xcb"} << false
        << false << false;
    QTest::newRow("a working directory it may not write")
        << "icon" << none << true << false << false;
    QTest::newRow("Quit button") << "icon" << none << false << false << true;
    QTest::newRow("Quit button, About window open") << "icon" << none << false << true << true;
}

void HostTest::closingTheWindowEndsWithZero()
{
    QFETCH(QString, icon);
    QFETCH(QStringList, arguments);
    QFETCH(bool, readOnlyFolder);
    QFETCH(bool, openAbout);
    QFETCH(bool, byQuitButton);
    QTemporaryDir folder;
    const QString iconPath = folder.filePath("drenvik.ico");
    if (icon == "icon") {
        QVERIFY(QFile::copy(kIcon, iconPath));
    } else if (icon == "folder") {
        QVERIFY(QDir(folder.path()).mkdir("drenvik.ico"));
    } else if (icon == "pipe") {
        QCOMPARE(mkfifo(QFile::encodeName(iconPath).constData(), 0600), 0);
    } else if (!icon.isEmpty()) {
        QFile file(iconPath);
        QVERIFY(file.open(QIODevice::WriteOnly));
        if (icon == "huge")
            file.write(hugePicture());
        if (icon == "large") {
            QFile good(kIcon);
            QVERIFY(good.open(QIODevice::ReadOnly));
            file.write(good.readAll());
            file.write(QByteArray(1 << 20, '\0'));
        }
        if (icon == "garbage")
            file.write(
                QByteArrayLiteral("\x00\x00\x01\x00\x05\x00 this is not an icon").repeated(40));
        if (icon == "unreadable") {
            QFile good(kIcon);
            QVERIFY(good.open(QIODevice::ReadOnly));
            file.write(good.readAll());
        }
        file.close();
        if (icon == "unreadable")
            QVERIFY(file.setPermissions(QFileDevice::Permissions()));
    }
    const QStringList before =
        QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    if (readOnlyFolder)
        QVERIFY(
            QFile::setPermissions(folder.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner));

    QProcess process;
    const xcb_window_t window = start(process, folder.path(), arguments);
    QVERIFY2(window, "no main window");

    // The program's icon only from a readable icon file; the toolkit's default
    // otherwise. (Root reads a file whatever its permissions say.)
    const QList<QSize> icons = x.iconSizes(window);
    const bool readable = icon == "icon" || (icon == "unreadable" && geteuid() == 0);
    if (readable)
        QCOMPARE(icons, QList<QSize>{QSize(48, 48)});
    else
        QVERIFY(icons.isEmpty());

    // Real clicks on the buttons, at their places in the window.
    const auto clickAt = [window](int x, int y) {
        return QProcess::execute(QStringLiteral("xdotool"),
                                 {"mousemove", "--window", QString::number(window),
                                  QString::number(x), QString::number(y), "click", "1"});
    };
    // The buttons take clicks once the window shows them: the first frame
    // has the Quit button's green beside its caption.
    QTRY_VERIFY_WITH_TIMEOUT(isPanelGreen(x.pixel(window, 732, 214)), kPatience);
    if (openAbout) {
        QCOMPARE(clickAt(583, 648), 0);
        QVERIFY2(x.waitForWindow(process.processId(), "About", kPatience), "no About window");
    }
    if (byQuitButton) {
        QCOMPARE(clickAt(760, 214), 0);
    } else {
        x.requestClose(window);
    }
    QVERIFY(process.waitForFinished(kPatience));
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    QCOMPARE(process.exitCode(), 0);
    // It printed nothing and wrote nothing where it was started.
    QCOMPARE(QString::fromLocal8Bit(process.readAllStandardError()), QString());
    QCOMPARE(QString::fromLocal8Bit(process.readAllStandardOutput()), QString());
    QFile::setPermissions(folder.path(),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QCOMPARE(QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), before);
}

void HostTest::rendererAsChosen_data()
{
    // What QT_QUICK_BACKEND holds ("-" for not set), and what the scene
    // graph's own log says of the renderer it loaded.
    QTest::addColumn<QString>("backend");
    QTest::addColumn<QString>("said");
    QTest::newRow("by default: the software renderer") << "-"
                                                       << "Loading backend software";
    QTest::newRow("software") << "software"
                              << "Loading backend software";
#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
    const char *openGl = "Creating QRhi with backend OpenGL";
#else
    const char *openGl = "opengl texture atlas";
#endif
    QTest::newRow("opengl: the OpenGL renderer") << "opengl" << openGl;
}

void HostTest::rendererAsChosen()
{
    QFETCH(QString, backend);
    QFETCH(QString, said);
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("QT_QUICK_BACKEND"));
    if (backend != "-")
        env.insert(QStringLiteral("QT_QUICK_BACKEND"), backend);
    env.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("qt.scenegraph.general=true"));
    QVERIFY(runAndClose(process, env));
    const QStringList lines =
        QString::fromLocal8Bit(process.readAllStandardError()).split('\n', Qt::SkipEmptyParts);
    QVERIFY2(lines.join('\n').contains(said), qPrintable(lines.join('\n')));
    // Nothing but the scene graph's own log, some of its entries over more
    // than one line: no word of a renderer not found.
    for (const QString &line : lines)
        QVERIFY2(line.startsWith(QLatin1String("qt.scenegraph.general: ")) || line.startsWith(' '),
                 qPrintable(line));
}

void HostTest::noDisplay_data()
{
    QTest::addColumn<QString>("display"); // "-" for none set
    QTest::addColumn<QString>("said");
    QTest::newRow("DISPLAY not set")
        << "-"
        << "drenvik-pendulum: no display to open: DISPLAY is not set\n";
    QTest::newRow("a display that is not there")
        << ":4097"
        << "drenvik-pendulum: cannot open the display :4097\n";
}

void HostTest::noDisplay()
{
    QFETCH(QString, display);
    QFETCH(QString, said);
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("DISPLAY"));
    env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    env.remove(QStringLiteral("QT_QPA_PLATFORM"));
    if (display != "-")
        env.insert(QStringLiteral("DISPLAY"), display);
    process.setProcessEnvironment(env);
    process.start(kProgram, QStringList());
    QVERIFY(process.waitForFinished(kPatience));
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    QCOMPARE(process.exitCode(), 1);
    QCOMPARE(QString::fromLocal8Bit(process.readAllStandardError()), said);
    QCOMPARE(QString::fromLocal8Bit(process.readAllStandardOutput()), QString());
}

void HostTest::writesNoFiles()
{
    // A fresh home folder, as a new student account has, stays as it was.
    QTemporaryDir home;
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), home.path());
    for (const char *variable : {"XDG_CACHE_HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME",
                                 "XDG_STATE_HOME", "QML_DISK_CACHE_PATH"})
        env.remove(QString::fromLatin1(variable));
    QVERIFY(runAndClose(process, env));
    QStringList written;
    QDirIterator it(home.path(), QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        written << it.next();
    QCOMPARE(written, QStringList());
}

void HostTest::windowFitsTheScreen_data()
{
    QTest::addColumn<int>("dpi");
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<QSize>("window");
    QTest::newRow("100 %, 1920 x 1080") << 96 << QSize(1920, 1080) << QSize(1000, 700);
    QTest::newRow("125 %, 1920 x 1080") << 120 << QSize(1920, 1080) << QSize(1000, 700);
    QTest::newRow("150 %, 1920 x 1080") << 144 << QSize(1920, 1080) << QSize(1000, 700);
    QTest::newRow("175 %, 2560 x 1440") << 168 << QSize(2560, 1440) << QSize(2000, 1400);
    QTest::newRow("200 %, 3840 x 2160") << 192 << QSize(3840, 2160) << QSize(2000, 1400);
    // Smaller screens, still in schools and on projectors: smaller, the
    // scene scaled down to fit.
    QTest::newRow("100 %, 800 x 600") << 96 << QSize(800, 600) << QSize(800, 560);
    QTest::newRow("100 %, 640 x 480") << 96 << QSize(640, 480) << QSize(640, 448);
    // A scale factor below 1 asked for: the scene scales itself, drawn whole.
    QTest::newRow("QT_SCALE_FACTOR 0.8") << -80 << QSize(1280, 1024) << QSize(800, 560);
}

void HostTest::windowFitsTheScreen()
{
    QFETCH(int, dpi);
    QFETCH(QSize, screen);
    QFETCH(QSize, window);
    // A negative dpi asks for the scale factor of that many per cent.
    PrivateXServer server(screen, dpi > 0 ? dpi : 96);
    QVERIFY2(server.ready(), "no X server of its own");
    XServer there(server.display().constData());
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DISPLAY"), QString::fromLatin1(server.display()));
    if (dpi < 0)
        environment.insert(QStringLiteral("QT_SCALE_FACTOR"), QString::number(-dpi / 100.0));
    process.setProcessEnvironment(environment);
    process.start(kProgram, QStringList());
    QVERIFY(process.waitForStarted(kPatience));
    const xcb_window_t shown = there.waitForWindow(process.processId(), kTitle, kPatience);
    QVERIFY2(shown, "no main window");
    // In the screen's own pixels, and on the screen.
    QTRY_COMPARE_WITH_TIMEOUT(there.size(shown), window, kPatience);
    QVERIFY(window.width() <= screen.width() && window.height() <= screen.height());
    // Drawn whole at that size: the Quit button's green where the scaled
    // scene has it, and the shelf's.
    const double scale = window.width() / 1000.0;
    const int left = (window.width() - int(1000 * scale)) / 2;
    QTRY_VERIFY_WITH_TIMEOUT(
        isPanelGreen(there.pixel(shown, left + int(732 * scale), int(214 * scale))), kPatience);
    QTRY_VERIFY_WITH_TIMEOUT(
        isPanelGreen(there.pixel(shown, left + int(700 * scale), int(140 * scale))), kPatience);
    // The one-pixel thread, below the pulley, is a whole pixel there too.
    const auto orange = [&](int x, int y) {
        const quint32 rgb = there.pixel(shown, x, y);
        return ((rgb >> 16) & 0xff) > 150 && (rgb & 0xff) < 100;
    };
    const int threadX = left + int(262 * scale), threadY = int(200 * scale);
    QTRY_VERIFY_WITH_TIMEOUT(orange(threadX - 1, threadY) || orange(threadX, threadY) ||
                                 orange(threadX + 1, threadY),
                             kPatience);
    there.requestClose(shown);
    QVERIFY(process.waitForFinished(kPatience));
    QCOMPARE(process.exitCode(), 0);
    QCOMPARE(QString::fromLocal8Bit(process.readAllStandardError()), QString());
}

QTEST_GUILESS_MAIN(HostTest)
#include "tst_host.moc"
