// The Backup and Compact commands on the real main window: the backup dialog, the copy
// into another folder, compaction in place, and what a failure leaves behind.
#include "MainWindowFixture.h"
#include "store/ui/frmBack.h"

#include <QComboBox>
#include <QDir>
#include <QGuiApplication>
#include <QTimer>

using namespace velk;
using namespace velk::test;

namespace {

// The backup dialog's step: show folder and press "&Select".
ScriptedInteraction::DialogStep selectFolder(const QString& folder)
{
    // The returned step casts the dialog to frmBack, and a failed dynamic_cast on a reference
    // throws std::bad_cast, so it may only be queued for the backup dialog. If Dir1 refuses the
    // path, the step returns Rejected without pressing anything. Otherwise it clicks Command1 and
    // returns whatever result that click left on the dialog, which becomes the dialog's answer.
    return [folder](QDialog& d) {
        auto& back = dynamic_cast<frmBack&>(d);
        if (!back.Dir1->setPath(folder))
            return int(QDialog::Rejected);
        back.Command1->click();
        return back.result();
    };
}

}  // namespace

class tst_compact_backup : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { enterTestMode(); }

    // The four rows cover every pairing of the two settings, each 0 or 1.
    void compact_followsEncryptAndBackup_data()
    {
        QTest::addColumn<int>("encrypt");
        QTest::addColumn<int>("backup");
        QTest::newRow("Encrypt 1, Backup 1") << 1 << 1;
        QTest::newRow("Encrypt 0, Backup 1") << 0 << 1;
        QTest::newRow("Encrypt 1, Backup 0") << 1 << 0;
        QTest::newRow("Encrypt 0, Backup 0") << 0 << 0;
    }

    // Before compacting, the text is typed on 2026/12/01 and a.BAK already holds marker bytes. The
    // checks then show that compaction keeps both the text and the file name, and that it honours
    // Encrypt for the compacted file and Backup for a.BAK.
    void compact_followsEncryptAndBackup()
    {
        QFETCH(int, encrypt);
        QFETCH(int, backup);
        FilesWorld w;
        w.g.Encrypt = qint16(encrypt);
        w.g.Backup = qint16(backup);
        const QString diary = w.path(QStringLiteral("a.mdb"));
        const QString bak = w.path(QStringLiteral("a.BAK"));
        makeDiary(diary, {{QStringLiteral("2026/12/01"), QStringLiteral("first")}}, encrypt == 0);
        writeBytes(bak, "older backup");
        w.open(diary);
        w.go(2026, 12, 1);
        w.type(QStringLiteral("saved before compaction"));
        w.click(FileItem::Compact);

        QVERIFY(w.ui.messages().isEmpty());
        QVERIFY(w.isOpen());
        QCOMPARE(w.g.DiaryPath, diary);
        // The text was typed on 2026/12/01, yet the date on show is Today again. Compaction
        // therefore closes the diary and reopens it, rather than leaving the window as it was.
        QCOMPARE(w.g.CurrentDateKey, Today);
        QCOMPARE(w.f->windowTitle(), QStringLiteral("Velk Diary v1.15 - a.mdb"));
        // The checks below read the file on disk, after the diary is closed.
        CloseDiaryDatabase(w.g);
        // Trace: with Encrypt 1 the compacted diary must not look plain, and with Encrypt 0 it
        // must.
        QCOMPARE(looksPlain(diary), encrypt == 0);
        QVERIFY(storedText(diary, QStringLiteral("2026/12/01")).contains(QStringLiteral("saved before compaction")));
        QVERIFY(!QFile::exists(w.path(QStringLiteral("a.NEW"))));
        if (backup == 1) {
            // The file as it was before compaction (as the close left it).
            QCOMPARE(looksPlain(bak), encrypt == 1);
            QVERIFY(storedText(bak, QStringLiteral("2026/12/01")).contains(QStringLiteral("saved before")));
        } else {
            // With Backup 0, the a.BAK written before opening keeps its exact bytes.
            QCOMPARE(bytesOf(bak), QByteArray("older backup"));
        }
    }

    // The password is typed once, at the open. After ui.clear(), Compact records no UI call at
    // all, so the reopen uses the password already held. The password still matches "abcd", and
    // after the close the file is not plain and opens only with that password.
    void compact_protectedDiary_reopensWithoutAsking()
    {
        FilesWorld w;
        w.g.Encrypt = 0;
        const QString diary = w.path(QStringLiteral("locked.mdb"));
        makeDiary(diary, {{Today, QStringLiteral("secret")}}, false, QStringLiteral("abcd"));
        w.ui.dialogStep(typePassword(QStringLiteral("abcd")));
        w.open(diary);
        QVERIFY(w.isOpen());
        w.ui.clear();
        w.click(FileItem::Compact);
        QVERIFY(w.ui.calls().isEmpty());
        QVERIFY(w.isOpen());
        QVERIFY(w.g.DiaryPassword.matches(QStringLiteral("abcd")));
        w.click(FileItem::Close);
        QVERIFY(!looksPlain(diary));
        QVERIFY(storedText(diary, Today, QStringLiteral("abcd")).contains(QStringLiteral("secret")));
    }

    // A leftover a.NEW must not stop compaction or raise a message. It is gone afterwards, whether
    // it was removed first or replaced by the new work file and then moved.
    void compact_staleWorkFile_isDeletedFirst()
    {
        FilesWorld w;
        const QString diary = w.path(QStringLiteral("a.mdb"));
        makeDiary(diary, {{Today, QStringLiteral("words")}});
        writeBytes(w.path(QStringLiteral("a.NEW")), "left by an interrupted compaction");
        w.open(diary);
        w.click(FileItem::Compact);
        QVERIFY(w.ui.messages().isEmpty());
        QVERIFY(w.isOpen());
        QVERIFY(!QFile::exists(w.path(QStringLiteral("a.NEW"))));
    }

    // The timer is queued before the click and fires only while the command runs the event loop.
    // It samples the caption and the override cursor in the middle of the work.
    void compact_showsItsCaptionAndABusyCursorBeforeTheWork()
    {
        FilesWorld w;
        const QString diary = w.path(QStringLiteral("a.mdb"));
        makeDiary(diary, {{Today, QStringLiteral("words")}});
        w.open(diary);
        QString captionDuring;
        bool busyDuring = false;
        // Runs only if the command lets the window system catch up before compacting.
        QTimer::singleShot(0, w.f, [&] {
            captionDuring = w.f->windowTitle();
            busyDuring =
                QGuiApplication::overrideCursor() && QGuiApplication::overrideCursor()->shape() == Qt::WaitCursor;
        });
        w.click(FileItem::Compact);
        QCOMPARE(captionDuring, QStringLiteral("Compacting Database . . ."));
        QVERIFY(busyDuring);
        // No override cursor remains once the command returns, so the wait cursor it pushed is
        // popped again on the way out.
        QVERIFY(!QGuiApplication::overrideCursor());
        QVERIFY(w.isOpen());
    }

    void compact_blocked_reportsStateZeroAndKeepsTheDiary_data()
    {
        QTest::addColumn<QString>("blocked");
        QTest::addColumn<int>("backup");
        // Each row puts a directory where compaction needs to write a file: the work file a.NEW
        // with Backup 0, and a.BAK with Backup 1.
        QTest::newRow("folder at the work file") << "a.NEW" << 0;
        QTest::newRow("folder at the backup") << "a.BAK" << 1;
    }

    // Compaction is made to fail. The test checks that it reports "Error Compacting Database",
    // falls back to state zero with a bare title, and still has the typed text in the diary file,
    // because the close before compacting saved it. The blocking directory is left as it was.
    void compact_blocked_reportsStateZeroAndKeepsTheDiary()
    {
        QFETCH(QString, blocked);
        QFETCH(int, backup);
        FilesWorld w;
        w.g.Backup = qint16(backup);
        const QString diary = w.path(QStringLiteral("a.mdb"));
        makeDiary(diary, {{Today, QStringLiteral("words")}});
        QVERIFY(QDir(w.dir.path()).mkdir(blocked));
        w.open(diary);
        w.type(QStringLiteral("written at the close"));
        // Clearing here makes lastMessage refer only to what Compact reported.
        w.ui.clear();
        w.click(FileItem::Compact);
        QCOMPARE(w.ui.lastMessage(), QStringLiteral("Error Compacting Database"));
        QVERIFY(w.inStateZero());
        QCOMPARE(w.f->windowTitle(), QStringLiteral("Velk Diary v1.15"));
        QVERIFY(storedText(diary, Today).contains(QStringLiteral("written at the close")));
        QVERIFY(QFileInfo(w.path(blocked)).isDir());
    }

    // The text is typed on 2026/12/01. The backup must copy the diary, with that text saved, into
    // safe/a.mdb. It must remember the folder in BackupFolder and reopen the original diary, which
    // lands back on Today.
    void backup_copiesIntoChosenFolderAndReopens()
    {
        FilesWorld w;
        const QString diary = w.path(QStringLiteral("a.mdb"));
        QVERIFY(QDir(w.dir.path()).mkdir(QStringLiteral("safe")));
        makeDiary(diary, {{Today, QStringLiteral("words")}});
        w.open(diary);
        w.go(2026, 12, 1);
        w.type(QStringLiteral("in the backup"));
        QString caption;
        // The wrapper records the dialog's title, then runs selectFolder's step, whose return
        // value becomes the dialog's result.
        w.ui.dialogStep([&caption, &w](QDialog& d) {
            caption = d.windowTitle();
            return selectFolder(w.path(QStringLiteral("safe")))(d);
        });
        w.click(FileItem::Backup);
        QCOMPARE(caption, QStringLiteral("Backup Diary To"));
        QVERIFY(w.ui.messages().isEmpty());
        QVERIFY(w.isOpen());
        QCOMPARE(w.g.DiaryPath, diary);
        QCOMPARE(w.g.CurrentDateKey, Today);
        QCOMPARE(w.g.BackupFolder, w.path(QStringLiteral("safe")));
        CloseDiaryDatabase(w.g);
        const QString copy = w.path(QStringLiteral("safe/a.mdb"));
        QVERIFY(storedText(copy, QStringLiteral("2026/12/01")).contains(QStringLiteral("in the backup")));
    }

    void backup_refusals_leaveDiaryOpen_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<bool>("existing");
        QTest::addColumn<QString>("message");
        // "." is the diary's own folder and "link" is a symbolic link to it (made below). Both are
        // refused with the same message, so the comparison goes by the folder itself and not by
        // the path text. The empty row queues no dialog step and expects no message at all.
        QTest::newRow("the diary's own folder") << "." << false << "Backup Path can not be current directory";
        QTest::newRow("a link to the diary's folder") << "link" << false << "Backup Path can not be current directory";
        QTest::newRow("existing file, answer No") << "safe" << true << "Overwrite existing file?";
        QTest::newRow("dialog cancelled") << "" << false << "";
    }

    // In every row the date stays on 2026/12/01. A backup that closed and reopened the diary would
    // land on Today instead, as in the test above.
    void backup_refusals_leaveDiaryOpen()
    {
        QFETCH(QString, folder);
        QFETCH(bool, existing);
        QFETCH(QString, message);
        FilesWorld w;
        const QString diary = w.path(QStringLiteral("a.mdb"));
        QVERIFY(QDir(w.dir.path()).mkdir(QStringLiteral("safe")));
        QVERIFY(QFile::link(w.dir.path(), w.path(QStringLiteral("link"))));
        makeDiary(diary, {});
        if (existing)
            writeBytes(w.path(QStringLiteral("safe/a.mdb")), "an older copy");
        w.open(diary);
        w.go(2026, 12, 1);
        if (!folder.isEmpty())
            w.ui.dialogStep(selectFolder(w.path(folder)));
        // The No answer is queued for every row. Only the overwrite row asks a question whose
        // answer matters.
        w.ui.answer(MsgAnswer::No);
        w.click(FileItem::Backup);
        QCOMPARE(w.ui.lastMessage(), message);
        if (existing)
            QCOMPARE(w.ui.messages().last().buttons, MsgButtons::YesNo);
        QVERIFY(w.isOpen());
        QCOMPARE(w.g.CurrentDateKey, QStringLiteral("2026/12/01"));  // not closed and reopened
        if (existing)
            QCOMPARE(bytesOf(w.path(QStringLiteral("safe/a.mdb"))), QByteArray("an older copy"));
    }

    // A directory named a.mdb sits in the target folder. Answering Yes to the overwrite question
    // lets the copy go ahead, and it then fails with "Error Creating Database". The diary falls to
    // state zero, but the text typed before was saved and the directory survives.
    void backup_folderInTheWay_reportsStateZeroAndKeepsTheDiary()
    {
        FilesWorld w;
        const QString diary = w.path(QStringLiteral("a.mdb"));
        QVERIFY(QDir(w.dir.path()).mkpath(QStringLiteral("safe/a.mdb")));
        makeDiary(diary, {});
        w.open(diary);
        w.type(QStringLiteral("kept"));
        w.ui.dialogStep(selectFolder(w.path(QStringLiteral("safe"))));
        w.ui.answer(MsgAnswer::Yes);  // "Overwrite existing file?"
        w.click(FileItem::Backup);
        QCOMPARE(w.ui.lastMessage(), QStringLiteral("Error Creating Database"));
        QVERIFY(w.inStateZero());
        QVERIFY(storedText(diary, Today).contains(QStringLiteral("kept")));
        QVERIFY(QFileInfo(w.path(QStringLiteral("safe/a.mdb"))).isDir());
    }

    // The dialog is built directly, with no main window command. Choosing a drive entry that does
    // not exist shows "Drive not Available" and puts both the drive box and the folder list back
    // on the opening folder. The list reports the opening folder's canonical path.
    void backupDialog_unavailableDrive_returnsToOpeningDrive()
    {
        FilesWorld w;
        frmBack back(w.g, w.dir.path());
        QCOMPARE(back.objectName(), QStringLiteral("frmBack"));
        QVERIFY(back.Command1->isDefault());
        const QString opening = back.Drive1->currentText();
        QVERIFY(!opening.isEmpty());
        back.Drive1->addItem(w.path(QStringLiteral("no-such-drive")));
        back.Drive1->setCurrentIndex(back.Drive1->count() - 1);
        QCOMPARE(w.ui.lastMessage(), QStringLiteral("Drive not Available"));
        QCOMPARE(back.Drive1->currentText(), opening);
        QCOMPARE(back.Dir1->path(), QDir(w.dir.path()).canonicalPath());
        // A drive that is there shows its root.
        QVERIFY(QDir(w.dir.path()).mkdir(QStringLiteral("mounted")));
        // The path is built from the canonical path because Dir1 reports canonical paths, as the
        // check just above shows.
        const QString mounted = QDir(w.dir.path()).canonicalPath() + QStringLiteral("/mounted");
        back.Drive1->addItem(mounted);
        back.Drive1->setCurrentText(mounted);
        QCOMPARE(back.Dir1->path(), mounted);
    }

    // The folder entry is found by trimmed text, because the list's item text may carry padding
    // around the name. Activating it moves the list into start/one. Command2 closes the dialog as
    // Rejected without setting BackupFolder.
    void backupDialog_folderListWalksIntoSubfolders()
    {
        FilesWorld w;
        QVERIFY(QDir(w.dir.path()).mkpath(QStringLiteral("one/two")));
        const QString start = QDir(w.dir.path()).canonicalPath();
        frmBack back(w.g, start);
        QListWidgetItem* one = nullptr;
        for (int i = 0; i < back.Dir1->count(); ++i)
            if (back.Dir1->item(i)->text().trimmed() == QStringLiteral("one"))
                one = back.Dir1->item(i);
        QVERIFY(one);
        // Emitting itemActivated directly does what a double-click or Enter on the item would do.
        emit back.Dir1->itemActivated(one);
        QCOMPARE(back.Dir1->path(), start + QStringLiteral("/one"));
        back.Command2->click();
        QVERIFY(w.g.BackupFolder.isEmpty());
        QCOMPARE(back.result(), int(QDialog::Rejected));
    }
};

QTEST_MAIN(tst_compact_backup)
#include "tst_compact_backup.moc"
