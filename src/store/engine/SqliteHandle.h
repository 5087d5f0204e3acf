#pragma once
// RAII over the sqlite3 C API: a connection that closes itself and statements that
// finalize themselves. Every failure becomes a DbError with the engine's number.
#include "store/engine/DbError.h"
#include "store/engine/Recordset.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

struct sqlite3;
struct sqlite3_stmt;

namespace velk::store::detail {

// Maps a SQLite result code (and the connection's message) to a DbError.
DbError errorFromSqlite(int rc, sqlite3* db, const QString& context);

class Statement {
public:
    Statement() = default;
    Statement(sqlite3* db, const QString& sql);
    ~Statement();
    Statement(Statement&& other) noexcept;
    Statement& operator=(Statement&& other) noexcept;
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    bool isValid() const { return m_stmt != nullptr; }

    // Parameters are 1-based, as in SQLite.
    void bind(int index, const FieldValue& value);
    void bindText(int index, const QString& text);
    void bindInt(int index, qint64 value);
    // Binds the bytes without copying them: they must stay until the statement is done.
    // An empty blob stays an empty blob (not Null).
    void bindBlob(int index, const char* data, int size);
    void bindNull(int index);

    // Runs one step: true while a row is ready.
    bool step();
    // Steps to completion, ignoring rows.
    void run();
    void reset();

    int columnCount() const;
    FieldValue column(int index) const;
    qint64 columnInt(int index) const;
    QString columnText(int index) const;
    // The column's text as the engine holds it (UTF-8), valid until the next step; empty
    // for Null.
    QByteArrayView columnBytes(int index) const;

private:
    void finalize();
    sqlite3* m_db = nullptr;
    sqlite3_stmt* m_stmt = nullptr;
};

class Connection {
public:
    Connection() = default;
    ~Connection();
    Connection(Connection&& other) noexcept;
    Connection& operator=(Connection&& other) noexcept;
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    // Opens an existing file; never creates one.
    static Connection openExisting(const QString& path, bool readOnly);

    bool isOpen() const { return m_db != nullptr; }
    sqlite3* handle() const { return m_db; }

    // Runs every statement of sql, which is program text, never data.
    void exec(const QString& sql);
    // Gives the codec its key before the first read: a passphrase or "x'<hex>'".
    void setKey(const char* key, int size);
    Statement prepare(const QString& sql) const;
    // The first column of the first row of a one-row query.
    FieldValue scalar(const QString& sql) const;

    void close();

private:
    sqlite3* m_db = nullptr;
};

// sql identifier quoting, for names read from the schema.
QString quoteIdentifier(const QString& name);

// The name of the primary key constraint in a table's CREATE statement ("CONSTRAINT
// DateIndex PRIMARY KEY"), without its brackets or quotes; "PrimaryKey" when it has none
// (SQLite keeps no name for a primary key, the statement still has it).
QString primaryKeyName(const QString& createSql);

}  // namespace velk::store::detail
