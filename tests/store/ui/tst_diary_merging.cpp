// One diary on two computers, on the real main window: the file at the diary's path
// replaced by a sync tool while the diary is open (by a save and by the watch) or
// rewritten in place by another program, conflict
// copies offered and set aside, File > Merge Diary with its password and refusals.
#include "MainWindowFixture.h"
#include "store/diary/AgreedState.h"
#include "store/files/FileOps.h"
#include "store/ui/DiaryMerging.h"
#include "store/ui/MergeCommands.h"
#include "store/ui/frmOtherPass.h"
#include "editor/rtf/Rtf.h"

#include <QAction>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QtTest>

using namespace velk;
using namespace velk::test;

namespace {

const QString Steady = QStringLiteral("2026/12/01");
const QString Shared = QStringLiteral("2026/12/05");
const QString Laptop = QStringLiteral("2026/12/07");

// Words to a page of a closed diary, as the program saves them (what the page held joins
// the agreed state first).
void saveWords(const QString& path, const QString& key, const QString& words, const QString& password = QString())
{
    store::OpenedDiary d = store::OpenDiaryFile(path, password);
    store::RecordPageBeforeWrite(*d.database, key);
    store::WriteEntry(*d.recordset, key, entryRtf(words), 0, QStringLiteral("12/12/2026"));
    d.recordset->Close();
    d.database->Close();
}

QString wordsIn(const QString& path, const QString& key, const QString& password = QString())
{
    return rtf::plainText(storedText(path, key, password)).simplified();
}

struct MergeWorld : FilesWorld {
    QTemporaryDir backups;
    MergeWorld()
    {
        g.Backup = 0;
        g.BackupFolder = backups.path();
    }
    MergeCommands& merging() { return window->merging; }

    // A diary and the laptop's copy of it, made from the same file.
    void makeDiaryAndLaptopCopy(const QString& password = QString())
    {
        makeDiary(path(), {{Steady, QStringLiteral("steady")}, {Shared, QStringLiteral("shared start")}}, false,
                  password);
        QVERIFY(QFile::copy(path(), path(QStringLiteral("laptop.mdb"))));
    }
    // The sync tool puts the laptop's copy in place of the diary: a rename over it.
    void syncLaptopCopyIn() { store::ReplaceFile(path(QStringLiteral("laptop.mdb")), path()); }
};

}  // namespace

class tst_diary_merging : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { enterTestMode(); }

    // Type, have the file replaced, type on, exit: every word of both sides is in the
    // file at the path.
    void replacedWhileOpen_keepsEveryWord()
    {
        MergeWorld w;
        w.makeDiaryAndLaptopCopy();
        saveWords(w.path(QStringLiteral("laptop.mdb")), Laptop, QStringLiteral("written on the laptop"));
        saveWords(w.path(QStringLiteral("laptop.mdb")), Shared, QStringLiteral("shared, edited on the laptop"));
        w.open(w.path());
        QVERIFY(w.isOpen());

        w.go(Steady);
        w.type(QStringLiteral("typed before the sync"));
        w.syncLaptopCopyIn();
        w.go(QStringLiteral("2026/12/09"));  // the save of the page typed on merges first
        w.type(QStringLiteral("typed after the sync"));
        w.window->lifecycle.Form_Unload();

        QCOMPARE(wordsIn(w.path(), Steady), QStringLiteral("typed before the sync"));
        QCOMPARE(wordsIn(w.path(), QStringLiteral("2026/12/09")), QStringLiteral("typed after the sync"));
        QCOMPARE(wordsIn(w.path(), Laptop), QStringLiteral("written on the laptop"));
        QCOMPARE(wordsIn(w.path(), Shared), QStringLiteral("shared, edited on the laptop"));
        // No "Error Saving Diary Entry", and nothing kept twice: no box at all.
        QVERIFY2(w.ui.messages().isEmpty(), qPrintable(w.ui.lastMessage()));
        // The file the laptop's copy replaced is kept beside the backup copy.
        QVERIFY(QFile::exists(w.path(QStringLiteral("diary.MRG"))));
    }

    // With nobody typing, the watch sees the new file, merges and shows what came in.
    void replacedWhileOpen_watchMergesAndTells()
    {
        MergeWorld w;
        w.makeDiaryAndLaptopCopy();
        saveWords(w.path(QStringLiteral("laptop.mdb")), Laptop, QStringLiteral("written on the laptop"));
        saveWords(w.path(QStringLiteral("laptop.mdb")), QStringLiteral("2026/12/08"), QStringLiteral("and more"));
        w.f->show();
        w.open(w.path());
        QTRY_VERIFY(w.f->TreeView1->node(QStringLiteral("2026/12/05")) != nullptr);
        w.syncLaptopCopyIn();
        QTRY_VERIFY_WITH_TIMEOUT(w.storedEntry(Laptop).has_value(), 10000);
        QCOMPARE(w.panelText("VelkTip"), QStringLiteral("2 entries from the other copy"));
        QTRY_VERIFY(w.f->TreeView1->node(Laptop) != nullptr);
        QVERIFY(w.ui.messages().isEmpty());
    }

    // Both computers changed the entry on show: both versions stay, and one box says so.
    void changedOnBoth_keepsBothAndSaysSo()
    {
        MergeWorld w;
        w.makeDiaryAndLaptopCopy();
        saveWords(w.path(QStringLiteral("laptop.mdb")), Shared, QStringLiteral("laptop version"));
        w.open(w.path());
        w.go(Shared);
        w.type(QStringLiteral("desktop version"));
        w.syncLaptopCopyIn();
        QVERIFY(!DiaryFileStillOurs(w.g));
        w.window->merging.CheckDiaryFolder();
        QCOMPARE(w.ui.lastMessage(), QStringLiteral("Both copies changed 2026/12/05. The entry keeps both versions, "
                                                    "this one first, then the other copy's."));
        QCOMPARE(w.panelText("VelkTip"), QStringLiteral("2026/12/05 kept both versions"));
        // The page on show follows once the merge has announced itself.
        QTRY_VERIFY(w.shown().endsWith(QLatin1String("laptop version")));
        QVERIFY(w.shown().startsWith(QLatin1String("desktop version")));
        QVERIFY(!w.g.EntryChanged);
        QCOMPARE(rtf::plainText(*w.storedEntry(Shared)).simplified(), w.shown().simplified());
    }

    // Another program rewrites the open diary in place (cp over it): the window opens it
    // afresh and follows it; words typed on the page on show stay, beside the file's own
    // text for that page.
    void rewrittenInPlace_followsAndKeepsTypedWords_data()
    {
        QTest::addColumn<bool>("typing");
        QTest::newRow("nobody typing") << false;
        QTest::newRow("the page on show typed on") << true;
    }
    void rewrittenInPlace_followsAndKeepsTypedWords()
    {
        QFETCH(bool, typing);
        MergeWorld w;
        w.makeDiaryAndLaptopCopy();
        const QString laptop = w.path(QStringLiteral("laptop.mdb"));
        saveWords(laptop, Laptop, QStringLiteral("written on the laptop"));
        saveWords(laptop, Shared, QStringLiteral("laptop version"));
        w.open(w.path());
        w.go(Shared);
        if (typing)
            w.type(QStringLiteral("desktop version"));
        QTest::qWait(20);  // past the grain of the file system's clock
        QCOMPARE(QProcess::execute(QStringLiteral("cp"), {laptop, w.path()}), 0);
        QVERIFY(!DiaryFileStillOurs(w.g));
        w.window->merging.CheckDiaryFolder();
        QVERIFY(DiaryFileStillOurs(w.g));
        QTRY_VERIFY(w.f->TreeView1->node(Laptop) != nullptr);
        if (typing) {
            QVERIFY(w.shown().startsWith(QLatin1String("desktop version")));
            QVERIFY(w.shown().endsWith(QLatin1String("laptop version")));
            QCOMPARE(w.ui.messages().size(), 1);
        } else {
            QTRY_COMPARE(w.shown().simplified(), QStringLiteral("laptop version"));
            QVERIFY2(w.ui.messages().isEmpty(), qPrintable(w.ui.lastMessage()));
        }
        w.window->lifecycle.Form_Unload();
        QCOMPARE(wordsIn(w.path(), Laptop), QStringLiteral("written on the laptop"));
        const QString shared = wordsIn(w.path(), Shared);
        QVERIFY2(shared.contains(QLatin1String("laptop version")), qPrintable(shared));
        QCOMPARE(shared.contains(QLatin1String("desktop version")), typing);
    }

    // Conflict copies by name are offered in one question, merged, then set aside in the
    // backup folder; a look-alike is neither offered nor moved.
    void conflictCopies_offeredMergedAndSetAside()
    {
        MergeWorld w;
        w.makeDiaryAndLaptopCopy();
        saveWords(w.path(QStringLiteral("laptop.mdb")), Laptop, QStringLiteral("from the conflict copy"));
        const QString copy = w.path(QStringLiteral("diary (conflicted copy 2026-12-14).mdb"));
        QVERIFY(QFile::rename(w.path(QStringLiteral("laptop.mdb")), copy));
        const QString lookAlike = w.path(QStringLiteral("diary (copy).mdb"));
        QVERIFY(QFile::copy(copy, lookAlike));
        w.open(w.path());
        w.ui.clear();
        w.ui.answer(MsgAnswer::Yes);
        w.window->merging.CheckDiaryFolder();

        const QList<RecordedCall> boxes = w.ui.messages();
        QCOMPARE(boxes.size(), 1);
        QVERIFY(boxes.first().text.contains(QLatin1String("diary (conflicted copy 2026-12-14).mdb")));
        QVERIFY(!boxes.first().text.contains(QLatin1String("diary (copy).mdb")));
        QCOMPARE(w.storedEntry(Laptop).has_value(), true);
        QVERIFY(!QFile::exists(copy));
        QVERIFY(
            QFile::exists(QDir(w.backups.path()).filePath(QStringLiteral("diary (conflicted copy 2026-12-14).mdb"))));
        QVERIFY(QFile::exists(lookAlike));

        // Asked once a run: a copy declined is not asked about again.
        w.window->merging.CheckDiaryFolder();
        QCOMPARE(w.ui.messages().size(), 1);
    }

    // File > Merge Diary: a copy with another password asks for it; a file that is no
    // diary is refused with a clear message and left as it was.
    void mergeDiaryCommand_asksOtherPassword()
    {
        MergeWorld w;
        makeDiary(w.path(), {{Steady, QStringLiteral("steady")}});
        makeDiary(w.path(QStringLiteral("other.mdb")), {{Laptop, QStringLiteral("other words")}}, false,
                  QStringLiteral("other pass"));
        w.open(w.path());
        QVERIFY(w.f->mnuFileItem[FileItem::Merge]->isEnabled());
        w.ui.openFileAnswer(w.path(QStringLiteral("other.mdb")));
        w.ui.dialogStep([](QDialog& d) {
            auto& pass = dynamic_cast<frmOtherPass&>(d);
            pass.Text1->setText(QStringLiteral("other pass"));
            pass.Command1->click();
            return pass.result();
        });
        w.f->mnuFileItem[FileItem::Merge]->trigger();
        QCOMPARE(rtf::plainText(*w.storedEntry(Laptop)).simplified(), QStringLiteral("other words"));
        QCOMPARE(w.panelText("VelkTip"), QStringLiteral("1 entry from the other copy"));
    }

    void mergeDiaryCommand_refusesNoDiary()
    {
        MergeWorld w;
        makeDiary(w.path(), {{Steady, QStringLiteral("steady")}});
        const QString other = w.path(QStringLiteral("notes.mdb"));
        QVERIFY(writeBytes(other, "just some text\n"));
        w.open(w.path());
        w.ui.clear();
        w.ui.openFileAnswer(other);
        w.f->mnuFileItem[FileItem::Merge]->trigger();
        QCOMPARE(
            w.ui.lastMessage(),
            QStringLiteral("notes.mdb is not a diary, or it is damaged. It was not merged and was left as it is."));
        QCOMPARE(bytesOf(other), QByteArray("just some text\n"));
        QVERIFY(w.isOpen());
        w.window->lifecycle.Form_Unload();
        QCOMPARE(storedText(w.path(), Steady), entryRtf(QStringLiteral("steady")));
    }
};

QTEST_MAIN(tst_diary_merging)
#include "tst_diary_merging.moc"
