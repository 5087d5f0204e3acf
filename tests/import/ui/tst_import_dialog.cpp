// File > Import... on the real main window, answered through the scripted seams: the
// dialog, the clash question asked once and only when dates clash, the summary, and the
// entry on show read again after the import.
#include "DiaryFiles.h"
#include "ImportTestFiles.h"
#include "MainWindowFixture.h"
#include "import/ui/frmImport.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

using namespace velk;
using namespace velk::test;

// Every test builds its own FilesWorld, a real main window whose dialogs and messages go through a
// scripted ui. Queued dialog steps are used in the order dialogs open, and each shown dialog or
// message is recorded in calls().
class tst_import_dialog : public QObject {
    Q_OBJECT

    // Queues the Import dialog's answer: jrnl, the source chosen through Browse.
    static void chooseJrnl(FilesWorld& w, const QString& source)
    {
        // The file answer is queued so the Browse click below can take it as the chosen source.
        w.ui.openFileAnswer(source);
        w.ui.dialogStep([](QDialog& d) {
            auto& dialog = dynamic_cast<frmImport&>(d);
            // Index 3 is taken to be jrnl by its place in the format list, so reordering the
            // formats changes which reader runs.
            dialog.cboFormat->setCurrentIndex(3);
            dialog.cmdBrowse->click();
            dialog.cmdOK->click();
            return dialog.result();
        });
    }
    // The 17th clashes with the entry made by openOnMay17, and the 20th is new.
    static QString writeJrnl(FilesWorld& w)
    {
        const QString source = w.path(QStringLiteral("jrnl.json"));
        writeFile(source, R"({"entries": [{"date": "2024-05-17", "title": "Imported", "body": "text"},
                                          {"date": "2024-05-20", "title": "Brand new", "body": ""}]})");
        return source;
    }
    // The diary opens on May 17 with its entry loaded. The ui record is then cleared, so
    // calls().last() later belongs to the import and not to opening.
    static void openOnMay17(FilesWorld& w)
    {
        makeDiary(w.path(), {{QStringLiteral("2024/05/17"), QStringLiteral("Existing")}});
        w.open(w.path());
        QVERIFY(w.isOpen());
        w.g.CurrentYear = 2024;
        w.g.CurrentMonth = 5;
        w.g.CurrentDay = 17;
        w.g.LoadEntry();
        QCOMPARE(w.f->MainText1->Text(), QStringLiteral("Existing"));
        w.ui.clear();
    }

private slots:
    // Import stays disabled until a diary is open.
    void menuItem_needsAnOpenDiary()
    {
        FilesWorld w;
        QVERIFY(!w.f->mnuFileItem[FileItem::Import]->isEnabled());
        QCOMPARE(w.f->mnuFileItem[FileItem::Import]->text(), QStringLiteral("&Import..."));
        makeDiary(w.path(), {});
        w.open(w.path());
        QVERIFY(w.f->mnuFileItem[FileItem::Import]->isEnabled());
    }

    void clash_askedOnce_thenSummary_andEntryReloaded()
    {
        FilesWorld w;
        openOnMay17(w);
        const QString source = writeJrnl(w);
        chooseJrnl(w, source);
        int asked = 0;
        bool appendFirst = false;
        // This step is queued after the Import dialog's, because the clash question opens second.
        // The counter shows it is used exactly once for the single clashing date.
        w.ui.dialogStep([&asked, &appendFirst](QDialog& d) -> int {
            ++asked;
            auto& question = dynamic_cast<frmImportClash&>(d);
            appendFirst = question.optAppend->isChecked();
            question.cmdOK->click();
            return question.result();
        });
        w.f->mnuFileItem[FileItem::Import]->trigger();
        QCOMPARE(asked, 1);
        QVERIFY(appendFirst);
        const RecordedCall summary = w.ui.calls().last();
        QCOMPARE(summary.kind, QStringLiteral("message"));
        QVERIFY2(summary.text.startsWith(QLatin1String("The import is complete.\n\nImported: 1\nAppended: 1")),
                 qPrintable(summary.text));
        // The appended text follows the existing text after a dashed separator line, then the
        // imported title and body.
        QCOMPARE(w.f->MainText1->Text(), QStringLiteral("Existing\n----------\nImported\ntext"));
        QCOMPARE(w.entryCount(), 2);
        QVERIFY(w.storedEntry(QStringLiteral("2024/05/20")));
    }

    void clashCancelled_importsNothing()
    {
        FilesWorld w;
        openOnMay17(w);
        chooseJrnl(w, writeJrnl(w));
        // Cancel wins even after Replace was chosen: the new 20th is not added either, so the
        // count stays at one.
        w.ui.dialogStep([](QDialog& d) {
            auto& question = dynamic_cast<frmImportClash&>(d);
            question.optReplace->setChecked(true);
            question.cmdCancel->click();
            return question.result();
        });
        w.f->mnuFileItem[FileItem::Import]->trigger();
        QCOMPARE(w.entryCount(), 1);
        QCOMPARE(w.f->MainText1->Text(), QStringLiteral("Existing"));
    }

    void noClash_noQuestion_andBadSourceReported()
    {
        FilesWorld w;
        makeDiary(w.path(), {});
        w.open(w.path());
        w.ui.clear();
        // The new diary's welcome entries are counted first, so that only the import's two
        // additions are compared below.
        const int before = w.entryCount();  // a new diary's welcome entries
        chooseJrnl(w, writeJrnl(w));
        w.f->mnuFileItem[FileItem::Import]->trigger();
        // No recorded call may be the clash question, since nothing clashes.
        for (const RecordedCall& c : w.ui.calls())
            QVERIFY(c.text != QLatin1String("frmImportClash"));
        QVERIFY(w.ui.calls().last().text.contains(QLatin1String("\nImported: 2\n")));

        const QString bad = w.path(QStringLiteral("bad.json"));
        writeFile(bad, "{\"entries\": [{\"date\": \"2024-02-30\"}]}");
        w.ui.clear();
        chooseJrnl(w, bad);
        w.f->mnuFileItem[FileItem::Import]->trigger();
        const RecordedCall told = w.ui.calls().last();
        QVERIFY2(told.text.startsWith(QLatin1String("Nothing was imported.")), qPrintable(told.text));
        QVERIFY(told.text.contains(QLatin1String("\"2024-02-30\" is not a valid date")));
        QCOMPARE(told.icon, MsgIcon::Exclamation);
        // The failed second import adds nothing to the two entries from the first import.
        QCOMPARE(w.entryCount(), before + 2);
    }
};

QTEST_MAIN(tst_import_dialog)
#include "tst_import_dialog.moc"
