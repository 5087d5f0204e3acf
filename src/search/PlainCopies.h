#pragma once
// The plain text of every entry, kept in the diary beside its RTF, so that the searches
// and look-backs through the whole diary read a third of the bytes and extract nothing.
//
// Table PlainText (Date, Text, Reader): Text is storedPlainText of the entry's RTF as the
// reader numbered Reader made it. The table and its triggers are made by the first
// filling, never at open. The triggers drop the copy of an entry whenever its RTF is
// added, changed or removed, by this program or any other (the sqlcipher tool), so a
// copy that exists is the copy of the RTF stored now; a copy of another reader is
// treated as missing. An entry without a copy is read from its RTF, so what is found
// never depends on how far the copies are made.
#include "store/diary/EntryTexts.h"

#include <QByteArrayView>
#include <QString>
#include <QStringView>
#include <chrono>
#include <functional>

namespace velk::search {

inline const QString PlainTextTable = QStringLiteral("PlainText");
// Raised whenever storedPlainText reads some stored RTF otherwise than before: every
// copy is then made again.
inline constexpr int PlainTextReader = 1;

// Whether the diary has the table (a diary no filling has reached has none).
bool HasPlainCopies(store::Database& db);

// Makes the table and its triggers when missing. Throws DbError.
void PreparePlainCopies(store::Database& db);

// Writes the copy of the entry of key from its RTF, when the diary has the table (else
// nothing: the filling makes it later). Throws DbError.
void WritePlainCopy(store::Database& db, const QString& key, const QString& rtf);

// Makes the missing copies (and those of another reader) in date order, for at most about
// budget, in one transaction; makes the table first when missing. True when no copy is
// missing any more; false, doing nothing, while a walk is under way. Throws DbError.
bool FillPlainCopies(store::Database& db, std::chrono::milliseconds budget);

// How many entries have no copy of this reader.
int MissingPlainCopies(store::Database& db);

// One entry as the walk hands it over: the copy when there is one, else the RTF, both as
// the engine holds them (valid only during the visit).
struct StoredEntry {
    QByteArrayView key;
    QByteArrayView copy;  // the plain text (UTF-8), when hasCopy
    QByteArrayView rtf;   // the stored RTF (UTF-8), when !hasCopy
    bool hasCopy = false;

    // The plain text of the entry either way: what the editor's Text reads once it is on show.
    QString text() const;
};

// Hands each entry of the range, in DateIndex order, to visit; stops when visit returns
// false. Entries with a Null Date are left out. Throws DbError.
void WalkStoredEntries(store::Database& db, const store::KeyRange& range,
                       const std::function<bool(const StoredEntry& entry)>& visit);

// The plain text of the entry of key (its copy, or read from its RTF); empty when the
// date has no entry. Throws DbError.
QString EntryPlainText(store::Database& db, const QString& key);

// The plain text of the notes page as stored; empty when the diary has none. Throws DbError.
QString NotesPagePlainText(store::Database& db);

}  // namespace velk::search
