#pragma once

#include <QString>

class QObject;
class QQmlApplicationEngine;

// The class program's first window, which asks for the code on the student's
// slip (qml/classcode.qml, embedded by drenvik_code_window), as the class
// program and the tests load it.
inline constexpr char kCodeWindowUrl[] = "qrc:/class/classcode.qml";

namespace drenvik {

class ClassCodeReader;

// Loads the code window into the engine: the program's accessible interfaces
// ahead of Qt Quick's, reader as the document's classCodes, the language as
// the document's own. The window, or null when the document did not load.
// The window's codeAccepted(code, grams) tells of a valid code; its labTitle
// is then the main window's title with the code.
QObject *loadCodeWindow(QQmlApplicationEngine &engine, ClassCodeReader &reader,
                        const QString &language = QString());

} // namespace drenvik
