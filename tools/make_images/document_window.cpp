/*
 * Puts a loaded document at the service of a drawing tool, which questions it through expressions
 * and grabs what its window shows. runOnDocument hands draw a DocumentWindow that merely borrows
 * the window, so it must not outlive the engine there. The waiting functions keep events running,
 * which needs the application to exist first.
 */
#include "document_window.h"

#include "document.h"
#include "leaks.h"
#include "startup.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QGuiApplication>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTimer>
#include <cstdio>

QVariant DocumentWindow::ask(const QString &expression) const
{
    QString error;
    const QVariant result = drenvik::evaluate(m_window, expression, &error);
    if (!error.isEmpty())
        std::fprintf(stderr, "%s: %s\n", m_tool, qPrintable(error));
    return result;
}

QQuickItem *DocumentWindow::item(const QString &expression) const
{
    // An expression that fails or yields no item comes back as a null pointer.
    return ask(expression).value<QQuickItem *>();
}

QImage DocumentWindow::shown(QQuickItem *item) const
{
    bool swapped = false;
    const QMetaObject::Connection told =
        QObject::connect(m_window, &QQuickWindow::frameSwapped, [&swapped] { swapped = true; });
    m_window->update();
    waitUntil([&swapped] { return swapped; });
    // The lambda refers to the local flag, so the connection must end before this function
    // returns.
    QObject::disconnect(told);
    const qreal scale = m_window->devicePixelRatio();
    // Items are measured in logical pixels, the grab in device pixels: at a ratio of 2, a 100 x 50
    // item at (10, 20) is cut out as 200 x 100 at (20, 40).
    const QRectF where = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
    return m_window->grabWindow()
        .copy(QRectF(where.topLeft() * scale, where.size() * scale).toAlignedRect())
        .convertToFormat(QImage::Format_RGB32);
}

bool waitUntil(const std::function<bool()> &condition)
{
    QElapsedTimer clock;
    clock.start();
    while (!condition()) {
        if (clock.elapsed() > 60000)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    return true;
}

bool waitFor(QObject *sender, const char *signal)
{
    QEventLoop loop;
    QObject::connect(sender, signal, &loop, SLOT(quit()), Qt::QueuedConnection);
    // The exit code tells the two endings apart: quit() gives 0, the timeout 1.
    QTimer::singleShot(60000, &loop, [&loop] { loop.exit(1); });
    return loop.exec() == 0;
}

int runOnDocument(int argc, char *argv[], const char *tool, const char *usage,
                  const std::function<int(const DocumentWindow &, const QString &)> &draw)
{
    drenvik::prepareApplication();
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s %s\n", tool, usage);
        return 2;
    }
    int status = 1;
    {
        // The inner block destroys the engine before the leak check, while the application still
        // exists.
        QQmlApplicationEngine engine;
        auto *window =
            qobject_cast<QQuickWindow *>(drenvik::loadDocument(engine, QStringLiteral(".")));
        if (window)
            status = draw(DocumentWindow(window, tool), QString::fromLocal8Bit(argv[1]));
        else
            std::fprintf(stderr, "%s: the document did not load\n", tool);
    }
    drenvik::checkForLeaks();
    return status;
}
