#pragma once
// The rich text control: an editor whose content is an entry's rich text, offering the
// operations the diary uses on it (text and RTF, the selection and its attributes, Find,
// undo and the clipboard, the wrap width, page rendering for printing) under the names
// the rest of the program calls them by.
//
// Positions are 0-based characters of Text(), which is QTextDocument::toPlainText() with
// tables read as a line per row, cells separated by tabs (richtext::TextPositions), the
// same text the search reads from a stored entry: every paragraph end and line break is
// one character there and reads "\n". Indents
// and tab stops are twips (1440 to the inch), font sizes points, colours 0x00BBGGRR
// values (OleColor.h), where a value with the high bit set names a system colour.
#include "editor/richtext/PageRenderer.h"
#include "editor/richtext/TextPositions.h"

#include <QFont>
#include <QList>
#include <QString>
#include <QTextCursor>
#include <QTextEdit>
#include <functional>
#include <optional>

class QMimeData;
class QPainter;
class QTextBlock;
class QTextBlockFormat;
class QTextCharFormat;

namespace velk {

// What a Sel… attribute reads when the selected text or paragraphs differ in it. Far
// from every real value, and a few steps of arithmetic on it (SelIndent + 720) neither
// overflow nor reach one; a setter given such a result leaves the selection unchanged.
inline constexpr int Mixed = -1073741824;
// What SelFontSize reads when mixed. Every size <= 0 written is ignored.
inline constexpr double MixedSize = -1.0;
// SelFontName reads an empty string when mixed; writing an empty name is ignored.

// Options of Find, added together.
inline constexpr int FindWholeWord = 2;
inline constexpr int FindMatchCase = 4;

// Toggles an on/off attribute read from the control: -1 (set) gives 0, 0 gives 1, and
// Mixed stays Mixed (which the setters ignore).
constexpr int toggled(int value)
{
    return value == Mixed ? Mixed : 1 - (value < 0 ? -value : value);
}

class RichTextBox : public QTextEdit {
    Q_OBJECT
public:
    explicit RichTextBox(QWidget* parent = nullptr);
    ~RichTextBox() override;

    // Content. Replacing the whole content (setText, setTextRTF) leaves no undo step.
    QString Text() const;
    void setText(const QString& text);  // plain text; "" empties the control
    QString TextRTF() const;
    void setTextRTF(const QString& rtf);  // text not starting with "{\rtf" is taken as plain text
    QString SelRTF() const;
    void setSelRTF(const QString& rtf);  // inserts at the caret, replacing the selection

    // The selection.
    int SelStart() const;
    void setSelStart(int start);  // caret there, nothing selected
    int SelLength() const;
    void setSelLength(int length);  // from SelStart
    QString SelText() const;
    void setSelText(const QString& text);  // replaces the selection, caret after the text

    // Character attributes of the selection, or of what is typed next when nothing is
    // selected. On/off ones read -1 (set), 0 (clear) or Mixed; any non-zero value sets.
    QString SelFontName() const;
    void setSelFontName(const QString& name);
    double SelFontSize() const;
    void setSelFontSize(double points);
    qint32 SelColor() const;  // always a concrete colour, or Mixed
    void setSelColor(qint32 color);
    int SelBold() const;
    void setSelBold(int value);
    int SelItalic() const;
    void setSelItalic(int value);
    int SelUnderline() const;
    void setSelUnderline(int value);
    // Superscript (1), subscript (-1) or neither (0) throughout the selection, or Mixed.
    int SelScript() const;
    void setSelScript(int value);
    // The target of the link the caret is in (the character after it, else the one
    // before); empty when it is in none.
    QString linkAtCaret() const;
    // Selects the whole link the caret is in and answers its target; empty (and nothing
    // selected anew) when the caret is in no link.
    QString selectLinkAtCaret();
    // Makes the selection a link to target (an empty target makes it plain text again),
    // in one undo step; the rest of the text's formatting stays.
    void setSelLink(const QString& target);

    // Inserts a picture (PNG and JPEG kept as they are, other images Qt reads as PNG) at
    // the caret, replacing the selection, no wider than the editor. A picture over
    // rtf::MaxPictureBytes, or one that takes the entry's pictures over
    // rtf::MaxEntryPictureBytes, is refused.
    enum class PictureResult { Inserted, TooLarge, EntryFull, NotAPicture };
    PictureResult insertPicture(const QByteArray& bytes);

    // Paragraph attributes of the paragraphs the selection touches.
    int SelBullet() const;  // set for bulleted paragraphs at any list level; numbered ones read clear
    // Non-zero: a bullet on each paragraph at its list level. 0: every paragraph out of
    // any list (numbered ones too), at its own indents.
    void setSelBullet(int value);
    // The bullet command: bullets at each paragraph's level, or, when every paragraph has
    // one, off, nested paragraphs staying at their level for the bullet to come back.
    void toggleSelBullet();
    int SelAlignment() const;  // 0 left (justified reads left), 1 right, 2 center, or Mixed
    void setSelAlignment(int alignment);
    int SelIndent() const;  // first line from the left edge
    void setSelIndent(int twips);
    int SelRightIndent() const;
    void setSelRightIndent(int twips);
    int SelHangingIndent() const;  // following lines from the first line
    void setSelHangingIndent(int twips);
    int SelTabCount() const;
    void setSelTabCount(int count);         // new stops go 720 twips after the last
    int SelTabs(int index) const;           // Mixed also for an index beyond the count
    void setSelTabs(int index, int twips);  // kept where written; see richtext::setTabs
    // Every selected paragraph gets exactly these stops, in ascending order; false (and
    // nothing changed) for more than the control holds or a stop out of its range.
    bool setSelTabStops(QList<int> twips);

    // Control properties.
    int RightMargin() const { return m_rightMargin; }
    void setRightMargin(int twips);  // wrap width from the left edge; 0 wraps at the window
    qint32 BackColor() const { return m_backColor; }
    void setBackColor(qint32 color);
    QFont baseFont() const;
    void setBaseFont(const QFont& font);  // name, size, bold, italic, underline of unformatted text

    // The spelling's marks, drawn over the text with the links' look: the box draws both.
    void setSpellingMarks(const QList<ExtraSelection>& marks);

    // Selects and answers the first occurrence of `text` inside [start, end), or answers
    // -1 and leaves the selection alone. `end` < 0 searches to the end of the text; with
    // both < 0, the selection is searched when there is one, else the whole text.
    // `options`: FindWholeWord + FindMatchCase.
    int Find(const QString& text, int start = -1, int end = -1, int options = 0);

    // Undo history (undo(), cut(), copy(), paste() are QTextEdit's).
    bool canUndo() const;
    void emptyUndoBuffer();
    // Whether the content or its format differs from the last markUnmodified(): an undo
    // back to that point counts as unchanged. Replacing the whole content counts as a
    // change until the next markUnmodified().
    bool isContentModified() const;
    void markUnmodified();
    // Deletes the selection without touching the clipboard. (Hides QTextEdit::clear,
    // which would empty the control: use setText("") for that.)
    void clear();

    // Renders characters [from, to) from `from` onto the painter's device within
    // `layoutTwips` (twips from the device's origin) and answers the first character that
    // did not fit (see PageRenderer). `to` < 0 means the end of the text.
    int formatRange(QPainter& painter, const QRect& layoutTwips, int from, int to = -1, bool render = true);
    // Frees the layout kept for formatRange.
    void releaseFormatRange();

Q_SIGNALS:
    // After every change of the caret, the selection or the content.
    void SelChange();
    void GotFocus();
    void LostFocus();
    // Positions in pixels of the visible text area.
    void MouseMove(Qt::MouseButtons buttons, Qt::KeyboardModifiers shift, int x, int y);
    void MouseUp(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y);
    // A Ctrl+click on the text of a link.
    void LinkClicked(const QString& target);
    // A pasted or dropped picture was not inserted (a PictureResult).
    void PictureRefused(int result);
    // Something the control does not take as text was dropped on it: an item of a view
    // (a node of the entry tree), or data without text from this program. `source` is the
    // widget the drag started from (null when unknown).
    void DragDrop(QObject* source, const QPoint& position);
    // The text or its formatting changed, by the user or by the program.
    void contentChanged();

protected:
    bool canInsertFromMimeData(const QMimeData* source) const override;
    void insertFromMimeData(const QMimeData* source) override;
    QMimeData* createMimeDataFromSelection() const override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    struct Range {
        int start;
        int end;
    };
    Range selection() const;  // in Text() positions
    // Selects [start, end) of Text() (the caret at start when they are equal).
    void selectText(int start, int end);
    const richtext::TextPositions& positions() const;
    int textLength() const;
    void emitSelChange();
    void onContentsChange();
    // Holds SelChange and contentChanged back while one command makes several changes,
    // then sends each once.
    class Quiet {
    public:
        explicit Quiet(RichTextBox& box) : m_box(box) { ++m_box.m_quiet; }
        ~Quiet() { m_box.endQuiet(); }
        Quiet(const Quiet&) = delete;
        Quiet& operator=(const Quiet&) = delete;

    private:
        RichTextBox& m_box;
    };
    void endQuiet();

    // Character formats: `read` sees the format of every selected text run (or the typing
    // format); the answer is Mixed when two runs differ.
    template <typename T, typename Read>
    T readChars(Read read, T mixed) const;
    void mergeChars(const QTextCharFormat& format);
    QFont resolvedFont(const QTextCharFormat& format) const;

    // Paragraphs the selection touches.
    QList<QTextBlock> selectedBlocks() const;
    template <typename Read>
    int readBlocks(Read read) const;
    // `change` edits one paragraph's format and answers false to refuse the whole
    // command; the paragraphs change in one undo step.
    void changeBlocks(const std::function<bool(QTextBlockFormat&)>& change);

    bool isForeignDrop(const QDropEvent* event) const;
    void applyWrap();
    // Links are shown in the palette's link colour, underlined, over whatever the entry
    // stores for them (a look on the screen only: the document keeps its formats).
    // Only a change of the links gives the editor its extra selections again: their
    // cursors move with the text, and handing a long entry's marks over costs more than
    // a key press may.
    void showLinks(bool force = false);
    void applyExtraSelections();

    richtext::PageRenderer m_pages;
    mutable std::optional<richtext::TextPositions> m_positions;  // until the content changes
    mutable int m_positionsRevision = -1;
    int m_rightMargin = 0;
    qint32 m_backColor;
    int m_lastAnchor = -1;
    int m_lastPosition = -1;
    bool m_contentDirty = true;
    int m_quiet = 0;
    bool m_pendingContent = false;
    QList<ExtraSelection> m_links;
    QList<ExtraSelection> m_spellingMarks;
};

}  // namespace velk
