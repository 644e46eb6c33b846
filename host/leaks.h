#pragma once

namespace drenvik {

// In the build with the sanitizers, looks for lost memory now, while the
// application object still lives, rather than when the process ends; called
// once the last window's document is gone. Qt Quick's software renderer keeps
// the textures it made from the pictures in its render context and frees them
// when it draws its next frame; after the last window it draws none, and the
// end of the application takes the render context away with the textures in
// it, which LeakSanitizer would report as lost at every exit. Until then they
// are still Qt's, and whatever else is lost is still found. Does nothing in
// any other build.
void checkForLeaks();

} // namespace drenvik
