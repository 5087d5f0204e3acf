#pragma once
// Page-by-page rendering of a rich text document onto a paint device (a printer, a PDF
// writer, an image), laid out at the device's own resolution.
//
// Each call fills one page: it lays out the characters from `from` within a rectangle
// and answers the first character that did not fit, which the next page starts with.
// The layout for a device is kept between calls (a print job renders every page of the
// same document), until the document changes or release() is called.
#include <QRect>
#include <memory>

class QPainter;
class QTextDocument;

namespace velk::richtext {

class PageRenderer {
public:
    PageRenderer();
    ~PageRenderer();
    PageRenderer(const PageRenderer&) = delete;
    PageRenderer& operator=(const PageRenderer&) = delete;

    // Lays out `source` from character `from` (a line start: 0 or an answer of this call)
    // within `layoutTwips`, a rectangle in twips from the origin of the painter's device
    // coordinates, and draws it there when `render` is set. `to` < 0 means the end of the
    // text. Answers the first character that did not fit, or the end (`to`, or the length
    // of the text) when everything did. A page always takes at least one line, so a line
    // taller than the rectangle is drawn clipped rather than never placed.
    int formatRange(const QTextDocument& source, QPainter& painter, const QRect& layoutTwips, int from, int to,
                    bool render);

    // The source changed: the next call lays it out anew.
    void invalidate() { m_dirty = true; }
    // Frees the kept layout.
    void release();

private:
    void prepare(const QTextDocument& source, QPainter& painter, double width);

    std::unique_ptr<QTextDocument> m_doc;
    const QTextDocument* m_source = nullptr;
    int m_revision = -1;
    int m_dpiX = 0;
    int m_dpiY = 0;
    double m_width = -1;
    bool m_dirty = true;
};

}  // namespace velk::richtext
