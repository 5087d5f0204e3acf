#pragma once
// The modes of the files the program writes: a file it makes is the user's alone
// (0600), whatever the umask, as a diary, its copies and what is exported from it hold
// what the user tells nobody else; a file written in place of another keeps the mode
// that one had, so a diary its owner shared on purpose stays shared, and a private one
// never opens up.
#include <QString>

class QSaveFile;

namespace velk {

// Right after QSaveFile::open: a new file becomes 0600. (A file that replaces another
// already has that one's mode from QSaveFile.) False when the mode cannot be set.
bool MakeNewFilePrivate(QSaveFile& file, bool replacesAFile);

// Gives copy the mode of original, which it is about to replace; nothing when original
// is not there. False when the mode cannot be set.
bool KeepModeOf(const QString& original, const QString& copy);

}  // namespace velk
