/*
 * Drives the program's document for the tests: it loads the document into an engine of its own,
 * sends pointer and key events to its window and reads its state back by evaluating expressions.
 * Warnings reach the list of problems by three ways, the message handler, the engine's signal and
 * failed evaluations, and the test base fails a test when the list is not empty. The message
 * handler is a plain function, so one global pointer names the document that is listening, set in
 * open() and cleared in close(). Helpers that touch the window or the document need a successful
 * open() first.
 */
#include "pendulum.h"

#include "document.h"
#include "labsheet.h"

#include <QCursor>
#include <QDesktopServices>
#include <QFile>
#include <QGuiApplication>
#include <QQmlContext>
#include <QQmlExpression>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScreen>
#include <QSignalSpy>
#include <atomic>
#include <cmath>
#include <memory>
#include <vector>

namespace {
// The document open at the moment, to which printed messages are charged.
Pendulum *g_listening = nullptr;
} // namespace

Pendulum::Pendulum() = default;

Pendulum::~Pendulum()
{
    close();
}

void Pendulum::collect(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (g_listening && type != QtDebugMsg && type != QtInfoMsg)
        g_listening->m_problems << message;
    // Passed on as well, so that the messages still appear in the test's output.
    if (g_listening && g_listening->m_previousHandler)
        g_listening->m_previousHandler(type, context, message);
}

bool Pendulum::open(const std::function<void()> &atLoad)
{
    // Cleared here and not in close(), so the list can still be read once the document is closed.
    m_problems.clear();
    // The screen's pointer, which other programs on the display may have
    // left anywhere, goes to the screen's corner, outside the window, so that
    // the window opens with nothing under it hovered.
    if (QScreen *screen = QGuiApplication::primaryScreen())
        QCursor::setPos(screen, screen->geometry().bottomRight());
    // Set before the handler goes in, so that messages are charged to this document from the
    // engine's creation on.
    g_listening = this;
    m_previousHandler = qInstallMessageHandler(&Pendulum::collect);
    m_engine = std::make_unique<QQmlApplicationEngine>();
    QObject::connect(m_engine.get(), &QQmlEngine::warnings, m_engine.get(),
                     [this](const QList<QQmlError> &errors) {
                         for (const QQmlError &error : errors)
                             m_problems << error.toString();
                     });
    // The application object outlives each document, so both translators are taken out before the
    // language is set again.
    QCoreApplication::removeTranslator(&m_translators.program);
    QCoreApplication::removeTranslator(&m_translators.toolkit);
    drenvik::useLanguage(m_translators, m_locale);
    // As the host loads it, for the program built here.
    m_root = drenvik::loadDocument(*m_engine, QStringLiteral(DRENVIK_BUILD_DIR), m_pageLauncher,
                                   m_translators.language());
    if (!m_root)
        return false;
    m_window = qobject_cast<QQuickWindow *>(m_root);
    if (!m_window)
        return false;
    if (atLoad)
        atLoad();
    // Every canvas paints once when it is ready; the tests count paints from
    // after those first ones, and only once they have been drawn.
    std::vector<std::unique_ptr<QSignalSpy>> firstPaints;
    // The spies are in place before the wait for the window, since a canvas may paint while that
    // wait runs.
    for (const char *canvas : {"pendulum", "ruler", "brake_left_shoe", "brake_right_shoe"})
        firstPaints.push_back(std::make_unique<QSignalSpy>(object(canvas), SIGNAL(paint(QRect))));
    if (!QTest::qWaitForWindowExposed(m_window, kPatience))
        return false;
    // wait() looks for a new signal, so it is called only for a canvas that has not painted yet;
    // for one that has, it could run out its time.
    for (const auto &paints : firstPaints)
        if (paints->isEmpty() && !paints->wait(kPatience))
            return false;
    return waitForFrame();
}

bool Pendulum::reopenWithFontScaled(double factor)
{
    const QFont desktop = QGuiApplication::font();
    QFont scaled = desktop;
    scaled.setPointSizeF(desktop.pointSizeF() * factor);
    // Closed before the font changes, so the old document never sees the scaled one. The desktop's
    // font comes back whether or not open() succeeded.
    close();
    QGuiApplication::setFont(scaled);
    const bool opened = open();
    QGuiApplication::setFont(desktop);
    return opened;
}

void Pendulum::close()
{
    // A button still held, as after a test that failed in mid-drag, is let go while the window
    // exists.
    if (m_held != Qt::NoButton && m_window)
        QTest::mouseRelease(m_window, Qt::LeftButton, Qt::NoModifier, m_lastPointer.toPoint());
    m_held = Qt::NoButton;
    // The engine goes before the handler is restored, so that messages printed while it is
    // destroyed still pass through collect().
    m_engine.reset();
    m_window = nullptr;
    m_root = nullptr;
    // Makes a second close() harmless, such as the destructor's after cleanup(): the previous
    // handler is put back only once.
    if (g_listening == this) {
        qInstallMessageHandler(m_previousHandler);
        g_listening = nullptr;
    }
}

QVariant Pendulum::eval(const QString &expression)
{
    QString error;
    const QVariant result = drenvik::evaluate(m_root, expression, &error);
    if (!error.isEmpty())
        m_problems << QStringLiteral("%1: %2").arg(expression, error);
    return result;
}

QQuickItem *Pendulum::item(const QString &expression)
{
    return qobject_cast<QQuickItem *>(object(expression));
}

void Pendulum::takeOverTimers()
{
    // The interval of 1000000000 ms is more than eleven days, far beyond any test.
    eval("unlocklowestload.running = false; mainTimer.interval = 1000000000");
}

void Pendulum::tick(const QString &timer, int count)
{
    for (int i = 0; i < count; ++i)
        eval(timer + QStringLiteral(".triggered()"));
}

void Pendulum::click(QPointF at, Qt::MouseButton button)
{
    // The pointer arrives first, so that the item under it is hovered before the button goes down,
    // as with a real mouse.
    hover(at);
    QTest::mouseClick(m_window, button, Qt::NoModifier, at.toPoint());
    m_lastPointer = at;
}

void Pendulum::press(QPointF at)
{
    hover(at);
    QTest::mousePress(m_window, Qt::LeftButton, Qt::NoModifier, at.toPoint());
    m_held = Qt::LeftButton;
    m_lastPointer = at;
}

void Pendulum::moveTo(QPointF at)
{
    QTest::mouseMove(m_window, at.toPoint());
    m_lastPointer = at;
}

void Pendulum::release(QPointF at)
{
    QTest::mouseRelease(m_window, Qt::LeftButton, Qt::NoModifier, at.toPoint());
    m_held = Qt::NoButton;
    m_lastPointer = at;
}

void Pendulum::hover(QPointF at)
{
    // With the button down a move would be a drag, so only the position is noted.
    if (m_held == Qt::NoButton)
        QTest::mouseMove(m_window, at.toPoint());
    m_lastPointer = at;
}

void Pendulum::drag(QPointF from, QPointF to, int steps)
{
    press(from);
    // A first small move crosses the drag threshold without moving anything;
    // the drag counts from there.
    const QPointF start = from + QPointF(0, 12);
    moveTo(start);
    // From (100, 100) to (220, 160) in 12 steps, the pointer starts at (100, 112), moves by (10,
    // 5) each time and is released at (220, 172).
    for (int i = 1; i <= steps; ++i)
        moveTo(start + (to - from) * i / steps);
    release(start + to - from);
}

void Pendulum::dragLoadTo(int index, QPointF topLeft)
{
    const QString load = QStringLiteral("load%1").arg(index);
    const QPointF at(number(load + ".x"), number(load + ".y"));
    const QPointF grip(20, 20); // the middle of the weight
    // The grip is added to both ends and so cancels out of the distance. It is added in scene
    // coordinates, before onWindow(), so it scales with the scene.
    drag(onWindow(at + grip), onWindow(topLeft + grip));
}

QPointF Pendulum::onWindow(QPointF scene)
{
    // What Qt calls the scene here is the window's content, so this applies the root item's scale
    // and offset.
    return item("root")->mapToScene(scene);
}

bool Pendulum::resize(QSize size)
{
    m_window->resize(size);
    // The smaller ratio lets the whole scene fit, and the rest is split evenly. For 1600 x 1050
    // the ratios are 1.6 and 1.5, so the scale is 1.5, the left edge round((1600 - 1500) / 2) = 50
    // and the top 0.
    const double scale = qMin(size.width() / 1000.0, size.height() / 700.0);
    const double left = std::round((size.width() - 1000 * scale) / 2);
    const double top = std::round((size.height() - 700 * scale) / 2);
    return QTest::qWaitFor(
        [&] {
            // The offsets are rounded to whole numbers and can be compared exactly; the scale is a
            // fraction and gets a tolerance.
            return m_window->contentItem()->size() == QSizeF(size) &&
                   qAbs(number("root.sceneScale") - scale) < 1e-9 && number("root.x") == left &&
                   number("root.y") == top;
        },
        kPatience);
}

void Pendulum::key(Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    // The application may have no focus window at the moment; the key then goes to the main
    // window.
    QWindow *to = QGuiApplication::focusWindow() ? QGuiApplication::focusWindow() : m_window;
    QTest::keyClick(to, key, modifiers);
}

bool Pendulum::activate(QWindow *window)
{
    window = window ? window : m_window;
    window->requestActivate();
    return QTest::qWaitForWindowActive(window, kPatience);
}

// A focused item that is not in this table reads as "", so a new control has to be added to it.
QString Pendulum::focused()
{
    // Every control the keyboard reaches, by id.
    return text(
        "(function () {\n"
        "  var ids = {load0: load0, load1: load1, load2: load2, load3: load3, load4: load4,\n"
        "             ruler: ruler, hook: hook, startButton: startButton, resetButton: "
        "resetButton,\n"
        "             quitButton: quitButton, helpButton: helpButton,\n"
        "             cylinderposition: cylinderposition, callAbout: callAbout}\n"
        "  for (var id in ids)\n"
        "    if (ids[id].activeFocus)\n"
        "      return id\n"
        "  return ''\n"
        "})()");
}

QPointF Pendulum::centreOf(const QString &id)
{
    QQuickItem *it = item(id);
    return it->mapToScene(QPointF(it->width() / 2, it->height() / 2));
}

QRectF Pendulum::paintedText(const QString &id)
{
    return item(id)->mapRectToScene(QRectF(number(id + ".leftPadding"), number(id + ".topPadding"),
                                           number(id + ".contentWidth"),
                                           number(id + ".contentHeight")));
}

bool Pendulum::waitForFrame()
{
    // A frame starts with its animation step on the GUI thread, after the
    // items' polish (where canvases paint), and ends with the swap, which may
    // come from the render thread.
    auto started = std::make_shared<std::atomic<bool>>(false);
    // The flags are atomic because the swap may be handled on the render thread, and shared so
    // that each lambda keeps them alive by itself.
    auto done = std::make_shared<std::atomic<bool>>(false);
    const QMetaObject::Connection start =
        QObject::connect(m_window, &QQuickWindow::afterAnimating, [started] { *started = true; });
    // A swap that ends a frame begun before this call finds started still false and does not
    // count. The direct connection judges each swap as it happens; a queued one could be handled
    // late, after the next frame has set started.
    const QMetaObject::Connection end = QObject::connect(
        m_window, &QQuickWindow::frameSwapped, m_window,
        [started, done] {
            if (*started)
                *done = true;
        },
        Qt::DirectConnection);
    // An idle window draws nothing by itself, so without this request the wait could run out.
    m_window->update();
    const bool drawn = QTest::qWaitFor([done] { return bool(*done); }, kPatience);
    QObject::disconnect(start);
    QObject::disconnect(end);
    return drawn;
}

QImage Pendulum::grab()
{
    return m_window->grabWindow();
}

QColor Pendulum::pixel(const QImage &image, QPointF at) const
{
    const qreal ratio = image.devicePixelRatio();
    // Positions are in window coordinates, the image in device pixels: at a ratio of 2, (10, 20)
    // reads pixel (20, 40).
    return image.pixelColor((at * ratio).toPoint());
}

UrlSink::UrlSink()
{
    // Qt finds the handler by the slot's name at run time, so renaming open() would still compile
    // but break this.
    QDesktopServices::setUrlHandler(QStringLiteral("https"), this, "open");
    QDesktopServices::setUrlHandler(QStringLiteral("file"), this, "open");
}

UrlSink::~UrlSink()
{
    QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
}

namespace {
// A figure of a /proc file of "Key:   value kB" lines, in MiB; 0 without it.
double procFileMiB(const QString &path, const char *field)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    // The colon ends the key, so that "Pss" does not match a line such as "Pss_Anon:".
    const QByteArray key = QByteArray(field) + ':';
    // From "VmRSS:   20480 kB" the key is cut off, the rest trimmed, and its first word, 20480,
    // divided by 1024 gives 20.
    for (const QByteArray &line : file.readAll().split('\n'))
        if (line.startsWith(key))
            return line.mid(key.size()).trimmed().split(' ').first().toDouble() / 1024;
    return 0;
}
} // namespace

QList<QAccessibleInterface *> accessibleTree(QWindow *window)
{
    QList<QAccessibleInterface *> tree{QAccessible::queryAccessibleInterface(window)};
    // The list is also the queue: children are appended while the loop walks it, so size() has to
    // be read anew each time.
    for (int next = 0; next < tree.size(); ++next)
        for (int i = 0; i < tree.at(next)->childCount(); ++i)
            tree << tree.at(next)->child(i);
    return tree;
}

double processStatusMiB(const char *field, qint64 pid)
{
    return procFileMiB(pid ? QStringLiteral("/proc/%1/status").arg(pid)
                           : QStringLiteral("/proc/self/status"),
                       field);
}

double processRollupMiB(const char *field, qint64 pid)
{
    return procFileMiB(QStringLiteral("/proc/%1/smaps_rollup").arg(pid), field);
}

void PendulumTest::init()
{
    QVERIFY2(p.open(), qPrintable(p.problems().join('\n')));
}

void PendulumTest::cleanup()
{
    // Copied before close() and checked after it, since a failing QVERIFY2 returns at once and
    // would leave the document open.
    const QStringList problems = p.problems();
    p.close();
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join('\n')));
}
