#pragma once
// Compaction of a closed diary file in place: the engine writes a compacted (encrypted
// or plain) copy to the work file, which then takes the diary's name in one rename.
// Whenever it stops, the diary's path holds either the old file or the compacted one;
// with a backup wanted, the old file is also under the backup name before the rename.
#include "store/engine/Database.h"

#include <QString>

namespace velk::store {

struct CompactRequest {
    PasswordKey key;                   // the diary's key; empty when it has no password
    bool encrypt = true;               // the Encrypt preference is 1
    bool backup = true;                // the Backup preference is 1
    QString fileKey = DefaultFileKey;  // key of a diary encrypted without a password
};

// Throws DbError (compaction) or FileOpError (work file, backup, rename).
void CompactDiaryFile(const QString& path, const CompactRequest& request);

}  // namespace velk::store
