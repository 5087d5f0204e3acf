// Lifeograph's .diary file (format "V 2000" and its neighbours), as written unencrypted:
// a header ("LIFEOGRAPHDB", "V <version>", "E n" for not encrypted, ...) up to the first
// empty line, then elements, each opened by an "ID<number>" line. An entry's element
// has an "E <flags>_<date>" line, where the date packs year << 19 | month << 15 |
// day << 10 | order; its paragraphs are "Ep<style><text>" lines, the first one the
// entry's title. Inline marks: *bold*, _italic_, =struck out=.
#include "import/EntryDocument.h"
#include "import/Sources.h"

#include <QStringTokenizer>

namespace velk::import {

namespace {

// Entries that belong to no day (Lifeograph's numbered notes) carry this bit.
constexpr quint64 OrdinalFlag = 0x80000000u;

const QList<EntryDocument::Marker>& wikiMarkers()
{
    static const QList<EntryDocument::Marker> markers{
        {QStringLiteral("*"), &RunStyle::bold},
        {QStringLiteral("_"), &RunStyle::italic},
        {QStringLiteral("="), &RunStyle::strike},
    };
    return markers;
}

struct PendingEntry {
    QDate date;
    QStringList paragraphs;
    bool dated = false;
};

}  // namespace

ImportSource ReadLifeograph(const QString& file, SourceReader& reader, const QFont& font)
{
    ImportSource source;
    const auto bytes = reader.read(file, source);
    if (!bytes)
        return source;
    QString text;
    if (!DecodeUtf8(*bytes, &text)) {
        source.problems.append({file, QStringLiteral("Not a Lifeograph diary: the file is no UTF-8 text.")});
        return source;
    }
    if (QStringView(text).left(text.indexOf(QLatin1Char('\n'))).trimmed() != QLatin1String("LIFEOGRAPHDB")) {
        source.problems.append({file, QStringLiteral("Not a Lifeograph diary: it does not start with LIFEOGRAPHDB.")});
        return source;
    }
    // Lines are walked in place and each entry is written as soon as the next element
    // starts: a twenty-year diary is never held as a list of lines or paragraphs.
    QList<ImportedEntry> found;
    PendingEntry current;
    bool inEntry = false;
    auto finish = [&] {
        if (inEntry && current.dated && !current.paragraphs.isEmpty()) {
            EntryDocument doc(font);
            for (int p = 0; p < current.paragraphs.size(); ++p) {
                if (p > 0)
                    doc.newParagraph();
                doc.appendMarked(current.paragraphs[p], wikiMarkers());
            }
            if (!doc.isEmpty())
                found.append({current.date, doc.rtf(), file});
        }
        current = PendingEntry();
        inEntry = false;
    };
    int lineNumber = 0;
    bool inHeader = true;
    for (QStringView line : qTokenize(QStringView(text), QLatin1Char('\n'))) {
        ++lineNumber;
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        if (lineNumber == 1)
            continue;
        if (inHeader) {
            if (line.trimmed().isEmpty())
                inHeader = false;
            else if (line.startsWith(QLatin1String("E y"))) {
                source.problems.append({file, QStringLiteral("The diary is encrypted; encrypted Lifeograph diaries are not supported. "
                                                             "Save an unencrypted copy from Lifeograph first.")});
                return source;
            }
            continue;
        }
        if (line.startsWith(QLatin1String("ID"))) {
            finish();  // a new element: entry lines until the next one
            continue;
        }
        if (line.startsWith(QLatin1String("E "))) {
            finish();
            // The date is the trailing number of the line.
            qsizetype start = line.size();
            while (start > 2 && line[start - 1].isDigit())
                --start;
            bool ok = false;
            const quint64 packed = line.mid(start).toULongLong(&ok);
            if (!ok) {
                source.problems.append({file, QStringLiteral("Line %1: an entry without a date.").arg(lineNumber)});
                return source;
            }
            inEntry = true;
            if (packed & OrdinalFlag)
                continue;  // a note of no day: there is no date to put it on
            const int year = int(packed >> 19 & 0xFFF);
            const int month = int(packed >> 15 & 0xF);
            const int day = int(packed >> 10 & 0x1F);
            current.date = QDate(year, month, day);
            current.dated = true;
            if (!current.date.isValid() || year < 1) {
                source.problems.append({file, QStringLiteral("Line %1: ").arg(lineNumber) + InvalidDate(year, month, day)});
                return source;
            }
            if (found.size() >= reader.limits().maxEntries) {
                source.problems.append({file, QStringLiteral("Too many entries to import.")});
                return source;
            }
            continue;
        }
        if (inEntry && line.startsWith(QLatin1String("Ep")))
            current.paragraphs.append(line.mid(3).toString());  // after the paragraph's style character
    }
    finish();
    source.entries = std::move(found);
    return source;
}

}  // namespace velk::import
