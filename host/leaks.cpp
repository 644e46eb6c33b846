/*
 * In the sanitizer build, runs LeakSanitizer's check at once, on demand.
 */
#include "leaks.h"

#ifdef DRENVIK_SANITIZE
#include <sanitizer/lsan_interface.h>
#endif

namespace drenvik {

void checkForLeaks()
{
#ifdef DRENVIK_SANITIZE
    __lsan_do_leak_check();
#endif
}

} // namespace drenvik
