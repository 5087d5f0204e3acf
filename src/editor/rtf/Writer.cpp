// Writing a QTextDocument (or a range of it) as RTF in the style of the rich edit
// control: a font and colour table, then the text with each format change written as
// the difference from the one before, and \par at the end of each paragraph.
#include "editor/rtf/CodePage.h"
#include "editor/rtf/ParserState.h"
#include "editor/rtf/Pictures.h"
#include "editor/rtf/Rtf.h"
#include "editor/rtf/Tables.h"

#include <QBuffer>
#include <QFont>
#include <QImage>
#include <QPixmap>
#include <QTextImageFormat>
#include <QUrl>
#include <QHash>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextList>
#include <QTextTable>

#include <cmath>
#include <optional>

namespace velk::rtf {

// A non-positive or NaN size gives the default. Otherwise the size is rounded to half points and
// clamped, so 10.5 gives 21 and 10.3 gives round(20.6) = 21.
int halfPoints(qreal points)
{
    if (!(points > 0))  // also NaN
        return detail::DefaultHalfPoints;
    const double half = std::round(points * 2);
    return int(std::clamp(half, double(detail::MinHalfPoints), double(detail::MaxHalfPoints)));
}

namespace {

using namespace detail;

// Infinite or NaN input gives 0. The clamp comes before llround so the rounded value always fits
// the range.
int twips(qreal layoutUnits)
{
    if (!std::isfinite(layoutUnits))
        return 0;
    return clampTwips(std::llround(std::clamp(layoutUnits * 15, -double(MaxIndentTwips), double(MaxIndentTwips))));
}

// A character format as RTF can say it, with what the format leaves unset taken from
// the document's default font.
struct RunFormat {
    QString family;
    int half = DefaultHalfPoints;
    bool bold = false;
    bool italic = false;
    Underline underline = Underline::None;
    bool strike = false;
    int script = 0;  // 1 superscript, -1 subscript
    int raise = 0;   // half points
    // nullopt means the format has no brush. The first run then writes no \cf, and a later run
    // that loses its colour writes \cf0.
    std::optional<QRgb> foreground;
    std::optional<QRgb> background;
    QString link;
    bool operator==(const RunFormat&) const = default;
};

// The paragraph state last written with \pard. writeBlock compares against it so that equal
// paragraphs share one \pard. align is 0 left, 1 centre, 2 right, 3 justify, which indexes kAlign.
struct ParaFormat {
    int align = 0;
    int left = 0;
    int right = 0;
    int first = 0;
    bool bullet = false;
    QTextListFormat::Style listStyle = QTextListFormat::ListStyleUndefined;
    int level = 0;
    int spaceBefore = 0;
    int spaceAfter = 0;
    int lineSpacing = 0;  // as \sl
    bool lineMultiple = false;
    QList<std::pair<int, int>> tabs;  // twips, 0 left 1 centre 2 right 3 decimal
    bool inTable = false;
    bool operator==(const ParaFormat&) const = default;
};

// These are the styles labelled with the Symbol bullet rather than a number.
bool isBulletStyle(QTextListFormat::Style style)
{
    return style == QTextListFormat::ListDisc || style == QTextListFormat::ListCircle ||
           style == QTextListFormat::ListSquare;
}

// The \pn words of a list style: the level kind, then the number format.
QLatin1StringView pnStyleWords(QTextListFormat::Style style)
{
    switch (style) {
    case QTextListFormat::ListDecimal: return QLatin1StringView("\\pnlvlbody\\pndec");
    case QTextListFormat::ListUpperRoman: return QLatin1StringView("\\pnlvlbody\\pnucrm");
    case QTextListFormat::ListLowerRoman: return QLatin1StringView("\\pnlvlbody\\pnlcrm");
    case QTextListFormat::ListUpperAlpha: return QLatin1StringView("\\pnlvlbody\\pnucltr");
    case QTextListFormat::ListLowerAlpha: return QLatin1StringView("\\pnlvlbody\\pnlcltr");
    default: return QLatin1StringView("\\pnlvlblt");
    }
}

// Only the RGB is kept, and the alpha is dropped.
std::optional<QRgb> colourOf(const QBrush& brush)
{
    if (brush.style() == Qt::NoBrush)
        return std::nullopt;
    const QColor c = brush.color();
    return qRgb(c.red(), c.green(), c.blue());
}

// Text escaped for RTF: ASCII as itself, Windows-1252 as \'hh, the rest as \uN?.
// needDelimiter says a control word was just written and plain text needs a space.
void appendEscaped(QString& out, QStringView text, bool& needDelimiter, bool fontName)
{
    static constexpr char kHex[] = "0123456789abcdef";
    for (const QChar qc : text) {
        const char16_t c = qc.unicode();
        if (c >= 0x20 && c < 0x7F) {
            if (c == u'\\' || c == u'{' || c == u'}') {
                out += QLatin1Char('\\');
                out += qc;
                needDelimiter = false;
                continue;
            }
            if (!(fontName && c == u';')) {
                if (needDelimiter)
                    out += QLatin1Char(' ');
                needDelimiter = false;
                out += qc;
                continue;
            }
        }
        switch (c) {
        case u'\t':
            out += QLatin1String("\\tab");
            needDelimiter = true;
            continue;
        case 0x000B:
        case 0x2028:
            out += QLatin1String("\\line");
            needDelimiter = true;
            continue;
        case 0x0000:
        case 0x000A:
        case 0x000D:
        case 0x2029:
        case 0xFDD0:
        case 0xFDD1: continue;  // not text of a paragraph
        default: break;
        }
        const int b = CodePage::encode1252(c);
        if (b >= 0) {
            out += QLatin1String("\\'");
            out += QLatin1Char(kHex[b >> 4]);
            out += QLatin1Char(kHex[b & 15]);
        } else {
            out += QLatin1String("\\u");
            out += QString::number(c > 0x7FFF ? int(c) - 0x10000 : int(c));
            out += QLatin1Char('?');
        }
        needDelimiter = false;
    }
}

// The body is written first while the font and colour tables fill up as they are used; assemble
// puts the header in front at the end. run_ and para_ hold the last formats written so that only
// their changes are emitted.
class Writer {
public:
    explicit Writer(const QTextDocument& document)
        : document_(document), base_(document.defaultFont()), hasTables_(!document.rootFrame()->childFrames().isEmpty())
    {
    }

    // The characters from start to end; a paragraph's \par is written when the
    // position of its end lies in the range.
    QString write(int start, int end)
    {
        const QTextBlock first = document_.findBlock(start);
        // Registering the start's family first gives it index 0, so the \deff0 that assemble
        // writes names it.
        fontIndex(resolve(formatAt(first, start)).family);  // \deff0 is the first text's font
        if (start >= end) {                                 // no text: the paragraph and format at the position only
            paragraphStart(paragraphOf(first), first);
            RunFormat r = resolve(formatAt(first, start));
            // The link is cleared so that an empty range opens no HYPERLINK field.
            r.link.clear();
            switchTo(r);
        } else {
            for (QTextBlock block = first; block.isValid() && block.position() < end; block = block.next())
                writeBlock(block, start, end);
        }
        closeLink();
        return assemble();
    }

private:
    void writeBlock(const QTextBlock& block, int start, int end)
    {
        const TablePlace place = hasTables_ ? tablePlace(block) : TablePlace();
        if (place.padding)
            return;
        // A table is written as one when the whole of it is; a part of one as lines of
        // tab-separated cells.
        const bool whole = place.table && start < place.table->firstPosition() && end > place.table->lastPosition();
        // The row definition is written once, before the row's first paragraph, and only when that
        // paragraph is itself in range.
        if (whole && place.rowStarts && block.position() >= start) {
            closeLink();
            body_ += rowDefinition(*place.table, place.row);
            needDelimiter_ = true;
        }
        ParaFormat para = paragraphOf(block);
        // A table cut by the range is written without \intbl, as tab-separated lines.
        para.inTable = whole;
        // An unchanged paragraph format repeats no \pard, but a list paragraph still needs its own
        // \pntext label.
        if (!paraWritten_ || !(para == para_)) {
            paragraphStart(para, block);
        } else if (para.bullet) {
            labelText(block);
        }
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (!fragment.isValid())
                continue;
            const int fs = fragment.position();
            // Each fragment is clipped to [start, end).
            const int a = std::max(fs, start);
            const int b = std::min(fs + fragment.length(), end);
            if (a >= b)
                continue;
            if (fragment.charFormat().isImageFormat()) {
                // Each image character is its own object, so a fragment of n characters writes n
                // pictures.
                for (int i = a; i < b; ++i)
                    writePicture(fragment.charFormat().toImageFormat());
                continue;
            }
            if (fragment.charFormat().objectType() == HiddenTextObject) {
                for (int i = a; i < b; ++i)
                    writeHidden(fragment.charFormat());
                continue;
            }
            switchTo(resolve(fragment.charFormat()));
            appendEscaped(body_, QStringView(fragment.text()).mid(a - fs, b - a), needDelimiter_, false);
        }
        // This is the paragraph's end character, and its break is written only when it lies in the
        // range.
        if (block.position() + block.length() - 1 < end) {
            RunFormat mark = resolve(block.charFormat());
            mark.link.clear();  // a paragraph end is in no link
            switchTo(mark);
            // In a whole table the end of a cell is \cell, and the last cell of a row adds \row.
            // In a partial table a cell that does not end its row becomes a tab. Everything else
            // becomes \par unless its end is no break of the text.
            if (place.cellEnds && whole)
                body_ += place.rowEnds ? QLatin1String("\\cell\\row\r\n") : QLatin1String("\\cell ");
            else if (place.cellEnds && !place.rowEnds)
                body_ += QLatin1String("\\tab ");
            else if (!place.noBreak)
                body_ += QLatin1String("\\par\r\n");
            needDelimiter_ = false;
        }
    }

    // Hidden text in its own group, in the format of its object.
    void writeHidden(const QTextCharFormat& f)
    {
        switchTo(resolve(f));
        body_ += QLatin1String("{\\v");
        // This forces the space that separates \v from the text.
        needDelimiter_ = true;
        appendEscaped(body_, f.property(HiddenTextProperty).toString(), needDelimiter_, false);
        body_ += QLatin1Char('}');
        needDelimiter_ = false;
    }

    // A picture as \pict with the bytes it was read with; an image that came without
    // them (from the clipboard as HTML) is written as PNG.
    void writePicture(const QTextImageFormat& f)
    {
        QByteArray bytes = f.property(PictureBytesProperty).toByteArray();
        QByteArray kind = f.property(PictureKindProperty).toString().toLatin1();
        QSize pixels(f.intProperty(PictureSourceWidthProperty), f.intProperty(PictureSourceHeightProperty));
        if (bytes.isEmpty() || kind.isEmpty()) {
            const QVariant resource = document_.resource(QTextDocument::ImageResource, QUrl(f.name()));
            QImage image;
            if (resource.typeId() == QMetaType::QImage)
                image = resource.value<QImage>();
            else if (resource.typeId() == QMetaType::QPixmap)
                image = resource.value<QPixmap>().toImage();
            else if (resource.typeId() == QMetaType::QByteArray)
                image = QImage::fromData(resource.toByteArray());
            if (image.isNull())
                return;
            QBuffer buffer(&bytes);
            buffer.open(QIODevice::WriteOnly);
            image.save(&buffer, "PNG");
            kind = "pngblip";
            pixels = image.size();
        }
        // When no source size was stored, the size is decoded from the bytes.
        if (pixels.isEmpty())
            pixels = QImage::fromData(bytes).size();
        // The goal size uses the format's width in layout units, or else the pixel count, at 15
        // twips each. So 200 pixels with no width gives \picwgoal3000.
        const int w = twips(f.width() > 0 ? f.width() : pixels.width());
        const int h = twips(f.height() > 0 ? f.height() : pixels.height());
        body_ += QLatin1String("{\\pict\\") + QLatin1String(kind);
        body_ += QLatin1String("\\picw") + QString::number(pixels.width()) + QLatin1String("\\pich") +
                 QString::number(pixels.height());
        body_ += QLatin1String("\\picwgoal") + QString::number(w) + QLatin1String("\\pichgoal") + QString::number(h);
        body_ += QLatin1String("\r\n");
        static constexpr char kHex[] = "0123456789abcdef";
        body_.reserve(body_.size() + bytes.size() * 2 + bytes.size() / 32 + 4);
        for (qsizetype i = 0; i < bytes.size(); ++i) {
            const auto b = std::uint8_t(bytes[i]);
            body_ += QLatin1Char(kHex[b >> 4]);
            body_ += QLatin1Char(kHex[b & 15]);
            // This breaks the hex into lines of 64 bytes, which is 128 hex digits per line.
            if (i % 64 == 63)
                body_ += QLatin1String("\r\n");
        }
        body_ += QLatin1Char('}');
        needDelimiter_ = false;
    }

    // The format of the fragment that covers the position. When no fragment does, as in an empty
    // block or at a block's end, the paragraph mark's format is used.
    QTextCharFormat formatAt(const QTextBlock& block, int position) const
    {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment f = it.fragment();
            if (f.isValid() && position >= f.position() && position < f.position() + f.length())
                return f.charFormat();
        }
        return block.charFormat();
    }

    // Each property the format leaves unset comes from the document's default font. The size is
    // taken in order from the point size, then the pixel size at 0.75 points per pixel (16 px is
    // 12 pt), then the default font's point or pixel size, and finally 12. Weights above Medium
    // count as bold, so DemiBold is bold.
    RunFormat resolve(const QTextCharFormat& f) const
    {
        RunFormat r;
        if (f.hasProperty(QTextFormat::FontFamilies))
            r.family = f.fontFamilies().toStringList().value(0);
        if (r.family.isEmpty())
            r.family = base_.family();
        r.family = r.family.trimmed();

        qreal points = 12;
        if (f.hasProperty(QTextFormat::FontPointSize))
            points = f.fontPointSize();
        else if (f.hasProperty(QTextFormat::FontPixelSize))
            points = f.intProperty(QTextFormat::FontPixelSize) * 0.75;
        else if (base_.pointSizeF() > 0)
            points = base_.pointSizeF();
        else if (base_.pixelSize() > 0)
            points = base_.pixelSize() * 0.75;
        r.half = halfPoints(points);

        const int weight = f.hasProperty(QTextFormat::FontWeight) ? f.fontWeight() : int(base_.weight());
        r.bold = weight > QFont::Medium;
        r.italic = f.hasProperty(QTextFormat::FontItalic) ? f.fontItalic() : base_.italic();
        r.underline = underlineOf(f);
        r.strike = f.hasProperty(QTextFormat::FontStrikeOut) ? f.fontStrikeOut() : base_.strikeOut();
        const int vertical = f.intProperty(QTextFormat::TextVerticalAlignment);
        r.script = vertical == QTextCharFormat::AlignSuperScript ? 1
                   : vertical == QTextCharFormat::AlignSubScript ? -1
                                                                 : 0;
        r.raise = std::clamp(f.intProperty(RaiseProperty), -MaxHalfPoints, MaxHalfPoints);
        if (f.isAnchor())
            r.link = f.anchorHref();
        r.foreground = colourOf(f.foreground());
        r.background = colourOf(f.background());
        return r;
    }

    // Whether the run is underlined comes from the underline style if it is set, else from
    // FontUnderline, else from the default font. Qt's dotted, dashed and wavy styles map directly.
    // Double, word and thick underlines come from UnderlineKindProperty. Anything else is a single
    // underline.
    Underline underlineOf(const QTextCharFormat& f) const
    {
        bool on;
        if (f.hasProperty(QTextFormat::TextUnderlineStyle))
            on = f.underlineStyle() != QTextCharFormat::NoUnderline;
        else
            on = f.hasProperty(QTextFormat::FontUnderline) ? f.boolProperty(QTextFormat::FontUnderline)
                                                           : base_.underline();
        if (!on)
            return Underline::None;
        switch (f.underlineStyle()) {
        case QTextCharFormat::DotLine: return Underline::Dotted;
        case QTextCharFormat::DashUnderline:
        case QTextCharFormat::DashDotLine:
        case QTextCharFormat::DashDotDotLine: return Underline::Dash;
        case QTextCharFormat::WaveUnderline:
        case QTextCharFormat::SpellCheckUnderline: return Underline::Wave;
        default: break;
        }
        const int kind = f.intProperty(UnderlineKindProperty);
        if (kind == int(Underline::Double) || kind == int(Underline::Words) || kind == int(Underline::Thick))
            return Underline(kind);
        return Underline::Single;
    }

    static ParaFormat paragraphOf(const QTextBlock& block)
    {
        const QTextBlockFormat f = block.blockFormat();
        ParaFormat p;
        const Qt::Alignment a = f.alignment() & Qt::AlignHorizontal_Mask;
        // The flags are tested in the order centre, justify, right, and the first that is set
        // wins.
        p.align = (a & Qt::AlignHCenter) ? 1 : (a & Qt::AlignJustify) ? 3 : (a & Qt::AlignRight) ? 2 : 0;
        p.left = twips(f.leftMargin());
        p.right = twips(f.rightMargin());
        p.first = twips(f.textIndent());
        if (const QTextList* list = block.textList()) {
            p.bullet = true;
            p.listStyle = list->format().style();
            // A list's indent is its level + 1. Example: indent 2 gives \ilvl1, and the result is
            // clamped to 0..8.
            p.level = std::clamp(list->format().indent() - 1, 0, 8);
        } else {
            p.level = std::clamp(f.intProperty(ListLevelProperty), 0, 8);  // a bullet taken off a nested level
        }
        p.spaceBefore = std::max(0, twips(f.topMargin()));
        p.spaceAfter = std::max(0, twips(f.bottomMargin()));
        if (f.hasProperty(QTextFormat::LineHeight) && f.lineHeight() > 0) {
            switch (f.lineHeightType()) {
            case QTextBlockFormat::ProportionalHeight:
                // A percentage becomes \sl in 240ths, so 100% gives 240 and 150% gives 360, with
                // \slmult1.
                p.lineSpacing = int(std::clamp(std::round(f.lineHeight() * 2.4), 1.0, 24000.0));
                p.lineMultiple = true;
                break;
            // A minimum height is a positive \sl and a fixed height a negative one, each at least
            // one twip.
            case QTextBlockFormat::MinimumHeight: p.lineSpacing = std::max(1, twips(f.lineHeight())); break;
            case QTextBlockFormat::FixedHeight: p.lineSpacing = -std::max(1, twips(f.lineHeight())); break;
            default: break;
            }
        }
        const QList<QTextOption::Tab> tabs = f.tabPositions();
        for (const QTextOption::Tab& t : tabs) {
            if (p.tabs.size() == MaxTabStops)
                break;
            const int type = t.type == QTextOption::CenterTab      ? 1
                             : t.type == QTextOption::RightTab     ? 2
                             : t.type == QTextOption::DelimiterTab ? 3
                                                                   : 0;
            p.tabs.append({std::max(0, twips(t.position)), type});
        }
        return p;
    }

    void word(QLatin1StringView w)
    {
        body_ += QLatin1Char('\\');
        body_ += w;
        needDelimiter_ = true;
    }

    // The number follows the word directly, and the delimiter flag stays set for whatever comes
    // next.
    void word(QLatin1StringView w, int n)
    {
        word(w);
        body_ += QString::number(n);
    }

    // Any open link is closed first, because \pard must not fall inside a field group. A bulleted
    // list gets a \pn with the Symbol font and the \'B7 character, and a numbered one gets a \pn
    // with "." after the number. Words equal to RTF's defaults are left out. The format is
    // recorded in para_ for later comparisons.
    void paragraphStart(const ParaFormat& p, const QTextBlock& block)
    {
        closeLink();
        word(QLatin1StringView("pard"));
        if (p.bullet && isBulletStyle(p.listStyle)) {
            labelText(block);
            body_ += QLatin1String("{\\*\\pn") + pnStyleWords(p.listStyle) + QLatin1String("\\pnf") +
                     QString::number(symbolFont()) + QLatin1String("\\pnindent0{\\pntxtb\\'B7}}");
        } else if (p.bullet) {
            labelText(block);
            body_ += QLatin1String("{\\*\\pn") + pnStyleWords(p.listStyle) + QLatin1String("\\pnindent0{\\pntxta.}}");
        }
        if (p.inTable)
            word(QLatin1StringView("intbl"));
        if (p.level)
            word(QLatin1StringView("ilvl"), p.level);
        if (p.spaceBefore)
            word(QLatin1StringView("sb"), p.spaceBefore);
        if (p.spaceAfter)
            word(QLatin1StringView("sa"), p.spaceAfter);
        if (p.lineSpacing) {
            word(QLatin1StringView("sl"), p.lineSpacing);
            word(QLatin1StringView("slmult"), p.lineMultiple ? 1 : 0);
        }
        if (p.first)
            word(QLatin1StringView("fi"), p.first);
        if (p.left)
            word(QLatin1StringView("li"), p.left);
        if (p.right)
            word(QLatin1StringView("ri"), p.right);
        // Entry 0 is never read, since left alignment writes no word.
        static constexpr const char* kAlign[] = {nullptr, "qc", "qr", "qj"};
        if (p.align)
            word(QLatin1StringView(kAlign[p.align]));
        static constexpr const char* kTabType[] = {nullptr, "tqc", "tqr", "tqdec"};
        for (const auto& [position, type] : p.tabs) {
            if (type)
                word(QLatin1StringView(kTabType[type]));
            word(QLatin1StringView("tx"), position);
        }
        para_ = p;
        paraWritten_ = true;
    }

    // The label as text, for readers that do not know \pn (and as the control writes it).
    void labelText(const QTextBlock& block)
    {
        closeLink();
        const QTextList* list = block.textList();
        if (!list || isBulletStyle(list->format().style())) {
            body_ += QLatin1String("{\\pntext\\f") + QString::number(symbolFont()) + QLatin1String("\\'B7\\tab}");
        } else {
            body_ += QLatin1String("{\\pntext ");
            bool delimiter = false;
            appendEscaped(body_, list->itemText(block), delimiter, false);
            body_ += QLatin1String("\\tab}");
        }
        needDelimiter_ = false;
    }

    // A run with a link target sits in a HYPERLINK field; the formats written inside
    // the field's group end with it.
    void openLink(const QString& target)
    {
        body_ += QLatin1String("{\\field{\\*\\fldinst{HYPERLINK \"");
        bool delimiter = false;
        QString quoted = target;
        // Quotes become %22 so the quoted target cannot end the field instruction early.
        quoted.replace(QLatin1Char('"'), QLatin1String("%22"));
        appendEscaped(body_, quoted, delimiter, false);
        body_ += QLatin1String("\"}}{\\fldrslt{");
        needDelimiter_ = false;
        // run_ is saved because the formats switched inside the field end with its group, and
        // closeLink restores them.
        linkOuterRun_ = run_;
        linkOuterWritten_ = runWritten_;
        linkOpen_ = true;
    }

    void closeLink()
    {
        if (!linkOpen_)
            return;
        // The three braces close the result run's group, \fldrslt and \field.
        body_ += QLatin1String("}}}");
        needDelimiter_ = false;
        run_ = linkOuterRun_;
        runWritten_ = linkOuterWritten_;
        linkOpen_ = false;
    }

    // The link is handled first, so the formats below fall inside the field's result group. When
    // nothing has been written yet, the font and size are always written, and the other properties
    // only when they differ from RTF's defaults. After that, only changed properties are written.
    void switchTo(const RunFormat& r)
    {
        if (linkOpen_ && r.link != run_.link)
            closeLink();
        if (!linkOpen_ && !r.link.isEmpty()) {
            openLink(r.link);
            run_.link = r.link;
        }
        const bool all = !runWritten_;
        if (all || r.family != run_.family)
            word(QLatin1StringView("f"), fontIndex(r.family));
        if (all || r.half != run_.half)
            word(QLatin1StringView("fs"), r.half);
        if ((all && r.foreground) || (!all && r.foreground != run_.foreground))
            word(QLatin1StringView("cf"), r.foreground ? colourIndex(*r.foreground) : 0);
        if ((all && r.background) || (!all && r.background != run_.background)) {
            // \\highlight for the rich edit control, \\chcbpat (shading) for word processors,
            // which take \\highlight only in their few marker colours.
            const int colour = r.background ? colourIndex(*r.background) : 0;
            // The highlight and the shading take the same colour index, and 0 is auto for both.
            word(QLatin1StringView("highlight"), colour);
            word(QLatin1StringView("chcbpat"), colour);
        }
        if ((all && r.bold) || (!all && r.bold != run_.bold))
            word(QLatin1StringView(r.bold ? "b" : "b0"));
        if ((all && r.italic) || (!all && r.italic != run_.italic))
            word(QLatin1StringView(r.italic ? "i" : "i0"));
        if ((all && r.underline != Underline::None) || (!all && r.underline != run_.underline)) {
            // The array is indexed by the Underline value.
            static constexpr const char* kUnderline[] = {"ulnone", "ul",     "uldb",   "ulw",
                                                         "uld",    "uldash", "ulwave", "ulth"};
            word(QLatin1StringView(kUnderline[int(r.underline)]));
        }
        if ((all && r.strike) || (!all && r.strike != run_.strike))
            word(QLatin1StringView(r.strike ? "strike" : "strike0"));
        if ((all && r.script) || (!all && r.script != run_.script))
            word(QLatin1StringView(r.script > 0 ? "super" : r.script < 0 ? "sub" : "nosupersub"));
        // A negative raise is written as \dn with its magnitude.
        if ((all && r.raise) || (!all && r.raise != run_.raise))
            word(QLatin1StringView(r.raise < 0 ? "dn" : "up"), std::abs(r.raise));
        run_ = r;
        runWritten_ = true;
    }

    // Families are deduplicated. Text fonts and the bullets' Symbol font have separate entries, so
    // a text font named Symbol keeps \fcharset0.
    int fontIndex(const QString& family)
    {
        const auto it = textFonts_.constFind(family);
        if (it != textFonts_.constEnd())
            return *it;
        fonts_.append({family, false});
        textFonts_.insert(family, int(fonts_.size()) - 1);
        return int(fonts_.size()) - 1;
    }

    int symbolFont()
    {
        if (symbolFont_ < 0) {
            fonts_.append({QStringLiteral("Symbol"), true});
            symbolFont_ = int(fonts_.size()) - 1;
        }
        return symbolFont_;
    }

    // Indexes start at 1 because the colour table opens with the empty auto entry.
    int colourIndex(QRgb rgb)
    {
        const auto it = colourIndexes_.constFind(rgb);
        if (it != colourIndexes_.constEnd())
            return *it;
        colours_.append(rgb);
        colourIndexes_.insert(rgb, int(colours_.size()));  // index 0 is "auto"
        return int(colours_.size());
    }

    // This runs last, since the tables it writes are filled while the body is written. The Symbol
    // entry gets \fcharset2. When a name starts or ends in a control word, the delimiter flag adds
    // the needed space.
    QString assemble() const
    {
        QString out;
        out.reserve(body_.size() + 256);
        out += QLatin1String("{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang1033{\\fonttbl");
        for (qsizetype i = 0; i < fonts_.size(); ++i) {
            out += QLatin1String("{\\f") + QString::number(i) + QLatin1String("\\fnil\\fcharset") +
                   QLatin1Char(fonts_[i].second ? '2' : '0');
            bool delimiter = true;
            appendEscaped(out, fonts_[i].first, delimiter, true);
            if (delimiter)
                out += QLatin1Char(' ');
            out += QLatin1String(";}");
        }
        out += QLatin1String("}\r\n");
        if (!colours_.isEmpty()) {
            out += QLatin1String("{\\colortbl ;");
            for (const QRgb c : colours_) {
                out += QLatin1String("\\red") + QString::number(qRed(c)) + QLatin1String("\\green") +
                       QString::number(qGreen(c)) + QLatin1String("\\blue") + QString::number(qBlue(c)) +
                       QLatin1Char(';');
            }
            out += QLatin1String("}\r\n");
        }
        out += QLatin1String("\\viewkind4\\uc1");
        out += body_;
        out += QLatin1Char('}');
        return out;
    }

    const QTextDocument& document_;
    const QFont base_;
    const bool hasTables_;
    QString body_;
    bool needDelimiter_ = false;

    QList<std::pair<QString, bool>> fonts_;  // name, is the bullets' Symbol font
    QHash<QString, int> textFonts_;
    int symbolFont_ = -1;
    QList<QRgb> colours_;
    QHash<QRgb, int> colourIndexes_;

    RunFormat run_;
    bool runWritten_ = false;
    bool linkOpen_ = false;
    RunFormat linkOuterRun_;
    bool linkOuterWritten_ = false;
    ParaFormat para_;
    bool paraWritten_ = false;
};

}  // namespace

QString write(const QTextDocument& document)
{
    // An end of characterCount includes the last paragraph's end, so every block's \par is
    // written.
    return Writer(document).write(0, document.characterCount());
}

QString writeSelection(const QTextCursor& selection)
{
    // With no document, an empty document is written from a temporary QTextDocument.
    if (!selection.document())
        return Writer(QTextDocument()).write(0, 0);
    return Writer(*selection.document()).write(selection.selectionStart(), selection.selectionEnd());
}

}  // namespace velk::rtf
