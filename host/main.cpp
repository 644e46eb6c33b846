#include "accessibility.h"
#include "display.h"
#include "document.h"
#include "labsheet.h"
#include "leaks.h"
#include "startup.h"

#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QUrl>
#include <QWindow>

int main(int argc, char *argv[])
{
    if (!drenvik::displayOpens(argc, argv))
        return 1;
    const double shrink = drenvik::takeShrinkingScale();
    drenvik::prepareApplication();
    QGuiApplication app(argc, argv);
    drenvik::installAccessibility();
    QGuiApplication::setWindowIcon(
        drenvik::windowIcon(QDir::currentPath() + QStringLiteral("/drenvik.ico")));

    int status = 0;
    {
        QQmlApplicationEngine engine;
        drenvik::askProgramFirst(engine);
        giveLabSheetUrl(engine, QCoreApplication::applicationDirPath());
        const QUrl url(QString::fromLatin1(kDocumentUrl));
        QObject::connect(
            &engine, &QQmlApplicationEngine::objectCreated, &app,
            [url](QObject *object, const QUrl &objectUrl) {
                if (!object && url == objectUrl)
                    QCoreApplication::exit(-1);
            },
            Qt::QueuedConnection);
        engine.load(url);
        // The scene scales itself to the window it has.
        for (QObject *object : engine.rootObjects())
            if (auto *window = qobject_cast<QWindow *>(object); window && shrink < 1)
                window->resize((QSizeF(window->size()) * shrink).toSize());

        status = app.exec();
    }
    drenvik::checkForLeaks();
    return status;
}
