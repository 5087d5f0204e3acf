#pragma once
// Where a printed page's text goes: the layout rectangle from the page margins and the
// printer's physical offsets, all in twips (1440 to the inch). The printer draws from
// the corner of its printable area, which lies offX, offY inside the paper's corner, so
// the rectangle is measured from there.
#include <QRect>
#include <QtGlobal>

namespace velk::print {

inline constexpr int TwipsPerInch = 1440;

// Page margins in thousandths of an inch.
struct Margins {
    qint16 left = 1250;
    qint16 right = 1000;
    qint16 top = 1000;
    qint16 bottom = 1000;
    friend bool operator==(const Margins&, const Margins&) = default;
};

// The printer's paper in twips: its physical size and where its printable area begins.
struct PageMetrics {
    int pageWidth = 0;
    int pageHeight = 0;
    int offsetX = 0;
    int offsetY = 0;
};

// A length in device pixels at `dpi` as twips, rounded.
int twipsFromPixels(double pixels, double dpi);
// Thousandths of an inch as twips (x 1.44), rounded.
int twipsFromThousandths(int thousandths);

// A rectangle by its four edges, in twips; right and bottom are the first twip outside.
struct EdgeRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    friend bool operator==(const EdgeRect&, const EdgeRect&) = default;
    // Whether text can be laid out at all within it.
    bool hasRoom() const { return right > left && bottom > top; }
    QRect toRect() const { return QRect(left, top, right - left, bottom - top); }
};

// left = MarginLeft x 1.44 - offX, top = MarginTop x 1.44 - offY, right = page width -
// MarginRight x 1.44 - offX, bottom = page height - MarginBottom x 1.44 - offY, each
// rounded. Without room (hasRoom false) when the margins leave none on the paper.
EdgeRect layoutRectangle(const Margins& margins, const PageMetrics& page);

}  // namespace velk::print
