// The class program: the code window first, then the lab with the cylinder
// mass of the student's code and the code in its window's title.
#include "classcode.h"
#include "codewindow.h"
#include "document.h"
#include "labsheet.h"
#include "language.h"
#include "leaks.h"
#include "startup.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QMetaObject>
#include <QObject>
#include <QQmlApplicationEngine>
#include <QString>
#include <QUrl>
#include <QVariantMap>
#include <QWindow>
#include <utility>

namespace {

// Opens the lab once the code window has a code: the document as the main
// program has it, then the code's mass and title, then the code window
// closes (the lab's window is open by then, so the program goes on).
class LabOpener : public QObject
{
    Q_OBJECT
  public:
    LabOpener(QQmlApplicationEngine &engine, QObject *codeWindow, QString language, double shrink)
        : m_engine(engine), m_codeWindow(codeWindow), m_language(std::move(language)),
          m_shrink(shrink)
    {
    }

  public slots:
    void open(const QString &code, int grams)
    {
        Q_UNUSED(code)
        if (m_opened)
            return;
        m_opened = true;
        // The title carries the code from the window's first frame on, so
        // that it shows on screen, in screenshots and to a screen reader;
        // Help opens the class's sheet, which asks for the cylinders' mass.
        const QVariantMap title{{QStringLiteral("title"), m_codeWindow->property("labTitle")}};
        auto *window = qobject_cast<QWindow *>(drenvik::loadDocument(
            m_engine, QCoreApplication::applicationDirPath(), QStringLiteral("xdg-open"),
            m_language, title, QStringLiteral("class")));
        if (!window) {
            QCoreApplication::exit(-1);
            return;
        }
        // The mass is not drawn: set before the event loop draws the first
        // frame, it changes no pixel, only the runs.
        QString error;
        drenvik::evaluate(window, QStringLiteral("root.cylMass = %1").arg(grams), &error);
        if (!error.isEmpty())
            qWarning("drenvik-pendulum-class: %s", qPrintable(error));
        drenvik::settleLabWindow(window, m_shrink);
        QMetaObject::invokeMethod(m_codeWindow, "close");
    }

  private:
    QQmlApplicationEngine &m_engine;
    QObject *m_codeWindow;
    QString m_language;
    double m_shrink;
    bool m_opened = false;
};

} // namespace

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
        drenvik::ClassCodeReader reader;
        QQmlApplicationEngine codeEngine;
        QQmlApplicationEngine labEngine;
        QObject *codeWindow = drenvik::loadCodeWindow(codeEngine, reader, translators.language());
        if (codeWindow) {
            LabOpener opener(labEngine, codeWindow, translators.language(), *shrink);
            QObject::connect(codeWindow, SIGNAL(codeAccepted(QString, int)), &opener,
                             SLOT(open(QString, int)), Qt::QueuedConnection);
            status = app.exec();
        } else {
            status = -1;
        }
    }
    drenvik::checkForLeaks();
    return status;
}

#include "class_main.moc"
