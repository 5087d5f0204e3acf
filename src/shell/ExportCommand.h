#pragma once
// velkdiary --export: the whole run without a window; answers the exit status.
#include "platform/CommandLine.h"

namespace velk {

int RunExportCommand(const CommandLine& line);

}  // namespace velk
