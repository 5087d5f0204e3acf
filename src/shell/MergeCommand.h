#pragma once
// velkdiary --merge OTHER DIARY: merges another copy of a diary into it without a
// window and prints what came in; answers the exit status.
#include "platform/CommandLine.h"

namespace velk {

int RunMergeCommand(const CommandLine& line);

}  // namespace velk
