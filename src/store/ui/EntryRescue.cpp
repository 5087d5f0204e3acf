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
    g.msg(QStringLiteral("Error Saving Diary Entry"));
    // The diary's recovery record holds the text as it is on screen (written just before
    // the save): the next open offers it, so the program may end.
    if (keptForRecovery(g)) {
        // Settled for this run: the closing steps neither try the save again nor remove
        // the record.
        g.RecoveryHeld = true;
        g.EntryChanged = false;
        return true;
    }
    while (g.msg(QString::fromLatin1(EntryNotSavedQuestion), MsgButtons::YesNo, MsgIcon::Question) == MsgAnswer::Yes) {
        FileDialogRequest request;
        request.title = QStringLiteral("Save Entry As");
        request.filter = QStringLiteral("Rich Text Files (*.rtf)|*.rtf|All Files (*.*)|*.*");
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
        g.msg(QStringLiteral("Cannot write ") + *path);
    }
    return false;
}

}  // namespace velk
