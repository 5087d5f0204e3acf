/*
 * Builds one imported entry in a QTextDocument through a single cursor that always sits where the
 * next text goes, and writes the finished document out as RTF. Importers call the building methods
 * in reading order. m_started tells whether the document's first paragraph, which always exists,
 * is in use yet, so the first call fills it instead of adding an empty one before it. m_lists
 * holds the open list of each level and is cleared by every paragraph that is not a list item.
 * setMarkdown instead replaces the whole document at once, and every link or Markdown picture kept
 * as text is counted in m_conversions.
 */
#include "import/EntryDocument.h"

#include "editor/richtext/LinkTargets.h"
#include "editor/rtf/Pictures.h"
#include "editor/rtf/Rtf.h"

#include <QRegularExpression>
#include <QTextBlock>
#include <QTextCharFormat>
#include <QTextImageFormat>
#include <QTextList>
#include <QTextTable>

namespace velk::import {

// Trims the name, turns each run of whitespace into one underscore and adds "#" unless it is
// already there: " my  trip " becomes "#my_trip", and "#done" stays as it is.
QString HashTag(const QString& name)
{
    static const QRegularExpression spaces(QStringLiteral("\\s+"));
    QString word = name.trimmed();
    word.replace(spaces, QStringLiteral("_"));
    return word.startsWith(QLatin1Char('#')) ? word : QLatin1Char('#') + word;
}

// m_doc is declared before m_cursor, so it already exists when the cursor is bound to it. Undo is
// switched off so that no edit is recorded.
EntryDocument::EntryDocument(const QFont& baseFont) : m_cursor(&m_doc), m_baseFont(baseFont)
{
    m_doc.setDefaultFont(baseFont);
    m_doc.setUndoRedoEnabled(false);
}

// Forgetting the open lists makes the next list item start a new list instead of joining an old
// one.
void EntryDocument::leaveList()
{
    m_lists.clear();
}

void EntryDocument::newParagraph()
{
    leaveList();
    // The first paragraph is the document's own empty block, so only later calls insert a block;
    // the empty formats keep a heading's bold and size from carrying over into the next paragraph.
    if (m_started)
        m_cursor.insertBlock(QTextBlockFormat(), QTextCharFormat());
    m_started = true;
}

void EntryDocument::startHeading(int level)
{
    newParagraph();
    QTextCharFormat heading;
    heading.setFontWeight(QFont::Bold);
    const qreal base = m_baseFont.pointSizeF() > 0 ? m_baseFont.pointSizeF() : 10;
    // Level 1 is 6 points above the base, level 2 is 4 above, level 3 is 2 above, and level 4 or
    // deeper is only bold: with a base of 10, level 1 is 16 points. A font sized in pixels reports
    // no point size, which is why the size falls back to 10.
    heading.setFontPointSize(base + 2 * qMax(0, 4 - qBound(1, level, 6)));
    // The format is set on the block as well as on the cursor, because append starts every run
    // from the block's char format and so keeps the heading look.
    m_cursor.setBlockCharFormat(heading);
    m_cursor.setCharFormat(heading);
}

void EntryDocument::startListItem(bool numbered, int level)
{
    // The list is copied before newParagraph clears m_lists, so the lists open at this level and
    // above can still be continued.
    const QList<QTextList*> open = m_lists;
    newParagraph();
    level = qBound(0, level, 7);
    // Level is clamped to 0..7, and deeper lists are dropped: going back from level 2 to level 0
    // ends the lists of levels 1 and 2.
    m_lists = open.mid(0, level + 1);
    const QTextListFormat::Style style = numbered ? QTextListFormat::ListDecimal : rtf::bulletListFormat(level).style();
    // A long list is spread over several of at most the RTF reader's own list sizes, so
    // that adding an item never touches thousands of others.
    const int most = numbered ? rtf::MaxNumberedItems : rtf::MaxListItems;
    // The item joins the open list of its level only when that list has the same style and still
    // has room. Otherwise a new list is started, for instance when bullets follow numbers.
    if (m_lists.size() == level + 1 && m_lists[level] && m_lists[level]->format().style() == style &&
        m_lists[level]->count() < most) {
        m_lists[level]->add(m_cursor.block());
        return;
    }
    QTextListFormat format = numbered ? QTextListFormat() : rtf::bulletListFormat(level);
    if (numbered) {
        format.setStyle(QTextListFormat::ListDecimal);
        format.setIndent(level + 1);
    }
    QTextList* list = m_cursor.createList(format);
    // Levels skipped on the way down, such as an item at level 2 straight after level 0, are kept
    // as null, and the reuse check above never accepts a null.
    while (m_lists.size() <= level)
        m_lists.append(nullptr);
    m_lists[level] = list;
}

void EntryDocument::append(QStringView text, const RunStyle& style)
{
    if (!m_started)
        m_started = true;
    // A link whose target fails the safe-link rule is written as ordinary text and counted as
    // UnsafeLinkAsText.
    const bool link = !style.link.isEmpty() && rtf::IsSafeLinkTarget(style.link);
    if (!style.link.isEmpty() && !link)
        m_conversions.add(Conversion::UnsafeLinkAsText);
    QTextCharFormat format = m_cursor.blockCharFormat();
    // A heading's block format is already bold, and a run's own bold flag must not thin it. Below
    // bold, the run decides.
    if (format.fontWeight() < QFont::Bold)
        format.setFontWeight(style.bold ? QFont::Bold : QFont::Normal);
    format.setFontItalic(style.italic);
    format.setFontUnderline(style.underline || link);
    format.setFontStrikeOut(style.strike);
    if (style.mono) {
        format.setFontFamilies({FixedWidthFamily});
        format.setFontFixedPitch(true);
    }
    if (style.highlight)
        format.setBackground(QColor(HighlightColor));
    if (link) {
        format.setAnchor(true);
        // No colour of its own: the link takes the palette's link colour, readable on a
        // dark desktop as on a light one.
        format.setAnchorHref(style.link.trimmed());
    }
    // Each "\n" ends the paragraph: "a\nb" writes "a", starts a paragraph and writes "b". Empty
    // pieces write nothing, so "a\n" leaves an empty last paragraph. Every new paragraph here also
    // ends any open list.
    qsizetype from = 0;
    while (from <= text.size()) {
        qsizetype end = text.indexOf(QLatin1Char('\n'), from);
        if (end < 0)
            end = text.size();
        const QStringView piece = text.mid(from, end - from);
        if (!piece.isEmpty())
            m_cursor.insertText(piece.toString(), format);
        if (end == text.size())
            break;
        newParagraph();
        from = end + 1;
    }
}

void EntryDocument::appendTagLine(const QStringList& names)
{
    if (names.isEmpty())
        return;
    QStringList words;
    for (const QString& name : names)
        words << HashTag(name);
    // A paragraph is added before the tags only when the entry already has content, so a tag-only
    // entry starts on its first line.
    if (!isEmpty())
        newParagraph();
    append(words.join(QLatin1Char(' ')));
}

void EntryDocument::lineBreak()
{
    m_started = true;
    // U+2028 breaks the line inside the same block, so the paragraph keeps its list membership and
    // heading format.
    m_cursor.insertText(QString(QChar::LineSeparator));
}

void EntryDocument::appendTable(int rows, int columns, const std::function<void(int, int)>& fill)
{
    if (rows < 1 || columns < 1)
        return;
    leaveList();
    // An empty current paragraph takes the table itself; a block is inserted first only when the
    // current paragraph already has text.
    if (m_started && !m_cursor.block().text().isEmpty())
        m_cursor.insertBlock(QTextBlockFormat(), QTextCharFormat());
    m_started = true;
    QTextTableFormat format;
    format.setCellPadding(2);
    format.setCellSpacing(0);
    format.setBorder(1);
    QTextTable* table = m_cursor.insertTable(rows, columns, format);
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c) {
            // fill writes at this cursor, so each call finds the cursor at the start of cell (r,
            // c). Cells are filled row by row.
            m_cursor = table->cellAt(r, c).firstCursorPosition();
            fill(r, c);
        }
    m_cursor = table->lastCursorPosition();
    // The block after the table's last position is the paragraph after the table, and writing goes
    // on there.
    m_cursor.movePosition(QTextCursor::NextBlock);
}

bool EntryDocument::appendPicture(const QByteArray& bytes)
{
    const QByteArray kind = rtf::pictureKindOf(bytes);
    // A picture is kept only when it is a kind the RTF code recognises and it is no larger than
    // MaxPictureBytes. On false nothing changes, and the caller decides what to do.
    if (kind.isEmpty() || bytes.size() > rtf::MaxPictureBytes)
        return false;
    m_started = true;
    m_cursor.insertImage(rtf::pictureFormat(m_doc, kind, bytes, {}));
    return true;
}

void EntryDocument::setMarkdown(const QString& markdown)
{
    // Raw HTML stays as the text it is (a "<style>" in a note must not swallow what
    // follows), and no picture is ever fetched: a picture is kept as its text.
    m_doc.setMarkdown(markdown, QTextDocument::MarkdownFeatures(QTextDocument::MarkdownDialectGitHub) |
                                    QTextDocument::MarkdownNoHTML);
    // The Markdown has now replaced everything built so far; its pictures are found next and
    // swapped for text.
    struct Picture {
        int position;
        QString text;
    };
    QList<Picture> pictures;
    for (QTextBlock block = m_doc.begin(); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (!fragment.charFormat().isImageFormat())
                continue;
            const QTextImageFormat image = fragment.charFormat().toImageFormat();
            const QString alt = image.property(QTextFormat::ImageAltText).toString();
            //: Written into an imported entry, as "[picture](address)", in place of a Markdown
            //: picture that has no description of its own
            const QString shown = alt.isEmpty() ? tr("picture") : alt;
            // Positions are collected first and then replaced from the back, because each
            // replacement is longer than the one character it replaces, so going forward would
            // shift every later position. Every character of an image fragment gets its own text.
            for (int k = 0; k < fragment.length(); ++k)
                pictures.append({fragment.position() + k, QStringLiteral("[%1](%2)").arg(shown, image.name())});
        }
    for (auto it = pictures.crbegin(); it != pictures.crend(); ++it) {
        QTextCursor at(&m_doc);
        at.setPosition(it->position);
        at.setPosition(it->position + 1, QTextCursor::KeepAnchor);
        at.insertText(it->text, QTextCharFormat());
    }
    // One is counted per replaced picture, plus the links that DropUnsafeLinks reports.
    m_conversions.add(Conversion::RemotePictureAsText, int(pictures.size()));
    m_conversions.add(Conversion::UnsafeLinkAsText, rtf::DropUnsafeLinks(m_doc));
    // Later calls add after the Markdown's content.
    m_cursor = QTextCursor(&m_doc);
    m_cursor.movePosition(QTextCursor::End);
    m_started = true;
}

bool EntryDocument::isEmpty() const
{
    if (m_doc.isEmpty())
        return true;
    // A picture or a table holds no text and is still something.
    if (!m_doc.toPlainText().trimmed().isEmpty())
        return false;
    // A document whose text is only whitespace and that holds no image counts as empty.
    for (QTextBlock block = m_doc.begin(); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it)
            if (it.fragment().charFormat().isImageFormat())
                return false;
    return true;
}

QString EntryDocument::plainText() const
{
    return m_doc.toPlainText();
}

QString EntryDocument::rtf() const
{
    return rtf::write(m_doc);
}

}  // namespace velk::import
