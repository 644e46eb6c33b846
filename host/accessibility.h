#pragma once

// What a screen reader hears of the panel's buttons beyond what Qt Quick
// tells it: whether a button can be pressed. Qt Quick 5.15 reports every item
// as enabled; a finished run's Start button is not.
namespace drenvik {

// Installs the panel buttons' accessible interfaces. Call once, after the
// application object exists and before the document is loaded.
void installPanelButtonAccessibility();

} // namespace drenvik
