#pragma once
// A table-type recordset: one table walked in the order of its index (the primary key
// DateIndex for Diary, insertion order for Notes), with a current record whose values
// are held here between AddNew/Edit and Update.
#include "store/engine/DbError.h"

#include <QString>
#include <QVariant>
#include <memory>
#include <optional>

namespace velk::store {

class Database;

// A field's value; std::nullopt is Null.
using FieldValue = std::optional<QVariant>;

class Recordset {
public:
    ~Recordset();
    Recordset(const Recordset&) = delete;
    Recordset& operator=(const Recordset&) = delete;

    QString Name() const;
    int FieldCount() const;
    QStringList FieldNames() const;

    // Case-insensitive field names. Throws NoSuchField for an unknown name and
    // NoCurrentRecord when there is none.
    FieldValue Field(const QString& name) const;
    QString FieldText(const QString& name) const;  // Null reads as ""
    void SetField(const QString& name, const FieldValue& value);

    void SetIndex(const QString& indexName);
    // op: "=", "<", ">", ">=" (also "<="). Sets NoMatch; on a match the record becomes current.
    void Seek(const QString& op, const QString& key);
    bool NoMatch() const;

    void AddNew();
    void Edit();
    void Update();
    void CancelUpdate();
    void Delete();

    void MoveFirst();
    void MoveLast();
    void MoveNext();
    void MovePrevious();
    bool Eof() const;  // EOF: past the last record (EOF itself is a C macro)
    bool Bof() const;

    int RecordCount() const;
    double PercentPosition() const;
    void SetPercentPosition(double percent);

    void Close();

private:
    friend class Database;
    struct Impl;
    explicit Recordset(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> d;
};

}  // namespace velk::store
