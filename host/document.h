#pragma once

#include <QObject>
#include <QQmlApplicationEngine>
#include <QString>
#include <QVariant>
#include <QVariantMap>

namespace drenvik {

// The user interface document, as the host, the tests and the lab sheet's
// generator load it.
inline constexpr char kDocumentUrl[] = "qrc:/mainc.qml";

// Loads the document into the engine as the program in programDir has it:
// the program's accessible interfaces ahead of Qt Quick's, Help's address
// (the lab sheet in the program's language, its catalogue's name), the
// language as the document's own, Help opened through launcher, and the
// main window's properties in windowProperties set as it is made (before it
// shows); Help's sheet among the pages' sheets (labsheet.h). The main window,
// or null when the document did not load.
QObject *loadDocument(QQmlApplicationEngine &engine, const QString &programDir,
                      const QString &launcher = QStringLiteral("xdg-open"),
                      const QString &language = QString(),
                      const QVariantMap &windowProperties = QVariantMap(),
                      const QString &sheets = QString());

// Evaluates a JavaScript expression in the document's own context, where
// every id and every function of the main window is in scope; what went
// wrong, if anything, in error.
QVariant evaluate(QObject *window, const QString &expression, QString *error);

} // namespace drenvik
