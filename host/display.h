#pragma once

namespace drenvik {

// Whether the program can open its display, told before the toolkit would
// abort without it (started over ssh without X forwarding, or from a cron
// job). Only for the X11 platform, the toolkit's default here; any other
// platform named on the command line or in QT_QPA_PLATFORM is left to the
// toolkit. Says which display it could not open, once, on standard error.
bool displayOpens(int argc, char *argv[]);

} // namespace drenvik
