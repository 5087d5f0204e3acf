#include "editor/richtext/PageRenderer.h"

#include "editor/richtext/ParagraphUnits.h"

#include <QAbstractTextDocumentLayout>
#include <QPaintDevice>
#include <QPainter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>
#include <QTextTable>
#include <algorithm>

namespace velk::richtext {

namespace {

constexpr double TwipsPerInch = 1440.0;
// Tab stops are laid out in units of 1/96 inch scaled to the device; margins are taken
// as device pixels. Both are 1/96 inch in the document (ParagraphUnits.h).
constexpr double TabUnitsPerInch = 96.0;

// Turns the paragraph lengths of every paragraph into the device's units, so indents and
// tab stops come out at their true size on paper.
void scaleParagraphs(QTextDocument& doc, double dpiX, double dpiY)
{
    const double marginX = dpiX / UnitsPerInch;
    const double marginY = dpiY / UnitsPerInch;
    const double tabs = TabUnitsPerInch / UnitsPerInch;
    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
        QTextBlockFormat format = block.blockFormat();
        format.setLeftMargin(format.leftMargin() * marginX);
        format.setRightMargin(format.rightMargin() * marginX);
        format.setTextIndent(format.textIndent() * marginX);
        format.setTopMargin(format.topMargin() * marginY);
        format.setBottomMargin(format.bottomMargin() * marginY);
        QList<QTextOption::Tab> stops = format.tabPositions();
        if (!stops.isEmpty()) {
            for (QTextOption::Tab& stop : stops)
                stop.position *= tabs;
            format.setTabPositions(stops);
        }
        QTextCursor(block).setBlockFormat(format);
    }
    QTextOption option = doc.defaultTextOption();
    option.setTabStopDistance(option.tabStopDistance() * tabs);
    doc.setDefaultTextOption(option);
}

// The space above the first line of a table cell: its border and padding, which Qt
// scales from 1/96 inch to the device.
double cellSpaceAbove(const QTextBlock& block)
{
    const QTextTable* table = QTextCursor(block).currentTable();
    if (!table || table->cellAt(block.position()).firstPosition() != block.position())
        return 0;
    const QTextTableFormat format = table->format();
    const QPaintDevice* device = block.document()->documentLayout()->paintDevice();
    const double scale = device ? device->logicalDpiY() / 96.0 : 1.0;
    return (format.cellPadding() + format.border()) * scale;
}

// A table row that does not fit goes to the next page whole (unless it is taller than
// a page): the page ends above the row, and the next one starts with its first cell.
void breakBeforeRow(const QTextBlock& block, int pageStart, double pageTop, int& next, double& bottom)
{
    const QTextTable* table = QTextCursor(block).currentTable();
    if (!table)
        return;
    const QTextTableCell cell = table->cellAt(block.position());
    const QTextBlock first = block.document()->findBlock(table->cellAt(cell.row(), 0).firstPosition());
    const QTextLayout* layout = first.layout();
    if (!layout || layout->lineCount() == 0)
        return;
    const double rowTop = block.document()->documentLayout()->blockBoundingRect(first).top() + layout->lineAt(0).y() -
                          cellSpaceAbove(first);
    if (first.position() > pageStart && rowTop > pageTop) {
        next = first.position();
        bottom = rowTop;
    }
}

}  // namespace

PageRenderer::PageRenderer() = default;
PageRenderer::~PageRenderer() = default;

void PageRenderer::release()
{
    m_doc.reset();
    m_source = nullptr;
    m_dirty = true;
}

void PageRenderer::prepare(const QTextDocument& source, QPainter& painter, double width)
{
    QPaintDevice* device = painter.device();
    const int dpiX = device->logicalDpiX();
    const int dpiY = device->logicalDpiY();
    if (m_doc && !m_dirty && m_source == &source && m_revision == source.revision() && m_dpiX == dpiX &&
        m_dpiY == dpiY && qFuzzyCompare(m_width, width)) {
        m_doc->documentLayout()->setPaintDevice(device);
        return;
    }
    m_doc.reset(source.clone());
    m_doc->setUndoRedoEnabled(false);
    m_doc->documentLayout()->setPaintDevice(device);
    m_doc->setDocumentMargin(0);
    scaleParagraphs(*m_doc, dpiX, dpiY);
    m_doc->setTextWidth(width);
    m_doc->size();  // lays out the whole document now, not page by page on demand
    m_source = &source;
    m_revision = source.revision();
    m_dpiX = dpiX;
    m_dpiY = dpiY;
    m_width = width;
    m_dirty = false;
}

int PageRenderer::formatRange(const QTextDocument& source, QPainter& painter, const QRect& layoutTwips, int from,
                              int to, bool render)
{
    const int length = source.characterCount() - 1;
    if (to < 0 || to > length)
        to = length;
    from = std::clamp(from, 0, length);
    if (from >= to || !painter.device())
        return to;

    QPaintDevice* device = painter.device();
    const QRectF rect(layoutTwips.left() * device->logicalDpiX() / TwipsPerInch,
                      layoutTwips.top() * device->logicalDpiY() / TwipsPerInch,
                      layoutTwips.width() * device->logicalDpiX() / TwipsPerInch,
                      layoutTwips.height() * device->logicalDpiY() / TwipsPerInch);
    if (rect.width() <= 0 || rect.height() <= 0)
        return from;
    prepare(source, painter, rect.width());

    const QTextBlock firstBlock = m_doc->findBlock(from);
    bool first = true;
    double top = 0;
    double bottom = 0;
    int next = to;
    bool done = false;
    for (QTextBlock block = firstBlock; block.isValid() && !done; block = block.next()) {
        const QTextLayout* layout = block.layout();
        if (!block.isVisible() || !layout)
            continue;
        // In the document's coordinates: a block in a table cell has its layout placed
        // within the cell.
        const double blockTop = m_doc->documentLayout()->blockBoundingRect(block).top();
        int line = 0;
        if (block == firstBlock) {
            const QTextLine at = layout->lineForTextPosition(from - block.position());
            line = at.isValid() ? at.lineNumber() : 0;
        }
        for (; line < layout->lineCount(); ++line) {
            const QTextLine textLine = layout->lineAt(line);
            const int lineStart = block.position() + textLine.textStart();
            const double lineTop = blockTop + textLine.y();
            const double lineBottom = lineTop + textLine.height();
            if (first) {
                top = line == 0 ? lineTop - cellSpaceAbove(block) : lineTop;
                first = false;
            } else if (lineStart >= to) {
                done = true;
                break;
            } else if (lineBottom - top > rect.height()) {
                next = lineStart;
                breakBeforeRow(block, from, top, next, bottom);
                done = true;
                break;
            }
            // The cells of a table row lie side by side: the page ends below the lowest.
            bottom = std::max(bottom, lineBottom);
        }
    }

    if (render && !first) {
        painter.save();
        painter.setClipRect(rect, Qt::IntersectClip);
        painter.translate(rect.left(), rect.top() - top);
        QAbstractTextDocumentLayout::PaintContext context;
        context.clip = QRectF(0, top, rect.width(), bottom - top);
        // Paper is white: text without a colour of its own prints black whatever the
        // screen's theme.
        context.palette.setColor(QPalette::Text, Qt::black);
        painter.setClipRect(context.clip, Qt::IntersectClip);
        m_doc->documentLayout()->draw(&painter, context);
        painter.restore();
    }
    return next;
}

}  // namespace velk::richtext
