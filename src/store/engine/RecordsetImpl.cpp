/*
 * Backs a Recordset on one table with prepared statements cached by SQL text. The constructor
 * reads the table's columns and primary key. Each move is a single-row SELECT ordered by the key
 * expression and anchored on the current key, and fetch copies the row into values, key, rowid and
 * the position flags. The helpers here reset each statement after use. Pending AddNew/Edit values
 * sit in buffer and changed until insertBuffer or updateBuffer writes only the changed columns.
 */
#include "store/engine/RecordsetImpl.h"

#include <QCoreApplication>

namespace velk::store {

using detail::quoteIdentifier;
using detail::Statement;

namespace {

// Resets a cached statement however the block is left, so its read lock and bindings
// never outlive the call that used it.
struct ResetOnExit {
    Statement& s;
    ~ResetOnExit() { s.reset(); }
};

}  // namespace

Recordset::Impl::Impl(detail::Session* s, const QString& table) : session(s)
{
    // The name is matched case-insensitively, and name then keeps the table's own spelling from
    // sqlite_master.
    Statement find = session->connection.prepare(
        QStringLiteral("SELECT name, sql FROM sqlite_master WHERE type = 'table' AND name = ?1 COLLATE NOCASE"));
    find.bindText(1, table);
    if (!find.step())
        throw DbError(DbErr::NoSuchTable, QCoreApplication::translate("Recordset", "No such table: %1").arg(table));
    name = find.columnText(0);
    const QString createSql = find.columnText(1);
    find.reset();
    quotedTable = quoteIdentifier(name);

    Statement info = session->connection.prepare(QStringLiteral("PRAGMA table_info(%1)").arg(quotedTable));
    int primaryColumns = 0;
    int primaryField = -1;
    bool primaryIsRowid = false;
    while (info.step()) {
        fields << info.columnText(1);
        // Column 5 of table_info is the column's place in the primary key (0 for none); column 2
        // is its declared type.
        if (info.columnInt(5) > 0) {
            ++primaryColumns;
            primaryField = int(fields.size()) - 1;
            // Only a column declared exactly INTEGER aliases the rowid, so an INT or TEXT key gets
            // its own key expression.
            primaryIsRowid = info.columnText(2).compare(QLatin1String("INTEGER"), Qt::CaseInsensitive) == 0;
        }
    }
    info.reset();

    keyExpr = QStringLiteral("rowid");
    // A composite key or no key leaves keyExpr at rowid and primaryIndexName unset, so SetIndex
    // refuses any name.
    if (primaryColumns == 1) {
        primaryIndexName = detail::primaryKeyName(createSql);
        if (!primaryIsRowid) {
            keyField = primaryField;
            keyExpr = quoteIdentifier(fields.at(primaryField));
        }
    }
    values.assign(size_t(fields.size()), std::nullopt);
    session->attach(this);
    // A constructor that throws runs no destructor, so a failed first move detaches from the
    // session here before rethrowing.
    try {
        moveToEdge(true);  // a table-type recordset opens on its first record
    } catch (...) {
        session->detach(this);
        throw;
    }
}

Recordset::Impl::~Impl()
{
    if (session)
        session->detach(this);
}

void Recordset::Impl::requireOpen() const
{
    if (!session || !session->isOpen())
        throw DbError(DbErr::Closed, QCoreApplication::translate("Recordset", "The recordset is closed"));
}

int Recordset::Impl::fieldIndex(const QString& fieldName) const
{
    // A linear search where the first case-insensitive match wins: "date" finds "Date".
    for (int i = 0; i < fields.size(); ++i)
        if (fields.at(i).compare(fieldName, Qt::CaseInsensitive) == 0)
            return i;
    throw DbError(DbErr::NoSuchField,
                  QCoreApplication::translate("Recordset", "Item not found in this collection: %1").arg(fieldName));
}

Statement& Recordset::Impl::statement(const QString& sql)
{
    requireOpen();
    // Building the same query again reuses its prepared statement. requireOpen comes first so that
    // a closed session is never asked to prepare.
    auto it = statements.find(sql);
    if (it == statements.end())
        it = statements.emplace(sql, session->connection.prepare(sql)).first;
    return it->second;
}

QString Recordset::Impl::selectFrom(const QString& tail) const
{
    // Column 0 is always rowid, so fetch reads field i from result column i + 1.
    QStringList columns{QStringLiteral("rowid")};
    for (const QString& f : fields)
        columns << quoteIdentifier(f);
    return QStringLiteral("SELECT %1 FROM %2 %3").arg(columns.join(QStringLiteral(", ")), quotedTable, tail);
}

QString Recordset::Impl::whereKeyed() const
{
    // A Null key sorts nowhere, so such a row (only another program could write one) is
    // left out of the walk and of the count alike.
    return keyField >= 0 ? keyExpr + QStringLiteral(" IS NOT NULL") : QStringLiteral("1");
}

bool Recordset::Impl::fetch(Statement& query)
{
    ResetOnExit reset{query};
    // When there is no row, values, key, rowid and pos stay as they were, and the caller decides
    // where the recordset stands.
    if (!query.step())
        return false;
    rowid = query.columnInt(0);
    for (size_t i = 0; i < values.size(); ++i)
        values[i] = query.column(int(i) + 1);
    // Without a key field the rowid itself is the key, so the moves compare rowids.
    key = keyField >= 0 ? values[size_t(keyField)] : FieldValue(QVariant(rowid));
    pos = Pos::OnRecord;
    bof = eof = false;
    return true;
}

void Recordset::Impl::bindKey(Statement& query, int index, const FieldValue& value)
{
    if (keyField < 0)
        query.bindInt(index, value ? value->toLongLong() : 0);
    else
        query.bind(index, value);
}

void Recordset::Impl::reloadCurrent()
{
    Statement& q = statement(selectFrom(QStringLiteral("WHERE rowid = ?1")));
    q.bindInt(1, rowid);
    if (!fetch(q)) {
        pos = Pos::Nowhere;
        throw DbError(DbErr::NoCurrentRecord, QCoreApplication::translate("Recordset", "No current record"));
    }
}

void Recordset::Impl::setOutside(bool atEnd, bool tableEmpty)
{
    pos = Pos::Outside;
    // An empty table sets both flags; otherwise (true, false) gives EOF only and (false, false)
    // gives BOF only.
    eof = atEnd || tableEmpty;
    bof = !atEnd || tableEmpty;
}

void Recordset::Impl::moveToEdge(bool first)
{
    cancelPending();
    const QString order = keyExpr + (first ? QString() : QStringLiteral(" DESC"));
    Statement& q = statement(selectFrom(QStringLiteral("WHERE %1 ORDER BY %2 LIMIT 1").arg(whereKeyed(), order)));
    if (!fetch(q))
        setOutside(true, true);
}

bool Recordset::Impl::moveRelative(bool forward)
{
    const QString tail = forward ? QStringLiteral("WHERE %1 > ?1 ORDER BY %1 LIMIT 1")
                                 : QStringLiteral("WHERE %1 < ?1 ORDER BY %1 DESC LIMIT 1");
    Statement& q = statement(selectFrom(tail.arg(keyExpr)));
    bindKey(q, 1, key);
    if (fetch(q))
        return true;
    setOutside(forward, false);
    return false;
}

qint64 Recordset::Impl::count()
{
    Statement& q = statement(QStringLiteral("SELECT count(*) FROM %1 WHERE %2").arg(quotedTable, whereKeyed()));
    ResetOnExit reset{q};
    return q.step() ? q.columnInt(0) : 0;
}

bool Recordset::Impl::any()
{
    Statement& q = statement(QStringLiteral("SELECT 1 FROM %1 WHERE %2 LIMIT 1").arg(quotedTable, whereKeyed()));
    ResetOnExit reset{q};
    return q.step();
}

qint64 Recordset::Impl::rankOf(const FieldValue& anchor)
{
    // The number of keys below the anchor is the record's zero-based index. With keys 3, 5 and 9,
    // record 9 ranks 2, which reads as 66.7 percent of 3.
    Statement& q = statement(QStringLiteral("SELECT count(*) FROM %1 WHERE %2 < ?1").arg(quotedTable, keyExpr));
    ResetOnExit reset{q};
    bindKey(q, 1, anchor);
    return q.step() ? q.columnInt(0) : 0;
}

void Recordset::Impl::insertBuffer()
{
    QStringList columns;
    QStringList params;
    for (size_t i = 0; i < buffer.size(); ++i) {
        if (changed[i]) {
            columns << quoteIdentifier(fields.at(int(i)));
            // Parameters are numbered in step with the columns, so changed fields 0 and 2 give
            // (?1, ?2).
            params << QStringLiteral("?%1").arg(columns.size());
        }
    }
    const QString sql = columns.isEmpty() ? QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(quotedTable)
                                          : QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                                                .arg(quotedTable, columns.join(QStringLiteral(", ")),
                                                     params.join(QStringLiteral(", ")));
    Statement& q = statement(sql);
    ResetOnExit reset{q};
    int p = 0;
    for (size_t i = 0; i < buffer.size(); ++i)
        if (changed[i])
            q.bind(++p, buffer[i]);
    q.step();
}

void Recordset::Impl::updateBuffer()
{
    QStringList assignments;
    for (size_t i = 0; i < buffer.size(); ++i)
        if (changed[i])
            assignments
                << QStringLiteral("%1 = ?%2").arg(quoteIdentifier(fields.at(int(i)))).arg(assignments.size() + 1);
    // An Edit with no SetField writes nothing and prepares no statement.
    if (assignments.isEmpty())
        return;
    // The rowid takes the parameter after the assignments: two changed fields give ?1 and ?2, and
    // the rowid ?3.
    const int rowidParam = int(assignments.size()) + 1;
    Statement& q = statement(QStringLiteral("UPDATE %1 SET %2 WHERE rowid = ?%3")
                                 .arg(quotedTable, assignments.join(QStringLiteral(", ")))
                                 .arg(rowidParam));
    ResetOnExit reset{q};
    int p = 0;
    for (size_t i = 0; i < buffer.size(); ++i)
        if (changed[i])
            q.bind(++p, buffer[i]);
    q.bindInt(rowidParam, rowid);
    q.step();
}

}  // namespace velk::store
