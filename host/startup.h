#pragma once

#include <QIcon>
#include <QObject>
#include <QString>
#include <optional>

class QWindow;

namespace drenvik {

struct Translators;

// The start-up both programs share, around their application object:
//
//   const auto shrink = drenvik::beforeApplication(argc, argv);
//   if (!shrink) return 1;
//   QGuiApplication app(argc, argv);
//   drenvik::Translators translators;
//   drenvik::afterApplication(translators);
//   ... load the lab's window, then drenvik::settleLabWindow(window, *shrink);
//
// Before the application object: nothing when no display opens (it has said
// why), else what takeShrinkingScale() gives, with prepareApplication() done.
std::optional<double> beforeApplication(int argc, char *argv[]);

// Once the application object exists: the desktop's language, the screen
// reader's interfaces and the window icon from the working folder.
void afterApplication(Translators &translators);

// A lab window just loaded, before its first frame: shrunk by the scale
// below 1 if there is one, and its heap's freed pages given back after it
// has drawn (returnFreedMemoryAfterStart).
void settleLabWindow(QWindow *window, double shrink);

// What the program sets before its application object exists.
//
// High-DPI scaling, and whole scale factors only: 125 % and 150 % draw the
// window at its own size, with the desktop's larger text, instead of rounding
// up to twice the size, which would push it off a 1920 x 1080 screen; 200 %
// draws it at twice the size. No blur from odd factors such as a screen's
// 100 dpi.
//
// Under Qt 6 the controls in Qt Quick Controls' Basic style, the look of Qt
// 5's default style, which the window's layout is drawn for; and a UTF-8
// locale where the desktop gives none (one started from a menu without LANG)
// or only the plain C or POSIX one (LANG=C), which Qt 6 would otherwise pick
// by itself and say so on the program's output. Its texts and numbers stay
// the C locale's.
//
// Qt Quick's software renderer, unless QT_QUICK_BACKEND names another: it
// draws only what changes, where the OpenGL renderer draws the whole window at
// every frame, which without a graphics card (terminal servers, thin clients,
// virtual classroom machines) is all the processor's work. QT_QUICK_BACKEND=
// opengl chooses the OpenGL renderer, Qt Quick's own default, which Qt knows
// by no name: the variable is taken away before Qt would look for a renderer
// of that name and say that there is none.
//
// No compiled copy of the document in the user's cache: it comes compiled
// ahead of time, and the program writes no files.
//
// One heap for every thread: the document's loader thread and the toolkit's
// event and bus threads would each have an arena of their own, whose free
// memory no other thread reuses. They allocate little once the window is up,
// so sharing costs nothing measurable and spares each student of a class on
// one server the arenas' slack.
void prepareApplication();

// Once the window has drawn its first frame and its canvases have painted (a
// second later), gives the system back the heap's free pages: building the
// window frees much of what it needed (the loader's scratch memory, the
// canvases' stand-in pictures), and the heap by itself returns only what lies
// at its top.
void returnFreedMemoryAfterStart(QObject *window);

// A QT_SCALE_FACTOR below 1, taken away from the toolkit (whose software
// renderer draws such a factor clipped or not at all) and given back for the
// program to scale its own scene by; 1 for any other. Call before the
// application object exists.
double takeShrinkingScale();

// The window icon, from a file in the working folder that anyone may have
// put there: only a regular file of at most 1 MiB, each of its pictures at
// most 1024 x 1024 (checked before it is decoded), at most 16 of them.
// Anything else gives no icon, as a missing file does, and says nothing.
QIcon windowIcon(const QString &path);

} // namespace drenvik
