#pragma once
// The diary file: its two tables, the date key, creating a diary, opening one with or
// without its password, and bringing the old two-column layout up to date.
#include "store/engine/Database.h"
#include "store/diary/DateKey.h"
#include "store/diary/DiaryEntries.h"
#include "store/engine/Recordset.h"

#include <QDate>
#include <QString>
#include <memory>

namespace velk::store {

inline const QString CreateDiaryStatement =
    QStringLiteral("CREATE TABLE Diary ([Text] LONGTEXT, [Date] TEXT(10) CONSTRAINT DateIndex PRIMARY KEY)");
inline const QString CreateNotesStatement = QStringLiteral("CREATE TABLE Notes ([Text] LONGTEXT)");
inline const QString UpgradeStatements[3] = {
    QStringLiteral("Alter Table Diary add column Color BYTE"),
    QStringLiteral("Alter Table Diary add column Created Text(30)"),
    QStringLiteral("Alter Table Diary add column Updated Text(30)"),
};

struct OpenedDiary {
    std::unique_ptr<Database> database;
    std::unique_ptr<Recordset> recordset;  // on "Diary", five fields
    bool upgraded = false;                 // the old layout gained its three columns
};

// Creates the file with both tables (encrypted with fileKey when encrypt). Throws
// DbError; an existing file is never touched.
void CreateDiaryFile(const QString& path, bool encrypt, const QString& fileKey = DefaultFileKey);

// Opens exclusively, with ";PWD=" + password when password is not empty, opens the
// Diary recordset and upgrades a two-column diary silently. Throws DbError:
// NotValidPassword when the key is missing or wrong; any other number otherwise.
OpenedDiary OpenDiaryFile(const QString& path, const QString& password, const QString& fileKey = DefaultFileKey);

// The two halves of OpenDiaryFile, for an opening that asks for the password between
// them. The first opens the database exclusively (throws NotValidPassword as above;
// check as Database::OpenDatabase takes it); the
// second refuses a Diary table without Text and Date, upgrades the two-column layout in
// one transaction and returns the Diary recordset (database stays unset in the result).
std::unique_ptr<Database> OpenDiaryDatabase(const QString& path, const QString& password,
                                            const QString& fileKey = DefaultFileKey,
                                            FullCheck check = FullCheck::AtOpen);
OpenedDiary OpenDiaryTable(Database& database);

// Every non-Null Date of the Diary table in DateIndex order, without reading the
// entries' texts (filling the entry tree needs only the keys; a twenty-year diary holds
// some 15 MB of rich text). Throws DbError.
QStringList DiaryDateKeys(Database& database);

}  // namespace velk::store
