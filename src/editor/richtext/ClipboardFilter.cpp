/*
 * Turns pasted HTML into rich text with a small set of formats, and normalises pasted plain text.
 * The HTML first passes a tag scanner that drops the whole subtree of each element a browser would
 * hide. Qt's reader then parses the result into a scratch document, and each of its blocks is
 * rebuilt in a second document with cleaned block and character formats. List blocks become one
 * bullet list, table cells become tab-joined lines and images are skipped. The rebuilt document
 * goes in at the caller's cursor as one fragment inside a single edit block; plain text only gets
 * its line ends unified and its junk removed.
 */
#include "editor/richtext/ClipboardFilter.h"

#include "editor/rtf/Rtf.h"

#include <QRegularExpression>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextList>
#include <QTextListFormat>
#include <QTextTable>
#include <algorithm>

namespace velk::richtext {

namespace {

// Object replacement, zero-width space, byte order mark / zero-width no-break space.
bool isJunk(QChar c)
{
    // The last clause removes every control character except tab and line feed; a carriage return
    // is also a control character, so it must be turned into a line feed before this runs, as
    // cleanPlainText does.
    const char16_t u = c.unicode();
    return u == 0xFFFC || u == 0x200B || u == 0xFEFF || u == 0xFDD0 || u == 0xFDD1 ||
           (c.category() == QChar::Other_Control && u != '\t' && u != '\n');
}

QString withoutJunk(const QString& text)
{
    QString out;
    // The output is never longer than the input, so one reservation is enough.
    out.reserve(text.size());
    for (QChar c : text) {
        if (c == QChar::LineSeparator || c == QChar::ParagraphSeparator || c == QChar::Nbsp)
            out.append(c);  // kept: line breaks and fixed spaces are text
        else if (!isJunk(c))
            out.append(c);
    }
    return out;
}

bool isVoidElement(const QString& name)
{
    // Tags with no closing counterpart: the hidden-element scanner must not count them as opening
    // a level, or its depth would never return to zero.
    static const QStringList names{QStringLiteral("area"),  QStringLiteral("base"),  QStringLiteral("br"),
                                   QStringLiteral("col"),   QStringLiteral("embed"), QStringLiteral("hr"),
                                   QStringLiteral("img"),   QStringLiteral("input"), QStringLiteral("link"),
                                   QStringLiteral("meta"),  QStringLiteral("param"), QStringLiteral("source"),
                                   QStringLiteral("track"), QStringLiteral("wbr")};
    return names.contains(name);
}

// Whether an element is not shown by a browser, although Qt's HTML reader would show it.
bool isHiddenElement(const QString& name, const QString& attributes)
{
    if (name == QLatin1String("noscript") || name == QLatin1String("template"))
        return true;
    static const QRegularExpression quoted(QStringLiteral(R"("[^"]*"|'[^']*')"));
    static const QRegularExpression hiddenAttribute(QStringLiteral(R"((^|\s)hidden(\s|=|/|$))"),
                                                    QRegularExpression::CaseInsensitiveOption);
    // Quoted values are blanked first, so a value that merely contains the word does not match:
    // class="x hidden" becomes class="" and is kept, while a bare hidden attribute matches.
    QString bare = attributes;
    bare.replace(quoted, QStringLiteral("\"\""));
    if (hiddenAttribute.match(bare).hasMatch())
        return true;
    static const QRegularExpression style(QStringLiteral(R"(style\s*=\s*("[^"]*"|'[^']*'))"),
                                          QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression invisible(QStringLiteral(R"(display\s*:\s*none|visibility\s*:\s*hidden)"),
                                              QRegularExpression::CaseInsensitiveOption);
    // Only the first style attribute is examined, and only a quoted value: style="color:red;
    // display: none" hides the element.
    const QRegularExpressionMatch css = style.match(attributes);
    return css.hasMatch() && invisible.match(css.captured(1)).hasMatch();
}

// Drops the elements a browser hides (display:none, the hidden attribute, noscript).
QString withoutHiddenElements(const QString& html)
{
    // Matches opening and closing tags whose name starts with a letter; comments, doctypes and
    // other text between matches are copied unchanged unless they lie inside a hidden element.
    static const QRegularExpression tag(QStringLiteral(R"(<(/?)([A-Za-z][A-Za-z0-9-]*)([^>]*)>)"));
    QString out;
    out.reserve(html.size());
    qsizetype pos = 0;
    QString hiddenName;
    // While non-zero, nothing is copied, neither text nor tags; it counts the open elements named
    // hiddenName, the hidden one included.
    int hiddenDepth = 0;
    for (QRegularExpressionMatchIterator it = tag.globalMatch(html); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        if (hiddenDepth == 0)
            out += QStringView(html).mid(pos, m.capturedStart() - pos);
        pos = m.capturedEnd();
        const bool closing = !m.capturedView(1).isEmpty();
        const QString name = m.captured(2).toLower();
        const QString attributes = m.captured(3);
        // Closing tags, void elements and self-closed tags open no content, so they can neither
        // start a hidden subtree nor nest inside one.
        const bool opensContent = !closing && !isVoidElement(name) && !attributes.trimmed().endsWith(QLatin1Char('/'));
        if (hiddenDepth > 0) {
            // Only tags with the hidden element's name move the depth: <div
            // hidden><div></div></div> goes 1, 2, 1, 0, and the final </div> is dropped along with
            // the rest.
            if (name == hiddenName)
                hiddenDepth += closing ? -1 : (opensContent ? 1 : 0);
        } else if (opensContent && isHiddenElement(name, attributes)) {
            hiddenName = name;
            hiddenDepth = 1;
        } else {
            out += m.capturedView(0);
        }
    }
    // Input that ends inside a hidden element loses everything after its opening tag.
    if (hiddenDepth == 0)
        out += QStringView(html).mid(pos);
    return out;
}

// Builds a fresh format with only the first font family, a size, a bold-or-normal weight, italic,
// underline and an opaque solid colour; the background and all other properties of the source are
// dropped.
QTextCharFormat cleanCharFormat(const QTextCharFormat& in)
{
    QTextCharFormat out;
    const QStringList families = in.fontFamilies().toStringList();
    if (!families.isEmpty() && !families.first().isEmpty())
        out.setFontFamilies({families.first()});
    if (in.hasProperty(QTextFormat::FontPointSize) && in.fontPointSize() > 0)
        out.setFontPointSize(in.fontPointSize());
    else if (in.hasProperty(QTextFormat::FontPixelSize) && in.intProperty(QTextFormat::FontPixelSize) > 0)
        out.setFontPointSize(qRound(in.intProperty(QTextFormat::FontPixelSize) * 72.0 / 96.0 * 2) / 2.0);
    if (in.hasProperty(QTextFormat::FontWeight))
        out.setFontWeight(in.fontWeight() > QFont::Medium ? QFont::Bold : QFont::Normal);
    if (in.hasProperty(QTextFormat::FontItalic))
        out.setFontItalic(in.fontItalic());
    if (in.hasProperty(QTextFormat::TextUnderlineStyle) || in.hasProperty(QTextFormat::FontUnderline))
        out.setFontUnderline(in.fontUnderline());
    // Only a solid brush has one colour to keep; gradient and texture brushes are dropped, and
    // alpha is forced opaque.
    if (in.hasProperty(QTextFormat::ForegroundBrush) && in.foreground().style() == Qt::SolidPattern) {
        QColor color = in.foreground().color();
        color.setAlpha(255);
        out.setForeground(color);
    }
    return out;
}

QTextBlockFormat cleanBlockFormat(const QTextBlockFormat& in)
{
    QTextBlockFormat out;
    // Only centre and right survive; left and justified fall back to the default alignment.
    const Qt::Alignment align = in.alignment() & Qt::AlignHorizontal_Mask;
    if (align & Qt::AlignHCenter)
        out.setAlignment(Qt::AlignHCenter);
    else if (align & (Qt::AlignRight | Qt::AlignTrailing))
        out.setAlignment(Qt::AlignRight);
    // Pages use CSS pixels for margins; kept as they come, never left of the page edge.
    const double left = std::max(0.0, in.leftMargin());
    // The first-line indent may go negative only as far as the left margin reaches: left 20 with
    // indent -30 gives -20, so the first line starts at the page edge.
    const double indent = std::max(-left, in.textIndent());
    if (left > 0)
        out.setLeftMargin(left);
    if (indent != 0)
        out.setTextIndent(indent);
    if (in.rightMargin() > 0)
        out.setRightMargin(in.rightMargin());
    return out;
}

}  // namespace

QString cleanPlainText(const QString& text)
{
    // CR LF must be replaced before a lone CR, or each CR LF would turn into two line feeds.
    QString lines = text;
    lines.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    lines.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return withoutJunk(lines);
}

void insertCleanHtml(QTextCursor& cursor, const QString& html)
{
    QTextDocument source;
    // This document is only read from, as the parse of the filtered HTML.
    source.setHtml(withoutHiddenElements(html));

    QTextDocument clean;
    // Only the final contents of this document are inserted, so its undo history is never needed.
    clean.setUndoRedoEnabled(false);
    QTextCursor out(&clean);
    QTextList* list = nullptr;
    bool firstBlock = true;
    bool afterTable = false;
    for (QTextBlock block = source.begin(); block.isValid(); block = block.next()) {
        // The cells of a table row become one line, cell after cell, separated by tabs.
        bool nextCell = false;
        const QTextTable* table = QTextCursor(block).currentTable();
        if (table) {
            const QTextTableCell cell = table->cellAt(block.position());
            // A block continues its row when it is the first block of a cell past column 0: cells
            // A, B, C become "A\tB\tC" in one block, while a second paragraph inside B starts a
            // new line.
            nextCell = cell.isValid() && cell.column() > 0 && cell.firstPosition() == block.position();
        }
        // The reader closes every table with an empty paragraph of its own.
        const bool tableEnd = afterTable && !table && block.length() == 1;
        afterTable = table != nullptr;
        if (tableEnd)
            continue;
        if (nextCell) {
            out.insertText(QStringLiteral("\t"));
        } else {
            const QTextBlockFormat format = cleanBlockFormat(block.blockFormat());
            // The empty clean document already has one block, so the first source block sets that
            // block's format instead of adding a block.
            if (firstBlock)
                out.setBlockFormat(format);
            else
                out.insertBlock(format, QTextCharFormat());
            // Consecutive list blocks join one bullet list whatever their source list type or
            // level; any block outside a list ends it, so the next list block starts a new list.
            if (block.textList()) {
                if (list)
                    list->add(out.block());
                else
                    list = out.createList(rtf::bulletListFormat());
            } else {
                list = nullptr;
            }
        }
        firstBlock = false;
        for (QTextBlock::iterator it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            // Images are skipped here; other object characters are removed by withoutJunk.
            if (!fragment.isValid() || fragment.charFormat().isImageFormat())
                continue;
            const QString text = withoutJunk(fragment.text());
            // A fragment that held only junk adds nothing, so no empty runs of formatting are
            // inserted.
            if (!text.isEmpty())
                out.insertText(text, cleanCharFormat(fragment.charFormat()));
        }
    }

    // Removing the selection and inserting in one edit block makes the whole paste a single undo
    // step.
    cursor.beginEditBlock();
    cursor.removeSelectedText();
    cursor.insertFragment(QTextDocumentFragment(&clean));
    cursor.endEditBlock();
}

}  // namespace velk::richtext
