#include "shell/MergeCommand.h"

#include "platform/Clock.h"
#include "platform/SecretBytes.h"
#include "shell/CommandDiary.h"
#include "store/diary/DiaryFile.h"
#include "store/files/DiaryPaths.h"
#include "store/files/FileOps.h"
#include "sync/MergeFiles.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <cstdio>

namespace velk {

int RunMergeCommand(const CommandLine& line)
{
    if (QFileInfo(line.source).isFile() && store::SamePath(line.source, line.diary))
        //: OTHER and DIARY name the two files of --merge as --help shows them
        return FailCommand(
            QCoreApplication::translate("CommandLine", "OTHER and DIARY are the same file: %1").arg(line.diary));
    QString why;
    QString password;
    std::unique_ptr<store::Database> ours = OpenDatabaseForCommand(line.diary, line.passwordFile, &password, &why);
    if (!ours)
        return FailCommand(why);
    // Both copies with one password open with the password given once.
    QString otherPassword = password;
    std::unique_ptr<store::Database> theirs =
        OpenDatabaseForCommand(line.source, line.passwordFile, &otherPassword, &why);
    // The databases hold their keys; the typed text goes (a shared copy first, so that
    // the last holder overwrites the characters).
    wipeText(otherPassword);
    wipeText(password);
    if (!theirs)
        //: %1 says why the other copy cannot be opened
        return FailCommand(QCoreApplication::translate("CommandLine", "%1 Nothing was merged.").arg(why));

    const SystemClock clock;
    const QFileInfo other(line.source);
    sync::FileMerge merge;
    try {
        // The diary is brought up to the current layout as opening it in the window does.
        store::OpenDiaryTable(*ours);
        merge.ours = ours.get();
        merge.diaryPath = line.diary;
        merge.key = ours->Key();
        merge.fileKey = CommandFileKey();
        merge.theirs = theirs.get();
        merge.atPath = ours.get();
        merge.expected = store::FileIdentity::Of(line.diary);
        merge.settings = {other.fileName(), other.lastModified(), clock.shortDate(clock.today())};
        const sync::FileMergeResult result = sync::MergeFiles(merge);
        std::fputs((sync::MergeSummaryLine(result.summary) + QLatin1Char('\n')).toLocal8Bit().constData(), stdout);
        std::fflush(stdout);
        return 0;
    } catch (const store::DbError& e) {
        if (e.number() == store::DbErr::NotADatabase)
            return FailCommand(QCoreApplication::translate(
                                   "CommandLine", "%1 is not a diary or is damaged; both files were left as they were.")
                                   .arg(line.source));
        //: %1 says what went wrong
        return FailCommand(
            QCoreApplication::translate("CommandLine", "The merge failed (%1); both files were left as they were.")
                .arg(e.description()));
    } catch (const store::FileOpError& e) {
        return FailCommand(
            QCoreApplication::translate("CommandLine", "The merge failed (%1); both files were left as they were.")
                .arg(QString::fromUtf8(e.what())));
    }
}

}  // namespace velk
