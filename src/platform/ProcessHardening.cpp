#include "platform/ProcessHardening.h"

#include <sys/prctl.h>
#include <sys/resource.h>

namespace velk {

void ForbidCoreDumps()
{
    const rlimit none{0, 0};
    ::setrlimit(RLIMIT_CORE, &none);
    // Also refuses core_pattern pipes (systemd-coredump), which ignore RLIMIT_CORE.
    ::prctl(PR_SET_DUMPABLE, 0, 0, 0, 0);
}

}  // namespace velk
