#pragma once

// What a screen reader hears of the program beyond what Qt Quick tells it:
// where each object is on the screen in the screen's own pixels, at any scale
// of the desktop or the scene; whether a panel button can be pressed (a
// finished run's Start button is not); the cylinder location in centimetres;
// and, with Qt 5, every change of a name or a description with its new text,
// which Qt 5.15's AT-SPI bridge sends without it.
class QQmlEngine;

namespace drenvik {

// Installs it all. Call once, after the application object exists and before
// the document is loaded.
void installAccessibility();

// Puts the program's accessible interfaces before Qt Quick's, which Qt Quick 5
// installs as its QML module is first imported (Qt Quick 6's come before the
// program's anyway): call with the engine before the document is loaded.
void askProgramFirst(QQmlEngine &engine);

} // namespace drenvik
