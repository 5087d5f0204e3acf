#pragma once
#include "store/engine/Database.h"
#include "store/engine/Recordset.h"

#include <memory>

namespace velk::store {

// Opens the Diary table of an open database, giving a diary of the old two-column
// layout its three later columns first (silently). Throws DbError.
std::unique_ptr<Recordset> OpenDiaryRecordset(Database& database);

}  // namespace velk::store
