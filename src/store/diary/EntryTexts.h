#pragma once
// Reading the stored texts of many entries in date order in one pass, for a search
// through the whole diary: one query, no recordset moves, and each text handed over as
// the engine holds it, without a copy.
#include "store/engine/Database.h"

#include <QByteArrayView>
#include <QString>
#include <functional>

namespace velk::store {

// The part of the DateIndex order to walk: the keys strictly between after and before,
// an empty bound meaning no bound on that side. Entries with a Null Date are left out, as
// the Diary recordset's walk leaves them out.
struct KeyRange {
    QString after;
    QString before;
};

// Hands each entry of the range, in DateIndex order, to visit: its key and its Text as
// UTF-8 (both valid only during the call; Null reads as empty). Stops as soon as visit
// returns false. Throws DbError.
void WalkEntryTexts(Database& database, const KeyRange& range,
                    const std::function<bool(QByteArrayView key, QByteArrayView text)>& visit);

}  // namespace velk::store
