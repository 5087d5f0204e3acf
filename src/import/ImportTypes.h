#pragma once
// What reading another diary program's files gives: the entries by date (each already
// written as the RTF the editor stores), and the files that could not be read, with why.
// A file with any problem gives no entry at all: a misread date or a cut-off parse would
// otherwise put text on the wrong day without a word.
#include <QDate>
#include <QList>
#include <QString>
#include <QtGlobal>

namespace velk::import {

enum class ImportFormat { RedNotebook, Almanah, Lifeograph, Jrnl, Files };

// The command line's names, in this order: rednotebook, almanah, lifeograph, jrnl, files.
QString FormatName(ImportFormat format);
bool FormatFromName(const QString& name, ImportFormat* format);
// Whether the source is a folder (RedNotebook's journal, dated files) or one file.
bool SourceIsFolder(ImportFormat format);

enum class ClashRule { Append, Skip, Replace };
bool ClashRuleFromName(const QString& name, ClashRule* rule);

struct ImportedEntry {
    QDate date;
    QString rtf;         // the entry as the editor writes it
    QString sourceFile;  // where it came from (for messages)
};

struct ImportProblem {
    QString file;
    QString why;
};

struct ImportSource {
    QList<ImportedEntry> entries;
    QList<ImportProblem> problems;
};

// Caps on what a source may make the program read: a hostile or mistaken choice (a disk
// image, a log of gigabytes, a YAML bomb) is refused instead of filling the memory.
struct ImportLimits {
    qint64 maxFileBytes = qint64(256) << 20;   // one file (a twenty-year diary is ~20 MB)
    qint64 maxTotalBytes = qint64(1) << 30;    // all files of one source together
    int maxEntries = 200000;                   // some 500 years of daily entries
    int maxNesting = 64;                       // YAML and XML depth
};

}  // namespace velk::import
