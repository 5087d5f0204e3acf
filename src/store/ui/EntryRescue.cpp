#include "store/ui/EntryRescue.h"

#include "controls/RichTextBox.h"
#include "platform/PrivateFiles.h"
#include "store/diary/Recovery.h"
#include "window/DiaryGlobals.h"
#include "window/frmMain.h"

#include <QFileInfo>
#include <QSaveFile>

namespace velk {

namespace {

bool writeText(const QString& path, const QByteArray& bytes)
{
    QSaveFile file(path);
    const bool replacing = QFileInfo::exists(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    MakeNewFilePrivate(file, replacing);
    return file.write(bytes) == bytes.size() && file.commit();
}

bool keptForRecovery(DiaryGlobals& g)
{
    if (g.RecoveryHeld || g.RecoveryWriteFailed || !g.DiaryDatabase)
        return false;
    try {
        const store::RecoveryFound found = store::ReadRecovery(*g.DiaryDatabase);
        return found.kind == store::RecoveryFound::Kind::Record && found.record.rtf == g.main->MainText1->TextRTF();
    } catch (const std::exception&) {
        return false;
    }
}

}  // namespace

bool SaveEntryBeforeEnd(DiaryGlobals& g)
{
    if (g.Unattended || g.DiaryPath.isEmpty() || !g.main)
        return true;
    try {
        g.SaveEntry();
        // Saved, or the user declined to save it: either way it is settled.
        g.EntryChanged = false;
        return true;
    } catch (const std::exception&) {
    }
    g.msg(DiaryGlobals::tr("Error Saving Diary Entry"));
    // The diary's recovery record holds the text as it is on screen (written just before
    // the save): the next open offers it, so the program may end.
    if (keptForRecovery(g)) {
        // Settled for this run: the closing steps neither try the save again nor remove
        // the record.
        g.RecoveryHeld = true;
        g.EntryChanged = false;
        return true;
    }
    while (g.msg(DiaryGlobals::tr(EntryNotSavedQuestion), MsgButtons::YesNo, MsgIcon::Question) == MsgAnswer::Yes) {
        FileDialogRequest request;
        request.title = DiaryGlobals::tr("Save Entry As");
        request.filter = QStringLiteral("%1 (*.rtf)|*.rtf|%2 (*.*)|*.*")
                             .arg(DiaryGlobals::tr("Rich Text Files"), DiaryGlobals::tr("All Files"));
        request.defaultExt = QStringLiteral("rtf");
        request.overwritePrompt = true;
        const std::optional<QString> path = g.ui.saveFile(request);
        if (!path || path->trimmed().isEmpty())
            break;
        if (writeText(*path, g.main->MainText1->TextRTF().toUtf8())) {
            // The words are safe elsewhere; the diary keeps its recovery record too.
            g.EntryChanged = false;
            return true;
        }
        //: %1 is the path of the file the entry's text was to be saved in.
        g.msg(DiaryGlobals::tr("Cannot write %1").arg(*path));
    }
    return false;
}

}  // namespace velk
