#pragma once
// File operations of the file commands, made so that a failure never leaves a half file
// under a real name and never loses the file that was there before.
#include <QString>
#include <stdexcept>

namespace velk::store {

// A file operation that failed; the text says which file and why. The window's commands
// show their own message instead; a merge from the command line shows this text.
class FileOpError : public std::runtime_error {
public:
    explicit FileOpError(const QString& what) : std::runtime_error(what.toStdString()) {}
};

// True when something (a file, a folder, a dangling link) is at path.
bool PathTaken(const QString& path);

// Copies source to target: written to a temporary file in the target's folder, flushed
// to disk and renamed over the target, so the target is either the old file or the
// whole copy. Refuses to copy a file onto itself. A new copy is the user's alone (0600);
// one that replaces a file keeps that file's mode. Throws FileOpError.
void CopyFileSafely(const QString& source, const QString& target);

// Renames from to to, replacing a file at to in one step (rename(2)); both in one
// folder or file system. Throws FileOpError.
void ReplaceFile(const QString& from, const QString& to);

// Makes target a second name of source's data (a hard link, or a safe copy where the
// file system has none), replacing what was at target in one step. Throws FileOpError.
void LinkOrCopy(const QString& source, const QString& target);

// Deletes a file (or link) when there is one; a folder in the way is an error.
// Throws FileOpError.
void RemoveFileIfPresent(const QString& path);

// Flushes a folder's entries to disk after a rename (best effort).
void SyncFolderOf(const QString& path);

// Flushes a file's data to disk (best effort).
void SyncFile(const QString& path);

}  // namespace velk::store
