#include "store/diary/Recovery.h"

#include "store/diary/DateKey.h"
#include "store/engine/SqliteHandle.h"
#include "store/engine/Transaction.h"

namespace velk::store {

namespace {

using detail::Statement;

bool tableExists(Database& db, const QString& name)
{
    Statement query(db.handle(), QStringLiteral("SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = ?1"));
    query.bindText(1, name);
    return query.step();
}

// A page names the notes or a real date written as a key.
bool isPage(const QString& page)
{
    if (page == NotesPage)
        return true;
    if (page.size() != 10)
        return false;
    const DateKeyParts d = ParseDateKey(page);
    return QDate::isValid(d.year, d.month, d.day) && DateKey(d.year, d.month, d.day) == page;
}

}  // namespace

void WriteRecovery(Database& db, const RecoveryRecord& record)
{
    using namespace RecoveryField;
    InTransaction(db, [&] {
        db.Execute(
            QStringLiteral("CREATE TABLE IF NOT EXISTS \"%1\" (\"%2\" TEXT NOT NULL, \"%3\" LONGTEXT, \"%4\" TEXT)")
                .arg(RecoveryTable, Page, Text, Typed));
        db.Execute(QStringLiteral("DELETE FROM \"%1\"").arg(RecoveryTable));
        Statement insert(db.handle(), QStringLiteral("INSERT INTO \"%1\" (\"%2\", \"%3\", \"%4\") VALUES (?1, ?2, ?3)")
                                          .arg(RecoveryTable, Page, Text, Typed));
        insert.bindText(1, record.page);
        insert.bindText(2, record.rtf);
        insert.bindText(3, record.typed.toString(Qt::ISODate));
        insert.run();
    });
}

RecoveryFound ReadRecovery(Database& db)
{
    using namespace RecoveryField;
    RecoveryFound found;
    if (!tableExists(db, RecoveryTable))
        return found;
    try {
        Statement query(db.handle(), QStringLiteral("SELECT \"%2\", \"%3\", \"%4\", typeof(\"%3\") FROM \"%1\"")
                                         .arg(RecoveryTable, Page, Text, Typed));
        if (!query.step())
            return found;
        found.kind = RecoveryFound::Kind::Damaged;
        RecoveryRecord record;
        record.page = query.columnText(0);
        const QString textType = query.columnText(3);
        record.rtf = query.columnText(1);
        record.typed = QDateTime::fromString(query.columnText(2), Qt::ISODate);
        // One record is all a diary ever holds: a second one means the table was
        // written by something else, and neither can be trusted to be the last words.
        if (query.step())
            return found;
        if (!isPage(record.page) || textType != QLatin1String("text") || !record.typed.isValid())
            return found;
        found.kind = RecoveryFound::Kind::Record;
        found.record = record;
    } catch (const DbError& e) {
        // A table of that name without our columns: someone else's, so damaged to us.
        if (e.number() == DbErr::NotValidPassword || e.number() == DbErr::NotADatabase || e.number() == DbErr::IoError)
            throw;
        found.kind = RecoveryFound::Kind::Damaged;
    }
    return found;
}

bool HasRecovery(Database& db)
{
    if (!tableExists(db, RecoveryTable))
        return false;
    Statement query(db.handle(), QStringLiteral("SELECT 1 FROM \"%1\" LIMIT 1").arg(RecoveryTable));
    return query.step();
}

void RemoveRecovery(Database& db)
{
    // A diary without a record is not written to: closing or saving costs nothing more.
    if (!HasRecovery(db))
        return;
    InTransaction(db, [&] { db.Execute(QStringLiteral("DELETE FROM \"%1\"").arg(RecoveryTable)); });
}

bool SetDamagedRecoveryAside(Database& db)
{
    if (!tableExists(db, RecoveryTable) || tableExists(db, DamagedRecoveryTable))
        return false;
    InTransaction(db, [&] {
        db.Execute(QStringLiteral("ALTER TABLE \"%1\" RENAME TO \"%2\"").arg(RecoveryTable, DamagedRecoveryTable));
    });
    return true;
}

}  // namespace velk::store
