/*
 * Tries an X11 connection with xcb alone and closes it again, so that a failure can be told in
 * words. Choices that lead away from X11 return true early, untested; otherwise the command line
 * names the display first, then DISPLAY.
 */
#include "display.h"

#include <QByteArray>
#include <QtGlobal>
#include <cstdio>
#include <cstring>
#include <xcb/xcb.h>

namespace drenvik {

bool displayOpens(int argc, char *argv[])
{
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "-platform") == 0 || std::strncmp(argv[i], "-platform=", 10) == 0)
            return true;
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    if (!platform.isEmpty() && !platform.startsWith("xcb"))
        return true;
#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
    // Qt 6 goes to Wayland first in a Wayland session.
    if (platform.isEmpty() && qgetenv("XDG_SESSION_TYPE") == "wayland" &&
        !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        return true;
#endif
    QByteArray display;
    // The last -display wins; the bound keeps argv[i + 1] a real argument when -display itself
    // comes last.
    for (int i = 1; i + 1 < argc; ++i)
        if (std::strcmp(argv[i], "-display") == 0)
            display = argv[i + 1];
    if (display.isEmpty())
        display = qgetenv("DISPLAY");
    if (display.isEmpty()) {
        std::fprintf(stderr, "drenvik-pendulum: no display to open: DISPLAY is not set\n");
        return false;
    }
    xcb_connection_t *connection = xcb_connect(display.constData(), nullptr);
    const bool opened = xcb_connection_has_error(connection) == 0;
    // xcb_connect() returns an object even on failure, and it has to be released either way.
    xcb_disconnect(connection);
    if (!opened)
        std::fprintf(stderr, "drenvik-pendulum: cannot open the display %s\n", display.constData());
    return opened;
}

} // namespace drenvik
