/*
 * Builds one SELECT over the Diary table in date order, narrowed by the range's non-empty bounds,
 * and feeds each row's key and text straight to the caller's visitor.
 */
#include "store/diary/EntryTexts.h"

#include "store/diary/DiaryEntries.h"
#include "store/engine/SqliteHandle.h"

namespace velk::store {

void WalkEntryTexts(Database& database, const KeyRange& range,
                    const std::function<bool(QByteArrayView key, QByteArrayView text)>& visit)
{
    QString sql = QStringLiteral("SELECT \"%1\", \"%2\" FROM \"%3\" WHERE \"%1\" IS NOT NULL")
                      .arg(DiaryField::Date, DiaryField::Text, DiaryTable);
    // The placeholders are numbered, so either bound can be bound alone; the bounds travel as
    // parameters, never in the SQL text.
    if (!range.after.isEmpty())
        sql += QStringLiteral(" AND \"%1\" > ?1").arg(DiaryField::Date);
    if (!range.before.isEmpty())
        sql += QStringLiteral(" AND \"%1\" < ?2").arg(DiaryField::Date);
    sql += QStringLiteral(" ORDER BY \"%1\"").arg(DiaryField::Date);

    detail::Statement query(database.handle(), sql);
    if (!range.after.isEmpty())
        query.bindText(1, range.after);
    if (!range.before.isEmpty())
        query.bindText(2, range.before);
    // The views handed to visit point into the current row, which the next step replaces.
    while (query.step())
        if (!visit(query.columnBytes(0), query.columnBytes(1)))
            return;
}

}  // namespace velk::store
