/*
 * Opens the Diary table; a table with only two columns is first upgraded by running every
 * UpgradeStatements entry, then reopened.
 */
#include "store/files/DiaryRecordsetOpen.h"

#include "store/diary/DiaryFile.h"

namespace velk::store {

std::unique_ptr<Recordset> OpenDiaryRecordset(Database& database)
{
    auto recordset = database.OpenRecordset(QStringLiteral("Diary"));
    if (recordset->FieldCount() == 2) {
        // Closed and released before the statements change the table it reads.
        recordset->Close();
        recordset.reset();
        for (const QString& statement : UpgradeStatements)
            database.Execute(statement);
        recordset = database.OpenRecordset(QStringLiteral("Diary"));
    }
    return recordset;
}

}  // namespace velk::store
