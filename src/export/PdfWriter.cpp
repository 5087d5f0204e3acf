// PDF: the print job's pages written into a file. Entries are gathered under the print
// job's date heading into documents below the print job's batch limit, and each
// document is laid out page by page within the page margins by the same renderer that
// prints, so the PDF looks as a printed diary does.
#include "editor/richtext/LinkTargets.h"
#include "editor/richtext/PageRenderer.h"
#include "editor/rtf/Rtf.h"
#include "export/ExportWriter.h"
#include "printing/PageLayout.h"
#include "platform/SystemPaper.h"
#include "printing/PrintPlan.h"

#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextList>

namespace velk::exporting {

namespace {

class PdfWriter final : public ExportWriter {
public:
    explicit PdfWriter(const ExportStyle& style) : m_style(style) {}
    ~PdfWriter() override
    {
        // A cancelled export ends the document it began before the writer goes.
        if (m_painter.isActive())
            m_painter.end();
    }

    bool begin(QIODevice& out, const QString& title) override
    {
        m_writer = std::make_unique<QPdfWriter>(&out);
        m_writer->setResolution(1200);
        m_writer->setPageSize(systemDefaultPaper());
        m_writer->setPageMargins(QMarginsF(0, 0, 0, 0));
        m_writer->setTitle(title);
        m_writer->setCreator(QStringLiteral("Velk Diary"));
        const double dpi = m_writer->resolution();
        const print::PageMetrics page{print::twipsFromPixels(m_writer->width(), dpi),
                                      print::twipsFromPixels(m_writer->height(), dpi), 0, 0};
        m_layout = print::layoutRectangle(m_style.margins, page);
        return m_layout.hasRoom();
    }

    bool entry(const QString& headingLine, const QString& rtf) override
    {
        if (!print::joinsDocument(rtf.size(), m_documentRtf) && !m_doc.isEmpty()) {
            if (!renderDocument())
                return false;
        }
        QTextCursor cursor(&m_doc);
        cursor.movePosition(QTextCursor::End);
        startHeading(cursor);
        cursor.insertText(headingLine + QChar(10) + print::HeadingRule + QChar(10), headingFormat());
        rtf::insert(cursor, rtf);
        cursor.insertText(QStringLiteral("\n\n\n"));
        m_documentRtf += rtf.size();
        return true;
    }

    bool finish() override
    {
        if (!m_doc.isEmpty() && !renderDocument())
            return false;
        // A range without entries still gives a PDF: one empty page.
        if (!m_painter.isActive() && !m_painter.begin(m_writer.get()))
            return false;
        return m_painter.end();
    }

private:
    QTextCharFormat headingFormat() const
    {
        QTextCharFormat format;
        format.setFontFamilies({QStringLiteral("MS Sans Serif")});
        format.setFontPointSize(10);
        format.setFontWeight(m_style.heading.bold ? QFont::Bold : QFont::Normal);
        format.setFontItalic(m_style.heading.italic);
        format.setFontUnderline(m_style.heading.underline);
        if (!isOleSystemColor(m_style.heading.color))
            format.setForeground(colorFromOle(m_style.heading.color));
        return format;
    }

    // The heading starts a plain paragraph: left aligned, no bullet, no indent.
    static void startHeading(QTextCursor& cursor)
    {
        if (QTextList* list = cursor.currentList())
            list->remove(cursor.block());
        cursor.setBlockFormat(QTextBlockFormat());
    }

    bool startPage()
    {
        if (!m_painter.isActive())
            return m_painter.begin(m_writer.get());
        return m_writer->newPage();
    }

    // Lays the document out page after page; every page takes at least one line.
    bool renderDocument()
    {
        // The PDF makes a link annotation of every link it draws.
        rtf::DropUnsafeLinks(m_doc);
        const int n = m_doc.characterCount() - 1;
        int start = 0;
        bool ok = startPage();
        while (ok) {
            const int next = m_pages.formatRange(m_doc, m_painter, m_layout.toRect(), start, -1, true);
            if (next >= n)
                break;
            ok = next > start && startPage();
            start = next;
        }
        m_pages.release();
        m_doc.clear();
        m_documentRtf = 0;
        return ok;
    }

    ExportStyle m_style;
    std::unique_ptr<QPdfWriter> m_writer;
    QPainter m_painter;
    print::EdgeRect m_layout;
    richtext::PageRenderer m_pages;
    QTextDocument m_doc;
    qsizetype m_documentRtf = 0;
};

}  // namespace

std::unique_ptr<ExportWriter> makePdfWriter(const ExportStyle& style)
{
    return std::make_unique<PdfWriter>(style);
}

}  // namespace velk::exporting
