#pragma once
// The agreed state of a diary: for every page (a date key, or NotesPage) the hashes of
// the texts, with their colours, that the page held before it was last rewritten here
// or in a copy merged into this one. A merge reads it to tell which of two copies moved
// on from the other: a copy whose page the other copy has left behind is the older one.
//
// The table is made by the first save that rewrites a page, never at open; programs that
// know nothing of it read the diary as before. A page that was never stored leaves no
// row (an absence is never "left behind"), so an entry on one side only is added, and a
// deletion wins only over the text it deleted.
#include "store/engine/Database.h"

#include <QByteArrayView>
#include <QHash>
#include <QSet>
#include <QString>

namespace velk::store {

inline const QString AgreedTable = QStringLiteral("Agreed");

namespace AgreedField {
inline const QString Page = QStringLiteral("Page");  // a date key or NotesPage
inline const QString Hash = QStringLiteral("Hash");  // PageHash of a text the page held
}  // namespace AgreedField

// How many earlier texts a page keeps: an older copy than that merges as one that was
// never merged (both texts kept), so nothing is lost.
inline constexpr int AgreedRowsPerPage = 32;

// A 63-bit hash of a page's stored text (as UTF-8) and colour code; never 0.
qint64 PageHash(QByteArrayView textUtf8, int color);
qint64 PageHash(const QString& text, int color);

// The colour code of a stored Color value: 1, 2 and 3 as they are, anything else 0.
int StoredColorCode(const QVariant& value);

// Before a page is rewritten or deleted: adds what it holds now to its earlier texts
// (nothing when it holds nothing). Its own transaction; throws DbError.
void RecordPageBeforeWrite(Database& db, const QString& page);

// Every page's earlier texts; empty when the table is missing. Throws DbError.
using AgreedHashes = QHash<QString, QSet<qint64>>;
AgreedHashes ReadAgreedState(Database& db);

// Adds hashes to a page's earlier texts, inside the caller's transaction.
void AddAgreedHashes(Database& db, const QString& page, const QSet<qint64>& hashes);

// Makes the table when it is missing, inside the caller's transaction.
void EnsureAgreedTable(Database& db);

}  // namespace velk::store
