#pragma once

#include "language.h"

#include <QImage>
#include <QJsonArray>
#include <QJsonObject>
#include <QQmlApplicationEngine>
#include <QRect>
#include <QString>
#include <QVariant>

class QQuickWindow;

// The real document, open in its window, asked in its own context: in the
// program's own words and numbers, or in a language's, as a class with that
// language on its desktop sees it.
class Program
{
  public:
    explicit Program(const QString &language = QString());

    // An expression evaluated in the document's context; any error fails
    // the pages.
    QVariant eval(const QString &expression);
    // The same for an expression giving JSON text: the object or array it
    // holds.
    QJsonObject object(const QString &expression);
    QJsonArray array(const QString &expression);
    // Where an item lies in the window, by its id.
    QRect rectOf(const QString &id);
    // What the window shows there now, drawn anew.
    QImage grab(const QRect &rect);

  private:
    drenvik::Translators m_translators;
    QQmlApplicationEngine m_engine;
    QObject *m_root = nullptr;
    QQuickWindow *m_window = nullptr;
};

// One of the scripts the generator runs in the document (scripts/NAME.js,
// embedded at :/scripts/), each one expression; where it is a function, the
// arguments, written as JavaScript ("(50, 3)"), call it.
QString script(const char *name, const QString &arguments = QString());

// The set-up of a run as an expression to evaluate: the cylinders at
// setting, so many loads hung, the ruler beside them (set-up-run.js).
QString setUpRun(double setting, int loads);

// Figures as JavaScript takes them: a list of numbers ("[21,30]").
QString javaScriptList(const QList<double> &numbers);

// The panel after each way a run ends, each seen in the program with one
// load and the cylinders at start-up; the slider's read-out at start-up; and
// whether a run that stopped by itself leaves the Start button looking as it
// did during the run.
QJsonObject panelStates(Program &p);
