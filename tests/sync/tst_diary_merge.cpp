// Two copies of one diary merged page by page: the three-way rules on real diaries,
// the agreed state they leave behind, the safe file merge and the sync tools' names.
#include "SyncFixtures.h"
#include "sync/ConflictCopies.h"
#include "sync/MergeFiles.h"
#include "sync/MergeRules.h"

#include <QTest>

using namespace velk;
using namespace velk::test;

namespace {

// "=" leaves the page as the base has it, "" deletes it, "a|b" saves a, then b.
void apply(DiaryCopy& copy, const QString& page, const QString& change)
{
    // "=" returns before any save, so the copy keeps the page exactly as makeCopies left it and
    // records nothing new for it.
    if (change == QLatin1String("="))
        return;
    // Empty words make DiaryCopy::save delete a dated entry; on the notes page the same call
    // writes empty text into the first notes record instead.
    if (change.isEmpty()) {
        copy.save(page, QString());
        return;
    }
    // Each "|" step is a save of its own, so "gamma|delta" first records gamma as a state the page
    // once held and then writes delta; the merge has to take the last one.
    for (const QString& step : change.split(QLatin1Char('|'))) {
        const QStringList parts = step.split(QLatin1Char('#'));  // "words#2": words in colour 2
        // A step without "#" is saved in colour 0, and so is one whose colour part is not a
        // number, since toInt gives 0 for it.
        copy.save(page, parts.first(), parts.size() > 1 ? parts.at(1).toInt() : 0);
    }
}

// Every merge here uses these settings. The copy's name and the time are the ones that appear in a
// kept-both page ("From the other copy, <name>, changed <time>: ..."), so the expected strings in
// the data rows depend on them word for word.
sync::MergeSettings settings()
{
    return {QStringLiteral("diary (conflicted copy 2026-12-14).mdb"), QDateTime(QDate(2026, 12, 14), QTime(10, 15)),
            QStringLiteral("12/14/2026")};
}

}  // namespace

// All tests share base.mdb, ours.mdb and theirs.mdb in one temporary folder that lives as long as
// the test object, so each test rebuilds the files it uses.
class tst_diary_merge : public QObject {
    Q_OBJECT

    QTemporaryDir dir;
    // Every file name is resolved inside the temporary folder, never beside the test binary.
    QString path(const QString& name) const { return dir.filePath(name); }

    // Ours and theirs: copies of one base diary (shared == true), or two diaries made
    // apart that were never merged.
    void makeCopies(bool shared, const QString& page, const QString& base)
    {
        // Earlier rows leave these files behind; they are removed first because QFile::copy
        // refuses to overwrite an existing file and every row must start from a fresh base.
        for (const QString& name :
             {QStringLiteral("base.mdb"), QStringLiteral("ours.mdb"), QStringLiteral("theirs.mdb")})
            QFile::remove(path(name));
        if (shared) {
            // The base is created empty and filled through DiaryCopy, so its pages carry the same
            // recorded history the save path writes.
            store::CreateDiaryFile(path(QStringLiteral("base.mdb")), false);
            {
                // The copy is scoped so its destructor closes the recordset and database before
                // the file is duplicated below.
                DiaryCopy b(path(QStringLiteral("base.mdb")));
                // Every diary gets this page with equal words, so each merge can be checked for
                // leaving a page neither side touched exactly as it was.
                b.save(OtherDay, QStringLiteral("steady words"));
                // With an empty base the page under test does not exist in the base at all, which
                // the "added" rows rely on.
                if (!base.isEmpty())
                    apply(b, page, base);
            }
            // A failing QVERIFY here returns only from makeCopies; the failure is still recorded
            // and ends the calling test as failed.
            QVERIFY(QFile::copy(path(QStringLiteral("base.mdb")), path(QStringLiteral("ours.mdb"))));
            QVERIFY(QFile::copy(path(QStringLiteral("base.mdb")), path(QStringLiteral("theirs.mdb"))));
        } else {
            // Diaries made apart share no history: each is created and written on its own, and
            // their one common page holds equal words only by chance of the test.
            for (const QString& name : {QStringLiteral("ours.mdb"), QStringLiteral("theirs.mdb")}) {
                store::CreateDiaryFile(path(name), false);
                DiaryCopy c(path(name));
                c.save(OtherDay, QStringLiteral("steady words"));
            }
        }
    }

private slots:
    // Every file lives in this folder, so a folder that could not be made stops the whole run at
    // once.
    void initTestCase() { QVERIFY(dir.isValid()); }

    // The rule alone: hashes 1..4 stand for texts, the sets for what each side left behind.
    void decidePage_data()
    {
        // Each row gives the hash of each side's current text (0 for no page) and the hashes that
        // side held earlier; DecidePage chooses from these numbers alone, with no diary involved.
        QTest::addColumn<qint64>("ours");
        QTest::addColumn<QList<qint64>>("oursEarlier");
        QTest::addColumn<qint64>("theirs");
        QTest::addColumn<QList<qint64>>("theirsEarlier");
        QTest::addColumn<int>("outcome");
        using O = sync::PageOutcome;
        // Equal hashes are Same whatever either side held before.
        QTest::newRow("same") << qint64(1) << QList<qint64>{} << qint64(1) << QList<qint64>{} << int(O::Same);
        // Theirs still has 1, which ours once held and left behind, so ours is the newer side and
        // is kept.
        QTest::newRow("ours moved on") << qint64(2) << QList<qint64>{1} << qint64(1) << QList<qint64>{}
                                       << int(O::KeepOurs);
        QTest::newRow("theirs moved on") << qint64(1) << QList<qint64>{} << qint64(2) << QList<qint64>{1}
                                         << int(O::TakeTheirs);
        // Both left 1 and neither holds what the other held before, so neither is newer and both
        // texts are kept.
        QTest::newRow("both moved on") << qint64(2) << QList<qint64>{1} << qint64(3) << QList<qint64>{1}
                                       << int(O::KeepBoth);
        // A deletion is hash 0 and counts as a change like any other: ours deleted after holding 1
        // while theirs still holds 1, so the deletion stands.
        QTest::newRow("ours deleted") << qint64(0) << QList<qint64>{1} << qint64(1) << QList<qint64>{}
                                      << int(O::KeepOurs);
        QTest::newRow("theirs deleted") << qint64(1) << QList<qint64>{} << qint64(0) << QList<qint64>{1}
                                        << int(O::TakeTheirs);
        // With no history on either side, a page only one side has is taken from that side.
        QTest::newRow("only theirs, no history")
            << qint64(0) << QList<qint64>{} << qint64(4) << QList<qint64>{} << int(O::TakeTheirs);
        QTest::newRow("only ours, no history")
            << qint64(4) << QList<qint64>{} << qint64(0) << QList<qint64>{} << int(O::KeepOurs);
        // Ours holds 1, which theirs left behind, and theirs holds 2, which ours left behind; each
        // looks newer than the other, so both are kept.
        QTest::newRow("each left the other behind")
            << qint64(1) << QList<qint64>{2} << qint64(2) << QList<qint64>{1} << int(O::KeepBoth);
    }
    void decidePage()
    {
        QFETCH(qint64, ours);
        QFETCH(QList<qint64>, oursEarlier);
        QFETCH(qint64, theirs);
        QFETCH(QList<qint64>, theirsEarlier);
        QFETCH(int, outcome);
        // DecidePage takes sets, so the lists are turned into QSets here; a hash listed twice
        // counts once.
        const QSet<qint64> o(oursEarlier.begin(), oursEarlier.end());
        const QSet<qint64> t(theirsEarlier.begin(), theirsEarlier.end());
        // The outcome is compared as an int so the data column can hold a plain int.
        QCOMPARE(int(sync::DecidePage(ours, o, theirs, t)), outcome);
    }

    // Every way a page can differ, merged for real. Changes: "=" as the base, "" deleted,
    // "a|b" saved twice, "words#2" in colour 2. Expected: the words of the merged page
    // (empty: no page), and which count the page lands in.
    void mergePage_data()
    {
        // "shared" picks makeCopies' mode; "count" names the single summary counter expected to be
        // 1, and "unchanged" names none, so for it all counters must be 0.
        QTest::addColumn<bool>("shared");
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("base");
        QTest::addColumn<QString>("ours");
        QTest::addColumn<QString>("theirs");
        QTest::addColumn<QString>("merged");
        QTest::addColumn<QString>("count");
        // The page keys are held as QStrings so each row streams the type its column was declared
        // with.
        const QString day = Day;
        const QString notes = store::NotesPage;
        QTest::newRow("unchanged on both") << true << day << "alpha"
                                           << "="
                                           << "="
                                           << "alpha"
                                           << "unchanged";
        // A newer page on our side is left as it is, so the diary is not written and nothing is
        // counted.
        QTest::newRow("changed ours only") << true << day << "alpha"
                                           << "beta"
                                           << "="
                                           << "beta"
                                           << "unchanged";
        // Only theirs moved on, so their text is written into ours and counted as updated.
        QTest::newRow("changed theirs only") << true << day << "alpha"
                                             << "="
                                             << "gamma"
                                             << "gamma"
                                             << "updated";
        // Both saves go into theirs' history; the merge takes delta, the text saved last.
        QTest::newRow("changed theirs twice") << true << day << "alpha"
                                              << "="
                                              << "gamma|delta"
                                              << "delta"
                                              << "updated";
        // Both sides reached the same text on their own: the page is Same and nothing is written.
        QTest::newRow("changed both alike") << true << day << "alpha"
                                            << "beta"
                                            << "beta"
                                            << "beta"
                                            << "unchanged";
        // Both moved on: our text stays and theirs is appended after a line naming the other copy
        // and its time from settings(); words() flattens the RTF and simplifies whitespace, which
        // is why the expected string joins the parts with single spaces.
        QTest::newRow("changed both") << true << day << "alpha"
                                      << "beta"
                                      << "gamma"
                                      << "beta From the other copy, diary (conflicted copy 2026-12-14).mdb, changed "
                                         "2026-12-14 10:15: gamma"
                                      << "keptBoth";
        // Our deletion is newer than theirs' unchanged page, so the page stays gone and no counter
        // moves.
        QTest::newRow("deleted ours, unchanged theirs") << true << day << "alpha"
                                                        << ""
                                                        << "="
                                                        << ""
                                                        << "unchanged";
        // Their deletion is the newer state, so the page is removed from ours and counted as
        // deleted.
        QTest::newRow("deleted theirs, unchanged ours") << true << day << "alpha"
                                                        << "="
                                                        << ""
                                                        << ""
                                                        << "deleted";
        // Their change is newer than our deletion, so the page comes back, and a page returning to
        // ours counts as added rather than updated.
        QTest::newRow("deleted ours, changed theirs") << true << day << "alpha"
                                                      << ""
                                                      << "gamma"
                                                      << "gamma"
                                                      << "added";
        // Our change is kept over their deletion; ours is not written.
        QTest::newRow("changed ours, deleted theirs") << true << day << "alpha"
                                                      << "beta"
                                                      << ""
                                                      << "beta"
                                                      << "unchanged";
        // With an empty base, a page only ours has is kept as it is.
        QTest::newRow("added ours") << true << day << ""
                                    << "beta"
                                    << "="
                                    << "beta"
                                    << "unchanged";
        QTest::newRow("added theirs") << true << day << ""
                                      << "="
                                      << "gamma"
                                      << "gamma"
                                      << "added";
        // Both added the page with no common state and different words, so both texts are kept.
        QTest::newRow("added on both, different")
            << true << day << ""
            << "beta"
            << "gamma"
            << "beta From the other copy, diary (conflicted copy 2026-12-14).mdb, "
               "changed 2026-12-14 10:15: gamma"
            << "keptBoth";
        // Only the colour differs: the words stay "alpha", yet the page counts as updated, and
        // mergePage checks below that colour 2 arrived.
        QTest::newRow("colour only, theirs") << true << day << "alpha"
                                             << "="
                                             << "alpha#2"
                                             << "alpha"
                                             << "updated";
        // The notes page lives in the notes table rather than the entry recordset, yet follows the
        // same three-way rules.
        QTest::newRow("notes changed theirs only") << true << notes << "memo"
                                                   << "="
                                                   << "note two"
                                                   << "note two"
                                                   << "updated";
        QTest::newRow("notes changed ours only") << true << notes << "memo"
                                                 << "note one"
                                                 << "="
                                                 << "note one"
                                                 << "unchanged";
        QTest::newRow("notes changed both") << true << notes << "memo"
                                            << "note one"
                                            << "note two"
                                            << "note one From the other copy, diary (conflicted copy 2026-12-14).mdb, "
                                               "changed 2026-12-14 10:15: note two"
                                            << "keptBoth";
        // Never-merged copies have no earlier states: equal texts are Same, a page on one side
        // only is taken from that side, and different texts are both kept.
        QTest::newRow("never merged, equal") << false << day << ""
                                             << "alpha"
                                             << "alpha"
                                             << "alpha"
                                             << "unchanged";
        QTest::newRow("never merged, ours only") << false << day << ""
                                                 << "alpha"
                                                 << "="
                                                 << "alpha"
                                                 << "unchanged";
        QTest::newRow("never merged, theirs only") << false << day << ""
                                                   << "="
                                                   << "gamma"
                                                   << "gamma"
                                                   << "added";
        QTest::newRow("never merged, different")
            << false << day << ""
            << "alpha"
            << "gamma"
            << "alpha From the other copy, diary (conflicted copy 2026-12-14).mdb, "
               "changed 2026-12-14 10:15: gamma"
            << "keptBoth";
    }
    void mergePage()
    {
        QFETCH(bool, shared);
        QFETCH(QString, page);
        QFETCH(QString, base);
        QFETCH(QString, ours);
        QFETCH(QString, theirs);
        QFETCH(QString, merged);
        QFETCH(QString, count);
        // The base change is applied to base.mdb before it is copied, so ours and theirs start
        // from the same recorded state.
        makeCopies(shared, page, base);
        {
            // Both changes are made in a scope that closes the copies before the merge opens the
            // files again.
            DiaryCopy o(path(QStringLiteral("ours.mdb")));
            apply(o, page, ours);
            DiaryCopy t(path(QStringLiteral("theirs.mdb")));
            apply(t, page, theirs);
        }
        DiaryCopy o(path(QStringLiteral("ours.mdb")));
        DiaryCopy t(path(QStringLiteral("theirs.mdb")));
        // The merge writes into ours from theirs; std::nullopt means no unsaved editor text takes
        // the place of a stored page.
        const sync::MergeSummary summary = sync::MergeDiaryInto(o.db(), t.db(), std::nullopt, settings());

        // A missing page reads as an empty string, which is how the rows expect "no page".
        QCOMPARE(o.words(page).value_or(QString()), merged);
        // The page no row touches must come through every merge unchanged.
        QCOMPARE(o.words(OtherDay).value_or(QString()), QStringLiteral("steady words"));
        // Each counter is mapped to its name so one loop can demand 1 for the counter named in the
        // row and 0 for all the rest.
        const QMap<QString, int> counts{{"added", summary.added},
                                        {"updated", summary.updated},
                                        {"deleted", summary.deleted},
                                        {"keptBoth", int(summary.keptBoth.size())}};
        for (auto it = counts.cbegin(); it != counts.cend(); ++it)
            QCOMPARE(it.value(), it.key() == count ? 1 : 0);
        // keptBoth lists the keys of the pages that got both texts; here it must be exactly the
        // page under test.
        if (count == QLatin1String("keptBoth"))
            QCOMPARE(summary.keptBoth, QStringList{page});
        // Only the colour row changes a colour, so only it checks that the merged entry took
        // colour 2 from theirs.
        if (QTest::currentDataTag() == QLatin1String("colour only, theirs"))
            QCOMPARE(o.color(page), std::optional<int>(2));
        // The other copy is only read.
        QCOMPARE(t.words(OtherDay).value_or(QString()), QStringLiteral("steady words"));
    }

    // Once merged, the other copy takes the result as the newer text, whatever it was:
    // the merged diary sent to the other computer merges there without a second "kept both".
    void mergedResult_isNewerThanBothSides()
    {
        // The base holds "alpha"; ours moves it to "beta" and theirs to "gamma", so the first
        // merge has to keep both.
        makeCopies(true, Day, QStringLiteral("alpha"));
        {
            DiaryCopy o(path(QStringLiteral("ours.mdb")));
            o.save(Day, QStringLiteral("beta"));
            DiaryCopy t(path(QStringLiteral("theirs.mdb")));
            t.save(Day, QStringLiteral("gamma"));
            // The inner scope closes both copies after the first merge, so the merge back starts
            // from the files as written.
            QCOMPARE(sync::MergeDiaryInto(o.db(), t.db(), std::nullopt, settings()).keptBoth.size(), 1);
        }
        // Now theirs is the target: it has to take ours' merged page as newer than its own "gamma"
        // rather than keep both again.
        DiaryCopy t(path(QStringLiteral("theirs.mdb")));
        DiaryCopy o(path(QStringLiteral("ours.mdb")));
        const sync::MergeSummary back = sync::MergeDiaryInto(t.db(), o.db(), std::nullopt, settings());
        QVERIFY(back.keptBoth.isEmpty());
        // Exactly one page, the merged one, is written into theirs.
        QCOMPARE(back.updated, 1);
        // After the merge back the target holds what the source holds, so nothing differs from it.
        QVERIFY(!back.differsFromTheirs);
        QCOMPARE(t.words(Day), o.words(Day));
        // And again: nothing is left to bring either way.
        const sync::MergeSummary again = sync::MergeDiaryInto(o.db(), t.db(), std::nullopt, settings());
        QVERIFY(!again.changedOurs);
        QVERIFY(!again.differsFromTheirs);
    }

    // The editor's unsaved text is ours in place of the stored page.
    void unsavedText_countsAsOurs_data()
    {
        // Only theirs is changed on disk; ours still stores "alpha", and the unsaved text stands
        // in for that page during the merge.
        QTest::addColumn<QString>("theirs");
        QTest::addColumn<QString>("unsaved");
        QTest::addColumn<QString>("merged");
        QTest::addColumn<int>("outcome");
        using O = sync::PageOutcome;
        // Typed text counts as a change on our side, newer than the base, so it is kept and
        // written.
        QTest::newRow("theirs unchanged") << "="
                                          << "typed here"
                                          << "typed here" << int(O::KeepOurs);
        // Typed text and their change both moved on from "alpha", so both are kept, ours first.
        QTest::newRow("theirs changed") << "gamma"
                                        << "typed here"
                                        << "typed here From the other copy, diary (conflicted copy 2026-12-14).mdb, "
                                           "changed 2026-12-14 10:15: gamma"
                                        << int(O::KeepBoth);
        // Typed text equal to theirs is Same, even though the stored page still says "alpha".
        QTest::newRow("typed as theirs has it") << "gamma"
                                                << "gamma"
                                                << "gamma" << int(O::Same);
        // A cleared editor counts as our deletion; with theirs unchanged it stands and the page
        // goes.
        QTest::newRow("emptied") << "="
                                 << ""
                                 << "" << int(O::KeepOurs);
    }
    void unsavedText_countsAsOurs()
    {
        QFETCH(QString, theirs);
        QFETCH(QString, unsaved);
        QFETCH(QString, merged);
        QFETCH(int, outcome);
        // The base and both copies hold "alpha" here, and only theirs is changed before the merge.
        makeCopies(true, Day, QStringLiteral("alpha"));
        {
            DiaryCopy t(path(QStringLiteral("theirs.mdb")));
            apply(t, Day, theirs);
        }
        DiaryCopy o(path(QStringLiteral("ours.mdb")));
        DiaryCopy t(path(QStringLiteral("theirs.mdb")));
        // An empty editor is passed as a null text rather than the RTF of empty words, which is
        // what the "emptied" row depends on.
        const sync::UnsavedPage page{Day, unsaved.isEmpty() ? QString() : entryRtf(unsaved), 0};
        const sync::MergeSummary summary = sync::MergeDiaryInto(o.db(), t.db(), page, settings());
        QCOMPARE(int(summary.unsavedOutcome), outcome);
        QCOMPARE(o.words(Day).value_or(QString()), merged);
        // In every row the stored page "alpha" differs from the result, so ours must always be
        // written, even when the outcome is Same.
        QVERIFY(summary.changedOurs);
    }

    // The file merge: a copy of the replaced file beside the backup, nothing rewritten
    // when nothing is new, and a copy that is not a diary refused and left as it was.
    void fileMerge_keepsReplacedCopy()
    {
        // Only theirs changes, from "alpha" to "gamma", so the file merge has exactly one page to
        // bring.
        makeCopies(true, Day, QStringLiteral("alpha"));
        {
            DiaryCopy t(path(QStringLiteral("theirs.mdb")));
            t.save(Day, QStringLiteral("gamma"));
        }
        // The bytes before the merge prove below that ours was rewritten and theirs was not.
        const QByteArray before = bytesOf(path(QStringLiteral("ours.mdb")));
        const QByteArray theirsBefore = bytesOf(path(QStringLiteral("theirs.mdb")));
        sync::FileMergeResult result;
        {
            DiaryCopy o(path(QStringLiteral("ours.mdb")));
            DiaryCopy t(path(QStringLiteral("theirs.mdb")));
            // The source, the target and the database open at the diary's path are all given;
            // expected records the diary file's identity just before the merge.
            sync::FileMerge merge;
            merge.ours = &o.db();
            merge.theirs = &t.db();
            merge.atPath = &o.db();
            merge.diaryPath = path(QStringLiteral("ours.mdb"));
            merge.expected = store::FileIdentity::Of(merge.diaryPath);
            merge.settings = settings();
            // The result is kept outside the scope, so both databases are closed before the files
            // are read back.
            result = sync::MergeFiles(merge);
        }
        QVERIFY(result.written);
        QCOMPARE(result.summary.updated, 1);
        // storedText reads the raw stored RTF, so the merged page must match what a plain save of
        // "gamma" stores.
        QCOMPARE(storedText(path(QStringLiteral("ours.mdb")), Day), entryRtf(QStringLiteral("gamma")));
        // The kept copy is the diary as it was (what it holds, not its bytes: it is a fresh copy).
        QCOMPARE(storedText(path(QStringLiteral("ours.MRG")), Day), entryRtf(QStringLiteral("alpha")));
        // The file bytes changed, so the diary really was rewritten and not merely opened.
        QVERIFY(before != bytesOf(path(QStringLiteral("ours.mdb"))));
        QCOMPARE(bytesOf(path(QStringLiteral("theirs.mdb"))), theirsBefore);
        // Once the merge is done, no work copy remains beside the diary.
        QVERIFY(!QFile::exists(sync::MergeWorkName(path(QStringLiteral("ours.mdb")))));

        // Merged again: nothing new, nothing rewritten.
        const QByteArray merged = bytesOf(path(QStringLiteral("ours.mdb")));
        // Both copies are opened again on the merged diary and the unchanged theirs.
        DiaryCopy o(path(QStringLiteral("ours.mdb")));
        DiaryCopy t(path(QStringLiteral("theirs.mdb")));
        sync::FileMerge again;
        again.ours = &o.db();
        again.theirs = &t.db();
        again.atPath = &o.db();
        again.diaryPath = path(QStringLiteral("ours.mdb"));
        again.expected = store::FileIdentity::Of(again.diaryPath);
        // With nothing new to bring, the diary is not written, and its bytes stay exactly as after
        // the first merge.
        QVERIFY(!sync::MergeFiles(again).written);
        QCOMPARE(bytesOf(path(QStringLiteral("ours.mdb"))), merged);
    }

    void fileMerge_refusesADiaryTableWithoutEntries()
    {
        // Ours is a real diary with one page; only the other file is broken.
        makeCopies(true, Day, QStringLiteral("alpha"));
        // A database of another program: it opens, but holds no diary.
        const QString other = path(QStringLiteral("other.mdb"));
        // The file is cleared first so CreateDiaryFile starts a fresh database.
        QFile::remove(other);
        // A real diary is made and its Diary table is then swapped for one with no entry fields,
        // so the file still opens as a database but holds no diary.
        store::CreateDiaryFile(other, false);
        {
            // The scope releases this handle before the file's bytes are read.
            auto db = store::OpenDiaryDatabase(other, QString());
            db->Execute(QStringLiteral("DROP TABLE Diary"));
            db->Execute(QStringLiteral("CREATE TABLE Diary (Something TEXT)"));
        }
        const QByteArray ours = bytesOf(path(QStringLiteral("ours.mdb")));
        const QByteArray theirs = bytesOf(other);
        DiaryCopy o(path(QStringLiteral("ours.mdb")));
        auto t = store::OpenDiaryDatabase(other, QString());
        sync::FileMerge merge;
        merge.ours = &o.db();
        merge.theirs = t.get();
        merge.atPath = &o.db();
        merge.diaryPath = path(QStringLiteral("ours.mdb"));
        merge.expected = store::FileIdentity::Of(merge.diaryPath);
        // MergeFiles must throw; returning at all fails the test, and the error has to be
        // NotADatabase.
        try {
            sync::MergeFiles(merge);
            QFAIL("a copy without entries was merged");
        } catch (const store::DbError& e) {
            QCOMPARE(e.number(), store::DbErr::NotADatabase);
        }
        // The other copy is closed first; then both files must be byte for byte as before and no
        // work copy left.
        t->Close();
        QCOMPARE(bytesOf(path(QStringLiteral("ours.mdb"))), ours);
        QCOMPARE(bytesOf(other), theirs);
        QVERIFY(!QFile::exists(sync::MergeWorkName(merge.diaryPath)));
    }

    // The sync tools' names for a conflict copy of "diary.mdb", and names that only
    // look like one.
    void conflictCopyNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("isCopy");
        // A conflict copy is the diary's exact base name, one tool's conflict marker with a
        // numeric stamp, and the diary's own extension.
        QTest::newRow("syncthing") << "diary.sync-conflict-20261214-101530-ABCDEFG.mdb" << true;
        QTest::newRow("dropbox") << "diary (conflicted copy 2026-12-14).mdb" << true;
        QTest::newRow("dropbox, named") << "diary (Anna's conflicted copy 2026-12-14).mdb" << true;
        QTest::newRow("dropbox, numbered") << "diary (conflicted copy 2026-12-14 (1)).mdb" << true;
        QTest::newRow("nextcloud") << "diary (conflicted copy 2026-12-14 101530).mdb" << true;
        QTest::newRow("nextcloud, older") << "diary (conflict 2026-12-14-10-15-30).mdb" << true;
        QTest::newRow("owncloud") << "diary_conflict-20261214-101530.mdb" << true;
        // The diary itself and its backup are not copies.
        QTest::newRow("the diary itself") << "diary.mdb" << false;
        QTest::newRow("its backup") << "diary.BAK" << false;
        QTest::newRow("another diary's copy") << "diary2.sync-conflict-20261214-101530-ABCDEFG.mdb" << false;
        QTest::newRow("another extension") << "diary (conflicted copy 2026-12-14).txt" << false;
        // A three-letter device part is refused where seven letters pass.
        QTest::newRow("short device id") << "diary.sync-conflict-20261214-101530-ABC.mdb" << false;
        QTest::newRow("no date") << "diary (conflicted copy).mdb" << false;
        QTest::newRow("word in the date") << "diary (conflicted copy 2026-Dec-14).mdb" << false;
        QTest::newRow("extension doubled") << "diary.mdb.sync-conflict-20261214-101530-ABCDEFG.mdb" << false;
        // The base name is matched with its letter case, so a capital letter makes it another
        // name.
        QTest::newRow("letter case of the name") << "Diary (conflicted copy 2026-12-14).mdb" << false;
        QTest::newRow("prefix before the name") << "old diary (conflicted copy 2026-12-14).mdb" << false;
        QTest::newRow("a plain copy") << "diary (copy).mdb" << false;
    }
    void conflictCopyNames()
    {
        QFETCH(QString, name);
        QFETCH(bool, isCopy);
        // The second argument is the diary's own file name that the candidate is matched against.
        QCOMPARE(sync::IsConflictCopyName(name, QStringLiteral("diary.mdb")), isCopy);
    }

    void conflictCopies_foundInTheFolder()
    {
        // A folder of its own, so files of other tests can't show up as copies.
        QTemporaryDir folder;
        // Only the names matter; each file holds one byte.
        for (const char* name : {"diary.mdb", "diary (conflicted copy 2026-12-14).mdb", "diary (copy).mdb",
                                 "diary.sync-conflict-20261214-101530-ABCDEFG.mdb", "notes.txt"})
            QVERIFY(writeBytes(folder.filePath(QLatin1String(name)), "x"));
        // The list must come in this order, which is also the names' sorted order, since a space
        // sorts before a dot; the plain copy and the text file are left out.
        QCOMPARE(sync::FindConflictCopies(folder.filePath(QStringLiteral("diary.mdb"))),
                 (QStringList{folder.filePath(QStringLiteral("diary (conflicted copy 2026-12-14).mdb")),
                              folder.filePath(QStringLiteral("diary.sync-conflict-20261214-101530-ABCDEFG.mdb"))}));
    }
};

// The tests need no GUI, so they run under a core application.
QTEST_GUILESS_MAIN(tst_diary_merge)
#include "tst_diary_merge.moc"
