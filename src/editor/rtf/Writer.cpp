// Writing a QTextDocument (or a range of it) as RTF in the style of the rich edit
// control: a font and colour table, then the text with each format change written as
// the difference from the one before, and \par at the end of each paragraph.
#include "editor/rtf/CodePage.h"
#include "editor/rtf/ParserState.h"
#include "editor/rtf/Rtf.h"

#include <QFont>
#include <QHash>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextList>

#include <cmath>
#include <optional>

namespace velk::rtf {

int halfPoints(qreal points)
{
    if (!(points > 0))  // also NaN
        return detail::DefaultHalfPoints;
    const double half = std::round(points * 2);
    return int(std::clamp(half, double(detail::MinHalfPoints), double(detail::MaxHalfPoints)));
}

namespace {

using namespace detail;

int twips(qreal layoutUnits)
{
    if (!std::isfinite(layoutUnits))
        return 0;
    return clampTwips(std::llround(
        std::clamp(layoutUnits * 15, -double(MaxIndentTwips), double(MaxIndentTwips))));
}

// A character format as RTF can say it, with what the format leaves unset taken from
// the document's default font.
struct RunFormat {
    QString family;
    int half = DefaultHalfPoints;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strike = false;
    std::optional<QRgb> foreground;
    std::optional<QRgb> background;
    bool operator==(const RunFormat&) const = default;
};

struct ParaFormat {
    int align = 0;
    int left = 0;
    int right = 0;
    int first = 0;
    bool bullet = false;
    QList<std::pair<int, int>> tabs;  // twips, 0 left 1 centre 2 right 3 decimal
    bool operator==(const ParaFormat&) const = default;
};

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
        case 0xFDD1:
            continue;  // not text of a paragraph
        default:
            break;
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

class Writer {
public:
    explicit Writer(const QTextDocument& document) : document_(document), base_(document.defaultFont()) {}

    // The characters from start to end; a paragraph's \par is written when the
    // position of its end lies in the range.
    QString write(int start, int end)
    {
        const QTextBlock first = document_.findBlock(start);
        fontIndex(resolve(formatAt(first, start)).family);  // \deff0 is the first text's font
        if (start >= end) {  // no text: the paragraph and format at the position only
            paragraphStart(paragraphOf(first));
            switchTo(resolve(formatAt(first, start)));
        } else {
            for (QTextBlock block = first; block.isValid() && block.position() < end; block = block.next())
                writeBlock(block, start, end);
        }
        return assemble();
    }

private:
    void writeBlock(const QTextBlock& block, int start, int end)
    {
        const ParaFormat para = paragraphOf(block);
        if (!paraWritten_ || !(para == para_)) {
            paragraphStart(para);
        } else if (para.bullet) {
            bulletText();
        }
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (!fragment.isValid())
                continue;
            const int fs = fragment.position();
            const int a = std::max(fs, start);
            const int b = std::min(fs + fragment.length(), end);
            if (a >= b)
                continue;
            switchTo(resolve(fragment.charFormat()));
            appendEscaped(body_, QStringView(fragment.text()).mid(a - fs, b - a), needDelimiter_, false);
        }
        if (block.position() + block.length() - 1 < end) {
            switchTo(resolve(block.charFormat()));
            body_ += QLatin1String("\\par\r\n");
            needDelimiter_ = false;
        }
    }

    QTextCharFormat formatAt(const QTextBlock& block, int position) const
    {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment f = it.fragment();
            if (f.isValid() && position >= f.position() && position < f.position() + f.length())
                return f.charFormat();
        }
        return block.charFormat();
    }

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
        if (f.hasProperty(QTextFormat::TextUnderlineStyle))
            r.underline = f.underlineStyle() != QTextCharFormat::NoUnderline;
        else
            r.underline = f.hasProperty(QTextFormat::FontUnderline) ? f.boolProperty(QTextFormat::FontUnderline)
                                                                    : base_.underline();
        r.strike = f.hasProperty(QTextFormat::FontStrikeOut) ? f.fontStrikeOut() : base_.strikeOut();
        r.foreground = colourOf(f.foreground());
        r.background = colourOf(f.background());
        return r;
    }

    static ParaFormat paragraphOf(const QTextBlock& block)
    {
        const QTextBlockFormat f = block.blockFormat();
        ParaFormat p;
        const Qt::Alignment a = f.alignment() & Qt::AlignHorizontal_Mask;
        p.align = (a & Qt::AlignHCenter) ? 1 : (a & Qt::AlignJustify) ? 3 : (a & Qt::AlignRight) ? 2 : 0;
        p.left = twips(f.leftMargin());
        p.right = twips(f.rightMargin());
        p.first = twips(f.textIndent());
        p.bullet = block.textList() != nullptr;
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

    void word(QLatin1StringView w, int n)
    {
        word(w);
        body_ += QString::number(n);
    }

    void paragraphStart(const ParaFormat& p)
    {
        word(QLatin1StringView("pard"));
        if (p.bullet) {
            bulletText();
            body_ += QLatin1String("{\\*\\pn\\pnlvlblt\\pnf") + QString::number(symbolFont())
                     + QLatin1String("\\pnindent0{\\pntxtb\\'B7}}");
        }
        if (p.first)
            word(QLatin1StringView("fi"), p.first);
        if (p.left)
            word(QLatin1StringView("li"), p.left);
        if (p.right)
            word(QLatin1StringView("ri"), p.right);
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

    // The bullet as text, for readers that do not know \pn (and as the control writes it).
    void bulletText()
    {
        body_ += QLatin1String("{\\pntext\\f") + QString::number(symbolFont()) + QLatin1String("\\'B7\\tab}");
        needDelimiter_ = false;
    }

    void switchTo(const RunFormat& r)
    {
        const bool all = !runWritten_;
        if (all || r.family != run_.family)
            word(QLatin1StringView("f"), fontIndex(r.family));
        if (all || r.half != run_.half)
            word(QLatin1StringView("fs"), r.half);
        if ((all && r.foreground) || (!all && r.foreground != run_.foreground))
            word(QLatin1StringView("cf"), r.foreground ? colourIndex(*r.foreground) : 0);
        if ((all && r.background) || (!all && r.background != run_.background))
            word(QLatin1StringView("highlight"), r.background ? colourIndex(*r.background) : 0);
        if ((all && r.bold) || (!all && r.bold != run_.bold))
            word(QLatin1StringView(r.bold ? "b" : "b0"));
        if ((all && r.italic) || (!all && r.italic != run_.italic))
            word(QLatin1StringView(r.italic ? "i" : "i0"));
        if ((all && r.underline) || (!all && r.underline != run_.underline))
            word(QLatin1StringView(r.underline ? "ul" : "ulnone"));
        if ((all && r.strike) || (!all && r.strike != run_.strike))
            word(QLatin1StringView(r.strike ? "strike" : "strike0"));
        run_ = r;
        runWritten_ = true;
    }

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

    int colourIndex(QRgb rgb)
    {
        const auto it = colourIndexes_.constFind(rgb);
        if (it != colourIndexes_.constEnd())
            return *it;
        colours_.append(rgb);
        colourIndexes_.insert(rgb, int(colours_.size()));  // index 0 is "auto"
        return int(colours_.size());
    }

    QString assemble() const
    {
        QString out;
        out.reserve(body_.size() + 256);
        out += QLatin1String("{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang1033{\\fonttbl");
        for (qsizetype i = 0; i < fonts_.size(); ++i) {
            out += QLatin1String("{\\f") + QString::number(i) + QLatin1String("\\fnil\\fcharset")
                   + QLatin1Char(fonts_[i].second ? '2' : '0');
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
                out += QLatin1String("\\red") + QString::number(qRed(c)) + QLatin1String("\\green")
                       + QString::number(qGreen(c)) + QLatin1String("\\blue") + QString::number(qBlue(c))
                       + QLatin1Char(';');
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
    QString body_;
    bool needDelimiter_ = false;

    QList<std::pair<QString, bool>> fonts_;  // name, is the bullets' Symbol font
    QHash<QString, int> textFonts_;
    int symbolFont_ = -1;
    QList<QRgb> colours_;
    QHash<QRgb, int> colourIndexes_;

    RunFormat run_;
    bool runWritten_ = false;
    ParaFormat para_;
    bool paraWritten_ = false;
};

}  // namespace

QString write(const QTextDocument& document)
{
    return Writer(document).write(0, document.characterCount());
}

QString writeSelection(const QTextCursor& selection)
{
    if (!selection.document())
        return Writer(QTextDocument()).write(0, 0);
    return Writer(*selection.document()).write(selection.selectionStart(), selection.selectionEnd());
}

}  // namespace velk::rtf
