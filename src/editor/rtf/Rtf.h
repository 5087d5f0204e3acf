#pragma once
// Rich Text Format, as a rich edit control writes it and as other word processors write
// the same content: reading into a QTextDocument, writing a document (or a selection of
// it) back, and extracting the plain text straight from RTF.
//
// The reader never crashes and never hangs: on any input it returns in time linear in
// the input, within bounded memory and nesting depth, keeping what it could read.
//
// How RTF maps onto the document model (RichTextBox relies on these):
// - Indents and tab stops: QTextBlockFormat leftMargin = \li, rightMargin = \ri,
//   textIndent = \fi (negative for a hanging indent), and each QTextOption::Tab position
//   = \tx, all in Qt's layout unit of 1/96 inch, which is 15 twips (twipsToLayout,
//   layoutToTwips): Qt draws block margins and tab stops in that unit, so an indent
//   shows at its true size on a 96-dpi screen and the printer scales it to the page.
//   So the rich edit control's SelIndent = li + fi, SelHangingIndent = -fi,
//   SelRightIndent = ri. At most MaxTabStops stops are kept per paragraph.
// - Font sizes: \fs is in half points and is read into QTextCharFormat::fontPointSize
//   (10.5 points survives). The writer rounds any other size to the nearest half point
//   (halfPoints), and sizes are kept within 1 to 1638 points.
// - Alignment: \ql \qc \qr \qj are Qt::AlignLeft, AlignHCenter, AlignRight, AlignJustify.
// - A list paragraph is a block in a QTextList whose indent is its level + 1 (\ilvl);
//   bullets are discs (bulletListFormat() at the first level), numbers decimal, roman or
//   alphabetic as \levelnfc or \pn says. A level that shows no label is no list. The
//   writer writes \pn with the style and \ilvl, and the label as \pntext. A paragraph
//   whose bullet was taken off at a nested level keeps the level in ListLevelProperty
//   and shows at its indent (QTextBlockFormat::indent() = level + 1); it is written as
//   \ilvl with no list, and \ilvl read with no list gives such a paragraph.
// - Space before and after a paragraph (\sb, \sa) are the block's top and bottom
//   margins; \sl with \slmult1 is a proportional line height (240 = 100%), otherwise a
//   minimum (positive) or fixed (negative) height in twips.
// - Superscript and subscript are the vertical alignment; \up and \dn are kept in
//   RaiseProperty (half points) and shown as a baseline offset. Double, word, thick,
//   dotted, dashed and wavy underlines are kept in UnderlineKindProperty and shown as
//   Qt can. \chcbpat is the background, as \highlight and \cb are.
// - A HYPERLINK field's result is anchor text with the field's target as its href; the
//   writer gives every run with an href back as such a field.
// - A footnote's text runs on inline after its mark (\chftn gives the footnote's number)
//   at two thirds of its size.
// - East Asian text takes the font, size and bold given after \dbch (\af, \afs, \ab).
// - Hidden text (\v) is one object character of type HiddenTextObject whose
//   HiddenTextProperty holds the text: it takes no room and draws nothing, counts as one
//   character as a picture does (in plainText() too), and is written back as {\v text}.
// - Table rows (\trowd, \cellx, \intbl ... \cell ... \row) are a QTextTable with the
//   \cellx widths as fixed column widths and a one-pixel grid; consecutive rows with as
//   many cells share a table, rows with fewer cells are padded (Tables.h). Tables nested
//   in a cell are read as text of the cell (tabs and paragraph ends), as is a table
//   inserted into a cell. The writer gives each row back with its \trowd and \cellx.
// - \line is U+2028 in the block text, \tab is "\t", \~ is U+00A0.
// - Colours: "auto" (the colour table's empty entry) leaves the foreground unset;
//   \highlight and \cb are the character background.
// - Every piece of text the reader inserts carries an explicit family (when the font
//   table names one), point size, weight, italic, underline and strike-out, so the
//   document's default font does not leak into it. The writer takes whatever a format
//   leaves unset from the document's default font.
// - Paragraph marks: each block's char format (QTextBlock::charFormat) is the format of
//   the \par that ends it; it is what the editor types with in an empty paragraph.
#include <QByteArray>
#include <QString>
#include <QTextFormat>
#include <QtGlobal>

class QTextCursor;
class QTextDocument;
class QTextListFormat;

namespace velk::rtf {

inline constexpr int MaxTabStops = 32;

// Qt touches every item of a list when one is added (and again when it lays one out),
// so a long run of bulleted paragraphs is spread over several lists of at most this many
// items: a disc bullet looks the same in any of them, and the work stays linear.
inline constexpr int MaxListItems = 64;
// Numbered lists are longer before they restart, so that their numbers run on.
inline constexpr int MaxNumberedItems = 256;

// Character properties the editor has no control for, kept for the writer.
inline constexpr int UnderlineKindProperty = QTextFormat::UserProperty + 0x5201;
inline constexpr int RaiseProperty = QTextFormat::UserProperty + 0x5202;
// Hidden text: an object no layout handler draws, carrying the text it stands for.
inline constexpr int HiddenTextObject = QTextFormat::UserObject + 0x52;
inline constexpr int HiddenTextProperty = QTextFormat::UserProperty + 0x5203;
// The list level (1 to 8) a paragraph out of any list keeps for its bullet.
inline constexpr int ListLevelProperty = QTextFormat::UserProperty + 0x5230;

constexpr qreal twipsToLayout(int twips)
{
    return twips / 15.0;
}
constexpr int layoutToTwips(qreal units)
{
    return int(units * 15 + (units >= 0 ? 0.5 : -0.5));
}
// The half points the writer gives a size in points (nearest half point, within 1 to 1638 points).
int halfPoints(qreal points);

// The list format of a bulleted paragraph: at the first level a disc at Qt's default
// list indent, deeper a circle, a square, a disc again ... at the level's indent.
QTextListFormat bulletListFormat(int level = 0);

// Inserts the RTF at the cursor (replacing its selection), in one edit block, and leaves
// the cursor after it. Each \par ends a paragraph that takes the RTF's paragraph
// format; text after the last \par joins the paragraph at the cursor and keeps that
// paragraph's format. Raw bytes above 127 are taken in the document's code page
// (\ansicpg, Windows-1252 by default). Input that does not start with "{\rtf" is taken
// as plain text (lines become paragraphs).
void insert(QTextCursor& cursor, const QByteArray& rtf);
// RTF held as text (the diary stores it in a text column): characters above 127 that
// appear raw are taken as themselves.
void insert(QTextCursor& cursor, const QString& rtf);

// Replaces the whole document with the RTF (one edit block). The \par that ends the
// last paragraph does not open another one, as in the rich edit control.
void read(QTextDocument& document, const QByteArray& rtf);
void read(QTextDocument& document, const QString& rtf);

// The whole document as RTF in the rich edit style (ASCII only: every other
// character escaped), each paragraph ended by \par. read(write(d)) gives d's text and
// formats back, and write(read(write(d))) == write(d).
QString write(const QTextDocument& document);
// The cursor's selection as RTF: a \par for each paragraph end inside the selection
// (an empty selection gives a document with no text).
QString writeSelection(const QTextCursor& selection);

// Exactly the text read() would put in the document, as richtext::documentText() gives
// it (paragraphs and line breaks as "\n", no-break spaces as " ", tabs as "\t", a table
// row as a line of tab-separated cells), without building a document. One pass over the
// input; used to search a whole diary.
QString plainText(const QByteArray& rtf);
QString plainText(const QString& rtf);

}  // namespace velk::rtf
