#pragma once

#include "accessibility.h"
#include "language.h"
#include "leaks.h"
#include "startup.h"

#include <QAccessible>
#include <QColor>
#include <QImage>
#include <QLocale>
#include <QObject>
#include <QPointF>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QStringList>
#include <QVariant>
#include <QtTest>
#include <functional>
#include <memory>

// How long a test waits at most for the state it needs, in milliseconds: long
// enough for a slow, busy machine, so that only a real fault runs it out.
constexpr int kPatience = 30000;

// A rectangle as a failure message gives it: "x,y wxh".
inline QString rectText(const QRectF &r)
{
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// The real program's document, loaded from the embedded resources as the host
// loads it, with helpers to read and write it through its own context, to send
// real pointer events to its window and to grab what it shows.
class Pendulum
{
  public:
    Pendulum();
    ~Pendulum();

    // Loads the document and waits until the main window has shown its first
    // frame. atLoad runs as soon as the document is created, before any event
    // or timer: it sees the start-up state.
    bool open(const std::function<void()> &atLoad = {});
    void close();
    // Opens the document anew with the desktop's font scaled by the factor.
    bool reopenWithFontScaled(double factor);
    // The program that opens Help's page from the next open() on, as the
    // desktop's opener does; empty, as by default, opens it through
    // QDesktopServices, where a UrlSink takes it.
    void setPageLauncher(const QString &launcher) { m_pageLauncher = launcher; }
    // The class's language from the next open() on, as the host takes it
    // from the desktop: its catalogue, if the program has one, and its
    // numbers. By default C, the document's own words.
    void setLanguage(const QLocale &locale) { m_locale = locale; }

    QQuickWindow *window() const { return m_window; }
    QObject *root() const { return m_root; }

    // Evaluates a JavaScript expression in the document's context, where every
    // id and every function of the main window is in scope.
    QVariant eval(const QString &expression);
    double number(const QString &expression) { return eval(expression).toDouble(); }
    QString text(const QString &expression) { return eval(expression).toString(); }
    bool truth(const QString &expression) { return eval(expression).toBool(); }
    QObject *object(const QString &expression) { return eval(expression).value<QObject *>(); }
    QQuickItem *item(const QString &expression);

    // Every tick then comes from the test: the housekeeping timer stops, and
    // the clock's timer, once started, never fires by itself.
    void takeOverTimers();
    // Runs the timer's handler once, as one of its ticks would.
    void tick(const QString &timer, int count = 1);

    // Where a point of the scene lies in the window: the same point in a
    // window of the scene's own size, 1000 x 700; scaled and centred in any
    // other.
    QPointF onWindow(QPointF scene);
    // Resizes the main window and waits until the scene has followed.
    bool resize(QSize size);

    // Real pointer events on the main window, in window coordinates.
    void click(QPointF at, Qt::MouseButton button = Qt::LeftButton);
    void press(QPointF at);
    void moveTo(QPointF at);
    void release(QPointF at);
    void hover(QPointF at);
    // Press, cross the drag threshold, move in small steps, release: what the
    // pointer grabs moves by to - from (the pointer ends 12 px lower).
    void drag(QPointF from, QPointF to, int steps = 12);
    // Drags the load so that its top-left corner ends at the given point of
    // the scene.
    void dragLoadTo(int index, QPointF topLeft);

    // A real key press and release, to the window the keyboard is in: the
    // main window, or the About window while it is active.
    void key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    // The main window made the desktop's active one, as a click on it makes
    // it, so that the keyboard is there.
    bool activate(QWindow *window = nullptr);
    // The item the keyboard is on in the main window, by its id, or "" for none.
    QString focused();

    // The centre of an item in scene coordinates.
    QPointF centreOf(const QString &id);
    // Where a Text item's glyphs are painted, in its window's coordinates.
    QRectF paintedText(const QString &id);

    // Waits until the window has rendered a frame that began after this call,
    // so that every paint and every change asked for before it has been
    // drawn. False when no frame came within the deadline.
    bool waitForFrame();

    QImage grab();
    QColor pixel(const QImage &image, QPointF at) const;

    // Every warning or error printed while the document was open, and each
    // error of an evaluated expression.
    QStringList problems() const { return m_problems; }
    void forgetProblems() { m_problems.clear(); }

  private:
    static void collect(QtMsgType type, const QMessageLogContext &context, const QString &message);

    std::unique_ptr<QQmlApplicationEngine> m_engine;
    QQuickWindow *m_window = nullptr;
    QObject *m_root = nullptr;
    QStringList m_problems;
    QtMessageHandler m_previousHandler = nullptr;
    Qt::MouseButtons m_held = Qt::NoButton;
    QPointF m_lastPointer;
    QString m_pageLauncher;
    QLocale m_locale = QLocale::c();
    drenvik::Translators m_translators;
};

// Takes the https and file addresses the program hands to the desktop, so
// that no browser starts.
class UrlSink : public QObject
{
    Q_OBJECT
  public:
    UrlSink();
    ~UrlSink() override;
    QList<QUrl> opened;
  public slots:
    void open(const QUrl &url) { opened << url; }
};

// Every accessible object a screen reader finds in a window, the window's own
// first, then breadth first down its tree.
QList<QAccessibleInterface *> accessibleTree(QWindow *window);

// A figure of /proc/PID/status in MiB, such as "VmRSS" or "VmHWM"; 0 for
// this process's own.
double processStatusMiB(const char *field, qint64 pid = 0);
// A figure of /proc/PID/smaps_rollup in MiB, such as "Pss".
double processRollupMiB(const char *field, qint64 pid);

// Base of every test of the document: a fresh program for each test function,
// and a failure for any warning it printed.
class PendulumTest : public QObject
{
    Q_OBJECT
  protected:
    Pendulum p;

  protected slots:
    void init();
    void cleanup();
};

// The tests start the GUI application as the host does.
#define PENDULUM_TEST_MAIN(TestClass)                                                              \
    int main(int argc, char *argv[])                                                               \
    {                                                                                              \
        drenvik::prepareApplication();                                                             \
        QGuiApplication app(argc, argv);                                                           \
        drenvik::installAccessibility();                                                           \
        TestClass test;                                                                            \
        QTEST_SET_MAIN_SOURCE_PATH                                                                 \
        const int status = QTest::qExec(&test, argc, argv);                                        \
        drenvik::checkForLeaks();                                                                  \
        return status;                                                                             \
    }
