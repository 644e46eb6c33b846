#pragma once

// What a screen reader hears of the program beyond what Qt Quick tells it:
// whether a panel button can be pressed (Qt Quick 5.15 reports every item as
// enabled; a finished run's Start button is not), the cylinder location in
// centimetres, and every change of a name or a description with its new text,
// which Qt 5.15's AT-SPI bridge sends without it.
class QQmlEngine;

namespace drenvik {

// Installs it all. Call once, after the application object exists and before
// the document is loaded.
void installAccessibility();

// Puts the program's accessible interfaces before Qt Quick's, which it
// installs as its QML module is first imported: call with the engine before
// the document is loaded.
void askProgramFirst(QQmlEngine &engine);

} // namespace drenvik
