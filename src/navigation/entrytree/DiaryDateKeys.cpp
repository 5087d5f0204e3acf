#include "navigation/entrytree/DiaryDateKeys.h"

#include "store/engine/Database.h"
#include "store/engine/SqliteHandle.h"

namespace velk {

QStringList DiaryDateKeys(store::Database& database)
{
    // The same rows and order as the Diary recordset's walk on DateIndex, which leaves
    // out a Null key too.
    store::detail::Statement query(
        database.handle(),
        QStringLiteral("SELECT \"Date\" FROM \"Diary\" WHERE \"Date\" IS NOT NULL ORDER BY \"Date\""));
    QStringList keys;
    while (query.step())
        keys << query.columnText(0);
    return keys;
}

}  // namespace velk
