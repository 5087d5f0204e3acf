#pragma once
// A table-type recordset: one table walked in the order of its index (the primary key
// DateIndex for Diary, insertion order for Notes), with a current record whose values
// are held here between AddNew/Edit and Update.
#include "store/engine/DbError.h"

#include <QCoreApplication>
#include <QString>
#include <QVariant>
#include <memory>
#include <optional>

namespace velk::store {

class Database;

// A field's value; std::nullopt is Null.
using FieldValue = std::optional<QVariant>;

class Recordset {
    // The errors it throws are shown to the user as they are: their texts are translated.
    Q_DECLARE_TR_FUNCTIONS(Recordset)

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

    // The table's primary key by its name ("DateIndex"); NoSuchIndex otherwise (Notes).
    void SetIndex(const QString& indexName);
    // op: "=", "<", ">", ">=" (also "<="). Sets NoMatch; on a match the record becomes
    // current. Without a match there is no current record, and a ">"/">=" seek stands at
    // EOF, a "<"/"<=" one at BOF. Throws NoCurrentIndex before SetIndex.
    void Seek(const QString& op, const QString& key);
    bool NoMatch() const;

    // Update writes the pending record in one atomic, synced transaction; after AddNew
    // the record current before stays current. A refused Update (DuplicateKey, NullKey
    // for a Null Date) keeps the pending values. Moves and Seek drop them.
    void AddNew();
    void Edit();
    void Update();
    void CancelUpdate();
    // Leaves no current record; MoveNext / MovePrevious go on from the deleted key.
    void Delete();

    // On an empty table MoveFirst and MoveLast set both BOF and EOF, without an error.
    // MoveNext at EOF and MovePrevious at BOF throw NoCurrentRecord.
    void MoveFirst();
    void MoveLast();
    void MoveNext();
    void MovePrevious();
    bool Eof() const;  // EOF: past the last record (EOF itself is a C macro)
    bool Bof() const;

    int RecordCount() const;
    // Whether there is any record: RecordCount() > 0 without counting a long table.
    bool HasRecords() const;
    // Record i of n reads as i * 100 / n; writing p selects record floor(p * n / 100).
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
