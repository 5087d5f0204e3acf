/*
 * Chooses the reader for an import format after checking that the path is of the kind the format
 * expects: a folder for folder formats, a file for the others. A path of the wrong kind returns a
 * source with only that problem. Each call makes its own SourceReader, so the byte caps count only
 * this source's files.
 */
#include "import/Sources.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace velk::import {

// Pads each part with zeros: (2024, 2, 30) gives "2024-02-30 is not a valid date.".
QString InvalidDate(int year, int month, int day)
{
    //: %1-%2-%3 are the year, month and day as the file gives them
    return QCoreApplication::translate("ImportSummary", "%1-%2-%3 is not a valid date.")
        .arg(year, 4, 10, QLatin1Char('0'))
        .arg(month, 2, 10, QLatin1Char('0'))
        .arg(day, 2, 10, QLatin1Char('0'));
}

ImportSource ReadImportSource(ImportFormat format, const QString& path, const ImportLimits& limits, const QFont& font)
{
    SourceReader reader(limits);
    const QFileInfo info(path);
    // Returns before any reader runs, so a wrong path gives this single problem and no entries.
    if (SourceIsFolder(format) && !info.isDir()) {
        ImportSource source;
        source.problems.append({path, QCoreApplication::translate("ImportSummary", "The source must be a folder.")});
        return source;
    }
    if (!SourceIsFolder(format) && !info.isFile()) {
        ImportSource source;
        source.problems.append({path, QCoreApplication::translate("ImportSummary", "The source must be a file.")});
        return source;
    }
    switch (format) {
    case ImportFormat::RedNotebook: return ReadRedNotebook(path, reader, font);
    case ImportFormat::Almanah: return ReadAlmanah(path, reader, font);
    case ImportFormat::Lifeograph: return ReadLifeograph(path, reader, font);
    case ImportFormat::Jrnl: return ReadJrnl(path, reader, font);
    case ImportFormat::Files: return ReadDatedFiles(path, reader, font);
    }
    // Reached only for a value outside the listed formats, and returns an empty source.
    return {};
}

}  // namespace velk::import
