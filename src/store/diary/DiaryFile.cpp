#include "store/diary/DiaryFile.h"

#include "store/engine/SqliteHandle.h"

#include <QCoreApplication>
#include <QFile>

namespace velk::store {

void CreateDiaryFile(const QString& path, bool encrypt, const QString& fileKey)
{
    // CreateDatabase refuses an existing path before touching it; what it makes is ours.
    std::unique_ptr<Database> db =
        Database::CreateDatabase(path, DiaryLocale, DbOption::Version30 | (encrypt ? DbOption::Encrypt : 0), fileKey);
    try {
        db->Execute(CreateDiaryStatement);
        db->Execute(CreateNotesStatement);
        db->Close();
    } catch (...) {
        // A half-made diary would only stand in the way of the next try.
        db->Close();
        QFile::remove(path);
        QFile::remove(path + QStringLiteral("-journal"));
        throw;
    }
}

OpenedDiary OpenDiaryFile(const QString& path, const QString& password, const QString& fileKey)
{
    std::unique_ptr<Database> database = OpenDiaryDatabase(path, password, fileKey);
    OpenedDiary opened = OpenDiaryTable(*database);
    opened.database = std::move(database);
    return opened;
}

std::unique_ptr<Database> OpenDiaryDatabase(const QString& path, const QString& password, const QString& fileKey,
                                            FullCheck check)
{
    const QString connect = password.isEmpty() ? QString() : QStringLiteral(";PWD=") + password;
    return Database::OpenDatabase(path, true, false, connect, fileKey, check);
}

OpenedDiary OpenDiaryTable(Database& database)
{
    OpenedDiary opened;
    opened.recordset = database.OpenRecordset(DiaryTable);

    // A Diary table that lacks the two first columns is someone else's: refuse it before
    // the upgrade could write to it.
    const QStringList names = opened.recordset->FieldNames();
    for (const QString& needed : {DiaryField::Text, DiaryField::Date}) {
        if (!names.contains(needed, Qt::CaseInsensitive))
            //: Diary is the table's name and %1 the column's (Text or Date); both stay as they are.
            throw DbError(DbErr::NoSuchField,
                          QCoreApplication::translate("DiaryFile", "The Diary table has no %1 column").arg(needed));
    }

    if (opened.recordset->FieldCount() == 2) {
        opened.recordset->Close();
        opened.recordset.reset();
        // One transaction, so that a failure cannot leave three or four columns, a layout
        // that would never be upgraded again.
        database.Execute(QStringLiteral("BEGIN IMMEDIATE"));
        try {
            for (const QString& statement : UpgradeStatements)
                database.Execute(statement);
            database.Execute(QStringLiteral("COMMIT"));
        } catch (...) {
            try {
                database.Execute(QStringLiteral("ROLLBACK"));
            } catch (const DbError&) {
            }
            throw;
        }
        opened.recordset = database.OpenRecordset(DiaryTable);
        opened.upgraded = true;
    }
    return opened;
}

QStringList DiaryDateKeys(Database& database)
{
    // The same rows and order as the Diary recordset's walk on DateIndex, which leaves
    // out a Null key too.
    detail::Statement query(database.handle(),
                            QStringLiteral("SELECT \"%1\" FROM \"%2\" WHERE \"%1\" IS NOT NULL ORDER BY \"%1\"")
                                .arg(DiaryField::Date, DiaryTable));
    QStringList keys;
    while (query.step())
        keys << query.columnText(0);
    return keys;
}

}  // namespace velk::store
