/*
 * Wraps the sqlite3 C API in move-only owners: a Statement finalizes its prepared statement, and a
 * Connection closes its handle, when destroyed or moved over. Failures become DbError through
 * errorFromSqlite, which picks the DbErr from the primary code and, for constraint failures, from
 * the extended code that openExisting turns on. Bound values are copied into the statement, except
 * by bindBlob. Column reads turn SQLite's storage class into a FieldValue, with Null as an empty
 * optional. primaryKeyName scans a CREATE TABLE text for a named primary key constraint.
 */
#include "store/engine/SqliteHandle.h"

#include <sqlite3.h>

#include <utility>

namespace velk::store::detail {

DbError errorFromSqlite(int rc, sqlite3* db, const QString& context)
{
    // With a connection, the text is its last error message; without one, only the code's generic
    // text is available.
    const QString message = db ? QString::fromUtf8(sqlite3_errmsg(db)) : QString::fromUtf8(sqlite3_errstr(rc));
    const QString text = context.isEmpty() ? message : context + QStringLiteral(": ") + message;
    // Masking with 0xff folds an extended code into its primary one: SQLITE_IOERR_READ (10 | 1 <<
    // 8 = 266) becomes SQLITE_IOERR (10) and maps to IoError.
    switch (rc & 0xff) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED: return DbError(DbErr::ExclusiveLock, text);
    case SQLITE_NOTADB:
    case SQLITE_CORRUPT:
    case SQLITE_FORMAT: return DbError(DbErr::NotADatabase, text);
    case SQLITE_CANTOPEN: return DbError(DbErr::CannotOpen, text);
    case SQLITE_IOERR:
    case SQLITE_FULL:
    case SQLITE_READONLY:
    case SQLITE_PERM:
    case SQLITE_NOMEM: return DbError(DbErr::IoError, text);
    case SQLITE_CONSTRAINT:
        // These compare the full code, so they match only when extended result codes are on; a
        // plain SQLITE_CONSTRAINT falls through to SqlError.
        if (rc == SQLITE_CONSTRAINT_NOTNULL)
            return DbError(DbErr::NullKey, text);
        if (rc == SQLITE_CONSTRAINT_PRIMARYKEY || rc == SQLITE_CONSTRAINT_UNIQUE)
            return DbError(DbErr::DuplicateKey, text);
        return DbError(DbErr::SqlError, text);
    default:
        // A missing table comes back as a generic error, so only its message tells it apart.
        if (message.startsWith(QLatin1String("no such table")))
            return DbError(DbErr::NoSuchTable, text);
        return DbError(DbErr::SqlError, text);
    }
}

// --- Statement ---------------------------------------------------------------------------

Statement::Statement(sqlite3* db, const QString& sql) : m_db(db)
{
    const QByteArray utf8 = sql.toUtf8();
    // Only the first statement in sql is compiled: the tail pointer is not asked for, so any text
    // after it is not looked at.
    const int rc = sqlite3_prepare_v2(db, utf8.constData(), int(utf8.size()), &m_stmt, nullptr);
    if (rc != SQLITE_OK) {
        // The error is built before finalize so its message is this prepare's; finalize then
        // releases any handle that came back.
        DbError error = errorFromSqlite(rc, db, QString());
        finalize();
        throw error;
    }
}

Statement::~Statement()
{
    finalize();
}

// The source is left with null pointers so its destructor finalizes nothing.
Statement::Statement(Statement&& other) noexcept
    : m_db(std::exchange(other.m_db, nullptr)), m_stmt(std::exchange(other.m_stmt, nullptr))
{
}

Statement& Statement::operator=(Statement&& other) noexcept
{
    // Self-move is skipped; otherwise the statement held now is finalized before the other's is
    // taken over.
    if (this != &other) {
        finalize();
        m_db = std::exchange(other.m_db, nullptr);
        m_stmt = std::exchange(other.m_stmt, nullptr);
    }
    return *this;
}

void Statement::finalize()
{
    if (m_stmt)
        sqlite3_finalize(m_stmt);
    // Nulling the pointer makes a second finalize, such as the destructor after a move, do
    // nothing.
    m_stmt = nullptr;
}

void Statement::bind(int index, const FieldValue& value)
{
    // An empty optional, an invalid QVariant and a null QVariant all bind Null.
    if (!value || !value->isValid() || value->isNull()) {
        bindNull(index);
        return;
    }
    const QVariant& v = *value;
    int rc = SQLITE_OK;
    switch (v.typeId()) {
    case QMetaType::Bool:
    case QMetaType::Char:
    case QMetaType::SChar:
    case QMetaType::UChar:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::LongLong:
    case QMetaType::ULong:
    // Every integer type, Bool included, binds as a 64-bit integer through toLongLong, so true
    // binds 1.
    case QMetaType::ULongLong: rc = sqlite3_bind_int64(m_stmt, index, v.toLongLong()); break;
    case QMetaType::Float:
    case QMetaType::Double: rc = sqlite3_bind_double(m_stmt, index, v.toDouble()); break;
    case QMetaType::QByteArray: {
        const QByteArray bytes = v.toByteArray();
        // SQLITE_TRANSIENT makes SQLite copy the bytes, because bytes is a local that dies at the
        // end of this case.
        rc = sqlite3_bind_blob64(m_stmt, index, bytes.constData(), sqlite3_uint64(bytes.size()), SQLITE_TRANSIENT);
        break;
    }
    // Any other type binds as its QVariant string form; bindText throws on its own, hence the
    // early return.
    default: bindText(index, v.toString()); return;
    }
    if (rc != SQLITE_OK)
        throw errorFromSqlite(rc, m_db, QStringLiteral("bind"));
}

void Statement::bindText(int index, const QString& text)
{
    const QByteArray utf8 = text.toUtf8();
    // The UTF-8 copy is local, so the engine is told to copy it (SQLITE_TRANSIENT).
    const int rc = sqlite3_bind_text64(m_stmt, index, utf8.constData(), sqlite3_uint64(utf8.size()), SQLITE_TRANSIENT,
                                       SQLITE_UTF8);
    if (rc != SQLITE_OK)
        throw errorFromSqlite(rc, m_db, QStringLiteral("bind"));
}

void Statement::bindInt(int index, qint64 value)
{
    const int rc = sqlite3_bind_int64(m_stmt, index, value);
    if (rc != SQLITE_OK)
        throw errorFromSqlite(rc, m_db, QStringLiteral("bind"));
}

void Statement::bindBlob(int index, const char* data, int size)
{
    // SQLite binds Null for a null pointer, so a null data is swapped for an empty string literal
    // to keep a zero-size blob a blob.
    const int rc = sqlite3_bind_blob(m_stmt, index, data ? data : "", size, SQLITE_STATIC);
    if (rc != SQLITE_OK)
        throw errorFromSqlite(rc, m_db, QStringLiteral("bind"));
}

void Statement::bindNull(int index)
{
    const int rc = sqlite3_bind_null(m_stmt, index);
    if (rc != SQLITE_OK)
        throw errorFromSqlite(rc, m_db, QStringLiteral("bind"));
}

bool Statement::step()
{
    const int rc = sqlite3_step(m_stmt);
    if (rc == SQLITE_ROW)
        return true;
    // Any code other than a row or done is an error.
    if (rc == SQLITE_DONE)
        return false;
    // sqlite3_reset gives the statement's own code; the step's may be the generic one.
    const int detailed = sqlite3_reset(m_stmt);
    throw errorFromSqlite(detailed != SQLITE_OK ? detailed : rc, m_db, QString());
}

void Statement::run()
{
    // Rows are read and dropped until the statement is done; a failing step throws out of the
    // loop.
    while (step()) {
    }
    // The reset also clears every binding, so a statement run again must be bound again.
    reset();
}

void Statement::reset()
{
    // The return codes are ignored here: step already reported any failure. Clearing the bindings
    // sets every parameter back to Null.
    sqlite3_reset(m_stmt);
    sqlite3_clear_bindings(m_stmt);
}

int Statement::columnCount() const
{
    return sqlite3_column_count(m_stmt);
}

FieldValue Statement::column(int index) const
{
    // Text, the default case, is read through columnText, so it comes back as a QString.
    switch (sqlite3_column_type(m_stmt, index)) {
    case SQLITE_NULL: return std::nullopt;
    case SQLITE_INTEGER: return QVariant(qlonglong(sqlite3_column_int64(m_stmt, index)));
    case SQLITE_FLOAT: return QVariant(sqlite3_column_double(m_stmt, index));
    case SQLITE_BLOB: {
        const void* data = sqlite3_column_blob(m_stmt, index);
        const int size = sqlite3_column_bytes(m_stmt, index);
        // The blob's bytes are copied, since the engine's buffer is only good until the next step
        // or reset.
        return QVariant(QByteArray(static_cast<const char*>(data), size));
    }
    default: return QVariant(columnText(index));
    }
}

qint64 Statement::columnInt(int index) const
{
    return sqlite3_column_int64(m_stmt, index);
}

QString Statement::columnText(int index) const
{
    // The text is fetched before its size, so that the byte count is that of the UTF-8 form.
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(m_stmt, index));
    const int size = sqlite3_column_bytes(m_stmt, index);
    return QString::fromUtf8(text, size);
}

QByteArrayView Statement::columnBytes(int index) const
{
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(m_stmt, index));
    // A Null column gives a null text pointer and therefore an empty view.
    return text ? QByteArrayView(text, sqlite3_column_bytes(m_stmt, index)) : QByteArrayView();
}

// --- Connection ----------------------------------------------------------------------------

Connection::~Connection()
{
    close();
}

Connection::Connection(Connection&& other) noexcept : m_db(std::exchange(other.m_db, nullptr)) {}

Connection& Connection::operator=(Connection&& other) noexcept
{
    if (this != &other) {
        close();
        m_db = std::exchange(other.m_db, nullptr);
    }
    return *this;
}

Connection Connection::openExisting(const QString& path, bool readOnly)
{
    Connection c;
    const int flags = (readOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE) | SQLITE_OPEN_NOMUTEX;
    // Without SQLITE_OPEN_CREATE a missing file fails instead of being made. SQLITE_OPEN_NOMUTEX
    // drops the connection's own mutex, so it must not be used from two threads at once.
    const int rc = sqlite3_open_v2(path.toUtf8().constData(), &c.m_db, flags, nullptr);
    if (rc != SQLITE_OK) {
        // A failed open can still hand back a handle; its message is read first, then the handle
        // is closed.
        DbError error = errorFromSqlite(rc, c.m_db, path);
        c.close();
        throw DbError(rc == SQLITE_CANTOPEN ? DbErr::CannotOpen : error.number(), error.description());
    }
    // Extended codes let errorFromSqlite tell NOTNULL, PRIMARYKEY and UNIQUE constraint failures
    // apart.
    sqlite3_extended_result_codes(c.m_db, 1);
    return c;
}

void Connection::exec(const QString& sql)
{
    const QByteArray utf8 = sql.toUtf8();
    const char* tail = utf8.constData();
    const char* end = tail + utf8.size();
    while (tail < end) {
        sqlite3_stmt* raw = nullptr;
        const char* next = nullptr;
        // Each prepare compiles one statement and sets next to the text after it, so "BEGIN;
        // UPDATE t SET a = 1; COMMIT" runs as three prepares in order.
        int rc = sqlite3_prepare_v2(m_db, tail, int(end - tail), &raw, &next);
        if (rc != SQLITE_OK)
            throw errorFromSqlite(rc, m_db, QString());
        tail = next;
        if (!raw)
            continue;  // whitespace or a comment
        do {
            rc = sqlite3_step(raw);
        } while (rc == SQLITE_ROW);
        // Statements that ran before a failing one stay done; the failing one is reset for its
        // detailed code, finalized, and its error thrown.
        if (rc != SQLITE_DONE) {
            const int detailed = sqlite3_reset(raw);
            sqlite3_finalize(raw);
            throw errorFromSqlite(detailed != SQLITE_OK ? detailed : rc, m_db, QString());
        }
        sqlite3_finalize(raw);
    }
}

void Connection::setKey(const char* key, int size)
{
    const int rc = sqlite3_key(m_db, key, size);
    if (rc != SQLITE_OK)
        throw errorFromSqlite(rc, m_db, QStringLiteral("key"));
}

Statement Connection::prepare(const QString& sql) const
{
    return Statement(m_db, sql);
}

FieldValue Connection::scalar(const QString& sql) const
{
    Statement s = prepare(sql);
    // No row and a Null first column both give an empty optional.
    FieldValue v = s.step() ? s.column(0) : std::nullopt;
    s.reset();
    return v;
}

void Connection::close()
{
    if (m_db)
        sqlite3_close_v2(m_db);
    m_db = nullptr;
}

QString quoteIdentifier(const QString& name)
{
    QString quoted = name;
    // Embedded double quotes are doubled: a"b becomes "a""b".
    quoted.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

namespace {

// Reads the statement a word at a time: read by hand rather than with a regular
// expression, whose compiling costs a millisecond of every start.
struct ConstraintScanner {
    // The CREATE text being read, and the index into it of the next character to read.
    const QString& sql;
    qsizetype at = 0;

    bool skipSpace()
    {
        const qsizetype start = at;
        while (at < sql.size() && sql.at(at).isSpace())
            ++at;
        // True only when at least one space was passed, so primaryKeyName can demand a break
        // between words.
        return at > start;
    }
    bool word(QLatin1StringView expected)
    {
        // The match is case-insensitive on the characters at the position; what follows them is
        // not looked at.
        if (QStringView(sql).mid(at, expected.size()).compare(expected, Qt::CaseInsensitive) != 0)
            return false;
        at += expected.size();
        return true;
    }
    // A name in brackets, double quotes or back quotes (with its marks), or else up to
    // the next space.
    QStringView name()
    {
        const qsizetype start = at;
        const QChar open = at < sql.size() ? sql.at(at) : QChar();
        const QChar close = open == u'[' ? u']' : open;
        if (open == u'[' || open == u'"' || open == u'`') {
            const qsizetype end = sql.indexOf(close, at + 1);
            // A quoted name is taken only when its closing mark exists, the name inside is not
            // empty, and the mark ends the text or is followed by a space: "[Date Index] PRIMARY"
            // gives "[Date Index]".
            if (end > at + 1 && (end + 1 == sql.size() || sql.at(end + 1).isSpace())) {
                at = end + 1;
                return QStringView(sql).mid(start, at - start);
            }
        }
        // Otherwise the name runs to the next space, marks and all: "[x]," is read whole as
        // "[x],".
        while (at < sql.size() && !sql.at(at).isSpace())
            ++at;
        return QStringView(sql).mid(start, at - start);
    }
};

QString withoutQuoteMarks(QStringView name)
{
    if (name.size() >= 2) {
        const QChar open = name.front();
        const QChar close = name.back();
        // Only one outer pair of matching marks comes off: "[DateIndex]" gives DateIndex, while
        // doubled quotes inside are left as they are.
        if ((open == u'[' && close == u']') || (open == u'"' && close == u'"') || (open == u'`' && close == u'`'))
            name = name.mid(1, name.size() - 2);
    }
    return name.toString();
}

}  // namespace

QString primaryKeyName(const QString& createSql)
{
    const QLatin1StringView constraint("CONSTRAINT");
    // Each place where CONSTRAINT appears, in any case, is tried in turn; the search goes on from
    // the character after the last find.
    for (qsizetype found = createSql.indexOf(constraint, 0, Qt::CaseInsensitive); found >= 0;
         found = createSql.indexOf(constraint, found + 1, Qt::CaseInsensitive)) {
        ConstraintScanner scan{createSql, found + constraint.size()};
        if (!scan.skipSpace())
            continue;
        const QStringView name = scan.name();
        // The first match wins: "CONSTRAINT DateIndex PRIMARY KEY (Date)" gives DateIndex. A
        // constraint of another kind, such as UNIQUE, fails the PRIMARY test and the search goes
        // on.
        if (!name.isEmpty() && scan.skipSpace() && scan.word(QLatin1StringView("PRIMARY")) && scan.skipSpace() &&
            scan.word(QLatin1StringView("KEY")))
            return withoutQuoteMarks(name);
    }
    return QStringLiteral("PrimaryKey");
}

}  // namespace velk::store::detail
