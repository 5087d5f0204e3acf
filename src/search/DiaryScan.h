#pragma once
// The search through the whole diary: the stored entries in date order, each searched as
// stored (StoredText), stopping at the first entry that holds the text. Only that entry
// then needs to be put on show; the others never reach an editor.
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
    QString key;       // the date key of the entry that holds the text
    int position = -1;  // where the first occurrence starts in its plain text
};

// Told the key of the entry being scanned, at most once per ProgressInterval (a scan
// shorter than that reports nothing), so showing it cannot slow the scan down.
using ScanProgress = std::function<void(const QString& key)>;
inline constexpr std::chrono::milliseconds ProgressInterval{40};

// Every entry from the first. Throws DbError.
std::optional<ScanHit> scanFromFirst(store::Database& diary, const Query& query,
                                     const ScanProgress& progress = {});

// The entries after currentKey, then, wrapping, those from the first up to the one
// before currentKey: the entry of currentKey itself is the caller's (the one on show).
// Throws DbError.
std::optional<ScanHit> scanOnwards(store::Database& diary, const QString& currentKey, const Query& query,
                                   const ScanProgress& progress = {});

}  // namespace velk::search
