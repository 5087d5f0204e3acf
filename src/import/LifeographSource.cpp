// Lifeograph's .diary file (format "V 2000" and its neighbours), as written unencrypted:
// a header ("LIFEOGRAPHDB", "V <version>", "E n" for not encrypted, ...) up to the first
// empty line, then elements, each opened by an "ID<number>" line. An entry's element
// has an "E<status><date>" line: four or five status characters (the second is "F" for
// a favourite entry) and the date, which packs year << 19 | month << 15 | day << 10 |
// order; its paragraphs are "Ep<style><text>" lines, the first one the entry's title, a
// paragraph starting with one or two spaces a subheading. Inline marks: *bold*,
// _italic_, =struck out=, #highlighted#; a paragraph starting with a dot and a tab is
// shown without them. Links: bare web and mail addresses, <address<tab>name> (older
// files: <address|name>); <deid:id<tab>name> points at another entry of the diary.
// A paragraph ":name:" tags the entry (with the entry of that name); it becomes #name.
// Entries of no date (numbered notes, tags, the diary's other pages) go to the notes page.
#include "import/EntryDocument.h"
#include "import/InlineMarkup.h"
#include "import/Sources.h"

#include <QCoreApplication>
#include <QRegularExpression>

#include <QStringTokenizer>

namespace velk::import {

namespace {

// Entries that belong to no day (Lifeograph's numbered notes) carry this bit.
constexpr quint64 OrdinalFlag = 0x80000000u;

// <address<tab>name>, <address|name> and <address>.
InlineElement namedLink(QStringView line, qsizetype at)
{
    if (line[at] != QLatin1Char('<'))
        return {};
    static const QRegularExpression link(QStringLiteral("<([A-Za-z][A-Za-z0-9+.-]*:[^\\s<>|]+)(?:[\t|]([^<>]*))?>"));
    // A link is short: the search stops well before the end of a long paragraph.
    const auto m = link.match(line.left(qMin(line.size(), at + 4096)), at, QRegularExpression::NormalMatch,
                              QRegularExpression::AnchorAtOffsetMatchOption);
    if (!m.hasMatch())
        return {};
    const QString target = m.captured(1);
    const QString name = m.captured(2).isEmpty() ? target : m.captured(2);
    return {m.capturedLength(), [target, name](EntryDocument& doc, const RunStyle& style) {
                if (target.startsWith(QLatin1String("deid:"))) {
                    doc.conversions().add(Conversion::EntryLinkAsText);
                    doc.append(name, style);
                    return;
                }
                RunStyle linked = style;
                linked.link = target;
                doc.append(name, linked);
            }};
}

const InlineRules& wikiRules()
{
    static const InlineRules rules{
        {
            {QStringLiteral("*"), &RunStyle::bold},
            {QStringLiteral("_"), &RunStyle::italic},
            {QStringLiteral("="), &RunStyle::strike},
            {QStringLiteral("#"), &RunStyle::highlight},
        },
        namedLink,
        true,
    };
    return rules;
}

// Links only: a paragraph that starts with a dot and a tab shows its marks as text.
const InlineRules& linkRules()
{
    static const InlineRules rules{{}, namedLink, false};
    return rules;
}

struct PendingEntry {
    QDate date;
    QStringList paragraphs;
    bool dated = false;
    bool favourite = false;
};

// The entry's paragraphs: the first as its title, then subheadings and text.
void writeParagraphs(EntryDocument& doc, const QStringList& paragraphs)
{
    for (int p = 0; p < paragraphs.size(); ++p) {
        QStringView text = paragraphs[p];
        if (p == 0) {
            doc.startHeading(1);
        } else if (text.startsWith(QLatin1String("  ")) && text.size() > 2 && !text[2].isSpace()) {
            doc.startHeading(3);
            text = text.mid(2);
        } else if (text.startsWith(QLatin1Char(' ')) && text.size() > 1 && !text[1].isSpace()) {
            doc.startHeading(2);
            text = text.mid(1);
        } else {
            doc.newParagraph();
        }
        static const QRegularExpression tagReference(QStringLiteral("^:([^:\\t]+):$"));
        if (const auto tag = tagReference.match(text); tag.hasMatch()) {
            // ":name:" alone in a paragraph tags the entry with the entry of that name.
            doc.append(HashTag(tag.captured(1)));
            doc.conversions().add(Conversion::TagToTag);
        } else if (text.startsWith(QLatin1String(".\t")))
            AppendInline(doc, text.mid(2), linkRules());
        else
            AppendInline(doc, text, wikiRules());
    }
}

}  // namespace

ImportSource ReadLifeograph(const QString& file, SourceReader& reader, const QFont& font)
{
    ImportSource source;
    const auto bytes = reader.read(file, source);
    if (!bytes)
        return source;
    QString text;
    if (!DecodeUtf8(*bytes, &text)) {
        source.problems.append(
            {file, QCoreApplication::translate("ImportSummary", "Not a Lifeograph diary: the file is no UTF-8 text.")});
        return source;
    }
    if (QStringView(text).left(text.indexOf(QLatin1Char('\n'))).trimmed() != QLatin1String("LIFEOGRAPHDB")) {
        source.problems.append(
            {file, QCoreApplication::translate("ImportSummary",
                                               "Not a Lifeograph diary: it does not start with LIFEOGRAPHDB.")});
        return source;
    }
    // Lines are walked in place and each entry is written as soon as the next element
    // starts: a twenty-year diary is never held as a list of lines or paragraphs.
    QList<ImportedEntry> found;
    PendingEntry current;
    bool inEntry = false;
    QList<ImportedNote> notes;
    auto finish = [&] {
        if (inEntry && !current.paragraphs.isEmpty()) {
            EntryDocument doc(font);
            writeParagraphs(doc, current.paragraphs);
            source.conversions.add(doc.conversions());
            if (!doc.isEmpty() && !current.dated) {
                notes.append({doc.rtf(), file});
                source.conversions.add(Conversion::UndatedToNotes);
            } else if (!doc.isEmpty()) {
                found.append({current.date, doc.rtf(), file, current.favourite ? MarkedEntryColor : 0});
                if (current.favourite)
                    source.conversions.add(Conversion::MarkedToColor);
            }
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
                source.problems.append(
                    {file, QCoreApplication::translate(
                               "ImportSummary",
                               "The diary is encrypted; encrypted Lifeograph diaries are not supported. "
                               "Save an unencrypted copy from Lifeograph first.")});
                return source;
            }
            continue;
        }
        if (line.startsWith(QLatin1String("ID"))) {
            finish();  // a new element: entry lines until the next one
            continue;
        }
        // "E" and a status character opens an entry; "Ec", "Ep" and the like are its lines.
        if (line.size() > 2 && line[0] == QLatin1Char('E') && !line[1].isLower()) {
            finish();
            // The date is the trailing number of the line.
            qsizetype start = line.size();
            while (start > 2 && line[start - 1].isDigit())
                --start;
            bool ok = false;
            const quint64 packed = line.mid(start).toULongLong(&ok);
            if (!ok) {
                source.problems.append(
                    {file, QCoreApplication::translate("ImportSummary", "Line %1: an entry without a date.")
                               .arg(lineNumber)});
                return source;
            }
            inEntry = true;
            current.favourite = line.size() > 2 && line[2] == QLatin1Char('F');
            if (packed & OrdinalFlag) {
                if (found.size() + notes.size() >= reader.limits().maxEntries) {
                    source.problems.append(
                        {file, QCoreApplication::translate("ImportSummary", "Too many entries to import.")});
                    return source;
                }
                continue;  // no day: it goes to the notes page
            }
            const int year = int(packed >> 19 & 0xFFF);
            const int month = int(packed >> 15 & 0xF);
            const int day = int(packed >> 10 & 0x1F);
            current.date = QDate(year, month, day);
            current.dated = true;
            if (!current.date.isValid() || year < 1) {
                source.problems.append(
                    //: %1 is a line number of the file, %2 says which date is not valid
                    {file, QCoreApplication::translate("ImportSummary", "Line %1: %2")
                               .arg(QString::number(lineNumber), InvalidDate(year, month, day))});
                return source;
            }
            if (found.size() >= reader.limits().maxEntries) {
                source.problems.append(
                    {file, QCoreApplication::translate("ImportSummary", "Too many entries to import.")});
                return source;
            }
            continue;
        }
        if (inEntry && line.startsWith(QLatin1String("Ep")) && line.size() >= 3)
            current.paragraphs.append(line.mid(3).toString());  // after the paragraph's style character
    }
    finish();
    source.entries = std::move(found);
    source.notes = std::move(notes);
    return source;
}

}  // namespace velk::import
