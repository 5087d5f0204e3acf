#pragma once
// The entries of a diary by their date: the names of the tables, the index and the
// fields, and finding, writing and deleting the entry of a date. Every caller that reads
// or writes an entry goes through here, so the seek-and-write sequence exists once.
#include "store/engine/Recordset.h"

#include <QString>

namespace velk::store {

inline const QString DiaryTable = QStringLiteral("Diary");
inline const QString NotesTable = QStringLiteral("Notes");
inline const QString DateIndex = QStringLiteral("DateIndex");

namespace DiaryField {
inline const QString Text = QStringLiteral("Text");        // the entry's RTF
inline const QString Date = QStringLiteral("Date");        // its date key
inline const QString Color = QStringLiteral("Color");      // colour code 0-3
inline const QString Created = QStringLiteral("Created");  // stamps: the short date
inline const QString Updated = QStringLiteral("Updated");
}  // namespace DiaryField

// The stamps are cut to the width of their columns.
inline constexpr int StampLength = 30;

// Puts rs (on the Diary table) on the entry of key, through DateIndex. Returns false,
// with rs.NoMatch() set, when the date has no entry. Throws DbError.
bool FindEntry(Recordset& rs, const QString& key);

// Writes the entry of key: an existing one gets the text, the colour and Updated = stamp;
// a new one gets Created as well. Returns true when the entry was added. A failure
// throws DbError and leaves no half-written record pending on rs.
bool WriteEntry(Recordset& rs, const QString& key, const QString& rtf, int color, const QString& stamp);

// Adds an entry with only its date and text (the welcome entries of a new diary).
void AddEntryText(Recordset& rs, const QString& key, const QString& rtf);

// Removes the entry of key. Returns false when the date has no entry. Throws DbError.
bool DeleteEntry(Recordset& rs, const QString& key);

// Rewrites the text of the record rs stands on (the notes page). Throws DbError.
void WriteCurrentText(Recordset& rs, const QString& rtf);

}  // namespace velk::store
