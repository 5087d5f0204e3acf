#pragma once
// Tables in an entry: what the reader builds from \trowd ... \cell ... \row, and what
// the writer and the editor's text positions agree on.
//
// A table row is a line of the entry's plain text with its cells separated by tabs, as
// the extraction from RTF gives it. In the document each cell starts after a frame
// character (U+FDD0) and the table ends with one (U+FDD1); the first cell's character
// is the line break before the row, the others read "\t", the table's end is the line
// break after the last row. Two things the document holds have no character in the
// text: the break before a table that the RTF ran straight into (a table at the start
// of the entry, or one row after another that could not share a table), and the empty
// cells that only fill a row with fewer cells than the table has columns.
#include <QList>
#include <QTextFormat>

class QTextBlock;
class QTextDocument;
class QTextTable;

namespace velk::rtf {

// Reading stays linear on any input: a row keeps at most this many cells (more become
// tab-separated text in the last one), and a table this many rows (more continue in a
// table of their own).
inline constexpr int MaxTableColumns = 64;
inline constexpr int MaxTableRows = 1024;

// A table property: the text before the table runs on into its first cell (no line
// break between them in the text).
inline constexpr int TableJoinsTextBeforeProperty = QTextFormat::UserProperty + 0x5204;
// A table property: the number of cells each row was read with (a list of int), for
// the rows that had fewer than the table has columns; absent when none did.
inline constexpr int TableRowCellsProperty = QTextFormat::UserProperty + 0x5205;

// A table property: the text ends with the table's last row (no line break after it)
// while the paragraph after the table is the document's last and empty.
inline constexpr int TableEndsTextProperty = QTextFormat::UserProperty + 0x5206;

// A simple grid of one-pixel lines with the column widths given in layout units (a
// width <= 0 is left to the layout).
QTextTableFormat tableFormat(const QList<qreal>& widths, qreal padding);

// The cells of a row that hold text: those it was read with, and any filled cell after
// them. The empty cells after these only fill the grid.
int cellsInRow(const QTextTable& table, int row);

bool joinsTextBefore(const QTextTable& table);
// Whether the text ends with the table (TableEndsTextProperty, and only the document's
// empty last paragraph after it).
bool endsText(const QTextTable& table);

// Where a paragraph stands among the tables, for the writer.
struct TablePlace {
    const QTextTable* table = nullptr;  // the table the paragraph is in
    int row = 0;
    bool padding = false;    // in an empty cell that only fills its row: no text
    bool rowStarts = false;  // the first paragraph of the row
    bool cellEnds = false;   // the last paragraph of its cell
    bool rowEnds = false;    // ... of the row's last cell
    bool noBreak = false;    // its end is no line break of the text (see above)
};
TablePlace tablePlace(const QTextBlock& block);

// The row definition of a row as RTF: \trowd, the gap and the right edge of each column.
QString rowDefinition(const QTextTable& table, int row);

// The document's tables in document order (a table inside a cell after its own).
QList<QTextTable*> tablesOf(const QTextDocument& document);

}  // namespace velk::rtf
