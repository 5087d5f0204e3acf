/*
 * Builds the texts the spelling benchmarks check, all from the generator's entries. wordsOfRtf
 * strips RTF markup with a regular expression and splits what is left into words. longestEntryRtf
 * picks the longest of the 7,300 generated entries. twentyThousandWordsRtf joins the words of
 * successive entries into one RTF entry and swaps in misspellings.
 */
#include "SpellingSample.h"

#include "DiaryGenerator.h"

#include <QRegularExpression>

namespace velk::bench {

QStringList wordsOfRtf(const QString& rtf)
{
    QString plain = rtf;
    // Removes the font table group along with any run of closing braces, the colour table, each
    // control word with its optional signed number and one following space, and any leftover
    // braces. For example, "\\pard\\f0\\fs20 Hello" becomes "Hello".
    plain.remove(
        QRegularExpression(QStringLiteral("\\{\\\\fonttbl[^}]*\\}+|\\{\\\\colortbl[^}]*\\}|\\\\[a-z]+-?\\d* ?|[{}]")));
    // Splitting on full stops as well as whitespace keeps "end." from becoming a separate word.
    return plain.split(QRegularExpression(QStringLiteral("[\\s.]+")), Qt::SkipEmptyParts);
}

QString longestEntryRtf()
{
    QString longest;
    for (int i = 0; i < 7300; ++i) {
        QString rtf = syntheticEntryRtf(i);
        // Because the test is strict, the first entry of the greatest length is the one kept.
        if (rtf.size() > longest.size())
            longest = std::move(rtf);
    }
    return longest;
}

QString twentyThousandWordsRtf()
{
    const QStringList typos{"recieve", "teh", "tommorow", "wierd", "definately", "seperate", "frend", "kichen"};
    QStringList words;
    // Whole entries are added until there are at least 20,000 words, and the resize then trims the
    // overshoot.
    for (int i = 0; words.size() < 20000; ++i)
        words << wordsOfRtf(syntheticEntryRtf(i));
    words.resize(20000);
    QString rtf = QStringLiteral("{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fnil Times New Roman;}}\\pard\\f0\\fs20 ");
    for (int i = 0; i < words.size(); ++i) {
        // A typo replaces word i rather than being inserted, so the total stays at 20,000. Words
        // 25, 75, 125 and so on are replaced, using typos 0, 1, 2 and so on in turn.
        rtf += i % 50 == 25 ? typos[(i / 50) % typos.size()] : words[i];
        // A paragraph break follows words 79, 159 and so on, giving paragraphs of 80 words.
        rtf += (i % 80 == 79) ? QStringLiteral("\\par\r\n") : QStringLiteral(" ");
    }
    return rtf + QStringLiteral("\\par}");
}

}  // namespace velk::bench
