/*
 * A QTextEdit that offers the properties of a rich edit control: the whole text and the selection
 * as plain text or RTF, selection offsets, Find, pictures, page rendering and mouse, focus and
 * drop events. Offsets given to callers are text positions. They are mapped to and from document
 * positions through a TextPositions map, cached per document revision. Changes made by the program
 * run inside Quiet scopes. While m_quiet is above zero, onContentsChange only records a pending
 * change and emitSelChange stays silent, and endQuiet sends what was held back when the outermost
 * scope ends. Link looks and spelling marks are two lists of extra selections, always applied
 * together.
 */
#include "controls/RichTextBox.h"

#include "editor/richtext/ClipboardFilter.h"
#include "editor/richtext/OleColor.h"
#include "editor/richtext/ParagraphUnits.h"
#include "editor/richtext/TextPositions.h"
#include "editor/richtext/TextSearch.h"
#include "editor/rtf/Pictures.h"
#include "editor/rtf/Rtf.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QUrl>

#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QEvent>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QMimeData>
#include <QMouseEvent>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextFragment>
#include <QTextFrame>
#include <algorithm>

namespace velk {

namespace {

// Clipboard flavours of rich text, best first.
const char* const RtfMimeTypes[] = {"text/rtf", "application/rtf", "text/richtext"};
// What an item view (the entry tree) puts on a drag.
const char* const ItemDragMimeType = "application/x-qabstractitemmodeldatalist";

// Types are tried in the array's best-first order, and the first one present wins even if its data
// is empty. The result is empty when no RTF type is present.
QByteArray rtfFrom(const QMimeData* source)
{
    for (const char* type : RtfMimeTypes) {
        if (source->hasFormat(QLatin1String(type)))
            return source->data(QLatin1String(type));
    }
    return {};
}

bool looksLikeRtf(const QString& text)
{
    // Leading white space is allowed; only the "{\rtf" opening decides, and anything else is
    // treated as plain text.
    return text.trimmed().startsWith(QLatin1String("{\\rtf"));
}

// The document's text as QTextDocument::toPlainText() gives it, character for character:
// paragraph ends and line breaks read as "\n", fixed spaces as " ". rtf::plainText()
// reads a stored entry the same way, so a whole-diary search and Find agree.
QString asPlainText(QString text)
{
    // Characters are replaced in place, one for one, so offsets into the result match offsets into
    // the input.
    for (QChar& c : text) {
        const char16_t u = c.unicode();
        if (u == QChar::ParagraphSeparator || u == QChar::LineSeparator || u == 0xFDD0 || u == 0xFDD1)
            c = QLatin1Char('\n');
        else if (u == QChar::Nbsp)
            c = QLatin1Char(' ');
    }
    return text;
}

}  // namespace

RichTextBox::RichTextBox(QWidget* parent) : QTextEdit(parent), m_backColor(qint32(0x80000005u))
{
    // Right-button use is the program's own (the Edit menu pops up on a right drag).
    setContextMenuPolicy(Qt::PreventContextMenu);
    // Without tracking, mouseMoveEvent, and so MouseMove, would come only while a button is held.
    viewport()->setMouseTracking(true);
    // A tab stop every half inch, as a rich edit control has when nothing says otherwise.
    QTextOption option = document()->defaultTextOption();
    // 720 twips is half an inch, at 1440 twips to the inch.
    option.setTabStopDistance(richtext::unitsFromTwips(720));
    document()->setDefaultTextOption(option);

    // contentsChange comes for each edit and feeds the content signals. contentsChanged comes
    // after any change and rescans the links.
    connect(document(), &QTextDocument::contentsChange, this, &RichTextBox::onContentsChange);
    connect(document(), &QTextDocument::contentsChanged, this, [this] { showLinks(); });
    connect(this, &QTextEdit::cursorPositionChanged, this, &RichTextBox::emitSelChange);
    connect(this, &QTextEdit::selectionChanged, this, &RichTextBox::emitSelChange);
}

RichTextBox::~RichTextBox() = default;

// The page layout and the position map go stale on every change, quiet or not. m_contentDirty
// makes the next emitSelChange report even if the caret has not moved.
void RichTextBox::onContentsChange()
{
    m_pages.invalidate();
    m_positions.reset();
    m_contentDirty = true;
    // endQuiet sends contentChanged later, once, however many changes were made while quiet.
    if (m_quiet > 0) {
        m_pendingContent = true;
        return;
    }
    emit contentChanged();
    emitSelChange();
}

// Collects every fragment that is an anchor with a non-empty target, as an underlined extra
// selection in the palette's link colour.
void RichTextBox::showLinks(bool force)
{
    QList<ExtraSelection> links;
    QTextCharFormat look;
    look.setForeground(palette().color(QPalette::Link));
    look.setFontUnderline(true);
    for (QTextBlock block = document()->begin(); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (!fragment.charFormat().isAnchor() || fragment.charFormat().anchorHref().isEmpty())
                continue;
            ExtraSelection link;
            link.cursor = QTextCursor(document());
            link.cursor.setPosition(fragment.position());
            link.cursor.setPosition(fragment.position() + fragment.length(), QTextCursor::KeepAnchor);
            link.format = look;
            links << link;
        }
    const auto samePlace = [](const ExtraSelection& a, const ExtraSelection& b) {
        return a.cursor.selectionStart() == b.cursor.selectionStart() &&
               a.cursor.selectionEnd() == b.cursor.selectionEnd();
    };
    // The four-iterator std::equal also compares the list sizes. Only places are compared, never
    // looks, so a palette change has to pass force to get the new colour applied.
    if (!force && std::equal(links.cbegin(), links.cend(), m_links.cbegin(), m_links.cend(), samePlace))
        return;
    m_links = links;
    applyExtraSelections();
}

void RichTextBox::setSpellingMarks(const QList<ExtraSelection>& marks)
{
    m_spellingMarks = marks;
    applyExtraSelections();
}

void RichTextBox::applyExtraSelections()
{
    // setExtraSelections replaces the whole set, so both lists are joined every time either one
    // changes.
    setExtraSelections(m_links + m_spellingMarks);
}

void RichTextBox::changeEvent(QEvent* event)
{
    QTextEdit::changeEvent(event);
    // The link colour is read from the palette, so it is redrawn even though no link has moved.
    if (event->type() == QEvent::PaletteChange)
        showLinks(true);
}

void RichTextBox::endQuiet()
{
    // Nested quiet scopes only count down; the outermost end is the one that reports.
    if (--m_quiet > 0)
        return;
    if (m_pendingContent) {
        m_pendingContent = false;
        emit contentChanged();
    }
    // Always tried; emitSelChange drops it if neither the caret nor the content changed.
    emitSelChange();
}

void RichTextBox::emitSelChange()
{
    if (m_quiet > 0)
        return;
    const QTextCursor cursor = textCursor();
    // Repeated cursorPositionChanged and selectionChanged signals for one move are folded into a
    // single SelChange.
    if (!m_contentDirty && cursor.anchor() == m_lastAnchor && cursor.position() == m_lastPosition)
        return;
    m_contentDirty = false;
    m_lastAnchor = cursor.anchor();
    m_lastPosition = cursor.position();
    emit SelChange();
}

// ---- Content ----------------------------------------------------------------------

const richtext::TextPositions& RichTextBox::positions() const
{
    // Rebuilt when there is none yet or the document's revision has moved on. A document whose
    // root frame has no child frames gets the default-constructed map, the one SelText tests for
    // isIdentity.
    if (!m_positions || m_positionsRevision != document()->revision()) {
        m_positionsRevision = document()->revision();
        m_positions = document()->rootFrame()->childFrames().isEmpty() ? richtext::TextPositions()
                                                                       : richtext::TextPositions(*document());
    }
    return *m_positions;
}

int RichTextBox::textLength() const
{
    // characterCount includes the separator after the last paragraph, which is not part of the
    // text.
    return positions().toText(document()->characterCount() - 1);
}

QString RichTextBox::Text() const
{
    return positions().text(*document());
}

void RichTextBox::setText(const QString& text)
{
    Quiet quiet(*this);
    // Plain text replaces the whole content, dropping every format.
    setPlainText(richtext::cleanPlainText(text));
    document()->clearUndoRedoStacks();
    document()->setModified(true);
    // A cursor made on the document stands at position 0, so the caret goes to the start.
    setTextCursor(QTextCursor(document()));
}

QString RichTextBox::TextRTF() const
{
    return rtf::write(*document());
}

void RichTextBox::setTextRTF(const QString& text)
{
    if (!looksLikeRtf(text)) {
        setText(text);
        return;
    }
    Quiet quiet(*this);
    rtf::read(*document(), text);
    // A whole new content is no edit to take back; keeping the old one in the history
    // would also make a box that scans entry after entry grow without end.
    document()->clearUndoRedoStacks();
    // Modified is set true even though the content came from the program; callers use
    // markUnmodified after a load.
    document()->setModified(true);
    setTextCursor(QTextCursor(document()));
}

QString RichTextBox::SelRTF() const
{
    return rtf::writeSelection(textCursor());
}

void RichTextBox::setSelRTF(const QString& text)
{
    Quiet quiet(*this);
    QTextCursor cursor = textCursor();
    // The edit block makes the removal and the insertion one step to undo.
    cursor.beginEditBlock();
    cursor.removeSelectedText();
    if (looksLikeRtf(text))
        rtf::insert(cursor, text);
    else
        cursor.insertText(richtext::cleanPlainText(text));
    cursor.endEditBlock();
    cursor.clearSelection();
    setTextCursor(cursor);
}

// ---- Selection --------------------------------------------------------------------

RichTextBox::Range RichTextBox::selection() const
{
    const QTextCursor cursor = textCursor();
    const richtext::TextPositions& map = positions();
    // Both ends are mapped back from document positions to text positions.
    return {map.toText(cursor.selectionStart()), map.toText(cursor.selectionEnd())};
}

void RichTextBox::selectText(int start, int end)
{
    const richtext::TextPositions& map = positions();
    const int from = map.toDocument(start, richtext::TextPositions::Edge::Start);
    // An end at or before start gives a caret at from. max keeps to from falling before from when
    // both map to nearby document positions.
    const int to = end > start ? std::max(from, map.toDocument(end, richtext::TextPositions::Edge::End)) : from;
    QTextCursor cursor = textCursor();
    // Setting the same cursor again would only send needless cursor signals.
    if (cursor.anchor() == from && cursor.position() == to)
        return;
    cursor.setPosition(from);
    cursor.setPosition(to, QTextCursor::KeepAnchor);
    setTextCursor(cursor);
}

int RichTextBox::SelStart() const
{
    return selection().start;
}

void RichTextBox::setSelStart(int start)
{
    // The offset is clamped to the text: -5 becomes 0, and 50 in a 10-character text becomes 10.
    const int at = positions().toDocument(std::clamp(start, 0, textLength()), richtext::TextPositions::Edge::Start);
    QTextCursor cursor = textCursor();
    // Placing the caret where it already is keeps the format set for typing there.
    if (cursor.anchor() == at && cursor.position() == at)
        return;
    cursor.setPosition(at);
    setTextCursor(cursor);
}

int RichTextBox::SelLength() const
{
    const Range range = selection();
    return range.end - range.start;
}

void RichTextBox::setSelLength(int length)
{
    const int start = SelStart();
    // The length is cut so the selection ends at the text's end. With 10 characters, start 8 and
    // length 5, the end is 10.
    selectText(start, start + std::clamp(length, 0, textLength() - start));
}

QString RichTextBox::SelText() const
{
    // With an identity map the selected text is read straight from the cursor, converted the way
    // Text() reads. Otherwise it is cut out of Text() by text offsets.
    if (positions().isIdentity())
        return asPlainText(textCursor().selectedText());
    const Range range = selection();
    return Text().mid(range.start, range.end - range.start);
}

void RichTextBox::setSelText(const QString& text)
{
    Quiet quiet(*this);
    QTextCursor cursor = textCursor();
    // Text typed over a selection takes the format of its first character.
    QTextCharFormat format = cursor.charFormat();
    if (cursor.hasSelection()) {
        QTextCursor first(document());
        // A cursor's charFormat is that of the character just before it, so one position past the
        // selection's start gives the first selected character's format.
        first.setPosition(cursor.selectionStart() + 1);
        format = first.charFormat();
    }
    cursor.beginEditBlock();
    cursor.removeSelectedText();
    cursor.insertText(richtext::cleanPlainText(text), format);
    cursor.endEditBlock();
    setTextCursor(cursor);
}

// ---- Find -------------------------------------------------------------------------

int RichTextBox::Find(const QString& what, int start, int end, int options)
{
    const QString text = Text();
    int from = 0;
    int to = int(text.size());
    // With both bounds negative, Find searches the selection if there is one, else the whole text.
    // Otherwise a negative start means the selection's start, and a negative end means the end of
    // the text.
    if (start < 0 && end < 0) {
        const Range range = selection();
        if (range.end > range.start) {
            from = range.start;
            to = range.end;
        }
    } else {
        from = start < 0 ? SelStart() : start;
        if (end >= 0)
            to = end;
    }
    const int at = richtext::findText(text, what, from, to, options);
    // A match is selected by its text offsets. A negative result leaves the selection as it was.
    if (at >= 0)
        selectText(at, at + int(what.size()));
    return at;
}

// ---- Undo and clipboard -----------------------------------------------------------

bool RichTextBox::canUndo() const
{
    return document()->isUndoAvailable();
}

void RichTextBox::emptyUndoBuffer()
{
    document()->clearUndoRedoStacks();
}

bool RichTextBox::isContentModified() const
{
    return document()->isModified();
}

void RichTextBox::markUnmodified()
{
    document()->setModified(false);
}

// QTextEdit::clear is not virtual, so this runs only when called on a RichTextBox. It deletes only
// the selection and does nothing without one.
void RichTextBox::clear()
{
    QTextCursor cursor = textCursor();
    if (!cursor.hasSelection())
        return;
    cursor.removeSelectedText();
    setTextCursor(cursor);
}

bool RichTextBox::canInsertFromMimeData(const QMimeData* source) const
{
    // RTF counts as insertable even when the clipboard offers no text, HTML or image.
    return source->hasText() || source->hasHtml() || source->hasImage() || !rtfFrom(source).isEmpty();
}

RichTextBox::PictureResult RichTextBox::insertPicture(const QByteArray& picture)
{
    // Sizes are checked before decoding, so an oversized picture is never parsed.
    if (picture.size() > rtf::MaxPictureBytes)
        return PictureResult::TooLarge;
    QByteArray bytes = picture;
    QByteArray kind = rtf::pictureKindOf(bytes);
    const QImage image = QImage::fromData(bytes);
    if (image.isNull())
        return PictureResult::NotAPicture;
    // An empty kind means the format is not one the RTF keeps as it is. The bytes are replaced by
    // a PNG encoding, whose size is checked again because it can be larger than the original.
    if (kind.isEmpty()) {  // GIF, BMP ...: kept as PNG, which other programs read too
        bytes.clear();
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "PNG");
        kind = "pngblip";
        if (bytes.size() > rtf::MaxPictureBytes)
            return PictureResult::TooLarge;
    }
    // The limit applies to the sum over the whole entry, counting the pictures already in the
    // document.
    if (rtf::pictureBytesIn(*document()) + bytes.size() > rtf::MaxEntryPictureBytes)
        return PictureResult::EntryFull;
    QSizeF size = image.size();
    // The room is the viewport less both document margins and 4 pixels, and never below 16. A
    // 600-pixel viewport with margin 4 gives 588, so a 1000 by 500 picture shows at 588 by 294.
    const qreal room = std::max<qreal>(viewport()->width() - 2 * document()->documentMargin() - 4, 16);
    if (size.width() > room)
        size = QSizeF(room, size.height() * room / size.width());
    QTextCursor cursor = textCursor();
    // Both the shown size and the picture's own size go into the format.
    cursor.insertImage(rtf::pictureFormat(*document(), kind, bytes, size, image.size()));
    setTextCursor(cursor);
    ensureCursorVisible();
    return PictureResult::Inserted;
}

// The bytes of the image on the clipboard or in a drop: an image file's own bytes when
// one local picture file is given, else the image encoded as PNG.
static QByteArray pictureBytesFrom(const QMimeData* source)
{
    const QList<QUrl> urls = source->urls();
    if (urls.size() == 1 && urls[0].isLocalFile()) {
        QFile file(urls[0].toLocalFile());
        // An oversized file is not read. A block one byte over the limit stands in, so
        // insertPicture refuses it as TooLarge.
        if (file.size() > rtf::MaxPictureBytes)
            return QByteArray(rtf::MaxPictureBytes + 1, 0);  // refused as too large
        if (file.open(QIODevice::ReadOnly)) {
            QByteArray bytes = file.readAll();
            if (!QImage::fromData(bytes).isNull())
                return bytes;
        }
        // A single local file that is not a picture gives no bytes, so the caller falls through to
        // RTF, HTML or text.
        return {};
    }
    if (!source->hasImage())
        return {};
    const QImage image = qvariant_cast<QImage>(source->imageData());
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

void RichTextBox::insertFromMimeData(const QMimeData* source)
{
    if (isReadOnly() || !source)
        return;
    Quiet quiet(*this);
    QTextCursor cursor = textCursor();
    const QByteArray rtfData = rtfFrom(source);
    // RTF wins over a picture: a picture is looked for only when the source has no RTF.
    const QByteArray picture = rtfData.isEmpty() ? pictureBytesFrom(source) : QByteArray();
    if (!picture.isEmpty()) {
        const PictureResult result = insertPicture(picture);
        // The refusal's reason goes out as the integer value of PictureResult, and nothing is
        // inserted.
        if (result != PictureResult::Inserted)
            emit PictureRefused(int(result));
        return;
    }
    if (!rtfData.isEmpty()) {
        cursor.beginEditBlock();
        cursor.removeSelectedText();
        rtf::insert(cursor, rtfData);
        cursor.endEditBlock();
    } else if (source->hasHtml()) {
        richtext::insertCleanHtml(cursor, source->html());
    } else if (source->hasText()) {
        // insertText replaces any selection with the cleaned text.
        cursor.insertText(richtext::cleanPlainText(source->text()));
    } else {
        // A source with nothing usable leaves the caret and the selection alone.
        return;
    }
    cursor.clearSelection();
    setTextCursor(cursor);
    ensureCursorVisible();
}

QMimeData* RichTextBox::createMimeDataFromSelection() const
{
    // Plain text for every program, HTML for browsers and mail, and our own RTF so a
    // paste here (or in a word processor) keeps everything.
    auto* mime = new QMimeData;
    const QTextDocumentFragment fragment(textCursor());
    mime->setText(fragment.toPlainText());
    mime->setHtml(fragment.toHtml());
    // RTF is offered only for a real selection, under the first, preferred RTF type.
    if (textCursor().hasSelection())
        mime->setData(QLatin1String(RtfMimeTypes[0]), SelRTF().toLatin1());
    return mime;
}

// ---- Control properties -----------------------------------------------------------

void RichTextBox::setRightMargin(int twips)
{
    // Negative margins count as 0, and 0 means wrapping at the widget's width.
    m_rightMargin = std::max(0, twips);
    applyWrap();
}

void RichTextBox::applyWrap()
{
    if (m_rightMargin == 0) {
        setLineWrapMode(QTextEdit::WidgetWidth);
        return;
    }
    setLineWrapMode(QTextEdit::FixedPixelWidth);
    // Twips become pixels at the screen's logical DPI: 7200 twips at 96 dpi is 480 pixels, and the
    // width is never below 1.
    setLineWrapColumnOrWidth(std::max(1, qRound(m_rightMargin * logicalDpiX() / 1440.0)));
}

void RichTextBox::setBackColor(qint32 color)
{
    m_backColor = color;
    QPalette pal = palette();
    // Base is the colour the text area paints behind the text.
    pal.setColor(QPalette::Base, colorFromOle(color, QGuiApplication::palette()));
    setPalette(pal);
}

QFont RichTextBox::baseFont() const
{
    return document()->defaultFont();
}

void RichTextBox::setBaseFont(const QFont& font)
{
    setFont(font);
    // The widget font and the document's default font are both set. The page layout depends on
    // font metrics, so it is thrown away.
    document()->setDefaultFont(font);
    m_pages.invalidate();
}

// ---- Page rendering ---------------------------------------------------------------

int RichTextBox::formatRange(QPainter& painter, const QRect& layoutTwips, int from, int to, bool render)
{
    const richtext::TextPositions& map = positions();
    // A negative from starts at 0. A negative to is passed on as -1, and the result is mapped back
    // to a text position.
    const int first = map.toDocument(std::max(0, from), richtext::TextPositions::Edge::Start);
    const int last = to < 0 ? -1 : map.toDocument(to, richtext::TextPositions::Edge::End);
    return map.toText(m_pages.formatRange(*document(), painter, layoutTwips, first, last, render));
}

void RichTextBox::releaseFormatRange()
{
    m_pages.release();
}

// ---- Events -----------------------------------------------------------------------

void RichTextBox::focusInEvent(QFocusEvent* event)
{
    QTextEdit::focusInEvent(event);
    emit GotFocus();
}

void RichTextBox::focusOutEvent(QFocusEvent* event)
{
    QTextEdit::focusOutEvent(event);
    emit LostFocus();
}

void RichTextBox::mouseMoveEvent(QMouseEvent* event)
{
    QTextEdit::mouseMoveEvent(event);
    const QPoint pos = event->position().toPoint();
    emit MouseMove(event->buttons(), event->modifiers(), pos.x(), pos.y());
}

void RichTextBox::mouseReleaseEvent(QMouseEvent* event)
{
    QTextEdit::mouseReleaseEvent(event);
    const QPoint pos = event->position().toPoint();
    emit MouseUp(event->button(), event->modifiers(), pos.x(), pos.y());
    // Only a left click with Ctrl alone follows a link; a plain click places the caret as usual.
    if (event->button() == Qt::LeftButton && event->modifiers() == Qt::ControlModifier) {
        const QString target = anchorAt(pos);
        if (!target.isEmpty())
            emit LinkClicked(target);
    }
}

// A drop the program handles itself rather than as text: an item of a view (a node of
// the entry tree), or anything else without text that comes from this program.
bool RichTextBox::isForeignDrop(const QDropEvent* event) const
{
    const QMimeData* mime = event->mimeData();
    if (!mime)
        return false;
    // Item-view drags are always handled by the program. Any other drop with a source widget,
    // which Qt gives only for drags within this application, is handled by the program when the
    // box cannot insert it.
    return mime->hasFormat(QLatin1String(ItemDragMimeType)) || (event->source() && !canInsertFromMimeData(mime));
}

void RichTextBox::dragEnterEvent(QDragEnterEvent* event)
{
    if (isForeignDrop(event)) {
        event->acceptProposedAction();
        return;
    }
    QTextEdit::dragEnterEvent(event);
}

void RichTextBox::dragMoveEvent(QDragMoveEvent* event)
{
    if (isForeignDrop(event)) {
        event->acceptProposedAction();
        return;
    }
    QTextEdit::dragMoveEvent(event);
}

void RichTextBox::dropEvent(QDropEvent* event)
{
    if (isForeignDrop(event)) {
        event->acceptProposedAction();
        // The base handler is skipped, so nothing lands in the text; the program gets the source
        // and the drop point instead.
        emit DragDrop(event->source(), event->position().toPoint());
        return;
    }
    QTextEdit::dropEvent(event);
}

}  // namespace velk
