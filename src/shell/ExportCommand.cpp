#include "shell/ExportCommand.h"

#include "shell/CommandDiary.h"

namespace velk {

int RunExportCommand(const CommandLine& line)
{
    QString why;
    if (!OpenDiaryForCommand(line, &why))
        return FailCommand(why);
    return FailCommand(QStringLiteral("--export is not available yet."));
}

}  // namespace velk
