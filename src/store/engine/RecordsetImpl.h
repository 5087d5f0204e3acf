#pragma once
// The inside of a table-type recordset. The current record is known by its rowid and its
// order key (the primary key column, or the rowid for a table without one); each move is
// one indexed query relative to that key, so a walk costs one lookup per record whatever
// the table's size, and a record deleted elsewhere cannot leave a stale position behind.
#include "store/engine/Recordset.h"
#include "store/engine/Session.h"

#include <map>
#include <vector>

namespace velk::store {

struct Recordset::Impl final : detail::SessionClient {
    Impl(detail::Session* session, const QString& table);
    ~Impl() override;

    void releaseStatements() override { statements.clear(); }
    void sessionClosed() override
    {
        statements.clear();
        session = nullptr;
    }

    // Where the recordset stands. Outside covers BOF and EOF (see bof, eof); Deleted keeps
    // the deleted record's key so that MoveNext and MovePrevious go on from there; Nowhere
    // follows a Seek without a match.
    enum class Pos { Outside, OnRecord, Deleted, Nowhere };
    enum class Mode { None, Adding, Editing };

    // Schema
    detail::Session* session = nullptr;
    QString name;
    QStringList fields;
    QString quotedTable;
    QString keyExpr;           // the quoted key column, or rowid
    int keyField = -1;         // index of the key column in fields; -1: ordered by rowid
    QString primaryIndexName;  // the primary key's index name; "" when the table has none
    bool indexSet = false;

    // Position
    Pos pos = Pos::Outside;
    bool bof = true;
    bool eof = true;
    bool noMatch = false;
    qint64 rowid = 0;
    FieldValue key;  // the order key of the current (or just deleted) record
    std::vector<FieldValue> values;

    // Pending AddNew / Edit
    Mode mode = Mode::None;
    std::vector<FieldValue> buffer;
    std::vector<bool> changed;

    std::map<QString, detail::Statement> statements;

    void requireOpen() const;
    int fieldIndex(const QString& fieldName) const;
    detail::Statement& statement(const QString& sql);
    QString selectFrom(const QString& tail) const;  // "SELECT rowid, <fields> FROM t " + tail
    QString whereKeyed() const;                     // rows that have a key

    // Runs a positioning query (its parameters already bound); on a row it becomes the
    // current record. Returns whether there was one.
    bool fetch(detail::Statement& query);
    void bindKey(detail::Statement& query, int index, const FieldValue& value);
    void reloadCurrent();

    void moveToEdge(bool first);
    bool moveRelative(bool forward);  // from the current key; false past the end
    void setOutside(bool atEnd, bool tableEmpty);
    qint64 count();
    bool any();
    qint64 rankOf(const FieldValue& anchor);
    void cancelPending() { mode = Mode::None; }

    void insertBuffer();
    void updateBuffer();
};

}  // namespace velk::store
