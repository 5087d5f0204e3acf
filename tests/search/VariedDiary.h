#pragma once
// A diary of varied entries for the search suites, the same on every run: entries the
// program's own writer made from documents with formatting, bullets, tabs, line breaks,
// fixed spaces and text beyond ASCII (accents, other scripts, characters outside the
// basic plane), entries as other word processors write RTF (escaped code-page
// characters, \u escapes, bullet texts, a word split by a format change, raw UTF-8,
// a table),
// plain-text entries, an empty one, and planted words at the very start and end of
// entries. The dates have gaps, so a date between two entries exists.
#include "editor/rtf/Rtf.h"
#include "store/diary/DateKey.h"
#include "store/diary/DiaryEntries.h"

#include <QDate>
#include <QStringList>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextList>
#include <cstdint>
#include <vector>

namespace velk::test {

class SmallRng {
public:
    explicit SmallRng(std::uint64_t seed) : m_state(seed) {}
    int below(int n)
    {
        std::uint64_t z = (m_state += 0x9e3779b97f4a7c15ULL);
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
        return int((z ^ (z >> 31)) % std::uint64_t(n));
    }

private:
    std::uint64_t m_state;
};

inline const QStringList& variedWords()
{
    static const QStringList words{
        QStringLiteral("garden"), QStringLiteral("Garden"), QStringLiteral("gardens"), QStringLiteral("cat"),
        QStringLiteral("Cat"),    QStringLiteral("concat"), QStringLiteral("café"),    QStringLiteral("CAFÉ"),
        QStringLiteral("école"),  QStringLiteral("École"),  QStringLiteral("naïve"),   QStringLiteral("Straße"),
        QStringLiteral("日本語"), QStringLiteral("Ωmega"),  QStringLiteral("ωmega"),   QStringLiteral("😀smile"),
        QStringLiteral("x_y"),    QStringLiteral("2024"),   QStringLiteral("a2024"),   QStringLiteral("river"),
        QStringLiteral("the"),    QStringLiteral("an"),     QStringLiteral("and"),     QStringLiteral("Ärger"),
        QStringLiteral("ärger"),  QStringLiteral("Привет"), QStringLiteral("привет")};
    return words;
}

// An entry written by the program's own writer from a document built piece by piece.
inline QString writtenEntry(SmallRng& rng, const QString& first, const QString& last)
{
    QTextDocument doc;
    QTextCursor c(&doc);
    QTextCharFormat plain;
    plain.setFontFamilies({QStringLiteral("Arial")});
    plain.setFontPointSize(10);
    c.setCharFormat(plain);
    if (!first.isEmpty())
        c.insertText(first + QLatin1Char(' '));
    const int pieces = 10 + rng.below(60);
    for (int i = 0; i < pieces; ++i) {
        const QString word = variedWords().at(rng.below(int(variedWords().size())));
        switch (rng.below(12)) {
        case 0: {  // a word split by a format change
            QTextCharFormat bold = plain;
            bold.setFontWeight(QFont::Bold);
            const int half = int(word.size()) / 2;
            c.insertText(word.left(half), plain);
            c.insertText(word.mid(half), bold);
            c.insertText(QStringLiteral(" "), plain);
            break;
        }
        case 1: c.insertText(word + QLatin1Char('\t'), plain); break;
        case 2: c.insertText(word + QChar(QChar::LineSeparator), plain); break;
        case 3: c.insertText(word + QChar(QChar::Nbsp), plain); break;
        case 4:
            c.insertBlock();
            if (rng.below(3) == 0)
                c.createList(rtf::bulletListFormat());
            c.insertText(word + QLatin1Char(' '), plain);
            break;
        case 5: {
            QTextCharFormat coloured = plain;
            coloured.setForeground(QColor(0, 0, 255));
            coloured.setFontItalic(true);
            c.insertText(word, coloured);
            c.insertText(QStringLiteral(" "), plain);
            break;
        }
        default: c.insertText(word + QLatin1Char(' '), plain); break;
        }
    }
    if (!last.isEmpty())
        c.insertText(QLatin1Char(' ') + last, plain);
    return rtf::write(doc);
}

// Entries as other programs write them, and plain text.
inline QString foreignEntry(int kind, const QString& first, const QString& last)
{
    switch (kind) {
    case 0:
        return QStringLiteral(
                   "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fswiss Arial;}{\\f1\\fnil\\fcharset2 "
                   "Symbol;}}\\pard\\f0\\fs20 ") +
               first +
               QStringLiteral(
                   " caf\\'e9 \\'c9cole gar{\\b den} river\\tab x_y\\line 2024\\par "
                   "{\\pntext\\f1\\'b7\\tab}{\\*\\pn\\pnlvlblt{\\pntxtb\\'b7}}\\fi-360\\li360 "
                   "na\\u239?ve \\u-10179?\\u-8704?smile cat\\~cat ") +
               last + QStringLiteral("\\par }");
    case 1:  // raw characters beyond ASCII in the stored text, and a table
        return QStringLiteral("{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}}\\pard\\f0 ") + first +
               QStringLiteral(
                   " Straße Привет École 日本語 concat\\par\\trowd\\cellx1000\\cellx2000\\cellx3000"
                   "\\intbl garden\\cell river cat\\cell\\row\\pard ") +
               last + QStringLiteral("\\par }");
    case 2:  // not RTF at all
        return first + QStringLiteral(" plain garden\r\ncat\tCAFÉ\r\n") + last;
    case 3:  // leading blanks before the RTF
        return QStringLiteral("  \r\n{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0 ") + first +
               QStringLiteral(" {\\*\\generator Other;}ärger an\\par the ") + last + QStringLiteral("}");
    default: return QString();  // an empty entry
    }
}

struct VariedEntry {
    QString key;
    QString text;
};

// count entries from 2019/12/20 on, one to four days apart.
inline std::vector<VariedEntry> variedEntries(int count)
{
    SmallRng rng(0x5ea4c4ULL);
    std::vector<VariedEntry> entries;
    QDate day(2019, 12, 20);
    for (int i = 0; i < count; ++i) {
        const QStringList& words = variedWords();
        // Planted words at the very edges of some entries.
        const QString first = rng.below(5) == 0 ? words.at(rng.below(int(words.size()))) : QString();
        const QString last = rng.below(5) == 0 ? words.at(rng.below(int(words.size()))) : QString();
        const int form = rng.below(10);
        const QString text = form < 7 ? writtenEntry(rng, first, last) : foreignEntry(rng.below(5), first, last);
        entries.push_back({store::DateKey(day), text});
        day = day.addDays(1 + rng.below(4));
    }
    return entries;
}

inline void writeVariedDiary(store::Recordset& rs, const std::vector<VariedEntry>& entries)
{
    for (const VariedEntry& e : entries)
        store::AddEntryText(rs, e.key, e.text);
}

}  // namespace velk::test
