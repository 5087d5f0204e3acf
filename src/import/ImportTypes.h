#pragma once
// What reading another diary program's files gives: the entries by date (each already
// written as the RTF the editor stores), and the files that could not be read, with why.
// A file with any problem gives no entry at all: a misread date or a cut-off parse would
// otherwise put text on the wrong day without a word.
#include <QDate>
#include <QList>
#include <QString>
#include <QtGlobal>

#include <array>

namespace velk::import {

enum class ImportFormat { RedNotebook, Almanah, Lifeograph, Jrnl, Files };

// The command line's names, in this order: rednotebook, almanah, lifeograph, jrnl, files.
QString FormatName(ImportFormat format);
bool FormatFromName(const QString& name, ImportFormat* format);
// Whether the source is a folder (RedNotebook's journal, dated files) or one file.
bool SourceIsFolder(ImportFormat format);

enum class ClashRule { Append, Skip, Replace };
bool ClashRuleFromName(const QString& name, ClashRule* rule);

// The colour code an entry the other program marked (Almanah's "important", jrnl's and
// Lifeograph's starred or favourite entries) is given: red, the strongest of the four.
inline constexpr int MarkedEntryColor = 3;
// Its name as the import summary says it, translated where it is used.
//: The name of the colour code marked entries get, put into "... got the %1 colour code"
inline const char* const MarkedEntryColorName = QT_TRANSLATE_NOOP("ImportSummary", "red");

struct ImportedEntry {
    QDate date;
    QString rtf;         // the entry as the editor writes it
    QString sourceFile;  // where it came from (for messages)
    int color = 0;       // the colour code; MarkedEntryColor for a marked entry
};

// What an import changed on the way or could not carry over, by kind; the summary
// tells each with its count, so nothing is changed or left behind without a word.
enum class Conversion {
    CategoryToTag,        // a RedNotebook category became a #tag (its entries below it)
    TagToTag,             // a tag of the other program became a #tag in the entry
    TagOnlyDay,           // a day that held only categories or tags became an entry
    UndatedToNotes,       // an entry of no date went to the notes page
    MarkedToColor,        // an important or starred entry got MarkedEntryColor
    TimeInHeading,        // one of several entries of a day kept its time in its heading
    PictureEmbedded,      // a picture beside the journal went into the entry
    PictureMissing,       // a picture that is not there: its link text was kept
    UnsafeLinkAsText,     // a link to something other than http, https or mailto: plain text
    EntryLinkAsText,      // a link to another entry of the other program: its text kept
    RemotePictureAsText,  // a Markdown picture, which is never loaded: its text kept
};
inline constexpr int ConversionKinds = int(Conversion::RemotePictureAsText) + 1;

// Whether the kind is something not carried over as the other program had it (told
// under its own heading in the summary).
bool IsLoss(Conversion kind);
// "12 categories became tags".
QString ConversionLine(Conversion kind, int count);

class ConversionCounts {
public:
    void add(Conversion kind, int count = 1) { m_counts[size_t(kind)] += count; }
    int count(Conversion kind) const { return m_counts[size_t(kind)]; }
    void add(const ConversionCounts& other)
    {
        for (size_t i = 0; i < m_counts.size(); ++i)
            m_counts[i] += other.m_counts[i];
    }
    bool isEmpty() const
    {
        for (int c : m_counts)
            if (c)
                return false;
        return true;
    }

private:
    std::array<int, ConversionKinds> m_counts{};
};

// An entry of no date: it goes to the notes page under its title, after what is there.
struct ImportedNote {
    QString rtf;  // the title as a heading, then the text
    QString sourceFile;
};

struct ImportProblem {
    QString file;
    QString why;
};

struct ImportSource {
    QList<ImportedEntry> entries;
    QList<ImportedNote> notes;
    QList<ImportProblem> problems;
    ConversionCounts conversions;
};

// Caps on what a source may make the program read: a hostile or mistaken choice (a disk
// image, a log of gigabytes, a YAML bomb) is refused instead of filling the memory.
struct ImportLimits {
    qint64 maxFileBytes = qint64(256) << 20;  // one file (a twenty-year diary is ~20 MB)
    qint64 maxTotalBytes = qint64(1) << 30;   // all files of one source together
    int maxEntries = 200000;                  // some 500 years of daily entries
    int maxNesting = 64;                      // YAML and XML depth
};

}  // namespace velk::import
