#pragma once
// velkdiary --import: the whole run without a window; answers the exit status.
#include "platform/CommandLine.h"

namespace velk {

int RunImportCommand(const CommandLine& line);

}  // namespace velk
