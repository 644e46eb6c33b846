/*
 * Runs one QML document as a desktop program, from preparing the process to the end of the event
 * loop. The engine lives in an inner scope, so it is destroyed before the leak check while the
 * application object still exists. Without a display the program returns 1, else the event loop's
 * status.
 */
#include "document.h"
#include "language.h"
#include "leaks.h"
#include "startup.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QUrl>
#include <QWindow>

int main(int argc, char *argv[])
{
    const auto shrink = drenvik::beforeApplication(argc, argv);
    if (!shrink)
        return 1;
    QGuiApplication app(argc, argv);
    drenvik::Translators translators;
    drenvik::afterApplication(translators);

    int status = 0;
    {
        QQmlApplicationEngine engine;
        const QUrl url(QString::fromLatin1(drenvik::kDocumentUrl));
        // Queued, because the load below runs before exec(), where a direct exit() would have no
        // effect.
        QObject::connect(
            &engine, &QQmlApplicationEngine::objectCreated, &app,
            [url](QObject *object, const QUrl &objectUrl) {
                if (!object && url == objectUrl)
                    QCoreApplication::exit(-1);
            },
            Qt::QueuedConnection);
        // The scene scales itself to the window it has.
        auto *window = qobject_cast<QWindow *>(
            drenvik::loadDocument(engine, QCoreApplication::applicationDirPath(),
                                  QStringLiteral("xdg-open"), translators.language()));
        drenvik::settleLabWindow(window, *shrink);

        status = app.exec();
    }
    drenvik::checkForLeaks();
    return status;
}
