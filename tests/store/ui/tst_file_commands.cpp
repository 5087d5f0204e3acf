// The File menu on the real main window: New, Open, Close, Save, Save As, the recent
// diaries, the automatic backup copy, and what a failure leaves behind.
#include "MainWindowFixture.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QProcess>

using namespace velk;
using namespace velk::test;

// Every test slot builds its own FilesWorld, drives the real File menu or the window's file
// commands through it, and then checks the file bytes, the window state and the calls recorded by
// the fake UI (w.ui), so no slot depends on another.
class tst_file_commands : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Qt Test runs initTestCase once, before any test slot.
    void initTestCase() { enterTestMode(); }

    // The four slots of the recent list are tabled in order, first slot first. Opening the diary
    // in slot 3 of 1,2,3,4 lifts it to the top and shifts 1 and 2 down one, giving 3,1,2,4; a
    // diary not in the list pushes slot 4 out.
    void recentList_movesOpenedDiaryToTheTop_data()
    {
        QTest::addColumn<QStringList>("before");
        QTest::addColumn<QString>("opened");
        QTest::addColumn<QStringList>("after");
        const QStringList four{"/d/1.mdb", "/d/2.mdb", "/d/3.mdb", "/d/4.mdb"};
        QTest::newRow("slot 3 to slot 1")
            << four << "/d/3.mdb" << QStringList{"/d/3.mdb", "/d/1.mdb", "/d/2.mdb", "/d/4.mdb"};
        QTest::newRow("slot 4 to slot 1")
            << four << "/d/4.mdb" << QStringList{"/d/4.mdb", "/d/1.mdb", "/d/2.mdb", "/d/3.mdb"};
        QTest::newRow("a fifth diary drops slot 4")
            << four << "/d/5.mdb" << QStringList{"/d/5.mdb", "/d/1.mdb", "/d/2.mdb", "/d/3.mdb"};
        QTest::newRow("slot 1 stays") << four << "/d/1.mdb" << four;
        // The path is compared with letter case, so "/d/1.MDB" counts as a new diary and pushes
        // "/d/4.mdb" out, instead of replacing "/d/1.mdb".
        QTest::newRow("letter case counts")
            << four << "/d/1.MDB" << QStringList{"/d/1.MDB", "/d/1.mdb", "/d/2.mdb", "/d/3.mdb"};
        // Empty strings stand for empty slots; the opened diary fills the first one and the rest
        // stay empty.
        QTest::newRow("into an empty list")
            << QStringList{"", "", "", ""} << "/d/a.mdb" << QStringList{"/d/a.mdb", "", "", ""};
    }

    // Sets DiaryPath directly, with no file opened, and calls UpdateRecentFiles to check both the
    // stored list and the menu captions.
    void recentList_movesOpenedDiaryToTheTop()
    {
        QFETCH(QStringList, before);
        QFETCH(QString, opened);
        QFETCH(QStringList, after);
        FilesWorld w;
        for (int i = 1; i <= 4; ++i) {
            // RecentFiles is indexed from 1, so slot i takes before[i - 1]; every caption is first
            // set to "unchanged" so the test can tell whether the update relabelled the menu at
            // all.
            w.g.RecentFiles[i] = before[i - 1];
            w.f->RecentFile[i]->setText(QStringLiteral("unchanged"));
        }
        w.g.DiaryPath = opened;
        w.g.UpdateRecentFiles();
        for (int i = 1; i <= 4; ++i) {
            QCOMPARE(w.g.RecentFiles[i], after[i - 1]);
            // Reopening slot 1 relabels nothing.
            const QString caption =
                before == after ? QStringLiteral("unchanged") : QStringLiteral("&%1 %2").arg(i).arg(after[i - 1]);
            // Captions are "&N path", where the ampersand gives the menu item its keyboard
            // shortcut; an empty slot is expected to read "&N " with nothing after it.
            QCOMPARE(w.f->RecentFile[i]->text(), caption);
        }
    }

    // Opening through the Open command shows today's page, puts the diary in recent slot 1, and
    // sets the window title to the file name alone, not the full path.
    void openCommand_showsDiaryFromToday()
    {
        FilesWorld w;
        const QString diary = w.path(QStringLiteral("My Diary.mdb"));
        makeDiary(diary, {{Today, QStringLiteral("today's words")}});
        w.open(diary);
        QVERIFY(w.isOpen());
        QCOMPARE(w.f->windowTitle(), QStringLiteral("Velk Diary v1.15 - My Diary.mdb"));
        QCOMPARE(w.g.DiaryFileName, QStringLiteral("My Diary.mdb"));
        QCOMPARE(w.g.CurrentDateKey, Today);
        QVERIFY(w.f->MainText1->toPlainText().contains(QStringLiteral("today's words")));
        QCOMPARE(w.g.RecentFiles[1], diary);
        QCOMPARE(w.f->RecentFile[1]->text(), QStringLiteral("&1 ") + diary);

        // The open dialog is the first call the fake UI records, so its title, filter and options
        // can be read back from it.
        const RecordedCall dialog = w.ui.calls().first();
        QCOMPARE(dialog.kind, QStringLiteral("open"));
        QCOMPARE(dialog.file.title, QStringLiteral("Open Diary"));
        QVERIFY(dialog.file.fileMustExist);
        QCOMPARE(dialog.file.defaultExt, QStringLiteral("MDB"));
        QCOMPARE(dialog.file.filterIndex, 1);
        // The filter uses "label|patterns" form and must hold the lower-case pattern as well as
        // "*.MDB".
        QVERIFY(dialog.file.filter.startsWith(QStringLiteral("Diary Files (*.MDB)|")));
        QVERIFY(dialog.file.filter.contains(QStringLiteral("*.mdb")));
        QVERIFY(w.ui.messages().isEmpty());
    }

    // Each "recent" entry is a folder under the test folder and is joined to "d.mdb"; "expected"
    // names the folder the dialogs should start in, and an empty string means the documents
    // folder.
    void dialogs_startInTheFolderOfTheOpenOrMostRecentDiary_data()
    {
        QTest::addColumn<bool>("diaryOpen");
        QTest::addColumn<QStringList>("recent");  // folders under the test folder; "gone/" does not exist
        QTest::addColumn<QString>("expected");    // a folder under the test folder, or "" for the documents folder
        QTest::newRow("the open diary's folder") << true << QStringList{"older/"} << "open";
        QTest::newRow("the most recent diary's folder") << false << QStringList{"older/", "oldest/"} << "older";
        QTest::newRow("a recent folder that is gone is passed over")
            << false << QStringList{"gone/", "oldest/"} << "oldest";
        QTest::newRow("no diary at all: the documents folder") << false << QStringList{} << "";
    }

    // Clicks New, Open and Save As in turn and checks the folder each file dialog starts in.
    void dialogs_startInTheFolderOfTheOpenOrMostRecentDiary()
    {
        QFETCH(bool, diaryOpen);
        QFETCH(QStringList, recent);
        QFETCH(QString, expected);
        FilesWorld w;
        // "gone" is never created, so a recent entry under it points into a folder that does not
        // exist.
        for (const char* folder : {"open", "older", "oldest"})
            QVERIFY(QDir(w.dir.path()).mkpath(QLatin1String(folder)));
        for (int i = 0; i < recent.size(); ++i)
            w.g.RecentFiles[size_t(i + 1)] = w.path(recent[i] + QStringLiteral("d.mdb"));
        // Opening the diary puts it in slot 1, and slot 1 is then overwritten with another folder
        // so the test can show that the open diary's folder wins over the list.
        if (diaryOpen) {
            const QString diary = w.path(QStringLiteral("open/a.mdb"));
            makeDiary(diary, {});
            w.open(diary);
            // The open diary wins over whatever the list holds first.
            w.g.RecentFiles[1] = w.path(recent.first() + QStringLiteral("d.mdb"));
        }
        // When the documents folder does not exist on the test machine, the expected start falls
        // back to the home folder, so the window must fall back the same way.
        QString folder =
            expected.isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation) : w.path(expected);
        if (!QFileInfo(folder).isDir())
            folder = QDir::homePath();

        // No answer is queued, so each dialog is cancelled right after it records its start
        // folder.
        for (int item : {int(FileItem::New), int(FileItem::Open), int(FileItem::SaveAs)}) {
            w.ui.clear();
            w.click(item);  // cancelled
            // With no diary open, the checks are skipped for Save As.
            if (item == FileItem::SaveAs && !diaryOpen)
                continue;  // Save As needs an open diary
            QCOMPARE(w.ui.calls().size(), 1);
            QCOMPARE(QDir(w.ui.calls().first().file.initialDir), QDir(folder));
            // The start folder must never be the program's own folder, even when the expected
            // folder resolves there by chance.
            QVERIFY(w.ui.calls().first().file.initialDir != QCoreApplication::applicationDirPath());
        }
    }

    void dialogs_cancelled_changeNothing_data()
    {
        QTest::addColumn<int>("item");
        QTest::newRow("new") << int(FileItem::New);
        QTest::newRow("open") << int(FileItem::Open);
        QTest::newRow("save as") << int(FileItem::SaveAs);
    }

    // A single recorded call means the cancelled dialog was the only UI shown, with no message
    // box; the diary and the page on show stay where they were.
    void dialogs_cancelled_changeNothing()
    {
        QFETCH(int, item);
        FilesWorld w;
        const QString diary = w.path(QStringLiteral("a.mdb"));
        makeDiary(diary, {});
        w.open(diary);
        w.go(2026, 12, 1);
        w.ui.clear();
        w.click(item);  // no answer queued: the dialog is cancelled
        QCOMPARE(w.ui.calls().size(), 1);
        QVERIFY(w.isOpen());
        QCOMPARE(w.g.DiaryPath, diary);
        QCOMPARE(w.g.CurrentDateKey, QStringLiteral("2026/12/01"));
    }

    // Encrypt is set to 1 so the new diary is written in its encrypted form, which the looksPlain
    // check tells apart from a plain file.
    void newCommand_createsDiaryAndClosesThePrevious()
    {
        FilesWorld w;
        w.g.Encrypt = 1;
        const QString first = w.path(QStringLiteral("first.mdb"));
        makeDiary(first, {});
        w.open(first);
        w.type(QStringLiteral("kept in the first"));
        const QString fresh = w.path(QStringLiteral("fresh.mdb"));
        // The answer is padded with spaces; DiaryPath must equal the bare path, so the command
        // trims the name it gets back.
        w.ui.saveFileAnswer(QStringLiteral("  ") + fresh + QStringLiteral("  "));
        w.click(FileItem::New);

        QVERIFY(w.isOpen());
        QCOMPARE(w.g.DiaryPath, fresh);
        QCOMPARE(w.ui.calls().at(w.ui.calls().size() - 1).kind, QStringLiteral("save"));
        const RecordedCall dialog = w.ui.calls().last();
        QCOMPARE(dialog.file.title, QStringLiteral("New Diary"));
        // The dialog asks no overwrite question; an existing file at the chosen path is refused by
        // the command itself, as the next test shows.
        QVERIFY(!dialog.file.overwritePrompt);
        QVERIFY(!looksPlain(fresh));  // Encrypt 1
        // After the close, the first diary holds the typed words, so New saved the page on show
        // before leaving it, and the fresh diary starts with a welcome entry on today's page.
        w.click(FileItem::Close);
        QVERIFY(storedText(first, Today).contains(QStringLiteral("kept in the first")));
        QVERIFY(storedText(fresh, Today).contains(QStringLiteral("Welcome")));
    }

    // A file already at the chosen path is never overwritten: an information box titled with the
    // program's name reports the error, and the old diary stays open.
    void newCommand_overExistingFile_refusedAndFileKept()
    {
        FilesWorld w;
        const QString open = w.path(QStringLiteral("open.mdb"));
        makeDiary(open, {});
        w.open(open);
        const QString taken = w.path(QStringLiteral("taken.mdb"));
        writeBytes(taken, "someone's file");
        w.ui.saveFileAnswer(taken);
        w.click(FileItem::New);
        QCOMPARE(w.ui.lastMessage(), QStringLiteral("Error Creating Database"));
        QCOMPARE(w.ui.messages().last().title, QStringLiteral("Velk Diary"));
        QCOMPARE(w.ui.messages().last().icon, MsgIcon::Information);
        QCOMPARE(bytesOf(taken), QByteArray("someone's file"));
        QVERIFY(w.isOpen());
        QCOMPARE(w.g.DiaryPath, open);
    }

    // A path under a regular file cannot be created. The command reports it, no diary is left
    // open, and the file in the way keeps its bytes.
    void newCommand_unwritableFolder_refused()
    {
        FilesWorld w;
        writeBytes(w.path(QStringLiteral("plain.txt")), "text");
        w.ui.saveFileAnswer(w.path(QStringLiteral("plain.txt/new.mdb")));
        w.click(FileItem::New);
        QCOMPARE(w.ui.lastMessage(), QStringLiteral("Error Creating Database"));
        QVERIFY(w.inStateZero());
        QCOMPARE(bytesOf(w.path(QStringLiteral("plain.txt"))), QByteArray("text"));
    }

    // The backup copy takes the diary's name with its extension replaced by BAK. A diary already
    // named .BAK gets BK2, so its copy never lands on itself, and a name without an extension gets
    // .BAK added.
    void closeCommand_writesBackupCopy_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("backup");
        QTest::addColumn<QString>("backupName");
        QTest::newRow("mdb") << "a.mdb" << 1 << "a.BAK";
        QTest::newRow("named BAK") << "a.BAK" << 1 << "a.BK2";
        QTest::newRow("no extension") << "journal" << 1 << "journal.BAK";
        QTest::newRow("Backup 0 writes none") << "a.mdb" << 0 << "a.BAK";
    }

    void closeCommand_writesBackupCopy()
    {
        QFETCH(QString, name);
        QFETCH(int, backup);
        QFETCH(QString, backupName);
        FilesWorld w;
        w.g.Backup = qint16(backup);
        const QString diary = w.path(name);
        const QString copy = w.path(backupName);
        makeDiary(diary, {{Today, QStringLiteral("words")}});
        // A stale copy is written first so the test can tell a fresh backup from none: with Backup
        // 0 the stale bytes must survive.
        writeBytes(copy, "older backup");
        w.open(diary);
        w.type(QStringLiteral("changed words"));
        w.click(FileItem::Close);

        QVERIFY(w.inStateZero());
        QCOMPARE(w.f->windowTitle(), QStringLiteral("Velk Diary v1.15"));
        QVERIFY(storedText(diary, Today).contains(QStringLiteral("changed words")));
        if (backup == 1)
            QCOMPARE(bytesOf(copy), bytesOf(diary));
        else
            QCOMPARE(bytesOf(copy), QByteArray("older backup"));
        QVERIFY(w.ui.messages().isEmpty());
    }

    // A folder named a.BAK blocks the copy. The error is reported, the close still finishes, and
    // the folder is left in place.
    void closeCommand_backupBlocked_reportsAndStillCloses()
    {
        FilesWorld w;
        const QString diary = w.path(QStringLiteral("a.mdb"));
        makeDiary(diary, {});
        QVERIFY(QDir(w.dir.path()).mkdir(QStringLiteral("a.BAK")));
        w.open(diary);
        w.click(FileItem::Close);
        QCOMPARE(w.ui.lastMessage(), QStringLiteral("An error occured making Backup file"));
        QVERIFY(w.inStateZero());
        QVERIFY(QFileInfo(w.path(QStringLiteral("a.BAK"))).isDir());
    }

    // Save writes the page typed on, returns the window to today's page, clears EntryChanged and
    // writes a backup copy.
    void saveCommand_writesEntryAndReturnsToToday()
    {
        FilesWorld w;
        const QString diary = w.path(QStringLiteral("a.mdb"));
        makeDiary(diary, {{Today, QStringLiteral("today")}});
        w.open(diary);
        w.go(2026, 11, 2);
        w.type(QStringLiteral("november words"));
        w.click(FileItem::Save);
        QVERIFY(w.isOpen());
        QCOMPARE(w.g.CurrentDateKey, Today);
        QVERIFY(w.f->MainText1->toPlainText().contains(QStringLiteral("today")));
        QVERIFY(!w.g.EntryChanged);
        // The database is closed before the file is read back, so storedText sees what reached the
        // file.
        CloseDiaryDatabase(w.g);
        QVERIFY(storedText(diary, QStringLiteral("2026/11/02")).contains(QStringLiteral("november words")));
        QVERIFY(bytesOf(w.path(QStringLiteral("a.BAK"))).size() > 0);
    }

    // An item of -1 makes the test use the recent list's click handler instead of the Open
    // command.
    void declinedChange_neverReachesTheNextDiary_data()
    {
        QTest::addColumn<int>("item");
        QTest::addColumn<bool>("answerYes");
        QTest::newRow("open, declined") << int(FileItem::Open) << false;
        QTest::newRow("open, saved") << int(FileItem::Open) << true;
        QTest::newRow("recent, declined") << -1 << false;
    }

    // AutoSave is off so leaving the changed page asks first. Opening second and then first leaves
    // second in recent slot 2.
    void declinedChange_neverReachesTheNextDiary()
    {
        QFETCH(int, item);
        QFETCH(bool, answerYes);
        FilesWorld w;
        w.g.AutoSave = 0;
        const QString first = w.path(QStringLiteral("first.mdb"));
        const QString second = w.path(QStringLiteral("second.mdb"));
        makeDiary(first, {{Today, QStringLiteral("first diary")}});
        makeDiary(second, {{Today, QStringLiteral("second diary")}});
        w.open(second);
        w.open(first);
        w.type(QStringLiteral("typed into the first"));
        w.ui.clear();
        // Exactly one answer is queued; a second question would find none, and the count check
        // below would catch it.
        w.ui.answer(answerYes ? MsgAnswer::Yes : MsgAnswer::No);
        if (item == FileItem::Open) {
            w.open(second);
        } else {
            QCOMPARE(w.g.RecentFiles[2], second);
            w.files().RecentFile_Click(2);
        }
        // One question, about the first diary's entry; none when the second is shown.
        QCOMPARE(w.ui.messages().size(), 1);
        QCOMPARE(w.ui.lastMessage(), QStringLiteral("Save Changes to 2026/12/13?"));
        QVERIFY(w.isOpen());
        QCOMPARE(w.g.DiaryPath, second);
        w.click(FileItem::Close);
        QVERIFY(storedText(second, Today).contains(QStringLiteral("second diary")));
        QVERIFY(!storedText(second, Today).contains(QStringLiteral("typed")));
        // The first diary keeps the typed words only when the answer was Yes, and the second diary
        // never gets them either way.
        QCOMPARE(storedText(first, Today).contains(QStringLiteral("typed into the first")), answerYes);
    }

    // Opening the backup copy is how the user undoes the day's mistakes: the close before
    // it must not overwrite that copy with the state being left.
    void openingTheBackupCopy_keepsItAsItWas_data()
    {
        QTest::addColumn<bool>("recent");
        QTest::newRow("open") << false;
        QTest::newRow("recent item") << true;
    }

    // The copy is made, and in the recent case opened and closed again so it sits in the recent
    // list; its own close writes a.BK2 and leaves a.BAK alone.
    void openingTheBackupCopy_keepsItAsItWas()
    {
        QFETCH(bool, recent);
        FilesWorld w;
        w.g.Backup = 1;
        const QString diary = w.path(QStringLiteral("a.mdb"));
        const QString copy = w.path(QStringLiteral("a.BAK"));
        makeDiary(diary, {{Today, QStringLiteral("yesterday's words")}});
        w.open(diary);
        w.click(FileItem::Close);  // writes the copy
        if (recent) {
            w.open(copy);
            w.click(FileItem::Close);  // the copy's own close backs it up as a.BK2
        }
        // Taken after all set-up, so any later write to the copy shows up as a difference.
        const QByteArray before = bytesOf(copy);
        w.open(diary);
        w.type(QStringLiteral("today's mistake"));

        if (recent) {
            QCOMPARE(w.g.RecentFiles[2], copy);
            w.files().RecentFile_Click(2);
        } else {
            w.open(copy);
        }

        QVERIFY(w.isOpen());
        QCOMPARE(w.g.DiaryPath, copy);
        QVERIFY(w.f->MainText1->toPlainText().contains(QStringLiteral("yesterday's words")));
        // Switching from a.mdb to its own backup copy shows no box at all.
        QVERIFY(w.ui.messages().isEmpty());
        w.click(FileItem::Close);
        // The close of a.mdb before the switch saved the typed page into a.mdb but wrote no backup
        // over the copy now being opened.
        QCOMPARE(bytesOf(copy), before);
        QVERIFY(storedText(diary, Today).contains(QStringLiteral("today's mistake")));
    }

    // When the entry on show cannot be written, the diary stays open and the user is told.
    void openOrRecent_entryCannotBeWritten_reportsAndKeepsTheDiary_data()
    {
        QTest::addColumn<bool>("recent");
        QTest::newRow("open") << false;
        QTest::newRow("recent item") << true;
    }

    // Dropping the recordset makes the save of the typed page fail when the user leaves it.
    void openOrRecent_entryCannotBeWritten_reportsAndKeepsTheDiary()
    {
        QFETCH(bool, recent);
        FilesWorld w;
        const QString first = w.path(QStringLiteral("first.mdb"));
        const QString second = w.path(QStringLiteral("second.mdb"));
        makeDiary(first, {});
        makeDiary(second, {});
        w.open(second);
        w.open(first);
        w.type(QStringLiteral("typed into the first"));
        w.g.DiaryRecordset.reset();  // the table went away under the window: the save fails
        w.ui.clear();

        if (recent)
            w.files().RecentFile_Click(2);
        else
            w.open(second);

        // One message, the save error, and the window stays on the first diary with its database
        // still open, instead of moving on and losing the typed words.
        QCOMPARE(w.ui.messages().size(), 1);
        QCOMPARE(w.ui.lastMessage(), QStringLiteral("Error Saving Diary Entry"));
        QCOMPARE(w.g.DiaryPath, first);
        QVERIFY(w.g.DiaryDatabase);
    }

    // A missing recent file is reported with its full path, and the slot keeps the path instead of
    // being cleared.
    void recentItem_missingFile_reportsAndKeepsDiaryOpen()
    {
        FilesWorld w;
        const QString diary = w.path(QStringLiteral("a.mdb"));
        makeDiary(diary, {});
        w.open(diary);
        const QString gone = w.path(QStringLiteral("gone.mdb"));
        w.g.RecentFiles[3] = gone;
        w.files().RecentFile_Click(3);
        QCOMPARE(w.ui.lastMessage(), QStringLiteral("File not found: ") + gone);
        QVERIFY(w.isOpen());
        QCOMPARE(w.g.DiaryPath, diary);
        QCOMPARE(w.g.RecentFiles[3], gone);
        // An empty slot does nothing at all.
        w.ui.clear();
        // Clicking an empty slot records no UI call at all.
        w.g.RecentFiles[4].clear();
        w.files().RecentFile_Click(4);
        QVERIFY(w.ui.calls().isEmpty());
    }

    void open_fileThatIsNoDiary_reportsAndKeepsItsBytes_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("text") << QByteArray("Dear diary, this is plain text.\n");
        QTest::newRow("empty") << QByteArray();
        // The length is given because the literal holds NUL bytes, where a plain char-pointer
        // constructor would stop.
        QTest::newRow("png header") << QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16);
    }

    // Each kind of non-diary is refused with the same message, leaves the window with no diary,
    // and keeps its bytes exactly.
    void open_fileThatIsNoDiary_reportsAndKeepsItsBytes()
    {
        QFETCH(QByteArray, bytes);
        FilesWorld w;
        const QString file = w.path(QStringLiteral("other.mdb"));
        writeBytes(file, bytes);
        w.open(file);
        QCOMPARE(w.ui.lastMessage(), QStringLiteral("Error Opening Database"));
        QVERIFY(w.inStateZero());
        QCOMPARE(bytesOf(file), bytes);
    }

    // A damaged page the first screen does not read is found by the check of every page
    // that runs once the window is up: the diary is closed as a failed open leaves it,
    // and nothing was written to it.
    void open_damagedPage_closedOnceWindowIsUp_bytesKept_data()
    {
        QTest::addColumn<bool>("encrypted");
        QTest::newRow("plain") << false;
        QTest::newRow("encrypted with the file key") << true;
    }
    // Twenty-eight entries of 800 characters each make the file long enough that zeroing one block
    // in its middle misses what the first screen reads.
    void open_damagedPage_closedOnceWindowIsUp_bytesKept()
    {
        QFETCH(bool, encrypted);
        FilesWorld w;
        const QString diary = w.path(QStringLiteral("damaged.mdb"));
        QList<SeedEntry> entries;
        for (int day = 1; day <= 28; ++day)
            entries.append({QStringLiteral("2003/02/%1").arg(day, 2, 10, QLatin1Char('0')), QString(800, u'w')});
        makeDiary(diary, entries, encrypted);
        QByteArray bytes = bytesOf(diary);
        // Halving the size and rounding down to a multiple of 4096 picks an aligned block; a
        // 40000-byte file has bytes 16384 to 20479 zeroed.
        bytes.replace(bytes.size() / 2 / 4096 * 4096, 4096, QByteArray(4096, '\0'));
        writeBytes(diary, bytes);

        w.open(diary);
        // QTRY waits because the check of every page runs after the window is up, not during the
        // open.
        QTRY_COMPARE(w.ui.lastMessage(), QStringLiteral("Error Opening Database"));
        QVERIFY(w.inStateZero());
        QCOMPARE(bytesOf(diary), bytes);
        // The file keeps its bytes and no "-journal" file is left beside it, so nothing was
        // written while the damaged diary was open.
        QVERIFY(!QFile::exists(diary + QStringLiteral("-journal")));
    }

    // A sound encrypted diary passes the same later check and stays open with no message.
    void open_soundDiary_checkedOnceWindowIsUp()
    {
        FilesWorld w;
        const QString diary = w.path(QStringLiteral("sound.mdb"));
        makeDiary(diary, {{Today, QStringLiteral("words")}}, true);
        w.open(diary);
        QVERIFY(w.isOpen());
        QTRY_VERIFY(w.g.DiaryDatabase && w.g.DiaryDatabase->IntegrityVerified());
        QVERIFY(w.isOpen());
        QVERIFY(w.ui.lastMessage().isEmpty());
    }

    // A helper program started from DIARY_LOCK_HOLDER prints "held" once it holds the diary. The
    // test waits for that line, up to 60 seconds, before opening, so the open meets the hold every
    // time.
    void open_diaryHeldByAnotherProgram_reportsAndChangesNothing()
    {
        FilesWorld w;
        const QString diary = w.path(QStringLiteral("held.mdb"));
        makeDiary(diary, {{Today, QStringLiteral("words")}});
        const QByteArray before = bytesOf(diary);
        QProcess holder;
        holder.start(QStringLiteral(DIARY_LOCK_HOLDER), {diary});
        QVERIFY(holder.waitForStarted());
        QVERIFY(holder.waitForReadyRead(60000));
        QCOMPARE(holder.readLine().trimmed(), QByteArray("held"));

        w.open(diary);
        QCOMPARE(w.ui.lastMessage(), QStringLiteral("Error Opening Database"));
        QVERIFY(w.inStateZero());

        // Closing the helper's input and waiting for it to finish comes before the byte check, so
        // the comparison is made with the hold released.
        holder.closeWriteChannel();
        QVERIFY(holder.waitForFinished(60000));
        QCOMPARE(bytesOf(diary), before);
    }

    // The password is typed once, at the open. The target already holds other bytes and the dialog
    // asks before overwriting; the copy then opens with the password held, so no second password
    // dialog follows the save dialog.
    void saveAs_copiesAndOpensTheCopy()
    {
        FilesWorld w;
        const QString diary = w.path(QStringLiteral("a.mdb"));
        const QString copy = w.path(QStringLiteral("copy.mdb"));
        makeDiary(diary, {}, false, QStringLiteral("pass"));
        w.ui.dialogStep(typePassword(QStringLiteral("pass")));
        w.open(diary);
        QVERIFY(w.isOpen());
        w.type(QStringLiteral("before the copy"));
        writeBytes(copy, "replaced");
        w.ui.saveFileAnswer(copy);
        w.click(FileItem::SaveAs);
        const RecordedCall dialog = w.ui.calls().at(w.ui.calls().size() - 1);
        QCOMPARE(dialog.file.title, QStringLiteral("Save Diary As"));
        QVERIFY(dialog.file.overwritePrompt);
        // The copy carries the password and opens with the one held: no dialog.
        QVERIFY(w.isOpen());
        QCOMPARE(w.g.DiaryPath, copy);
        QVERIFY(w.g.DiaryPassword.matches(QStringLiteral("pass")));
        QCOMPARE(w.ui.calls().last().kind, QStringLiteral("save"));
        w.click(FileItem::Close);
        QVERIFY(storedText(copy, Today, QStringLiteral("pass")).contains(QStringLiteral("before the copy")));
        // Both files hold the typed words, so the page was saved into the old diary before the
        // copy was made.
        QVERIFY(storedText(diary, Today, QStringLiteral("pass")).contains(QStringLiteral("before the copy")));
    }

    // The path is spelled with "/./" but names the same file, so Save As acts as a plain save and
    // shows no message.
    void saveAs_ontoTheDiaryItself_isAPlainSave()
    {
        FilesWorld w;
        const QString diary = w.path(QStringLiteral("a.mdb"));
        makeDiary(diary, {});
        w.open(diary);
        w.type(QStringLiteral("words"));
        w.ui.saveFileAnswer(w.dir.path() + QStringLiteral("/./a.mdb"));
        w.click(FileItem::SaveAs);
        QVERIFY(w.ui.messages().isEmpty());
        QVERIFY(w.isOpen());
        w.click(FileItem::Close);
        QVERIFY(storedText(diary, Today).contains(QStringLiteral("words")));
    }

    void saveAs_targetCannotBeWritten_reportsAndLosesNothing_data()
    {
        QTest::addColumn<QString>("target");
        QTest::newRow("folder in the way") << "folder";
        QTest::newRow("under a regular file") << "plain.txt/copy.mdb";
    }

    // A folder at the target, or a target under a regular file, cannot be written. The error is
    // reported and the window ends with no diary, yet the typed words were saved into the diary,
    // and the folder and file in the way are untouched.
    void saveAs_targetCannotBeWritten_reportsAndLosesNothing()
    {
        QFETCH(QString, target);
        FilesWorld w;
        const QString diary = w.path(QStringLiteral("a.mdb"));
        makeDiary(diary, {});
        QVERIFY(QDir(w.dir.path()).mkdir(QStringLiteral("folder")));
        writeBytes(w.path(QStringLiteral("plain.txt")), "text");
        w.open(diary);
        w.type(QStringLiteral("kept"));
        w.ui.saveFileAnswer(w.path(target));
        w.click(FileItem::SaveAs);
        QCOMPARE(w.ui.lastMessage(), QStringLiteral("Error Creating Database"));
        QVERIFY(w.inStateZero());
        QVERIFY(storedText(diary, Today).contains(QStringLiteral("kept")));
        QVERIFY(QFileInfo(w.path(QStringLiteral("folder"))).isDir());
        QCOMPARE(bytesOf(w.path(QStringLiteral("plain.txt"))), QByteArray("text"));
    }
};

// QTEST_MAIN supplies main; the moc include is needed because this Q_OBJECT class is declared in
// the .cpp file.
QTEST_MAIN(tst_file_commands)
#include "tst_file_commands.moc"
