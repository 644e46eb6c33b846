// The host's contract, on the built programs: exit status, window icon, the
// command line. Windows are found and closed through the X server, as a
// window manager would.
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>
#include <xcb/xcb.h>

namespace {

// A small client of the X server, to see the program's windows from outside.
class XServer
{
public:
    XServer() : m_connection(xcb_connect(nullptr, nullptr)) {}
    ~XServer() { xcb_disconnect(m_connection); }

    // The top-level window with this title that belongs to the process.
    xcb_window_t findWindow(qint64 pid, const QByteArray &title)
    {
        const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data->root;
        auto *tree = xcb_query_tree_reply(m_connection, xcb_query_tree(m_connection, root), nullptr);
        if (!tree)
            return 0;
        xcb_window_t found = 0;
        const xcb_window_t *children = xcb_query_tree_children(tree);
        for (int i = 0; i < xcb_query_tree_children_length(tree) && !found; ++i) {
            const QByteArray pids = property(children[i], atom("_NET_WM_PID"), XCB_ATOM_CARDINAL);
            if (pids.size() == 4 && *reinterpret_cast<const quint32 *>(pids.constData()) == pid &&
                property(children[i], XCB_ATOM_WM_NAME, XCB_GET_PROPERTY_TYPE_ANY) == title)
                found = children[i];
        }
        free(tree);
        return found;
    }

    // The pixel sizes of the icons the window carries, from _NET_WM_ICON.
    QList<QSize> iconSizes(xcb_window_t window)
    {
        const QByteArray data = property(window, atom("_NET_WM_ICON"), XCB_ATOM_CARDINAL);
        const auto *words = reinterpret_cast<const quint32 *>(data.constData());
        const int count = data.size() / 4;
        QList<QSize> sizes;
        for (int at = 0; at + 2 <= count;) {
            const QSize size(words[at], words[at + 1]);
            sizes << size;
            at += 2 + size.width() * size.height();
        }
        return sizes;
    }

    // What the close button of a window manager sends.
    void requestClose(xcb_window_t window)
    {
        xcb_client_message_event_t event = {};
        event.response_type = XCB_CLIENT_MESSAGE;
        event.format = 32;
        event.window = window;
        event.type = atom("WM_PROTOCOLS");
        event.data.data32[0] = atom("WM_DELETE_WINDOW");
        event.data.data32[1] = XCB_CURRENT_TIME;
        xcb_send_event(m_connection, false, window, XCB_EVENT_MASK_NO_EVENT,
                       reinterpret_cast<const char *>(&event));
        xcb_flush(m_connection);
    }

private:
    xcb_atom_t atom(const char *name)
    {
        auto *reply = xcb_intern_atom_reply(
            m_connection, xcb_intern_atom(m_connection, false, strlen(name), name), nullptr);
        const xcb_atom_t result = reply ? reply->atom : XCB_ATOM_NONE;
        free(reply);
        return result;
    }

    QByteArray property(xcb_window_t window, xcb_atom_t name, xcb_atom_t type)
    {
        auto *reply = xcb_get_property_reply(
            m_connection, xcb_get_property(m_connection, false, window, name, type, 0, 1 << 20),
            nullptr);
        QByteArray value;
        if (reply)
            value = QByteArray(static_cast<const char *>(xcb_get_property_value(reply)),
                               xcb_get_property_value_length(reply));
        free(reply);
        return value;
    }

    xcb_connection_t *m_connection;
};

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
