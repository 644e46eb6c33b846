/*
 * Drives the real QML document from C++: the constructor loads it and returns once a frame has
 * been shown, and later questions are JavaScript expressions run against its root object. Scripts
 * come from embedded files as text and pass through the same evaluation, with structured answers
 * returned as JSON. The steps of panelStates share one live document, so each begins where the
 * last one left it.
 */
#include "session.h"

#include "document.h"
#include "failure.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QFile>
#include <QJsonDocument>
#include <QLocale>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTimer>

Program::Program(const QString &language)
{
    // The language is settled before the document loads, since the translators and default locale
    // must be in place when its texts are first worked out.
    if (language.isEmpty())
        QLocale::setDefault(QLocale::c());
    else if (!drenvik::useLanguage(m_translators, QLocale(language)))
        fail(QStringLiteral("the program does not speak %1").arg(language));
    m_root = drenvik::loadDocument(m_engine, QCoreApplication::applicationDirPath());
    if (!m_root)
        fail(QStringLiteral("the document did not load"));
    m_window = qobject_cast<QQuickWindow *>(m_root);
    // Looked at only once it has shown itself.
    QEventLoop shown;
    QObject::connect(m_window, &QQuickWindow::frameSwapped, &shown, &QEventLoop::quit,
                     Qt::QueuedConnection);
    // Exit code 1 marks the minute running out, 0 a frame shown. The timer belongs to the loop
    // object, so it cannot fire after the constructor returns.
    QTimer::singleShot(60000, &shown, [&shown] { shown.exit(1); });
    if (shown.exec() != 0)
        fail(QStringLiteral("the window never showed"));
}

QVariant Program::eval(const QString &expression)
{
    QString error;
    const QVariant result = drenvik::evaluate(m_root, expression, &error);
    if (!error.isEmpty())
        fail(error);
    return result;
}

QJsonObject Program::object(const QString &expression)
{
    // Text that is not a JSON object gives an empty object here without failing; only an error in
    // the evaluation itself fails.
    return QJsonDocument::fromJson(eval(expression).toString().toUtf8()).object();
}

QJsonArray Program::array(const QString &expression)
{
    return QJsonDocument::fromJson(eval(expression).toString().toUtf8()).array();
}

QRect Program::rectOf(const QString &id)
{
    auto *item = qobject_cast<QQuickItem *>(eval(id).value<QObject *>());
    // Rounded outward to whole pixels: an item from 10.4 to 20.2 gives 10 to 21, so no edge is cut
    // off.
    return item->mapRectToScene(QRectF(0, 0, item->width(), item->height())).toAlignedRect();
}

QImage Program::grab(const QRect &rect)
{
    return m_window->grabWindow().copy(rect);
}

QString script(const char *name, const QString &arguments)
{
    QFile file(QStringLiteral(":/scripts/%1.js").arg(QLatin1String(name)));
    if (!file.open(QIODevice::ReadOnly))
        fail(QStringLiteral("no script %1").arg(file.fileName()));
    return QString::fromUtf8(file.readAll()).trimmed() + arguments;
}

QString setUpRun(double setting, int loads)
{
    // The setting is written with a decimal point whatever the locale, as JavaScript needs.
    return script("set-up-run", QStringLiteral("(%1, %2)").arg(setting).arg(loads));
}

QString javaScriptList(const QList<double> &numbers)
{
    QJsonArray list;
    for (double x : numbers)
        list << x;
    return QString::fromUtf8(QJsonDocument(list).toJson(QJsonDocument::Compact));
}

QJsonObject panelStates(Program &p)
{
    const QString panel = script("panel");
    QJsonObject states;
    // The slider's read-out at start-up, in the program's language
    states["readout"] = p.eval("cylinderpositionvalue.text").toString();
    p.eval("loads[0].x = root.width / 6; releaseLoad(0); startButton.activated()");
    // The ticks are fired inside one expression, without waiting for the timer's interval.
    p.eval("for (var i = 0; i < 20; i++) mainTimer.triggered()");
    states["running"] = p.object(panel);
    const QRect start = p.rectOf("startButton");
    const QImage running = p.grab(start);
    p.eval("startButton.activated()");
    states["stopped"] = p.object(panel);
    p.eval("startButton.activated(); mainTimer.triggered()");
    states["resumed"] = p.object(panel);
    // This ends only when the document disables the button, its sign that the run has finished.
    p.eval("while (startButton.enabled) mainTimer.triggered()");
    states["finished"] = p.object(panel);
    // A run that stopped by itself: the button looks as during the run.
    states["finishedLooksAsRunning"] = p.grab(start) == running;
    p.eval("resetButton.activated()");
    states["reset"] = p.object(panel);
    p.eval("startButton.activated(); mainTimer.triggered()");
    states["afterReset"] = p.object(panel);
    p.eval("for (var i = 0; i < 20; i++) mainTimer.triggered(); cylinderposition.setValue(60)");
    states["moved"] = p.object(panel);
    // The document is shared, so the load, slider and button text are put in order for whatever is
    // evaluated next.
    p.eval("reset(); cylinderposition.setValue(50); arrangeloads(); startButton.text = 'Start'");
    return states;
}
