// The look-backs on the real main window: Find All against the Find Next sequence, the
// Tags view following saves, deletions and imports, On This Day and Statistics.
#include "MainWindowFixture.h"
#include "TestEnv.h"
#include "navigation/ui/NotepadMode.h"
#include "search/PlainCopies.h"
#include "search/StoredText.h"
#include "search/ui/DiaryTextIndex.h"
#include "search/ui/LookBackCommands.h"
#include "search/ui/SearchCommands.h"
#include "search/ui/frmFind.h"
#include "search/ui/frmFindAll.h"
#include "search/ui/frmOnThisDay.h"
#include "search/ui/frmStats.h"
#include "search/ui/frmTags.h"

#include <QAction>
#include <algorithm>
#include <QApplication>
#include <QClipboard>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTest>
#include <QTreeWidget>

using namespace velk;

namespace {

// Seeds and opens a diary like FindWorld, then sets g.AutoSave to 1; the tags tests expect text
// typed before w.go() to be stored once the other entry shows.
struct LookWorld : test::NavWorld {
    explicit LookWorld(const QList<test::SeedEntry>& entries)
    {
        test::makeDiary(path(), entries);
        open(path());
        g.AutoSave = 1;
    }
    // Writes each row as "key@position", from UserRole and UserRole + 1, the same form
    // findNextSequence builds, so the two lists compare directly.
    QStringList rows(const EntryListWindow& list) const
    {
        QStringList all;
        for (int i = 0; i < list.List1->topLevelItemCount(); ++i) {
            const QTreeWidgetItem* row = list.List1->topLevelItem(i);
            all << row->data(0, Qt::UserRole).toString() + QLatin1Char('@') + row->data(0, Qt::UserRole + 1).toString();
        }
        return all;
    }
    // The entries Find Next with "Searh Entire Diary" visits from the first entry until it
    // comes round again, each as "key@position" of the first match it selects there.
    QStringList findNextSequence(const QString& what, int options)
    {
        frmFind& d = window->search.showFind();
        if (!d.Check3->isChecked())
            d.Check3->click();
        // Bit 4 of options is match case and bit 2 is whole word; each goes both to its box and to
        // the matching flag in g.
        d.Check1->setChecked(options & 4);
        g.FindMatchCase = options & 4;
        d.Check2->setChecked(options & 2);
        g.FindWholeWord = options & 2;
        // With Check4 ticked, the first click starts at the earliest entry.
        d.Check4->setChecked(true);
        d.Text1->setText(what);
        QStringList visits, firsts, keys;
        // Stops at the first message, meaning nothing was found anywhere, or when a key@position
        // repeats, meaning the search came round. Only each entry's first match is kept, matching
        // Find All's one row per entry.
        for (;;) {
            d.Command1->click();
            if (!ui.messages().isEmpty())
                break;
            const QString at = g.CurrentDateKey + QLatin1Char('@') + QString::number(f->MainText1->SelStart());
            if (visits.contains(at))
                break;
            visits << at;
            if (!keys.contains(g.CurrentDateKey)) {
                keys << g.CurrentDateKey;
                firsts << at;
            }
        }
        // Clears the recorded messages, so the caller starts with none.
        ui.clear();
        return firsts;
    }
    QStringList tagRows(frmTags& tags) const
    {
        QStringList all;
        for (int i = 0; i < tags.List2->count(); ++i)
            all << tags.List2->item(i)->text();
        return all;
    }
};

// "river" appears twice in the first entry, capitalised in 2020/03/01 and inside "riverside" in
// 2021/05/05; #walk and #Walk are in two entries.
const QList<test::SeedEntry> Diary{{"2020/01/01", "a river, the river"},
                                   {"2020/02/01", "nothing"},
                                   {"2020/03/01", "River bank"},
                                   {"2021/05/05", "riverside #walk"},
                                   {"2026/12/01", "last river #Walk #home"}};

}  // namespace

class tst_lookback : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { test::enterTestMode(); }

    void findAll_equalsTheFindNextSequence_data()
    {
        QTest::addColumn<QString>("what");
        QTest::addColumn<int>("options");
        QTest::addColumn<bool>("copies");
        // Each search case runs twice: once with the plain copies in the database, once with them
        // deleted.
        for (bool copies : {false, true}) {
            const char* c = copies ? "copies" : "rtf";
            QTest::addRow("any case, %s", c) << "river" << 0 << copies;
            QTest::addRow("match case, %s", c) << "River" << 4 << copies;
            QTest::addRow("whole word, %s", c) << "river" << 2 << copies;
            QTest::addRow("absent, %s", c) << "ocean" << 0 << copies;
        }
    }
    void findAll_equalsTheFindNextSequence()
    {
        QFETCH(QString, what);
        QFETCH(int, options);
        QFETCH(bool, copies);
        LookWorld w(Diary);
        // The copies made, then (for the other half) every copy dropped: the RTF is read.
        w.window->texts.finishNow();
        if (!copies)
            w.g.DiaryDatabase->Execute(QStringLiteral("DELETE FROM PlainText"));
        QCOMPARE(search::MissingPlainCopies(*w.g.DiaryDatabase), copies ? 0 : int(Diary.size()));
        // Starting in the middle: Find All lists in date order, whatever the entry on show.
        w.go(QStringLiteral("2020/03/01"));
        frmFind& d = w.window->search.showFind();
        d.Text1->setText(what);
        d.Check1->setChecked(options & 4);
        w.g.FindMatchCase = options & 4;
        d.Check2->setChecked(options & 2);
        w.g.FindWholeWord = options & 2;
        // Command4 (Find All) is enabled because Text1 holds text.
        QVERIFY(d.Command4->isEnabled());
        d.Command4->click();
        frmFindAll& list = frmFindAll::of(w.g, *w.f);
        QVERIFY(list.isVisible());
        QStringList listed = w.rows(list);
        QStringList sequence = w.findNextSequence(what, options);
        // Keys are yyyy/mm/dd, so sorting the strings sorts by date, the order Find All lists in.
        std::sort(sequence.begin(), sequence.end());
        QCOMPARE(listed, sequence);
    }

    void findAll_searchesTheEntryOnShowAsTypedAndTheNotesPage()
    {
        LookWorld w(Diary);
        w.go(QStringLiteral("2020/02/01"));
        w.type(QStringLiteral("now a river too"));
        NotepadToggle(w.g);  // saves the entry, shows the notes page
        w.type(QStringLiteral("river notes"));
        frmFindAll& list = frmFindAll::of(w.g, *w.f);
        // Whole word only (option 2), case ignored. "River" at 0 counts and "riverside" does not.
        // The first entry is listed once, at its first match 2. The typed entry is at 6, and the
        // notes page comes last as NotePad@0.
        list.FindAll({QStringLiteral("river"), 2});
        QCOMPARE(w.rows(list),
                 (QStringList{"2020/01/01@2", "2020/02/01@6", "2020/03/01@0", "2026/12/01@5", "NotePad@0"}));
        // Choosing a dated row leaves the notes page and selects the match there.
        list.List1->itemClicked(list.List1->topLevelItem(3), 0);
        QVERIFY(!w.g.inNotepadMode());
        QCOMPARE(w.g.CurrentDateKey, QStringLiteral("2026/12/01"));
        QCOMPARE(w.f->MainText1->SelStart(), 5);
        QCOMPARE(w.f->MainText1->SelText(), QStringLiteral("river"));
        // The notes row goes back to the notes page, which kept what was typed.
        list.List1->itemClicked(list.List1->topLevelItem(4), 0);
        QVERIFY(w.g.inNotepadMode());
        QCOMPARE(w.f->MainText1->SelText(), QStringLiteral("river"));
    }

    void tags_followSaveDeleteAndChoose()
    {
        LookWorld w(Diary);
        w.f->mnuViewItem[ViewItem::Tags]->trigger();
        frmTags& tags = w.window->lookBack.tagsWindow();
        QVERIFY(tags.isVisible());
        // #walk and #Walk count as one tag, shown as "#walk".
        QCOMPARE(w.tagRows(tags), (QStringList{"#home (1)", "#walk (2)"}));

        // A save adds a tag at once; a deletion takes one away.
        w.go(QStringLiteral("2020/02/01"));
        w.type(QStringLiteral("#Zebra and #walk"));
        w.go(QStringLiteral("2020/03/01"));
        // Sorted ignoring case: "#Zebra" comes after "#walk", where plain code-point order would
        // put it first.
        QCOMPARE(w.tagRows(tags), (QStringList{"#home (1)", "#walk (3)", "#Zebra (1)"}));
        w.go(QStringLiteral("2026/12/01"));
        // Emptying 2026/12/01 removes its #home and one #walk once another entry shows.
        w.type(QString());
        w.go(QStringLiteral("2020/03/01"));
        QCOMPARE(w.tagRows(tags), (QStringList{"#walk (2)", "#Zebra (1)"}));

        // Choosing a tag lists its entries with the line of the tag; choosing one goes there.
        tags.List2->setCurrentRow(0);
        // Row 0 is now #walk. Each position is where the tag starts, 11 in "#Zebra and #walk" and
        // 10 in "riverside #walk". Column 1 holds the line with the tag.
        QCOMPARE(w.rows(tags), (QStringList{"2020/02/01@11", "2021/05/05@10"}));
        QCOMPARE(tags.List1->topLevelItem(1)->text(1), QStringLiteral("riverside #walk"));
        tags.List1->itemClicked(tags.List1->topLevelItem(1), 0);
        QCOMPARE(w.g.CurrentDateKey, QStringLiteral("2021/05/05"));
        QCOMPARE(w.f->MainText1->SelText(), QStringLiteral("#walk"));
    }

    void tags_followAnImport()
    {
        LookWorld w(Diary);
        w.f->mnuViewItem[ViewItem::Tags]->trigger();
        frmTags& tags = w.window->lookBack.tagsWindow();
        // An import writes entries straight into the table and then announces them.
        store::WriteEntry(*w.g.DiaryRecordset, QStringLiteral("2019/07/07"),
                          test::entryRtf(QStringLiteral("#imported and #home")), 0, QStringLiteral("x"));
        store::WriteEntry(*w.g.DiaryRecordset, QStringLiteral("2026/12/01"),
                          test::entryRtf(QStringLiteral("no tags now")), 0, QStringLiteral("x"));
        emit w.g.entriesChanged();
        // Polled, because the window updates only after the signal is handled; the written entries
        // get their plain copies too.
        QTRY_COMPARE(w.tagRows(tags), (QStringList{"#home (1)", "#imported (1)", "#walk (1)"}));
        QCOMPARE(search::MissingPlainCopies(*w.g.DiaryDatabase), 0);
    }

    void onThisDay_listsEarlierYearsNewestFirst()
    {
        // Today is 2026/12/13. 2019 and 2024 share the day, 2025/12/14 does not, and today's own
        // entry is not from an earlier year, so the tip counts 2.
        LookWorld w({{"2019/12/13", "first line\\par second"},
                     {"2024/12/13", "\\par   later one"},
                     {"2025/12/14", "no"},
                     {"2026/12/13", "today itself"}});
        // Opening the diary says there is something to look back on.
        QTRY_COMPARE(w.panelText("VelkTip"),
                     QStringLiteral("On this day: 2 entries from earlier years (View, On This Day)"));
        w.f->mnuViewItem[ViewItem::OnThisDay]->trigger();
        frmOnThisDay& list = w.window->lookBack.onThisDayWindow();
        // Newest first, with position -1 as there is no match to select. The preview is the first
        // line with text, so 2024's empty paragraph and leading spaces are skipped.
        QCOMPARE(w.rows(list), (QStringList{"2024/12/13@-1", "2019/12/13@-1"}));
        QCOMPARE(list.List1->topLevelItem(0)->text(1), QStringLiteral("later one"));
        QCOMPARE(list.List1->topLevelItem(1)->text(1), QStringLiteral("first line"));
        // Activating a row shows that entry.
        list.List1->itemActivated(list.List1->topLevelItem(1), 0);
        QCOMPARE(w.g.CurrentDateKey, QStringLiteral("2019/12/13"));
    }

    void statistics_copiesItsFiguresAsText()
    {
        // Two 2026 entries with 2 and 1 words and a 2025 entry with 3 give 6 words in all and 3 in
        // 2026; 2026/12/11 and 12/12 make the two-day run.
        LookWorld w({{"2026/12/11", "one two"}, {"2026/12/12", "three"}, {"2025/01/01", "four five six"}});
        w.f->mnuViewItem[ViewItem::Statistics]->trigger();
        frmStats& stats = w.window->lookBack.statsWindow();
        QVERIFY(stats.isVisible());
        QVERIFY(stats.Text1->toPlainText().contains(QLatin1String("Entries: 3 in all, 2 in 2026")));
        QVERIFY(stats.Text1->toPlainText().contains(QLatin1String("Current run: 2 days in a row")));
        // Command1 puts the figures on the clipboard as text; a month line is "2025-01", a tab and
        // that month's 3 words.
        stats.Command1->click();
        const QString copied = QApplication::clipboard()->text();
        QVERIFY(copied.contains(QLatin1String("Words: 6 in all, 3 in 2026")));
        QVERIFY(copied.contains(QLatin1String("2025-01\t3")));
    }
};

QTEST_MAIN(tst_lookback)
#include "tst_lookback.moc"
