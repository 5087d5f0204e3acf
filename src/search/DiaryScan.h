#pragma once
// The search through the whole diary: the stored entries in date order, each searched as
// its plain text (the kept copy, or StoredText from the RTF where there is none), stopping
// at the first entry that holds the text. Only that entry then needs to be put on show;
// the others never reach an editor.
#include "search/StoredText.h"

#include <QString>
#include <chrono>
#include <functional>
#include <optional>

namespace velk::store {
class Database;
}

namespace velk::search {

struct ScanHit {
    QString key;        // the date key of the entry that holds the text
    int position = -1;  // where the first occurrence starts in its plain text
};

// Told the key of the entry being scanned, at most once per ProgressInterval (a scan
// shorter than that reports nothing), so showing it cannot slow the scan down.
using ScanProgress = std::function<void(const QString& key)>;
inline constexpr std::chrono::milliseconds ProgressInterval{40};

// Every entry from the first. Throws DbError.
std::optional<ScanHit> scanFromFirst(store::Database& diary, const Query& query, const ScanProgress& progress = {});

// The entries after currentKey, then, wrapping, those from the first up to the one
// before currentKey: the entry of currentKey itself is the caller's (the one on show).
// Throws DbError.
std::optional<ScanHit> scanOnwards(store::Database& diary, const QString& currentKey, const Query& query,
                                   const ScanProgress& progress = {});

// One entry that holds the text, for a list of them all: the hit and the entry's plain text.
struct ScanFind {
    ScanHit hit;
    QString text;
};
// Told each entry that holds the text as the scan reaches it; false stops the scan.
using ScanFound = std::function<bool(const ScanFind& found)>;

// Every entry that holds the text, in date order, with the same matching as the scans
// above (so it lists exactly the entries they step through from the first). The entry of
// skipKey, when given, is passed over (the caller searches the one on show itself).
// Throws DbError.
void scanAll(store::Database& diary, const Query& query, const ScanFound& found, const QString& skipKey = QString(),
             const ScanProgress& progress = {});

}  // namespace velk::search
