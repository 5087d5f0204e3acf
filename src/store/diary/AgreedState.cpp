/*
 * Keeps, for each diary page, hashes of what the page held before each write, in a table trimmed
 * to AgreedRowsPerPage rows per page, and reads them all back as page-to-hash sets. PageHash turns
 * the text and color code into a positive 63-bit number, leaving 0 to mean "holds nothing".
 * RecordPageBeforeWrite must run before a page is overwritten, since it hashes the value still
 * stored.
 */
#include "store/diary/AgreedState.h"

#include "store/diary/DiaryEntries.h"
#include "store/diary/Recovery.h"
#include "store/engine/Transaction.h"
#include "store/engine/SqliteHandle.h"

#include <QCryptographicHash>
#include <QtEndian>

namespace velk::store {

namespace {

using detail::Statement;

// A diary that never had the table reads as having no agreed hashes instead of failing on the
// missing table.
bool agreedTableExists(Database& db)
{
    Statement query(db.handle(), QStringLiteral("SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = ?1"));
    query.bindText(1, AgreedTable);
    return query.step();
}

// What the page holds now, as its hash; 0 when it holds nothing.
qint64 storedPageHash(Database& db, const QString& page)
{
    using namespace DiaryField;
    // The notes page is one row, the first by rowid, and is always hashed with color 0.
    if (page == NotesPage) {
        Statement query(db.handle(),
                        QStringLiteral("SELECT \"%1\" FROM \"%2\" ORDER BY rowid LIMIT 1").arg(Text, NotesTable));
        return query.step() ? PageHash(query.columnBytes(0), 0) : 0;
    }
    Statement query(
        db.handle(),
        QStringLiteral("SELECT \"%1\", \"%2\" FROM \"%3\" WHERE \"%4\" = ?1").arg(Text, Color, DiaryTable, Date));
    query.bindText(1, page);
    if (!query.step())
        return 0;
    // A null color is hashed as 0; other values go through StoredColorCode.
    const FieldValue color = query.column(1);
    return PageHash(query.columnBytes(0), color ? StoredColorCode(*color) : 0);
}

}  // namespace

qint64 PageHash(QByteArrayView textUtf8, int color)
{
    QCryptographicHash hash(QCryptographicHash::Sha1);
    hash.addData(textUtf8);
    const char code = char(color);
    hash.addData(QByteArrayView(&code, 1));
    const QByteArray digest = hash.result();
    // The first eight digest bytes are read big-endian and shifted right by one, so the result is
    // never negative. For example, bytes 80 00 00 00 00 00 00 00 give 0x4000000000000000.
    const qint64 value = qint64(qFromBigEndian<quint64>(digest.constData()) >> 1);
    return value == 0 ? 1 : value;
}

qint64 PageHash(const QString& text, int color)
{
    return PageHash(QByteArrayView(text.toUtf8()), color);
}

// Only 1 to 3 count: "2" gives 2, while 7 or non-numeric text gives 0.
int StoredColorCode(const QVariant& value)
{
    bool ok = false;
    const int v = value.toInt(&ok);
    return ok && v >= 1 && v <= 3 ? v : 0;
}

void EnsureAgreedTable(Database& db)
{
    using namespace AgreedField;
    db.Execute(QStringLiteral("CREATE TABLE IF NOT EXISTS \"%1\" (\"%2\" TEXT NOT NULL, \"%3\" INTEGER NOT NULL, "
                              "UNIQUE (\"%2\", \"%3\"))")
                   .arg(AgreedTable, Page, Hash));
}

// A hash of 0 is skipped. The UNIQUE constraint with INSERT OR IGNORE drops duplicates, and the
// one statement is reset before each new binding.
void AddAgreedHashes(Database& db, const QString& page, const QSet<qint64>& hashes)
{
    using namespace AgreedField;
    Statement insert(
        db.handle(),
        QStringLiteral("INSERT OR IGNORE INTO \"%1\" (\"%2\", \"%3\") VALUES (?1, ?2)").arg(AgreedTable, Page, Hash));
    for (qint64 hash : hashes) {
        if (hash == 0)
            continue;
        insert.reset();
        insert.bindText(1, page);
        insert.bindInt(2, hash);
        insert.run();
    }
}

void RecordPageBeforeWrite(Database& db, const QString& page)
{
    using namespace AgreedField;
    const qint64 hash = storedPageHash(db, page);
    if (hash == 0)
        return;
    // Creating the table, inserting and trimming happen in one transaction, so either all of them
    // take effect or none does.
    InTransaction(db, [&] {
        EnsureAgreedTable(db);
        AddAgreedHashes(db, page, {hash});
        // Keeps the newest AgreedRowsPerPage rows by rowid. A hash that was already present is
        // ignored rather than inserted again, so it keeps its older rowid and is trimmed first.
        Statement trim(db.handle(),
                       QStringLiteral("DELETE FROM \"%1\" WHERE \"%2\" = ?1 AND rowid NOT IN "
                                      "(SELECT rowid FROM \"%1\" WHERE \"%2\" = ?1 ORDER BY rowid DESC LIMIT %3)")
                           .arg(AgreedTable, Page)
                           .arg(AgreedRowsPerPage));
        trim.bindText(1, page);
        trim.run();
    });
}

AgreedHashes ReadAgreedState(Database& db)
{
    using namespace AgreedField;
    AgreedHashes result;
    if (!agreedTableExists(db))
        return result;
    Statement query(db.handle(), QStringLiteral("SELECT \"%1\", \"%2\" FROM \"%3\"").arg(Page, Hash, AgreedTable));
    while (query.step())
        result[query.columnText(0)].insert(query.columnInt(1));
    return result;
}

}  // namespace velk::store
