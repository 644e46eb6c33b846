#pragma once

#include "accessibility.h"
#include "labsheet.h"

#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQmlExpression>
#include <QString>
#include <QUrl>
#include <QVariant>

// The user interface document, as the host, the tests and the lab sheet's
// generator load it.
inline constexpr char kDocumentUrl[] = "qrc:/mainc.qml";

namespace drenvik {

// Loads the document into the engine as the program in programDir has it:
// the program's accessible interfaces ahead of Qt Quick's, Help's address
// (the lab sheet in the program's language, its catalogue's name), the
// language as the document's own, and Help opened through launcher. The main window, or null when
// the document did not load.
inline QObject *loadDocument(QQmlApplicationEngine &engine, const QString &programDir,
                             const QString &launcher = QStringLiteral("xdg-open"),
                             const QString &language = QString())
{
    askProgramFirst(engine);
    giveLabSheetUrl(engine, programDir, launcher, language);
    // The document's Qt.uiLanguage: how its screen reader texts are spoken
    engine.setUiLanguage(language);
    engine.load(QUrl(QString::fromLatin1(kDocumentUrl)));
    return engine.rootObjects().isEmpty() ? nullptr : engine.rootObjects().constFirst();
}

// Evaluates a JavaScript expression in the document's own context, where
// every id and every function of the main window is in scope; what went
// wrong, if anything, in error.
inline QVariant evaluate(QObject *window, const QString &expression, QString *error)
{
    QQmlExpression expr(qmlContext(window), window, expression);
    const QVariant result = expr.evaluate();
    if (expr.hasError() && error)
        *error = expr.error().toString();
    return result;
}

} // namespace drenvik
