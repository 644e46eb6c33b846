#include "accessibility.h"
#include "display.h"
#include "document.h"
#include "language.h"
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
    drenvik::Translators translators;
    drenvik::useDesktopLanguage(translators);
    drenvik::installAccessibility();
    QGuiApplication::setWindowIcon(
        drenvik::windowIcon(QDir::currentPath() + QStringLiteral("/drenvik.ico")));

    int status = 0;
    {
        QQmlApplicationEngine engine;
        const QUrl url(QString::fromLatin1(drenvik::kDocumentUrl));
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
        if (window && shrink < 1)
            window->resize((QSizeF(window->size()) * shrink).toSize());
        drenvik::returnFreedMemoryAfterStart(window);

        status = app.exec();
    }
    drenvik::checkForLeaks();
    return status;
}
