// File ▸ Export... on the real main window: the menu item and its state, the dialog's
// format and range choices, the entry on show with unsaved changes, and Cancel during a
// long export. Every dialog is answered by the script.
#include "MainWindowFixture.h"
#include "export/ui/frmExport.h"

#include <QComboBox>
#include <QMenu>
#include <QProgressBar>
#include <QRadioButton>
#include <QScrollBar>

using namespace velk;
using namespace velk::test;

namespace {

QString readText(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

// The one-letter entries of a Markdown export, in order.
QString lettersOf(const QString& markdown)
{
    // Keeps lines of exactly one character and lines starting with "unsaved", dropping headings
    // and blanks; "## ...\n\nA\n\n## ...\n\nB\n" gives "A B".
    QStringList letters;
    for (const QString& line : markdown.split(QLatin1Char('\n')))
        if (line.size() == 1 || line.startsWith(QLatin1String("unsaved")))
            letters << line;
    return letters.join(QLatin1Char(' '));
}

// Four one-letter entries on the first of January to April 2001, so the letters in an export show
// which dates it covered.
struct ExportWorld : FilesWorld {
    ExportWorld()
    {
        makeDiary(path(), {{QStringLiteral("2001/01/01"), QStringLiteral("A")},
                           {QStringLiteral("2001/02/01"), QStringLiteral("B")},
                           {QStringLiteral("2001/03/01"), QStringLiteral("C")},
                           {QStringLiteral("2001/04/01"), QStringLiteral("D")}});
    }
    QAction* item() const { return f->mnuFileItem[FileItem::Export]; }
    QString target(const QString& name = QStringLiteral("out.md")) const { return dir.filePath(name); }

    // Runs File ▸ Export... with the dialog filled by fill and OK pressed; the save
    // dialog answers target.
    void exportWith(const std::function<void(frmExport&)>& fill, const std::optional<QString>& file)
    {
        // Both answers are given before the trigger; the dialog step fills the form, clicks OK and
        // hands back the dialog's result as its answer.
        ui.saveFileAnswer(file);
        ui.dialogStep([fill](QDialog& d) {
            auto& e = dynamic_cast<frmExport&>(d);
            fill(e);
            e.Command1->click();
            return e.result();
        });
        item()->trigger();
    }
};

// The combo index is format's position in AllFormats; if Markdown were third in that array, index
// 2 would be set.
void chooseFormat(frmExport& e, exporting::ExportFormat format)
{
    e.Combo1->setCurrentIndex(
        int(std::find(std::begin(exporting::AllFormats), std::end(exporting::AllFormats), format) -
            std::begin(exporting::AllFormats)));
}

}  // namespace

class tst_frmExport : public QObject {
    Q_OBJECT

private slots:
    // Export must sit right after Print in the File menu and stay disabled until a diary is open.
    void menuItem_followsPrintAndNeedsAnOpenDiary()
    {
        ExportWorld w;
        const QList<QAction*> items = w.f->mnuFile->actions();
        // value(print + 1) yields a null action instead of failing when Print is last or missing,
        // so the comparison fails cleanly.
        const qsizetype print = items.indexOf(w.f->mnuFileItem[FileItem::Print]);
        QCOMPARE(items.value(print + 1), w.item());
        QCOMPARE(w.item()->text(), QStringLiteral("&Export..."));
        QCOMPARE(w.item()->objectName(), QStringLiteral("mnuFileItem_11"));
        QVERIFY(!w.item()->isEnabled());
        w.item()->trigger();
        QVERIFY(w.ui.calls().isEmpty());  // no diary: nothing is shown

        w.open(w.path());
        QVERIFY(w.isOpen());
        QVERIFY(w.item()->isEnabled());
        // Closing the diary disables Export again.
        w.click(FileItem::Close);
        QVERIFY(!w.item()->isEnabled());
    }

    void rangeChoices_data()
    {
        // from and to are slider positions, 0 being the first entry; for All and current entry the
        // sliders still move, but the export must ignore them.
        QTest::addColumn<int>("range");
        QTest::addColumn<int>("from");  // the bars' positions, entries in date order
        QTest::addColumn<int>("to");
        QTest::addColumn<QString>("expected");
        QTest::newRow("all") << ExportRange::All << 0 << 0 << "A B C D";
        QTest::newRow("range") << ExportRange::Range << 1 << 2 << "B C";
        QTest::newRow("range of one day") << ExportRange::Range << 3 << 3 << "D";
        // The test shows 1 March before exporting, so the current entry is C.
        QTest::newRow("current entry") << ExportRange::CurrentEntry << 0 << 0 << "C";
    }
    void rangeChoices()
    {
        QFETCH(int, range);
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(QString, expected);
        ExportWorld w;
        w.open(w.path());
        w.go(2001, 3, 1);
        QCOMPARE(w.shown(), QStringLiteral("C"));
        QString shownFrom, shownTo;
        w.exportWith(
            [&](frmExport& e) {
                // Every dialog opens on All, with the sliders disabled.
                QVERIFY(e.Option1[ExportRange::All]->isChecked());
                QVERIFY(!e.HScroll1[0]->isEnabled());
                chooseFormat(e, exporting::ExportFormat::Markdown);
                // Option1 is indexed by ExportRange values.
                e.Option1[size_t(range)]->click();
                QCOMPARE(e.HScroll1[0]->isEnabled(), range == ExportRange::Range);
                // Before any move, the two labels show the first and last entries' dates.
                QCOMPARE(e.Label3[0]->text(), QStringLiteral("2001/01/01"));
                QCOMPARE(e.Label3[1]->text(), QStringLiteral("2001/04/01"));
                e.HScroll1[0]->setValue(from);
                e.HScroll1[1]->setValue(range == ExportRange::Range ? to : 3);
                // The labels are read after the sliders move: position p shows 2001/0(p+1)/01, so
                // positions 1 and 2 give February and March.
                shownFrom = e.Label3[0]->text();
                shownTo = e.Label3[1]->text();
            },
            w.target());
        if (range == ExportRange::Range) {
            QCOMPARE(shownFrom, QStringLiteral("2001/0%1/01").arg(from + 1));
            QCOMPARE(shownTo, QStringLiteral("2001/0%1/01").arg(to + 1));
        }
        // The save call is looked up by kind, not position, because the dialog itself is recorded
        // first.
        const auto saves = std::find_if(w.ui.calls().begin(), w.ui.calls().end(),
                                        [](const RecordedCall& c) { return c.kind == QLatin1String("save"); });
        QVERIFY(saves != w.ui.calls().end());
        const RecordedCall save = *saves;
        // For Markdown the save dialog is titled Export Diary, defaults to md and diary.md, and
        // asks before overwriting.
        QCOMPARE(save.file.title, QStringLiteral("Export Diary"));
        QCOMPARE(save.file.defaultExt, QStringLiteral("md"));
        QCOMPARE(save.file.fileName, QStringLiteral("diary.md"));
        QVERIFY(save.file.overwritePrompt);
        QCOMPARE(lettersOf(readText(w.target())), expected);
        // No message box means the export reported no error.
        QVERIFY(w.ui.messages().isEmpty());
    }

    void theEntryOnShow_goesOutWithItsUnsavedChanges()
    {
        ExportWorld w;
        w.open(w.path());
        w.go(2001, 2, 1);
        // Unsaved text replaces B on the entry dated 1 February.
        w.type(QStringLiteral("unsaved words"));
        w.exportWith([](frmExport& e) { chooseFormat(e, exporting::ExportFormat::Markdown); }, w.target());
        // The export takes the text on show, unsaved, in place of the stored B.
        QCOMPARE(lettersOf(readText(w.target())), QStringLiteral("A unsaved words C D"));
        QVERIFY(w.g.EntryChanged);  // exporting saves nothing
        // The stored entry still holds B as rtf() wrote it: a space, B, then \par.
        QVERIFY(w.storedEntry(QStringLiteral("2001/02/01")).value().contains(QLatin1String(" B\\par")));

        // A date without a stored entry: the words typed there go out in their place.
        w.g.EntryChanged = false;
        // 15 February has no stored entry, so in date order it falls between B and C.
        w.go(2001, 2, 15);
        w.type(QStringLiteral("unsaved new"));
        w.exportWith([](frmExport& e) { chooseFormat(e, exporting::ExportFormat::Markdown); }, w.target());
        QCOMPARE(lettersOf(readText(w.target())), QStringLiteral("A B unsaved new C D"));
        // Exporting still writes no entry for the 15th.
        QVERIFY(!w.storedEntry(QStringLiteral("2001/02/15")));
    }

    void invalidRangeOrNoFile_keepsTheDialogOpen()
    {
        ExportWorld w;
        w.open(w.path());
        // Calls recorded while opening are cleared, so the count below starts with the export
        // dialog.
        w.ui.clear();
        int afterInvalid = -1;
        bool stillOpen = false;
        w.ui.dialogStep([&](QDialog& d) {
            auto& e = dynamic_cast<frmExport&>(d);
            e.Option1[ExportRange::Range]->click();
            // from at position 3 and to at 0 puts the start after the end.
            e.HScroll1[0]->setValue(3);
            e.HScroll1[1]->setValue(0);
            e.Command1->click();
            // Two calls by now: the dialog itself and the Invalid Date Range message, with no save
            // dialog.
            afterInvalid = int(w.ui.calls().size());
            e.HScroll1[0]->setValue(0);
            e.Command1->click();  // the save dialog answers nothing
            // result 0 means the dialog was not accepted, and exporting() false means no export
            // began after the empty save answer.
            stillOpen = e.result() == 0 && !e.exporting();
            // Command2 ends the step so that trigger returns.
            e.Command2->click();
            return e.result();
        });
        w.item()->trigger();
        QCOMPARE(afterInvalid, 2);
        QCOMPARE(w.ui.messages().value(0).text, QStringLiteral("Invalid Date Range"));
        QCOMPARE(w.ui.calls().value(2).kind, QStringLiteral("save"));
        QVERIFY(stillOpen);
        // Only the diary is in the folder: neither attempt wrote a file.
        QCOMPARE(QDir(w.dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("diary.mdb")});
    }

    void cancelDuringExport_leavesTheEarlierFile()
    {
        ExportWorld w;
        w.open(w.path());
        {
            QFile earlier(w.target(QStringLiteral("out.html")));
            QVERIFY(earlier.open(QIODevice::WriteOnly));
            earlier.write("earlier");
        }
        int progressAtCancel = -1;
        w.ui.saveFileAnswer(w.target(QStringLiteral("out.html")));
        w.ui.dialogStep([&](QDialog& d) {
            auto& e = dynamic_cast<frmExport&>(d);
            // progressed reports done of total; at 2 of 4 the bar is read, OK must be disabled
            // while the export runs, and Cancel is clicked from inside the handler.
            QObject::connect(&e, &frmExport::progressed, &e, [&e, &progressAtCancel](int done, int total) {
                if (done == 2) {
                    // value * 100 / maximum gives 50 at 2 of 4 whatever maximum the bar uses, for
                    // example 2 * 100 / 4 or 50 * 100 / 100.
                    progressAtCancel = e.ProgressBar1->value() * 100 / e.ProgressBar1->maximum();
                    QVERIFY(!e.Command1->isEnabled());
                    QCOMPARE(total, 4);
                    e.Command2->click();
                }
            });
            e.Command1->click();
            return e.result();
        });
        w.item()->trigger();
        QCOMPARE(progressAtCancel, 50);
        // The earlier file survives, and only the diary and out.html remain, so the cancelled
        // export left nothing partial.
        QCOMPARE(readText(w.target(QStringLiteral("out.html"))), QStringLiteral("earlier"));
        QCOMPARE(QDir(w.dir.path()).entryList(QDir::Files).size(), 2);
        // Cancelling shows no message.
        QVERIFY(w.ui.messages().isEmpty());
    }

    void failure_isReported()
    {
        ExportWorld w;
        w.open(w.path());
        w.exportWith([](frmExport& e) { chooseFormat(e, exporting::ExportFormat::Text); },
                     w.dir.filePath(QStringLiteral("missing/out.txt")));
        QVERIFY(w.ui.lastMessage().startsWith(QLatin1String("Error Exporting Diary: Cannot write ")));
        // The failed export must not create the folder either.
        QVERIFY(!QFileInfo::exists(w.dir.filePath(QStringLiteral("missing"))));
    }

    void noEntries_offerNoRange()
    {
        DiaryWorld w;  // opened directly: no welcome entries are written into it
        w.createAndOpen();
        bool rangeOffered = true;
        w.ui.dialogStep([&](QDialog& d) {
            auto& e = dynamic_cast<frmExport&>(d);
            rangeOffered = e.Option1[ExportRange::Range]->isEnabled();
            return QDialog::Rejected;
        });
        // The export command is called on the exporter directly rather than through the menu.
        w.window->exporter.ExportCommand();
        // The first recorded call confirms the export dialog was shown.
        QCOMPARE(w.ui.calls().value(0).text, QStringLiteral("frmExport"));
        // With no entries, the Range option is disabled.
        QVERIFY(!rangeOffered);
    }
};

QTEST_MAIN(tst_frmExport)
#include "tst_frmexport.moc"
