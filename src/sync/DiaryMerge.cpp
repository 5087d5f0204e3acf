/*
 * Merges another copy of the diary ("theirs") into the target database page by page, counting what
 * happened in a MergeSummary that MergeStatusText and MergeSummaryLine turn into text. Merger
 * reads both sides' column layouts and agreed-hash records when it is built. run() then decides
 * every page before writing anything: dated pages come from two sorted walks plus the caller's
 * unsaved page, and the notes page is decided last. Each decision goes into m_actions and
 * m_summary, and apply() replays the actions inside one InTransaction call, writing rows and
 * recording the texts the merged page has moved on from.
 */
#include "sync/DiaryMerge.h"

#include "store/diary/DiaryEntries.h"
#include "store/diary/Recovery.h"
#include "store/engine/Transaction.h"
#include "store/engine/SqliteHandle.h"
#include "sync/BothTexts.h"

#include <QCoreApplication>

#include <vector>

namespace velk::sync {

namespace {

constexpr int MergeCacheKiB = 2048;

namespace DbErr = store::DbErr;
using store::DbError;
using store::PageHash;
using store::detail::Statement;
using namespace store::DiaryField;

// The Diary table's columns as SELECT terms: a diary of the old layout has no Color,
// Created or Updated, which read as Null.
struct DiaryColumns {
    // Each term stays a literal NULL until diaryColumns finds the column, and then becomes the
    // quoted column name; the terms are spliced into SELECTs as they stand.
    QString color = QStringLiteral("NULL");
    QString created = QStringLiteral("NULL");
    QString updated = QStringLiteral("NULL");
};

DiaryColumns diaryColumns(store::Database& db)
{
    bool date = false;
    bool text = false;
    DiaryColumns columns;
    Statement info(db.handle(), QStringLiteral("PRAGMA table_info(\"%1\")").arg(store::DiaryTable));
    while (info.step()) {
        const QString name = info.columnText(1);
        // Names are compared without letter case, as SQLite compares column names.
        const auto is = [&name](const QString& field) { return name.compare(field, Qt::CaseInsensitive) == 0; };
        date = date || is(Date);
        text = text || is(Text);
        if (is(Color))
            columns.color = QLatin1Char('"') + Color + QLatin1Char('"');
        if (is(Created))
            columns.created = QLatin1Char('"') + Created + QLatin1Char('"');
        if (is(Updated))
            columns.updated = QLatin1Char('"') + Updated + QLatin1Char('"');
    }
    // A table lacking Date or Text is refused before any page is read, so the merge never starts
    // on a file that is not a diary.
    if (!date || !text)
        throw DbError(DbErr::NotADatabase,
                      QCoreApplication::translate("DiaryMerge", "The file holds no diary entries"));
    return columns;
}

// An empty field value gives colour 0, so a missing Color column and a Null colour hash alike.
int colorOf(const Statement& query, int column)
{
    const store::FieldValue value = query.column(column);
    return value ? store::StoredColorCode(*value) : 0;
}

// One side's dated pages in key order, one at a time.
class PageWalk {
public:
    // The constructor steps to the first row at once, so key() and hash() are valid whenever
    // atEnd() is false. Undated rows are skipped, and sorting by date lets walkDatedPages merge
    // the two walks like sorted lists.
    PageWalk(store::Database& db, const DiaryColumns& columns)
        : m_query(db.handle(),
                  QStringLiteral("SELECT \"%1\", \"%2\", %3 FROM \"%4\" WHERE \"%1\" IS NOT NULL ORDER BY \"%1\"")
                      .arg(Date, Text, columns.color, store::DiaryTable))
    {
        advance();
    }
    bool atEnd() const { return m_atEnd; }
    const QByteArray& key() const { return m_key; }
    qint64 hash() const { return m_hash; }
    void advance()
    {
        m_atEnd = !m_query.step();
        if (m_atEnd)
            return;
        m_key = m_query.columnBytes(0).toByteArray();
        m_hash = PageHash(m_query.columnBytes(1), colorOf(m_query, 2));
    }

private:
    Statement m_query;
    bool m_atEnd = false;
    QByteArray m_key;
    qint64 m_hash = 0;
};

// Only the first row of the notes table (lowest rowid) is the notes page; writeRow targets that
// same row. The result is nullopt when the table is empty.
std::optional<QString> notesText(store::Database& db)
{
    Statement query(db.handle(),
                    QStringLiteral("SELECT \"%1\" FROM \"%2\" ORDER BY rowid LIMIT 1").arg(Text, store::NotesTable));
    if (!query.step())
        return std::nullopt;
    return query.columnText(0);
}

// A page that differs between the two sides, and what becomes of it.
struct PageAction {
    // ours and theirs are page hashes, with 0 standing for a page that side does not have.
    QString page;
    PageOutcome outcome;
    qint64 ours;
    qint64 theirs;
};

class Merger {
public:
    Merger(store::Database& target, store::Database& theirs, const std::optional<UnsavedPage>& unsaved,
           const MergeSettings& settings)
        : m_target(target),
          m_theirs(theirs),
          m_unsaved(unsaved),
          m_settings(settings),
          m_oursColumns(diaryColumns(target)),
          m_theirsColumns(diaryColumns(theirs)),
          m_oursAgreed(store::ReadAgreedState(target)),
          m_theirsAgreed(store::ReadAgreedState(theirs))
    {
        // An unsaved page with empty text keeps hash 0 and so counts as absent on our side. The
        // notes page is hashed with colour 0 here, as in every other place it is hashed.
        if (m_unsaved && !m_unsaved->rtf.isEmpty())
            m_unsavedHash = PageHash(m_unsaved->rtf, m_unsaved->page == store::NotesPage ? 0 : m_unsaved->color);
    }

    MergeSummary run()
    {
        // Each page is read once or twice: a small cache keeps the merge's memory small
        // whatever the size of the diaries.
        for (store::Database* db : {&m_target, &m_theirs})
            Statement(db->handle(), QStringLiteral("PRAGMA cache_size = -%1").arg(MergeCacheKiB)).run();
        // Decisions only read the two files; the target is written only in apply, after every page
        // has been decided.
        walkDatedPages();
        decideNotes();
        store::InTransaction(m_target, [this] { apply(); });
        return m_summary;
    }

private:
    bool isUnsaved(const QString& page) const { return m_unsaved && m_unsaved->page == page; }

    void walkDatedPages()
    {
        PageWalk ours(m_target, m_oursColumns);
        PageWalk theirs(m_theirs, m_theirsColumns);
        QByteArray unsavedKey;
        // The unsaved page may carry a date that neither file holds yet, so it joins the walk as a
        // third source of keys. The notes page is left to decideNotes.
        bool unsavedPending = m_unsaved && m_unsaved->page != store::NotesPage;
        if (unsavedPending)
            unsavedKey = m_unsaved->page.toUtf8();
        // Each round takes the smallest key among the sources still open. For example, with ours
        // at key A and theirs at a larger key B, A is chosen, inTheirs is false, decide gets 0 for
        // theirs, and only ours advances.
        while (!ours.atEnd() || !theirs.atEnd() || unsavedPending) {
            QByteArray key;
            const auto consider = [&key](const QByteArray& candidate) {
                // The first key is taken because key starts null.
                if (key.isNull() || candidate < key)
                    key = candidate;
            };
            if (!ours.atEnd())
                consider(ours.key());
            if (!theirs.atEnd())
                consider(theirs.key());
            if (unsavedPending)
                consider(unsavedKey);
            const bool inOurs = !ours.atEnd() && ours.key() == key;
            const bool inTheirs = !theirs.atEnd() && theirs.key() == key;
            decide(QString::fromUtf8(key), inOurs ? ours.hash() : 0, inTheirs ? theirs.hash() : 0);
            // The unsaved key is used once; after that, later rounds take keys only from the
            // walks.
            if (unsavedPending && key == unsavedKey)
                unsavedPending = false;
            if (inOurs)
                ours.advance();
            if (inTheirs)
                theirs.advance();
        }
    }

    void decideNotes()
    {
        const std::optional<QString> ours = notesText(m_target);
        const std::optional<QString> theirs = notesText(m_theirs);
        decide(store::NotesPage, ours ? PageHash(*ours, 0) : 0, theirs ? PageHash(*theirs, 0) : 0);
    }

    // For the unsaved page, the unsaved text stands in for ours, and a stored text that differs
    // from it is passed to DecidePage among ours' earlier hashes.
    void decide(const QString& page, qint64 storedOurs, qint64 theirs)
    {
        QSet<qint64> oursEarlier = m_oursAgreed.value(page);
        qint64 ours = storedOurs;
        if (isUnsaved(page)) {
            ours = m_unsavedHash;
            if (storedOurs != 0 && storedOurs != ours)
                oursEarlier.insert(storedOurs);
        }
        const PageOutcome outcome = DecidePage(ours, oursEarlier, theirs, m_theirsAgreed.value(page));
        if (isUnsaved(page))
            m_summary.unsavedOutcome = outcome;
        // Ours is rewritten when their text or a joined text replaces it, or when the unsaved text
        // differs from what is stored.
        const bool rewritesOurs = outcome == PageOutcome::TakeTheirs || outcome == PageOutcome::KeepBoth ||
                                  (isUnsaved(page) && ours != storedOurs);
        switch (outcome) {
        case PageOutcome::Same:
        case PageOutcome::KeepOurs: ++m_summary.unchanged; break;
        case PageOutcome::TakeTheirs:
            // Zero hashes tell the kinds apart: taking theirs with ours 0 adds the page, with
            // theirs 0 deletes it, and otherwise updates it.
            if (ours == 0)
                ++m_summary.added;
            else if (theirs == 0)
                ++m_summary.deleted;
            else
                ++m_summary.updated;
            break;
        case PageOutcome::KeepBoth: m_summary.keptBoth << page; break;
        }
        if (outcome == PageOutcome::TakeTheirs || outcome == PageOutcome::KeepBoth)
            m_summary.rewritten << page;
        m_summary.changedOurs = m_summary.changedOurs || rewritesOurs;
        m_summary.differsFromTheirs =
            m_summary.differsFromTheirs || outcome == PageOutcome::KeepOurs || outcome == PageOutcome::KeepBoth;
        // A page that both sides hold alike, that has no agreed hashes on their side and that is
        // not the unsaved page gets no action, so apply never touches it.
        if (rewritesOurs || ours != theirs || m_theirsAgreed.contains(page) || isUnsaved(page))
            m_actions.push_back({page, outcome, ours, theirs});
        // Only one page can be unsaved, so a single field keeps the stored hash that apply must
        // record for it.
        if (isUnsaved(page) && storedOurs != 0 && storedOurs != ours)
            m_storedBeforeUnsaved = storedOurs;
    }

    struct Row {
        QString text;
        int color = 0;
        store::FieldValue created;
        store::FieldValue updated;
    };

    std::optional<Row> readRow(store::Database& db, const DiaryColumns& columns, const QString& page)
    {
        if (page == store::NotesPage) {
            const std::optional<QString> text = notesText(db);
            return text ? std::optional<Row>(Row{*text, 0, {}, {}}) : std::nullopt;
        }
        // Ours and theirs may have different layouts, so the caller passes the columns of
        // whichever side is read.
        Statement query(db.handle(),
                        QStringLiteral("SELECT \"%1\", %2, %3, %4 FROM \"%5\" WHERE \"%6\" = ?1")
                            .arg(Text, columns.color, columns.created, columns.updated, store::DiaryTable, Date));
        query.bindText(1, page);
        if (!query.step())
            return std::nullopt;
        return Row{query.columnText(0), colorOf(query, 1), query.column(2), query.column(3)};
    }

    // Ours as the merge sees it: the unsaved text in place of the stored one.
    std::optional<Row> oursRow(const QString& page)
    {
        std::optional<Row> stored = readRow(m_target, m_oursColumns, page);
        if (!isUnsaved(page))
            return stored;
        // Empty unsaved text yields no row, so writeRow deletes the page.
        if (m_unsaved->rtf.isEmpty())
            return std::nullopt;
        // The stored creation time is kept when the page exists; otherwise the merge's stamp
        // serves as both created and updated.
        Row row{m_unsaved->rtf, m_unsaved->color, stored ? stored->created : store::FieldValue(m_settings.stamp),
                m_settings.stamp};
        return row;
    }

    void writeRow(const QString& page, const std::optional<Row>& row)
    {
        // For the notes page, no row deletes the first row; otherwise the first row is updated, or
        // a row is inserted when the table is empty.
        if (page == store::NotesPage) {
            if (!row) {
                m_target.Execute(QStringLiteral("DELETE FROM \"%1\" WHERE rowid = (SELECT min(rowid) FROM \"%1\")")
                                     .arg(store::NotesTable));
                return;
            }
            const bool exists = notesText(m_target).has_value();
            Statement write(
                m_target.handle(),
                exists ? QStringLiteral("UPDATE \"%1\" SET \"%2\" = ?1 WHERE rowid = (SELECT min(rowid) FROM \"%1\")")
                             .arg(store::NotesTable, Text)
                       : QStringLiteral("INSERT INTO \"%1\" (\"%2\") VALUES (?1)").arg(store::NotesTable, Text));
            write.bindText(1, row->text);
            write.run();
            return;
        }
        if (!row) {
            Statement remove(m_target.handle(),
                             QStringLiteral("DELETE FROM \"%1\" WHERE \"%2\" = ?1").arg(store::DiaryTable, Date));
            remove.bindText(1, page);
            remove.run();
            return;
        }
        // Dated pages are written with all five columns in one INSERT OR REPLACE, with Null stamps
        // bound as they are.
        Statement put(m_target.handle(),
                      QStringLiteral("INSERT OR REPLACE INTO \"%1\" (\"%2\", \"%3\", \"%4\", \"%5\", \"%6\") "
                                     "VALUES (?1, ?2, ?3, ?4, ?5)")
                          .arg(store::DiaryTable, Date, Text, Color, Created, Updated));
        put.bindText(1, page);
        put.bindText(2, row->text);
        put.bindInt(3, row->color);
        put.bind(4, row->created);
        put.bind(5, row->updated);
        put.run();
    }

    void apply()
    {
        // The agreed table must exist before AddAgreedHashes and the deletions below write to it.
        store::EnsureAgreedTable(m_target);
        for (const PageAction& action : m_actions) {
            // Same and KeepOurs leave ours as the result.
            qint64 result = action.ours;
            switch (action.outcome) {
            case PageOutcome::Same:
            case PageOutcome::KeepOurs:
                // Stored ours is already on disk, but an unsaved text still has to be written.
                if (isUnsaved(action.page))
                    writeRow(action.page, oursRow(action.page));
                break;
            case PageOutcome::TakeTheirs:
                writeRow(action.page, readRow(m_theirs, m_theirsColumns, action.page));
                result = action.theirs;
                break;
            case PageOutcome::KeepBoth: {
                Row ours = *oursRow(action.page);
                const Row theirs = *readRow(m_theirs, m_theirsColumns, action.page);
                ours.text =
                    JoinBothTexts(ours.text, theirs.text, OtherCopyLine(m_settings.otherName, m_settings.otherChanged));
                ours.updated = m_settings.stamp;
                writeRow(action.page, ours);
                // The joined text is hashed as every other page is, so a later merge recognises
                // it.
                result = PageHash(ours.text, action.page == store::NotesPage ? 0 : ours.color);
                break;
            }
            }
            // Both sides' earlier texts, and each side's own text where it is not the
            // result, are texts the merged page has moved on from.
            QSet<qint64> earlier = m_theirsAgreed.value(action.page);
            // For example, with their agreed hashes {t1}, ours o and theirs t, TakeTheirs gives
            // result t; the set becomes {t1, o, t}, loses t, then loses whatever ours already
            // records, and what remains is added.
            earlier.insert(action.ours);
            earlier.insert(action.theirs);
            if (isUnsaved(action.page))
                earlier.insert(m_storedBeforeUnsaved);
            earlier.remove(result);
            earlier.subtract(m_oursAgreed.value(action.page));
            store::AddAgreedHashes(m_target, action.page, earlier);
            // The result must not stay among ours' earlier texts, so it is removed from the agreed
            // table if it was recorded there.
            if (m_oursAgreed.value(action.page).contains(result)) {
                Statement forget(m_target.handle(),
                                 QStringLiteral("DELETE FROM \"%1\" WHERE \"%2\" = ?1 AND \"%3\" = ?2")
                                     .arg(store::AgreedTable, store::AgreedField::Page, store::AgreedField::Hash));
                forget.bindText(1, action.page);
                forget.bindInt(2, result);
                forget.run();
            }
        }
    }

    store::Database& m_target;
    store::Database& m_theirs;
    // These are references to the caller's objects, which must outlive the Merger; MergeDiaryInto
    // keeps them alive for the whole of run().
    const std::optional<UnsavedPage>& m_unsaved;
    const MergeSettings& m_settings;
    DiaryColumns m_oursColumns;
    DiaryColumns m_theirsColumns;
    store::AgreedHashes m_oursAgreed;
    store::AgreedHashes m_theirsAgreed;
    // Stays 0 when there is no unsaved page or its text is empty.
    qint64 m_unsavedHash = 0;
    qint64 m_storedBeforeUnsaved = 0;
    std::vector<PageAction> m_actions;
    MergeSummary m_summary;
};

}  // namespace

MergeSummary MergeDiaryInto(store::Database& target, store::Database& theirs, const std::optional<UnsavedPage>& unsaved,
                            const MergeSettings& settings)
{
    // Each Merger is built and run once; its actions and summary are never reset.
    return Merger(target, theirs, unsaved, settings).run();
}

QString MergeStatusText(const MergeSummary& summary)
{
    QStringList parts;
    const int pages = summary.pagesFromOther();
    // %n lets the translation choose the plural form for the count.
    if (pages > 0)
        parts << QCoreApplication::translate("DiaryMerge", "%n entries from the other copy", nullptr, pages);
    if (!summary.keptBoth.isEmpty())
        //: %1 lists the dates of the entries (2026/12/14, 2026/12/15), or NotePad.
        parts << QCoreApplication::translate("DiaryMerge", "%1 kept both versions", nullptr,
                                             int(summary.keptBoth.size()))
                     .arg(summary.keptBoth.join(QStringLiteral(", ")));
    if (parts.isEmpty())
        return QCoreApplication::translate("DiaryMerge", "Nothing new in the other copy");
    return parts.join(QStringLiteral("; "));
}

QString MergeSummaryLine(const MergeSummary& summary)
{
    const QString added = QString::number(summary.added);
    const QString updated = QString::number(summary.updated);
    const QString deleted = QString::number(summary.deleted);
    const QString keptBoth = QString::number(summary.keptBoth.size());
    const QString unchanged = QString::number(summary.unchanged);
    // The list of dates appears only when some page kept both versions, so there are two forms of
    // the line.
    if (summary.keptBoth.isEmpty())
        //: The summary of a merge on the command line: how many entries each outcome had.
        return QCoreApplication::translate("DiaryMerge", "added %1, updated %2, deleted %3, kept both %4, unchanged %5")
            .arg(added, updated, deleted, keptBoth, unchanged);
    //: The summary of a merge on the command line: how many entries each outcome had; %5 lists the dates of the
    //: entries that kept both versions (2026/12/14, 2026/12/15).
    return QCoreApplication::translate("DiaryMerge",
                                       "added %1, updated %2, deleted %3, kept both %4 (%5), unchanged %6")
        .arg(added, updated, deleted, keptBoth, summary.keptBoth.join(QStringLiteral(", ")), unchanged);
}

}  // namespace velk::sync
