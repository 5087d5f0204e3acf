#include "editor/richtext/TextPositions.h"

#include "editor/rtf/Tables.h"

#include <QTextDocument>
#include <QTextTable>

#include <algorithm>

namespace velk::richtext {

TextPositions::TextPositions(const QTextDocument& document)
{
    const QList<QTextTable*> tables = rtf::tablesOf(document);
    for (const QTextTable* table : tables) {
        if (rtf::joinsTextBefore(*table))
            dropped_.push_back(table->firstPosition() - 1);
        if (rtf::endsText(*table))
            dropped_.push_back(table->lastPosition());
        const int columns = table->columns();
        for (int r = 0; r < table->rows(); ++r) {
            const int cells = rtf::cellsInRow(*table, r);
            bool firstInRow = true;
            for (int c = 0; c < columns; ++c) {
                const QTextTableCell cell = table->cellAt(r, c);
                if (cell.row() != r || cell.column() != c)
                    continue;  // covered by a cell spanning it
                // The character before a cell's first position separates it from what precedes:
                // for the first cell of a row it stays a line break, later cells read a tab, and
                // cells at or past cellsInRow lose it entirely.
                const int separator = cell.firstPosition() - 1;
                if (c >= cells)
                    dropped_.push_back(separator);
                else if (!firstInRow)
                    tabs_.push_back(separator);
                firstInRow = false;
            }
        }
    }
    std::sort(dropped_.begin(), dropped_.end());
    dropped_.erase(std::unique(dropped_.begin(), dropped_.end()), dropped_.end());
}

QString TextPositions::text(const QTextDocument& document) const
{
    QString text = document.toPlainText();
    if (isIdentity())
        return text;
    for (const int p : tabs_) {
        // Positions outside the text are ignored instead of indexing past it.
        if (p >= 0 && p < text.size())
            text[p] = QLatin1Char('\t');
    }
    if (dropped_.empty())
        return text;
    QString kept;
    kept.reserve(text.size());
    qsizetype from = 0;
    for (const int p : dropped_) {
        if (p < from || p >= text.size())
            continue;
        kept.append(QStringView(text).mid(from, p - from));
        from = p + 1;
    }
    kept.append(QStringView(text).mid(from));
    return kept;
}

int TextPositions::toText(int documentPosition) const
{
    // Counts the removed characters strictly before the position: with removed {3, 7}, position 7
    // maps to 6 and position 8 also to 6.
    const auto before = std::lower_bound(dropped_.begin(), dropped_.end(), documentPosition);
    return documentPosition - int(before - dropped_.begin());
}

int TextPositions::toDocument(int textPosition, Edge edge) const
{
    // The i-th dropped character (0-based) sits at text position dropped_[i] - i; a
    // position past it in the text lies one further on in the document.
    int lo = 0, hi = int(dropped_.size());
    while (lo < hi) {
        const int mid = (lo + hi) / 2;
        const int at = dropped_[mid] - mid;
        if (at < textPosition || (edge == Edge::Start && at == textPosition))
            lo = mid + 1;
        else
            hi = mid;
    }
    // With removed {3, 7}, text position 3 gives 4 for Start, after the removed character, and 3
    // for End, before it.
    return textPosition + lo;
}

QString documentText(const QTextDocument& document)
{
    return TextPositions(document).text(document);
}

}  // namespace velk::richtext
