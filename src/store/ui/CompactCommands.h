#pragma once
// The File menu's "&Backup Diary..." and "Compact &Database" commands.

namespace velk {

class DiaryGlobals;

// Copies the diary into a folder chosen in frmBack, closing and reopening it around
// the copy.
void BackupCommand(DiaryGlobals& g);

// Closes the diary, compacts it in place (encrypted or plain after the Encrypt
// preference, the old file kept as backup when Backup is 1) and reopens it with its
// password.
void CompactCommand(DiaryGlobals& g);

}  // namespace velk
