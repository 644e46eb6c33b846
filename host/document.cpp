/*
 * Loads the main document and runs expressions inside it. Context properties, language and initial
 * window properties go in before the load, since bindings are evaluated as the document is built.
 */
#include "document.h"

#include "accessibility.h"
#include "labsheet.h"

#include <QQmlContext>
#include <QQmlExpression>
#include <QUrl>

namespace drenvik {

QObject *loadDocument(QQmlApplicationEngine &engine, const QString &programDir,
                      const QString &launcher, const QString &language,
                      const QVariantMap &windowProperties, const QString &sheets)
{
    askProgramFirst(engine);
    giveLabSheetUrl(engine, programDir, launcher, language, sheets);
    // The document's Qt.uiLanguage: how its screen reader texts are spoken
    engine.setUiLanguage(language);
    if (!windowProperties.isEmpty())
        engine.setInitialProperties(windowProperties);
    engine.load(QUrl(QString::fromLatin1(kDocumentUrl)));
    // A qrc document loads synchronously: the list is filled by now, or empty after a failure.
    return engine.rootObjects().isEmpty() ? nullptr : engine.rootObjects().constFirst();
}

QVariant evaluate(QObject *window, const QString &expression, QString *error)
{
    QQmlExpression expr(qmlContext(window), window, expression);
    const QVariant result = expr.evaluate();
    // On success error keeps its old text, so a caller that tests it must pass an empty string.
    if (expr.hasError() && error)
        *error = expr.error().toString();
    return result;
}

} // namespace drenvik
