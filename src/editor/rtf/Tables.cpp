/*
 * Builds the table formats, per-row cell counts and positions that the writer uses to turn tables
 * back into RTF. tableFormat gives a grid of one-pixel lines with fixed column widths. Three
 * properties stored on the table format hold what the grid cannot show: how many cells each row
 * had, whether the table joins the text before it, and whether it ends the text. cellsInRow,
 * joinsTextBefore and endsText read those properties, and tablePlace uses all three to place a
 * paragraph. rowDefinition and tablesOf serve the writer directly.
 */
#include "editor/rtf/Tables.h"

#include "editor/rtf/Rtf.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>

#include <algorithm>

namespace velk::rtf {

// Column constraints are set only when at least one width is positive. With widths {0, 0} every
// column is left to the layout. With {100, 0} the first column is fixed at 100 and the second gets
// a default QTextLength.
QTextTableFormat tableFormat(const QList<qreal>& widths, qreal padding)
{
    QTextTableFormat format;
    format.setBorder(1);
    format.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
    format.setBorderBrush(QColor(Qt::black));
    format.setBorderCollapse(true);
    format.setCellSpacing(0);
    format.setCellPadding(std::max<qreal>(0, padding));
    QList<QTextLength> constraints;
    constraints.reserve(widths.size());
    bool any = false;
    for (const qreal w : widths) {
        any = any || w > 0;
        constraints.append(w > 0 ? QTextLength(QTextLength::FixedLength, w) : QTextLength());
    }
    if (any)
        format.setColumnWidthConstraints(constraints);
    return format;
}

// Starts from the count the row was read with, clamped to 1..columns. It then scans the grid-only
// columns from the right, and the first one holding text extends the count. Example: 4 columns,
// recorded 2, text in column 3 gives 4.
int cellsInRow(const QTextTable& table, int row)
{
    const int columns = table.columns();
    const QVariant read = table.format().property(TableRowCellsProperty);
    int cells = columns;
    if (read.isValid()) {
        const QList<int> counts = read.value<QList<int>>();
        if (row >= 0 && row < counts.size())
            cells = std::clamp(counts[row], 1, columns);
    }
    for (int c = columns - 1; c >= cells; --c) {
        const QTextTableCell cell = table.cellAt(row, c);
        // An empty cell's first and last positions coincide.
        if (cell.isValid() && cell.firstPosition() != cell.lastPosition())
            return c + 1;
    }
    return cells;
}

bool joinsTextBefore(const QTextTable& table)
{
    return table.format().boolProperty(TableJoinsTextBeforeProperty);
}

// The position check holds only when nothing but the document's empty last paragraph follows the
// table.
bool endsText(const QTextTable& table)
{
    return table.format().boolProperty(TableEndsTextProperty) &&
           table.lastPosition() + 2 == table.document()->characterCount();
}

// noBreak is first worked out from the neighbours. It is set when the next block opens a table
// that joins the text before it, or when this is the empty last block after a table that ends the
// text. Paragraphs inside a table clear it again below.
TablePlace tablePlace(const QTextBlock& block)
{
    TablePlace place;
    const QTextBlock next = block.next();
    if (next.isValid()) {
        const QTextTable* after = QTextCursor(next).currentTable();
        place.noBreak = after && after->firstPosition() == next.position() && joinsTextBefore(*after);
    } else if (block.length() == 1 && block.previous().isValid()) {
        const QTextTable* before = QTextCursor(block.previous()).currentTable();
        place.noBreak = before && endsText(*before);
    }
    const QTextTable* table = QTextCursor(block).currentTable();
    if (!table)
        return place;
    const QTextTableCell cell = table->cellAt(block.position());
    if (!cell.isValid())
        return place;
    place.table = table;
    place.row = cell.row();
    const int cells = cellsInRow(*table, cell.row());
    // A cell beyond the row's text cells only fills the grid, so the writer skips it.
    if (cell.column() >= cells) {
        place.padding = true;
        return place;
    }
    // The position of this paragraph's own end character.
    const int last = block.position() + block.length() - 1;
    place.rowStarts = block.position() == cell.firstPosition() && cell.column() == 0;
    place.cellEnds = last == cell.lastPosition();
    // Counting the span lets a merged cell that reaches the row's last text cell end the row.
    place.rowEnds = place.cellEnds && cell.column() + cell.columnSpan() >= cells;
    place.noBreak = false;
    return place;
}

// Right edges accumulate in twips, with an unset width taken as 1440 and each width clamped to
// 1..31680. Example: widths of 96 and 48 layout units give \cellx1440 and \cellx2160.
QString rowDefinition(const QTextTable& table, int row)
{
    const QTextTableFormat format = table.format();
    const QList<QTextLength> widths = format.columnWidthConstraints();
    QString out = QLatin1String("\\trowd\\trgaph") + QString::number(layoutToTwips(format.cellPadding()));
    // Every column, so that a row read with fewer cells goes back into the same table.
    int edge = 0;
    for (int c = 0; c < table.columns(); ++c) {
        const QTextLength w = c < widths.size() ? widths[c] : QTextLength();
        const int twips = w.type() == QTextLength::FixedLength ? layoutToTwips(w.rawValue()) : 1440;
        edge += std::clamp(twips, 1, 31680);
        const QTextTableCell cell = table.cellAt(row, c);
        if (cell.isValid() && cell.column() + cell.columnSpan() - 1 > c)
            continue;  // a cell spanning this column ends further on
        // The grid the table is drawn with, for word processors.
        out += QLatin1String(
                   "\\clbrdrt\\brdrs\\brdrw10\\clbrdrl\\brdrs\\brdrw10"
                   "\\clbrdrb\\brdrs\\brdrw10\\clbrdrr\\brdrs\\brdrw10\\cellx") +
               QString::number(edge);
    }
    return out;
}

namespace {

// Depth first, so a table comes before the tables nested in its cells.
void collect(QTextFrame* frame, QList<QTextTable*>& tables)
{
    const QList<QTextFrame*> children = frame->childFrames();
    for (QTextFrame* child : children) {
        if (auto* table = qobject_cast<QTextTable*>(child))
            tables.append(table);
        collect(child, tables);
    }
}

}  // namespace

QList<QTextTable*> tablesOf(const QTextDocument& document)
{
    QList<QTextTable*> tables;
    collect(document.rootFrame(), tables);
    return tables;
}

}  // namespace velk::rtf
