// Switches core dumps off as the program does at start, says what the kernel now holds
// for it, then crashes: the test checks that no core file is left.
#include "platform/ProcessHardening.h"

#include <csignal>
#include <cstdio>
#include <sys/prctl.h>
#include <sys/resource.h>

int main()
{
    velk::ForbidCoreDumps();
    rlimit core{};
    ::getrlimit(RLIMIT_CORE, &core);
    std::printf("core %llu %llu dumpable %d\n", static_cast<unsigned long long>(core.rlim_cur),
                static_cast<unsigned long long>(core.rlim_max), ::prctl(PR_GET_DUMPABLE, 0, 0, 0, 0));
    std::fflush(stdout);
    std::raise(SIGSEGV);
    return 0;
}
