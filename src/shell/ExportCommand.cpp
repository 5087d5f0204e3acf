#include "shell/ExportCommand.h"

#include "export/DiaryExport.h"
#include "shell/CommandDiary.h"
#include "platform/Version.h"
#include "store/diary/DateKey.h"

#include <QFileInfo>

namespace velk {

int RunExportCommand(const CommandLine& line)
{
    const std::optional<exporting::ExportFormat> format = exporting::formatFromName(line.format);
    if (!format)
        return FailCommand(QStringLiteral("Unknown export format: ") + line.format);
    QString why;
    std::optional<store::OpenedDiary> diary = OpenDiaryForCommand(line, &why);
    if (!diary)
        return FailCommand(why);

    exporting::ExportRequest request;
    request.format = *format;
    request.target = line.target;
    if (line.from.isValid())
        request.fromKey = store::DateKey(line.from);
    if (line.to.isValid())
        request.toKey = store::DateKey(line.to);
    request.monthNames = exporting::englishMonthNames();
    request.title = AppTitle + QStringLiteral(" - ") + QFileInfo(line.diary).fileName();
    const exporting::ExportResult result = exporting::exportDiary(*diary->database, request);
    if (result.outcome != exporting::ExportOutcome::Written)
        return FailCommand(result.error);
    return 0;
}

}  // namespace velk
