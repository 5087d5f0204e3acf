#include "shell/ImportCommand.h"

#include "import/DiaryImport.h"
#include "import/Sources.h"
#include "platform/Clock.h"
#include "platform/SecretBytes.h"
#include "platform/TerminalPassword.h"
#include "preferences/settings/SettingsStore.h"
#include "shell/CommandDiary.h"
#include "store/diary/DiaryFile.h"
#include "store/engine/DbError.h"
#include "store/engine/FileIdentity.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QThread>

#include <cstdio>

namespace velk {

namespace {

// How long an import goes on meeting a diary replaced under it (a sync program bringing
// in a burst of copies) before it gives up, and its pause between tries.
constexpr qint64 ReplacedWaitMs = 30000;
constexpr unsigned long ReplacedRetryMs = 50;

// The font the editor shows an entry in, from the user's settings: what an imported
// run leaves unset is written in it.
QFont EntryFontFromSettings()
{
    const SettingsStore settings;
    QFont font(settings.readString(u"FontStyle", u"FontName", QStringLiteral("MS Sans Serif")));
    font.setPointSize(qMax(1, int(settings.readString(u"FontStyle", u"FontSize", QStringLiteral("10")).toDouble())));
    return font;
}

void printOut(const QString& text)
{
    std::fputs((text + QLatin1Char('\n')).toLocal8Bit().constData(), stdout);
    std::fflush(stdout);
}

}  // namespace

int RunImportCommand(const CommandLine& line)
{
    import::ImportFormat format;
    import::ClashRule rule;
    if (!import::FormatFromName(line.format, &format))
        //: %1 is the format the command line named
        return FailCommand(QCoreApplication::translate("CommandLine", "Unknown import format: %1").arg(line.format));
    if (!import::ClashRuleFromName(line.onClash, &rule))
        //: %1 is what the command line gave as the rule for dates that already have an entry
        return FailCommand(QCoreApplication::translate("CommandLine", "Unknown clash rule: %1").arg(line.onClash));

    // The source is read before the diary is made or opened: a source that gives
    // nothing leaves no new, empty diary behind.
    const QFont font = EntryFontFromSettings();
    const import::ImportSource source = import::ReadImportSource(format, line.source, import::ImportLimits(), font);
    if (source.entries.isEmpty() && source.notes.isEmpty() && !source.problems.isEmpty()) {
        printOut(import::SummaryText(import::NothingImported(source)));
        return FailCommand(
            QCoreApplication::translate("CommandLine", "Nothing could be imported from %1").arg(line.source));
    }

    if (!QFileInfo::exists(line.diary)) {
        // A new diary as File > New makes it: encrypted or not as the settings say.
        const SettingsStore settings;
        const bool encrypt = settings.readString(u"Options", u"Encrypt", QStringLiteral("1")).toInt() == 1;
        // Given a password file, the new diary is protected by that password from the
        // start, so a script can make a protected diary without a window.
        std::optional<QString> password;
        if (!line.passwordFile.isEmpty()) {
            QString why;
            password = ReadPasswordFile(line.passwordFile, &why);
            if (!password)
                return FailCommand(why);
            if (password->isEmpty())
                return FailCommand(QCoreApplication::translate("CommandLine", "The password file %1 holds no password.")
                                       .arg(line.passwordFile));
        }
        bool created = false;
        try {
            store::CreateDiaryFile(line.diary, encrypt, CommandFileKey());
            created = true;
            if (password) {
                store::OpenedDiary made = store::OpenDiaryFile(line.diary, QString(), CommandFileKey());
                made.recordset.reset();
                made.database->NewPassword(QString(), *password);
                made.database->Close();
                wipeText(*password);
            }
        } catch (const store::DbError& e) {
            // A new diary that did not get its password is not left unprotected.
            if (created)
                QFile::remove(line.diary);
            return FailCommand(
                QCoreApplication::translate("CommandLine", "Cannot create %1: %2").arg(line.diary, e.description()));
        }
    }
    // A sync program may put the other computer's copy in place of the diary while the
    // import runs (a rename over it, or a rewrite in place). The engine then refuses to
    // write into the file that is no longer the one at the path, nothing is written, and
    // the import runs again on the file now there once the sync program lets it be.
    const SystemClock clock;
    import::ImportSummary summary;
    QElapsedTimer waiting;
    waiting.start();
    for (;;) {
        const store::FileIdentity before = store::FileIdentity::Of(line.diary);
        QString why;
        std::optional<store::OpenedDiary> diary = OpenDiaryForCommand(line, &why);
        if (!diary)
            return FailCommand(why);
        summary = import::ImportIntoDiary(*diary->database, *diary->recordset, source, rule,
                                          clock.shortDate(clock.today()), font);
        // Size and time as well as the inode: a file system may give a new file the
        // inode number of the one it replaced.
        const bool replaced = !(before == store::FileIdentity::Of(line.diary)) || diary->database->ChangedElsewhere();
        if (summary.failure.isEmpty() || !replaced || waiting.elapsed() > ReplacedWaitMs)
            break;
        QThread::msleep(ReplacedRetryMs);
    }
    printOut(import::SummaryText(summary));
    if (!summary.failure.isEmpty())
        return FailCommand(summary.failure);
    if (!summary.problems.isEmpty())
        return FailCommand(QCoreApplication::translate("CommandLine",
                                                       "%n file(s) could not be read; the rest was imported.", nullptr,
                                                       int(summary.problems.size())));
    return 0;
}

}  // namespace velk
