#include "shell/ImportCommand.h"

#include "shell/CommandDiary.h"

namespace velk {

int RunImportCommand(const CommandLine& line)
{
    QString why;
    if (!OpenDiaryForCommand(line, &why))
        return FailCommand(why);
    return FailCommand(QStringLiteral("--import is not available yet."));
}

}  // namespace velk
