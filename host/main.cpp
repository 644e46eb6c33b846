#include "accessibility.h"
#include "document.h"
#include "labsheet.h"

#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QIcon>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QUrl>

int main(int argc, char *argv[])
{
    QCoreApplication::setAttribute(Qt::AA_EnableHighDpiScaling, true);
    // 125 % and 150 % draw the window at its own size, with the desktop's
    // larger text, instead of rounding up to twice the size, which would push
    // it off a 1920 x 1080 screen; 200 % draws it at twice the size. Whole
    // factors only: no blur from odd ones such as a screen's 100 dpi.
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(
        Qt::HighDpiScaleFactorRoundingPolicy::RoundPreferFloor);
    QGuiApplication app(argc, argv);
    drenvik::installPanelButtonAccessibility();
    QGuiApplication::setWindowIcon(QIcon(QDir::currentPath() + QStringLiteral("/drenvik.ico")));

    QQmlApplicationEngine engine;
    engine.rootContext()->setContextProperty(
        QStringLiteral("labSheetUrl"),
        labSheetUrl(QCoreApplication::applicationDirPath()).toString());
    const QUrl url(QString::fromLatin1(kDocumentUrl));
    QObject::connect(
        &engine, &QQmlApplicationEngine::objectCreated, &app,
        [url](QObject *object, const QUrl &objectUrl) {
            if (!object && url == objectUrl)
                QCoreApplication::exit(-1);
        },
        Qt::QueuedConnection);
    engine.load(url);

    return app.exec();
}
