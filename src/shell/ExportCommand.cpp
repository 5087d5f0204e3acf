/*
 * Runs --export without a window: checks the format name, opens the diary, builds an ExportRequest
 * from the command line and the user's settings, and writes it. Answers 0 on success, else
 * FailCommand's status.
 */
#include "shell/ExportCommand.h"

#include "export/DiaryExport.h"
#include "shell/CommandDiary.h"
#include "platform/Version.h"
#include "preferences/settings/PreferencesIO.h"
#include "preferences/settings/SettingsStore.h"
#include "store/diary/DateKey.h"

#include <QLocale>
#include <QCoreApplication>
#include <QFileInfo>

namespace velk {

int RunExportCommand(const CommandLine& line)
{
    const std::optional<exporting::ExportFormat> format = exporting::formatFromName(line.format);
    // Checked before the diary is opened, so an unknown format never asks for a password.
    if (!format)
        //: %1 is the format the command line named
        return FailCommand(QCoreApplication::translate("CommandLine", "Unknown export format: %1").arg(line.format));
    QString why;
    std::optional<store::OpenedDiary> diary = OpenDiaryForCommand(line, &why);
    if (!diary)
        return FailCommand(why);

    exporting::ExportRequest request;
    request.format = *format;
    request.target = line.target;
    // An invalid date leaves that end of the request unset.
    if (line.from.isValid())
        request.fromKey = store::DateKey(line.from);
    if (line.to.isValid())
        request.toKey = store::DateKey(line.to);
    // Month names follow the system's default locale.
    request.monthNames = exporting::monthNamesOf(QLocale());
    // The headings in the user's default font style, as the window's export writes them.
    Preferences prefs;
    loadPreferences(SettingsStore(), prefs, 0);
    // The stored style flags are integers; any nonzero value counts as on.
    request.style.heading = {prefs.FontBold != 0, prefs.FontItalic != 0, prefs.FontUnderline != 0, prefs.FontColor};
    request.title = exporting::diaryTitle(line.diary);
    const exporting::ExportResult result = exporting::exportDiary(*diary->database, request);
    // Any outcome other than Written fails with the result's error text.
    if (result.outcome != exporting::ExportOutcome::Written)
        return FailCommand(result.error);
    return 0;
}

}  // namespace velk
