/*
 * Readies the engine before loading the code window, because bindings run during the load; the
 * engine only points at reader, which must therefore outlive it.
 */
#include "codewindow.h"

#include "accessibility.h"
#include "classcode.h"

#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QUrl>

namespace drenvik {

QObject *loadCodeWindow(QQmlApplicationEngine &engine, ClassCodeReader &reader,
                        const QString &language)
{
    askProgramFirst(engine);
    engine.rootContext()->setContextProperty(QStringLiteral("classCodes"), &reader);
    engine.setUiLanguage(language);
    engine.load(QUrl(QString::fromLatin1(kCodeWindowUrl)));
    return engine.rootObjects().isEmpty() ? nullptr : engine.rootObjects().constFirst();
}

} // namespace drenvik
