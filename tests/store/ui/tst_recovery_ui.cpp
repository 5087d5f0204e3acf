// The recovery record as the window keeps it: written a moment after typing (at once when
// the window loses the focus), removed whenever the text is saved or given up, offered
// when a diary holding one opens, and kept by an end nobody is there to answer.
#include "MainWindowFixture.h"
#include "navigation/ui/NotepadMode.h"
#include "preferences/settings/SettingsStore.h"
#include "store/diary/Recovery.h"

#include <QAction>
#include <QTest>

using namespace velk;
using velk::test::FilesWorld;
using velk::test::Today;

namespace {

// The date key differs from Today, so a record for it points to a page other than the one the
// window opens on.
const QString Dec10 = QStringLiteral("2026/12/10");

store::RecoveryRecord recordOf(const QString& page, const QString& words)
{
    // This stamp is what the offer message checked in the opening test spells out as a date and
    // time.
    return {page, test::rtfEntry(words), QDateTime(QDate(2026, 12, 12), QTime(22, 5, 9))};
}

// The record a closed diary holds.
store::RecoveryFound recoveryIn(const QString& path, const QString& password = QString())
{
    // The file is opened directly through the store, with no window involved, so the record can be
    // read after the window has let the diary go.
    store::OpenedDiary d = store::OpenDiaryFile(path, password);
    return store::ReadRecovery(*d.database);
}

void putRecovery(const QString& path, const store::RecoveryRecord& record, const QString& password = QString())
{
    store::OpenedDiary d = store::OpenDiaryFile(path, password);
    store::WriteRecovery(*d.database, record);
}

bool hasRecovery(FilesWorld& w)
{
    // It reads through the window's open database, so callers must have a diary open.
    return store::HasRecovery(*w.g.DiaryDatabase);
}

// Keys typed into the editor as the user types them.
void typeKeys(FilesWorld& w, const QString& words)
{
    // Real key events are sent, so the editor's own change handling runs, including the delayed
    // recovery write.
    QTest::keyClicks(w.f->MainText1, words);
}

}  // namespace

class tst_recovery_ui : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { test::enterTestMode(); }

    void typing_writesTheRecordAfterTheWait_notAtEveryKey()
    {
        FilesWorld w;
        const QString diary = w.path(QStringLiteral("a.mdb"));
        test::makeDiary(diary, {{Dec10, QStringLiteral("stored")}});
        w.open(diary);
        typeKeys(w, QStringLiteral("first words"));
        QVERIFY(w.g.EntryChanged);
        // Straight after typing, a write is pending but nothing is stored yet: the record is not
        // written on each key.
        QVERIFY(w.window->recovery.isWritePending());
        QVERIFY(!hasRecovery(w));

        // QTRY polls until the delayed write lands, giving up after 5000 ms.
        QTRY_VERIFY_WITH_TIMEOUT(hasRecovery(w), 5000);
        const store::RecoveryFound found = store::ReadRecovery(*w.g.DiaryDatabase);
        QCOMPARE(found.kind, store::RecoveryFound::Kind::Record);
        QCOMPARE(found.record.page, Today);
        QVERIFY(found.record.rtf.contains(QStringLiteral("first words")));
        // The stamp is compared with an exact time, so the clock the window used while typing must
        // give that time.
        QCOMPARE(found.record.typed, QDateTime(QDate(2026, 12, 13), QTime(9, 30, 0)));
        // Nothing was saved: the entry itself is not written by the record.
        QVERIFY(!w.storedEntry(Today));
    }

    void windowLosingFocusOrMinimised_writesAtOnce_data()
    {
        QTest::addColumn<int>("eventType");
        QTest::newRow("focus lost") << int(QEvent::WindowDeactivate);
        QTest::newRow("minimised") << int(QEvent::WindowStateChange);
    }
    void windowLosingFocusOrMinimised_writesAtOnce()
    {
        QFETCH(int, eventType);
        FilesWorld w;
        const QString diary = w.path(QStringLiteral("a.mdb"));
        test::makeDiary(diary, {});
        w.open(diary);
        typeKeys(w, QStringLiteral("quick"));
        if (eventType == QEvent::WindowStateChange) {
            // The window has to be shown before it can be minimised. QTRY then waits for the
            // window system to report the new state.
            w.f->show();
            w.f->showMinimized();
            QTRY_VERIFY(w.f->isMinimized());
        } else {
            QEvent deactivate(QEvent::WindowDeactivate);
            // sendEvent delivers the deactivation at once, so the record must exist as soon as the
            // call returns.
            QCoreApplication::sendEvent(w.f, &deactivate);
        }
        QVERIFY(hasRecovery(w));
        // Writing at once also clears the pending delayed write.
        QVERIFY(!w.window->recovery.isWritePending());
    }

    // Every way the unsaved text is saved or given up leaves no record behind.
    void recordRemoved_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("saved on leaving the date") << QStringLiteral("navigate");
        QTest::newRow("No to the save question") << QStringLiteral("decline");
        QTest::newRow("entry deleted") << QStringLiteral("delete");
        QTest::newRow("diary closed") << QStringLiteral("close");
        QTest::newRow("File Save") << QStringLiteral("save");
        QTest::newRow("normal exit") << QStringLiteral("exit");
    }
    void recordRemoved()
    {
        QFETCH(QString, how);
        FilesWorld w;
        const QString diary = w.path(QStringLiteral("a.mdb"));
        test::makeDiary(diary, {{Dec10, QStringLiteral("older")}, {Today, QStringLiteral("stored")}});
        w.open(diary);
        w.type(QStringLiteral("changed text"));
        // recordNow writes the record at once, without waiting for the delay.
        w.window->recovery.recordNow();
        QVERIFY(hasRecovery(w));

        if (how == QLatin1String("navigate")) {
            w.go(2026, 12, 14);
        } else if (how == QLatin1String("decline")) {
            // With AutoSave at 0, leaving the date asks the save question, and the queued No
            // answers it.
            w.g.AutoSave = 0;
            w.ui.answer(MsgAnswer::No);
            w.go(2026, 12, 14);
            QCOMPARE(w.ui.lastMessage(), QStringLiteral("Save Changes to 2026/12/13?"));
        } else if (how == QLatin1String("delete")) {
            w.g.AutoDelete = 1;
            w.window->tree.DeleteEntry();
            QVERIFY(!w.storedEntry(Today));
        } else if (how == QLatin1String("close")) {
            w.click(FileItem::Close);
        } else if (how == QLatin1String("save")) {
            w.click(FileItem::Save);
        } else {
            // close() returning true means the window accepted the normal exit.
            QVERIFY(w.f->close());
        }
        // Closing or exiting may leave no open database, so the check on the open diary runs only
        // when one is still there.
        if (w.g.DiaryDatabase)
            QVERIFY(!hasRecovery(w));
        // The window's recordset and database are dropped before the file is read again directly
        // through recoveryIn.
        w.g.DiaryRecordset.reset();
        w.g.DiaryDatabase.reset();
        QCOMPARE(recoveryIn(diary).kind, store::RecoveryFound::Kind::None);
    }

    void copiesOfTheDiaryHoldNoRecord_data()
    {
        QTest::addColumn<int>("command");
        QTest::newRow("Save As") << int(FileItem::SaveAs);
        QTest::newRow("Compact") << int(FileItem::Compact);
    }
    void copiesOfTheDiaryHoldNoRecord()
    {
        QFETCH(int, command);
        FilesWorld w;
        const QString diary = w.path(QStringLiteral("a.mdb"));
        const QString copy = w.path(QStringLiteral("b.mdb"));
        test::makeDiary(diary, {{Today, QStringLiteral("stored")}});
        w.open(diary);
        w.type(QStringLiteral("changed text"));
        w.window->recovery.recordNow();
        QVERIFY(hasRecovery(w));
        if (command == FileItem::SaveAs)
            w.ui.saveFileAnswer(copy);
        w.click(command);
        QVERIFY(w.isOpen());
        QVERIFY(!hasRecovery(w));
        w.click(FileItem::Close);
        // Each file is checked: the copy after Save As, and the diary itself after Compact. None
        // of them may hold a record.
        QCOMPARE(recoveryIn(command == FileItem::SaveAs ? copy : diary).kind, store::RecoveryFound::Kind::None);
        // The changed text itself was saved into that file, so giving up the record lost no words.
        QVERIFY(test::storedText(command == FileItem::SaveAs ? copy : diary, Today)
                    .contains(QStringLiteral("changed text")));
    }

    void opening_offersTheRecord_yesShowsItUnsaved_andSavingStoresIt()
    {
        FilesWorld w;
        const QString diary = w.path(QStringLiteral("a.mdb"));
        test::makeDiary(diary, {{Dec10, QStringLiteral("as stored")}});
        // The record is written into the closed file before the window opens it, as a crash would
        // have left it.
        putRecovery(diary, recordOf(Dec10, QStringLiteral("typed before the crash")));
        w.ui.answer(MsgAnswer::Yes);
        w.open(diary);

        QCOMPARE(w.ui.messages().size(), 1);
        const test::RecordedCall ask = w.ui.messages().first();
        QCOMPARE(ask.text,
                 QStringLiteral("Restore the unsaved changes to 2026/12/10, last typed on 12/12/2026 at 10:05:09 PM?"));
        QCOMPARE(ask.title, AppTitle);
        QCOMPARE(ask.buttons, MsgButtons::YesNo);
        QCOMPARE(ask.icon, MsgIcon::Question);
        // Yes moves the window to the record's page and shows its text as changed but not yet
        // saved.
        QCOMPARE(w.g.CurrentDateKey, Dec10);
        QCOMPARE(w.shown(), QStringLiteral("typed before the crash"));
        QVERIFY(w.g.EntryChanged);
        // Until it is saved, another crash still finds it.
        QVERIFY(hasRecovery(w));

        w.click(FileItem::Save);
        QVERIFY(w.storedEntry(Dec10)->contains(QStringLiteral("typed before the crash")));
        QVERIFY(!hasRecovery(w));
    }

    void opening_noDiscardsTheRecord_andTheNextOpenAsksNothing()
    {
        FilesWorld w;
        const QString diary = w.path(QStringLiteral("a.mdb"));
        test::makeDiary(diary, {{Dec10, QStringLiteral("as stored")}});
        putRecovery(diary, recordOf(Dec10, QStringLiteral("typed before the crash")));
        w.ui.answer(MsgAnswer::No);
        w.open(diary);
        QCOMPARE(w.ui.messages().size(), 1);
        // No leaves the window on Today and discards the record at once.
        QCOMPARE(w.g.CurrentDateKey, Today);
        QVERIFY(!hasRecovery(w));

        w.click(FileItem::Close);
        w.ui.clear();
        w.open(diary);
        QVERIFY(w.ui.messages().isEmpty());
        // The stored entry is left as it was: the discarded record never reached it.
        QVERIFY(w.storedEntry(Dec10)->contains(QStringLiteral("as stored")));
    }

    void notesPageRecord_isRestoredInNotepadMode()
    {
        FilesWorld w;
        const QString diary = w.path(QStringLiteral("a.mdb"));
        test::makeDiary(diary, {});
        putRecovery(diary, recordOf(store::NotesPage, QStringLiteral("common notes typed")));
        w.ui.answer(MsgAnswer::Yes);
        w.open(diary);
        QVERIFY(
            w.ui.lastMessage().startsWith(QStringLiteral("Restore the unsaved changes to NotePad, last typed on ")));
        // A record for the notes page is restored in notepad mode, with the notes button pressed.
        QVERIFY(w.g.inNotepadMode());
        QVERIFY(NotesButtonPressed(w.g));
        QCOMPARE(w.shown(), QStringLiteral("common notes typed"));
        QVERIFY(w.g.EntryChanged);

        w.click(FileItem::Save);
        // Saving writes the restored text into the first notes page.
        QVERIFY(test::notesPages(*w.g.DiaryDatabase).first().contains(QStringLiteral("common notes typed")));
        QVERIFY(!hasRecovery(w));
    }

    void damagedRecord_isReportedAndKept()
    {
        FilesWorld w;
        const QString diary = w.path(QStringLiteral("a.mdb"));
        test::makeDiary(diary, {});
        {
            store::OpenedDiary d = store::OpenDiaryFile(diary, QString());
            // A Recovery table is built by hand with a row that ReadRecovery cannot turn into a
            // record.
            d.database->Execute(QStringLiteral("CREATE TABLE Recovery (Page TEXT, Text LONGTEXT, Typed TEXT)"));
            d.database->Execute(QStringLiteral("INSERT INTO Recovery VALUES ('2026/13/45', 'half', 'x')"));
        }
        w.open(diary);
        QCOMPARE(w.ui.messages().size(), 1);
        QCOMPARE(w.ui.messages().first().icon, MsgIcon::Information);
        QVERIFY(w.ui.lastMessage().contains(QStringLiteral("cannot be read")));
        QVERIFY(w.ui.lastMessage().endsWith(QStringLiteral("RecoveryDamaged.")));
        QCOMPARE(w.g.CurrentDateKey, Today);
        // The unreadable row is kept as one row in DamagedRecoveryTable and not thrown away.
        auto kept = w.g.DiaryDatabase->OpenRecordset(store::DamagedRecoveryTable);
        QCOMPARE(kept->RecordCount(), 1);
        // Recovery goes on working for what is typed now.
        w.type(QStringLiteral("new words"));
        w.window->recovery.recordNow();
        // After the damage is reported, a new record can still be written and read back.
        QCOMPARE(store::ReadRecovery(*w.g.DiaryDatabase).kind, store::RecoveryFound::Kind::Record);
    }

    // An end nobody answers: AutoSave 1 saves; AutoSave 0 keeps the record, asks nothing.
    void unattendedEnd_data()
    {
        QTest::addColumn<int>("autoSave");
        QTest::newRow("AutoSave 1") << 1;
        QTest::newRow("AutoSave 0") << 0;
    }
    void unattendedEnd()
    {
        QFETCH(int, autoSave);
        FilesWorld w;
        const QString diary = w.path(QStringLiteral("a.mdb"));
        test::makeDiary(diary, {{Today, QStringLiteral("stored")}});
        w.open(diary);
        w.g.AutoSave = qint16(autoSave);
        typeKeys(w, QStringLiteral("last words "));
        w.ui.clear();
        w.window->lifecycle.EndUnattended();
        // With no recorded calls, neither of the two requests asked anything.
        w.window->lifecycle.EndUnattended();  // a second request changes nothing

        QVERIFY(w.ui.calls().isEmpty());
        QVERIFY(w.inStateZero());
        const bool saved = test::storedText(diary, Today).contains(QStringLiteral("last words"));
        // The typed words reach the file only when AutoSave is 1.
        QCOMPARE(saved, autoSave == 1);
        const store::RecoveryFound found = recoveryIn(diary);
        // With AutoSave at 0, the record stays in the file and holds the unsaved words.
        QCOMPARE(found.kind, autoSave == 1 ? store::RecoveryFound::Kind::None : store::RecoveryFound::Kind::Record);
        if (autoSave == 0)
            QVERIFY(found.record.rtf.contains(QStringLiteral("last words")));
    }

    void saveFailingAtExit_keepsTheRecord()
    {
        FilesWorld w;
        const QString diary = w.path(QStringLiteral("a.mdb"));
        test::makeDiary(diary, {{Today, QStringLiteral("before")}});
        w.open(diary);
        w.type(QStringLiteral("typed before exit"));
        w.g.DiaryRecordset.reset();  // the table went away under the window: the save fails
        w.ui.clear();
        // The window still closes even though the save fails, and it reports the error.
        QVERIFY(w.f->close());
        QCOMPARE(w.ui.lastMessage(), QStringLiteral("Error Saving Diary Entry"));
        const store::RecoveryFound found = recoveryIn(diary);
        // The record survives the failed save, so the typed words are not lost.
        QCOMPARE(found.kind, store::RecoveryFound::Kind::Record);
        QVERIFY(found.record.rtf.contains(QStringLiteral("typed before exit")));
    }

    void recentList_reachesTheSettingsFileWhenItChanges()
    {
        FilesWorld w;
        const QString diary = w.path(QStringLiteral("a.mdb"));
        test::makeDiary(diary, {});
        w.open(diary);
        // A SettingsStore built only now reads the settings file, so the recent list was written
        // when the diary opened and not only at exit.
        const SettingsStore settings;
        QCOMPARE(settings.readString(u"Recent", u"RecentFile1"), diary);
    }
};

QTEST_MAIN(tst_recovery_ui)
#include "tst_recovery_ui.moc"
