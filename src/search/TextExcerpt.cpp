/*
 * Cuts short one-line pieces out of plain text: each function first picks a range of characters,
 * then passes it through oneLine.
 */
#include "search/TextExcerpt.h"

#include <algorithm>

namespace velk::search {

namespace {

QString oneLine(QString text)
{
    for (QChar& c : text)
        if (c == QLatin1Char('\n') || c == QLatin1Char('\r') || c == QLatin1Char('\t') || c == QChar::LineSeparator ||
            c == QChar::ParagraphSeparator)
            c = QLatin1Char(' ');
    // simplified also trims both ends and collapses every run of blanks into one.
    return text.simplified();
}

}  // namespace

QString excerptAround(const QString& text, int position, int length, int room)
{
    position = std::clamp(position, 0, int(text.size()));
    length = std::clamp(length, 0, int(text.size()) - position);
    // A third of the spare room goes before the match, the rest after it: with room 80, length 8
    // and position 100, before is 24, start is 76 and end is max(108, 156) = 156.
    const int before = std::max(0, (room - length) / 3);
    int start = std::max(0, position - before);
    int end = std::min(int(text.size()), std::max(position + length, start + room));
    // Start and end on a word boundary when one is near.
    if (start > 0) {
        const int blank = int(text.indexOf(QLatin1Char(' '), start));
        // The start moves only to a blank that lies before the match, so the match itself is never
        // cut off.
        if (blank >= 0 && blank < position)
            start = blank + 1;
    }
    if (end < text.size()) {
        const int blank = int(text.lastIndexOf(QLatin1Char(' '), end));
        // lastIndexOf looks back from end; the end is cut there only when the blank lies past the
        // match, which keeps the match whole.
        if (blank > position + length)
            end = blank;
    }
    QString piece = oneLine(text.mid(start, end - start));
    if (start > 0)
        piece.prepend(QStringLiteral("..."));
    if (end < text.size())
        piece.append(QStringLiteral("..."));
    return piece;
}

QString lineAt(const QString& text, int position)
{
    position = std::clamp(position, 0, int(text.size()));
    // Looking back from position - 1 means a position sitting on a '\n' belongs to the line that
    // the break ends.
    const qsizetype start = position > 0 ? text.lastIndexOf(QLatin1Char('\n'), position - 1) + 1 : 0;
    qsizetype end = text.indexOf(QLatin1Char('\n'), position);
    if (end < 0)
        end = text.size();
    return oneLine(text.mid(start, end - start));
}

QString firstLine(const QString& text)
{
    // Using `<=` lets the text after the final break be read; a line that ends at text.size() sets
    // start past the end and stops the loop.
    for (qsizetype start = 0; start <= text.size();) {
        qsizetype end = text.indexOf(QLatin1Char('\n'), start);
        if (end < 0)
            end = text.size();
        const QString line = oneLine(text.mid(start, end - start));
        if (!line.isEmpty())
            return line;
        start = end + 1;
    }
    return QString();
}

}  // namespace velk::search
