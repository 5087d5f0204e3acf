#pragma once
// Names and comparisons of the files that belong to a diary: its own path, the
// automatic backup copy ("BAK", or "BK2" when the diary itself ends in "BAK") and the
// compaction work file ("NEW").
//
// The three names of one diary never name the same file: a diary called "x.NEW" is not
// mistaken for its own stale work file, a short name or one without an extension gets a
// suffix appended instead of losing characters of its folder, and two spellings of one
// file ("./a.mdb", a symbolic link) compare as the same file.
#include <QString>
#include <QStringList>

namespace velk::store {

// The part of a path after its last '/'.
QString FileNamePart(const QString& path);

// The file a path stands for: the canonical path of an existing file; for one that does
// not exist yet, the canonical folder joined with the name; otherwise the cleaned
// absolute path.
QString RealPath(const QString& path);

// True when both paths name the same file (real paths, letter case included).
bool SamePath(const QString& a, const QString& b);

// The diary's path with its three-character extension replaced by suffix
// ("a.mdb" -> "a.BAK"); a name without such an extension gets "." + suffix appended
// ("abc" -> "abc.BAK", "a.b" -> "a.b.BAK").
QString ReplaceExtension(const QString& path, const QString& suffix);

// The automatic backup copy: "BAK", or "BK2" when the "BAK" name is the diary itself.
QString BackupName(const QString& diaryPath);

// The compaction work file: "NEW", or "NW2" when the "NEW" name is the diary itself
// (or its backup).
QString WorkFileName(const QString& diaryPath);

// The folder a diary file dialog starts in: the folder of the first of diaryPaths (the
// open diary, then the recent ones, most recent first) whose folder still exists, else
// the first of fallbackFolders that exists; empty when none does. The program's own
// folder is never used: it is not writable on every system, and a new diary typed as a
// bare name would then fail.
QString DialogStartFolder(const QStringList& diaryPaths, const QStringList& fallbackFolders);

}  // namespace velk::store
