#pragma once
// Keeps the diary's words and its password out of files the system writes about the
// process: no core file on a crash, and no ptrace or /proc/<pid>/mem reading by other
// processes of the same user that are not its parent (the kernel ties both to the
// dumpable flag). Runs first thing, for the whole run; two system calls, no library.

namespace velk {

void ForbidCoreDumps();

}  // namespace velk
