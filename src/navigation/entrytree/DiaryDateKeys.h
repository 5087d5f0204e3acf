#pragma once
// The date keys of a diary's entries in date order, without reading their texts.
#include <QStringList>

namespace velk::store {
class Database;
}

namespace velk {

// Every non-Null Date of the Diary table, ascending (the DateIndex order). Filling the
// entry tree needs nothing else, and walking the recordset would read every entry's rich
// text along with its key: a twenty-year diary holds some 15 MB of it. Throws
// store::DbError.
QStringList DiaryDateKeys(store::Database& database);

}  // namespace velk
