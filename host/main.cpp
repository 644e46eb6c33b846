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
    // At 125 % or 150 % the window keeps that scale instead of rounding it up
    // to 200 %, which would push it off a 1920 x 1080 screen.
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(
        Qt::HighDpiScaleFactorRoundingPolicy::PassThrough);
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
