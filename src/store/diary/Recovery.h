#pragma once
// The recovery record: the unsaved text of the entry on show (or of the notes page),
// kept inside the diary file itself, so that a crash, a power cut or a kill loses no more
// than the last moments of typing, and the words never leave the diary's own encryption.
//
// The table is made by the first write, never at open: a diary that was never written
// to this way keeps its layout. It holds at most one record; every write replaces it in
// one durable transaction.
#include "store/engine/Database.h"

#include <QDateTime>
#include <QString>
#include <optional>

namespace velk::store {

inline const QString RecoveryTable = QStringLiteral("Recovery");
// Where a record that could not be read is moved, kept for outside tools.
inline const QString DamagedRecoveryTable = QStringLiteral("RecoveryDamaged");
// The page of the notes, in place of a date key.
inline const QString NotesPage = QStringLiteral("NotePad");

namespace RecoveryField {
inline const QString Page = QStringLiteral("Page");    // a date key or NotesPage
inline const QString Text = QStringLiteral("Text");    // the page's RTF as it was on screen
inline const QString Typed = QStringLiteral("Typed");  // when it was written, ISO 8601, local time
}  // namespace RecoveryField

struct RecoveryRecord {
    QString page;
    QString rtf;
    QDateTime typed;

    bool isNotes() const { return page == NotesPage; }
};

// What the diary holds: nothing, a readable record, or a record that cannot be read
// (its page names no date, its text is missing, its table is not ours).
struct RecoveryFound {
    enum class Kind { None, Record, Damaged } kind = Kind::None;
    RecoveryRecord record;  // when kind is Record
};

// Replaces the record by this one (making the table when it is missing). Throws DbError;
// on failure the previous record is as it was.
void WriteRecovery(Database& db, const RecoveryRecord& record);

// Reads the record without changing the file. Throws DbError only when the file cannot
// be read at all.
RecoveryFound ReadRecovery(Database& db);

// Whether the diary holds a record (readable or not). Never writes.
bool HasRecovery(Database& db);

// Removes the record; nothing happens (and nothing is written) when there is none.
// Throws DbError.
void RemoveRecovery(Database& db);

// Moves a damaged record out of the way under DamagedRecoveryTable, whole, so that later
// writes cannot replace it; false (nothing changed) when that name is taken already.
// Throws DbError.
bool SetDamagedRecoveryAside(Database& db);

}  // namespace velk::store
