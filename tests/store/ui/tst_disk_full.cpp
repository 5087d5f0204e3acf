// A diary that can take nothing more (the engine's own "database or disk is full", made
// by capping the file's pages): the failed recovery write is told once in the status
// bar, and an exit whose save fails keeps the program open with the text in the editor
// and offers to write it to another place.
#include "MainWindowFixture.h"
#include "store/ui/EntryRescue.h"

#include <QtTest>

#include <sys/stat.h>

using namespace velk;
using namespace velk::test;

namespace {

struct FullDiary : FilesWorld {
    FullDiary()
    {
        store::CreateDiaryFile(path(), false);
        open(path());
        f->show();
        // No page beyond those the diary has now (the engine never takes the cap below
        // them): every write that needs one fails as on a full disk.
        g.DiaryDatabase->Execute(QStringLiteral("PRAGMA max_page_count = 1"));
    }
    // Enough text that it cannot fit the pages the diary has.
    void typeMuch()
    {
        f->MainText1->setText(QStringLiteral("words that must not be lost ").repeated(4000));
        g.EntryChanged = true;
    }
    QString tip() const { return panelText("VelkTip"); }
};

}  // namespace

class tst_disk_full : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { enterTestMode(); }

    void failedRecoveryWrite_isToldOnce()
    {
        FullDiary w;
        w.typeMuch();
        w.g.RecordUnsavedEntry();
        QCOMPARE(w.tip(), QString::fromLatin1(RecoveryWriteFailedNote));
        QCOMPARE(w.ui.messages().size(), 0);  // no box stops the typing
        w.f->StatusBar1->panel(QStringLiteral("VelkTip"))->setText(QStringLiteral("a tip"));
        w.g.RecordUnsavedEntry();
        QCOMPARE(w.tip(), QStringLiteral("a tip"));
    }

    void failedSaveAtExit_keepsTheProgramOpen_data()
    {
        QTest::addColumn<bool>("saveElsewhere");
        QTest::newRow("declined") << false;
        QTest::newRow("saved to another place") << true;
    }
    void failedSaveAtExit_keepsTheProgramOpen()
    {
        QFETCH(bool, saveElsewhere);
        FullDiary w;
        QSignalSpy unloads(w.f, &frmMain::Unload);
        w.typeMuch();
        const QString typed = w.f->MainText1->Text();
        const QString rescue = w.path(QStringLiteral("rescued.rtf"));
        w.ui.answer(MsgAnswer::Ok);
        if (saveElsewhere) {
            w.ui.answer(MsgAnswer::Yes);
            w.ui.saveFileAnswer(rescue);
        } else {
            w.ui.answer(MsgAnswer::No);
        }
        ::umask(022);
        w.f->close();

        QCOMPARE(w.ui.messages().at(0).text, QStringLiteral("Error Saving Diary Entry"));
        QCOMPARE(w.ui.messages().at(1).text, QString::fromLatin1(EntryNotSavedQuestion));
        QCOMPARE(unloads.size(), saveElsewhere ? 1 : 0);
        QCOMPARE(w.f->isVisible(), !saveElsewhere);
        if (!saveElsewhere) {
            QCOMPARE(w.f->MainText1->Text(), typed);
            QVERIFY(w.g.EntryChanged);
            return;
        }
        QVERIFY(bytesOf(rescue).contains("words that must not be lost"));
        struct stat info;
        QVERIFY(::stat(QFile::encodeName(rescue).constData(), &info) == 0);
        QCOMPARE(info.st_mode & 0777, mode_t(0600));
    }
};

QTEST_MAIN(tst_disk_full)
#include "tst_disk_full.moc"
