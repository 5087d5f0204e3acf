#pragma once
// Reading a source's files within the caps: one file at most maxFileBytes, all of a
// source together at most maxTotalBytes. The size is checked before a byte is read.
#include "import/ImportTypes.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QStringList>
#include <optional>

namespace velk::import {

class SourceReader {
    Q_DECLARE_TR_FUNCTIONS(SourceReader)

public:
    explicit SourceReader(const ImportLimits& limits) : m_limits(limits) {}

    // The file's bytes, or nothing with the problem added to source.
    std::optional<QByteArray> read(const QString& path, ImportSource& source);
    // The file is counted against the caps without being read here (a database
    // opened by its engine). False, with the problem added, when it is too large.
    bool admit(const QString& path, ImportSource& source);

    const ImportLimits& limits() const { return m_limits; }

private:
    ImportLimits m_limits;
    qint64 m_total = 0;
};

// The files directly in folder whose names match one of the patterns, sorted by name. A
// symbolic link is followed only to a file inside the folder: one that leads out of it
// (or nowhere) is left alone and reported in source.
QStringList FilesInFolder(const QString& folder, const QStringList& patterns, ImportSource& source);

// Text read as UTF-8; false when the bytes are no valid UTF-8.
bool DecodeUtf8(const QByteArray& bytes, QString* text);

// A short description of a file for messages: its name.
QString FileLabel(const QString& path);

}  // namespace velk::import
