#pragma once

#include <QImage>
#include <QString>
#include <QVariant>
#include <functional>

class QObject;
class QQuickItem;
class QQuickWindow;

// What make_cross and make_canvases share: the real document open in its
// window, as the program opens it, for a tool that draws from the canvases
// it paints.
class DocumentWindow
{
  public:
    DocumentWindow(QQuickWindow *window, const char *tool) : m_window(window), m_tool(tool) {}

    QQuickWindow *window() const { return m_window; }
    // An expression evaluated in the document's context; an error is
    // printed, in the tool's name, and gives an empty result.
    QVariant ask(const QString &expression) const;
    // The item the expression names.
    QQuickItem *item(const QString &expression) const;
    // The window's pixels where the item lies, once a frame has been drawn.
    QImage shown(QQuickItem *item) const;

  private:
    QQuickWindow *m_window;
    const char *m_tool;
};

// Runs the event loop until the condition holds, or a minute has passed.
bool waitUntil(const std::function<bool()> &condition);

// Runs the event loop until the sender's signal (SIGNAL(painted())) comes,
// or a minute has passed.
bool waitFor(QObject *sender, const char *signal);

// A tool's main: the application made as the program makes it, the document
// loaded, draw called with its window and the tool's one argument, and the
// document checked for leaks once it is closed. The exit status is draw's:
// 0 when it did its work; 1 when the document did not load, and 2 with the
// usage when the argument is missing.
int runOnDocument(int argc, char *argv[], const char *tool, const char *usage,
                  const std::function<int(const DocumentWindow &, const QString &)> &draw);
