#pragma once
// Reading a plain text file whole, for inserting it into an entry. No widgets.
#include <QString>
#include <optional>

namespace velk {

// Files larger than this are refused: the whole file goes into the editor at once, and a
// file of hundreds of megabytes would stall the program or exhaust its memory.
inline constexpr qint64 MaxInsertFileBytes = 16 * 1024 * 1024;

// The text of the file, or nothing when it cannot be read: missing, not a regular file
// (a folder, a device, a pipe), larger than MaxInsertFileBytes, or a read that fails or
// comes up short. Bytes that are valid UTF-8 are read as UTF-8 (a leading byte-order
// mark dropped), anything else as Windows-1252. Line breaks are kept as they are.
std::optional<QString> readTextFileForInsert(const QString& path);

// The Insert File dialog's filter ("label|patterns|..."): every file for "All File",
// and the extensions of text and batch files in any letter case (NOTES.TXT, notes.txt),
// since file names on this system tell letter case apart.
QString InsertFileFilter();

// A wildcard pattern whose letters match in either case ("*.txt" -> "*.[tT][xX][tT]").
QString AnyCaseWildcard(const QString& pattern);

}  // namespace velk
