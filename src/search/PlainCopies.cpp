/*
 * Keeps a table of plain-text copies of diary entries beside their RTF, and hands entries to the
 * searches either as a copy or as the RTF. The table and its triggers are made only by
 * PreparePlainCopies, which FillPlainCopies calls; every other function first asks HasPlainCopies
 * and reads the RTF when the table is absent. FillPlainCopies gathers the keys that lack a copy of
 * the current reader, then converts them in one transaction until its budget runs out. It refuses
 * to start while a WalkStoredEntries is active, which the shared walksUnderWay counter records.
 */
#include "search/PlainCopies.h"

#include "search/StoredText.h"
#include "store/diary/DiaryEntries.h"
#include "store/engine/SqliteHandle.h"
#include "store/engine/Transaction.h"

#include <QElapsedTimer>
#include <QStringList>

namespace velk::search {

namespace {

using store::detail::Statement;
namespace Field = store::DiaryField;

// Name of the column holding the PlainTextReader number that made each copy.
const QString Reader = QStringLiteral("Reader");

// Walks under way: a filling waits until none is, so no copy is written under a walk's
// open query (a walk's progress report lets timers run).
int walksUnderWay = 0;

// The counter is lowered in the destructor, so a walk left by an exception thrown from visit still
// releases FillPlainCopies; copying is deleted so the count stays balanced.
struct WalkUnderWay {
    WalkUnderWay() { ++walksUnderWay; }
    ~WalkUnderWay() { --walksUnderWay; }
    WalkUnderWay(const WalkUnderWay&) = delete;
    WalkUnderWay& operator=(const WalkUnderWay&) = delete;
};

// The statements that make the table: program text, run in order.
QStringList preparation()
{
    const QString t = PlainTextTable;
    const QString d = store::DiaryTable;
    // Each trigger appends old."Date" or new."Date" to this prefix; the Change trigger drops both,
    // so moving an entry to another date clears the copies under the old and the new key.
    const QString drop = QStringLiteral("DELETE FROM \"%1\" WHERE \"Date\" = ").arg(t);
    return {
        // A table with rowids: a copy of a few kilobytes then fills its page, where a table
        // keyed on Date alone would spill most of each copy onto a page of its own.
        QStringLiteral("CREATE TABLE IF NOT EXISTS \"%1\" (\"Date\" TEXT PRIMARY KEY, \"Text\" TEXT, \"%2\" INTEGER)")
            .arg(t, Reader),
        QStringLiteral("CREATE TRIGGER IF NOT EXISTS \"%1Add\" AFTER INSERT ON \"%2\" BEGIN %3new.\"Date\"; END")
            .arg(t, d, drop),
        QStringLiteral("CREATE TRIGGER IF NOT EXISTS \"%1Change\" AFTER UPDATE OF \"Text\", \"Date\" ON \"%2\" BEGIN "
                       "%3old.\"Date\"; %3new.\"Date\"; END")
            .arg(t, d, drop),
        QStringLiteral("CREATE TRIGGER IF NOT EXISTS \"%1Remove\" AFTER DELETE ON \"%2\" BEGIN %3old.\"Date\"; END")
            .arg(t, d, drop),
    };
}

// The keys of the range with their copy of this reader, or Null where there is none. The
// Diary side reads only its index, never the pages of the RTF.
QString joinedKeys(const store::KeyRange& range, bool missingOnly)
{
    // The LEFT JOIN keeps every dated diary row, and the third column is 1 only where a copy of
    // this reader exists, so an empty copy is told apart from none; a copy of another reader fails
    // the join condition and shows as missing.
    QString sql = QStringLiteral(
                      "SELECT d.\"Date\", p.\"Text\", p.\"Date\" IS NOT NULL FROM \"%1\" d LEFT JOIN \"%2\" p"
                      " ON p.\"Date\" = d.\"Date\" AND p.\"%3\" = %4 WHERE d.\"Date\" IS NOT NULL")
                      .arg(store::DiaryTable, PlainTextTable, Reader)
                      .arg(PlainTextReader);
    // The parameters keep the numbers ?1 and ?2 even when only one bound is used, matching how
    // WalkStoredEntries binds them; both bounds exclude their own key.
    if (!range.after.isEmpty())
        sql += QStringLiteral(" AND d.\"Date\" > ?1");
    if (!range.before.isEmpty())
        sql += QStringLiteral(" AND d.\"Date\" < ?2");
    if (missingOnly)
        sql += QStringLiteral(" AND p.\"Date\" IS NULL");
    return sql + QStringLiteral(" ORDER BY d.\"Date\"");
}

Statement rtfOfKey(store::Database& db)
{
    return Statement(
        db.handle(),
        QStringLiteral("SELECT \"%1\" FROM \"%2\" WHERE \"%3\" = ?1").arg(Field::Text, store::DiaryTable, Field::Date));
}

// Date is the primary key, so REPLACE overwrites a copy made by an older reader instead of failing
// on it.
void insertCopy(store::Database& db, const QString& key, const QString& plain)
{
    Statement insert(db.handle(),
                     QStringLiteral("INSERT OR REPLACE INTO \"%1\" (\"Date\", \"Text\", \"%2\") VALUES (?1, ?2, ?3)")
                         .arg(PlainTextTable, Reader));
    insert.bindText(1, key);
    insert.bindText(2, plain);
    insert.bindInt(3, PlainTextReader);
    insert.run();
}

}  // namespace

bool HasPlainCopies(store::Database& db)
{
    Statement query(db.handle(), QStringLiteral("SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = ?1"));
    query.bindText(1, PlainTextTable);
    return query.step();
}

void PreparePlainCopies(store::Database& db)
{
    if (HasPlainCopies(db))
        return;
    store::InTransaction(db, [&] {
        for (const QString& statement : preparation())
            db.Execute(statement);
    });
}

void WritePlainCopy(store::Database& db, const QString& key, const QString& rtf)
{
    if (!HasPlainCopies(db))
        return;
    // The RTF is converted before the transaction opens, so the write lock is held only for the
    // insert.
    const QString plain = storedPlainText(rtf.toUtf8());
    store::InTransaction(db, [&] { insertCopy(db, key, plain); });
}

int MissingPlainCopies(store::Database& db)
{
    // Without the table every dated entry counts as missing.
    if (!HasPlainCopies(db)) {
        Statement count(
            db.handle(),
            QStringLiteral("SELECT count(*) FROM \"%1\" WHERE \"%2\" IS NOT NULL").arg(store::DiaryTable, Field::Date));
        count.step();
        return int(count.columnInt(0));
    }
    Statement count(db.handle(), QStringLiteral("SELECT count(*) FROM (%1)").arg(joinedKeys({}, true)));
    count.step();
    return int(count.columnInt(0));
}

bool FillPlainCopies(store::Database& db, std::chrono::milliseconds budget)
{
    if (walksUnderWay > 0)
        return false;
    QElapsedTimer clock;
    clock.start();
    PreparePlainCopies(db);
    QStringList missing;
    {
        // The keys are read into a list and this statement is finalized at the end of the block,
        // so no insert runs while its select is still open.
        Statement keys(db.handle(), joinedKeys({}, true));
        while (keys.step())
            missing << QString::fromUtf8(keys.columnBytes(0));
    }
    if (missing.isEmpty())
        return true;
    qsizetype done = 0;
    store::InTransaction(db, [&] {
        Statement rtf = rtfOfKey(db);
        for (const QString& key : std::as_const(missing)) {
            rtf.reset();
            rtf.bindText(1, key);
            // A key whose entry vanished since the list was made yields no row; it is passed over
            // but still counted as done.
            if (rtf.step())
                insertCopy(db, key, storedPlainText(rtf.columnBytes(0)));
            ++done;
            // The budget is checked after each key, so every call makes at least one copy, even
            // with a zero budget: with 20 ms and 8 ms per copy, three copies are made, then the
            // loop breaks.
            if (clock.elapsed() >= budget.count())
                break;
        }
    });
    // A break before the last key leaves copies missing, and the caller is told to fill again.
    return done == missing.size();
}

QString StoredEntry::text() const
{
    return hasCopy ? QString::fromUtf8(copy) : storedPlainText(rtf);
}

void WalkStoredEntries(store::Database& db, const store::KeyRange& range,
                       const std::function<bool(const StoredEntry& entry)>& visit)
{
    const WalkUnderWay walking;
    if (!HasPlainCopies(db)) {
        store::WalkEntryTexts(db, range, [&](QByteArrayView key, QByteArrayView rtf) {
            return visit(StoredEntry{key, {}, rtf, false});
        });
        return;
    }
    Statement entries(db.handle(), joinedKeys(range, false));
    if (!range.after.isEmpty())
        entries.bindText(1, range.after);
    if (!range.before.isEmpty())
        entries.bindText(2, range.before);
    // Prepared only on the first entry without a copy, so a fully copied diary never reads RTF.
    Statement rtf;
    while (entries.step()) {
        const QByteArrayView key = entries.columnBytes(0);
        // The join's flag decides, not the copy's content, since an empty copy is still a copy.
        if (entries.columnInt(2)) {
            if (!visit(StoredEntry{key, entries.columnBytes(1), {}, true}))
                return;
            continue;
        }
        if (!rtf.isValid())
            rtf = rtfOfKey(db);
        rtf.reset();
        rtf.bindText(1, QString::fromUtf8(key));
        // An entry removed between the two queries is handed over with an empty RTF.
        const QByteArrayView text = rtf.step() ? rtf.columnBytes(0) : QByteArrayView();
        if (!visit(StoredEntry{key, {}, text, false}))
            return;
    }
}

QString EntryPlainText(store::Database& db, const QString& key)
{
    if (HasPlainCopies(db)) {
        // Only a copy of the current reader counts; any other falls through to reading the RTF.
        Statement copy(db.handle(), QStringLiteral("SELECT \"Text\" FROM \"%1\" WHERE \"Date\" = ?1 AND \"%2\" = %3")
                                        .arg(PlainTextTable, Reader)
                                        .arg(PlainTextReader));
        copy.bindText(1, key);
        if (copy.step())
            return QString::fromUtf8(copy.columnBytes(0));
    }
    Statement rtf = rtfOfKey(db);
    rtf.bindText(1, key);
    return rtf.step() ? storedPlainText(rtf.columnBytes(0)) : QString();
}

QString NotesPagePlainText(store::Database& db)
{
    // Only the first row of the notes table is read.
    Statement notes(db.handle(),
                    QStringLiteral("SELECT \"%1\" FROM \"%2\" LIMIT 1").arg(Field::Text, store::NotesTable));
    return notes.step() ? storedPlainText(notes.columnBytes(0)) : QString();
}

}  // namespace velk::search
