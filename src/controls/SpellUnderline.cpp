/*
 * Underlines misspelt words in a RichTextBox by keeping a document-ordered list of extra
 * selections and handing it to the box only when it has changed. Small edits are collected between
 * contentsChange and contentsChanged and checked at once. A large change, switching on, or a
 * checker state change instead drops the affected marks and starts a pass that a zero-interval
 * single-shot timer drives in time-limited pieces. A word that ends at the caret while a letter is
 * being typed is held back unchecked until the caret leaves it. Any change to the dictionary's
 * accepted words removes the marks the checker no longer rejects.
 */
#include "controls/SpellUnderline.h"

#include "controls/RichTextBox.h"
#include "editor/spelling/SpellChecker.h"
#include "editor/spelling/SpellWords.h"

#include <QColor>
#include <QElapsedTimer>
#include <QTextBlock>
#include <QTextDocument>
#include <algorithm>

namespace velk {

namespace {

// A change larger than this (a whole entry, a paste) is checked in pieces, not at once.
constexpr int LargeChange = 256;
// Characters of one paragraph checked in one go, and the time a piece may take.
constexpr int Stretch = 2000;
// 3'000'000 ns is 3 ms; the check runs before the clock, so a piece can overrun by one stretch.
constexpr qint64 PieceNanoseconds = 3'000'000;

// The anchor sits at start and the position at end, so selectionStart/End give the word, and the
// cursor follows later edits of the document.
QTextCursor selecting(QTextDocument* document, int start, int end)
{
    QTextCursor cursor(document);
    cursor.setPosition(start);
    cursor.setPosition(end, QTextCursor::KeepAnchor);
    return cursor;
}

}  // namespace

// Parented to the box, so it is deleted with it; m_enabled starts false, so nothing is checked
// until setEnabled(true).
SpellUnderline::SpellUnderline(RichTextBox& box, spelling::SpellChecker& checker)
    : QObject(&box), m_box(box), m_checker(checker)
{
    setObjectName(QStringLiteral("SpellUnderline"));
    m_format.setUnderlineStyle(QTextCharFormat::WaveUnderline);
    m_format.setUnderlineColor(QColor(0xe0, 0x1b, 0x24));
    m_pass.setSingleShot(true);
    m_pass.setInterval(0);
    connect(&m_pass, &QTimer::timeout, this, &SpellUnderline::continuePass);
    QTextDocument* document = box.document();
    connect(document, &QTextDocument::contentsChange, this, &SpellUnderline::onContentsChange);
    connect(document, &QTextDocument::contentsChanged, this, &SpellUnderline::onContentsChanged);
    connect(&box, &QTextEdit::cursorPositionChanged, this, &SpellUnderline::onCursorMoved);
    connect(&checker, &spelling::SpellChecker::stateChanged, this, &SpellUnderline::restart);
    connect(&checker, &spelling::SpellChecker::wordAccepted, this, &SpellUnderline::dropAccepted);
}

void SpellUnderline::setEnabled(bool on)
{
    if (on == m_enabled)
        return;
    m_enabled = on;
    restart();
}

bool SpellUnderline::checking() const
{
    return m_enabled && m_checker.isReady();
}

QList<QTextCursor> SpellUnderline::marks() const
{
    QList<QTextCursor> out;
    out.reserve(m_marks.size());
    for (const QTextEdit::ExtraSelection& mark : m_marks)
        out << mark.cursor;
    return out;
}

// Needs m_marks sorted and non-overlapping. For a mark on [10,15), positions 10 to 15 find it and
// 16 does not; a mark whose word was deleted has no selection and is never returned.
std::optional<QTextCursor> SpellUnderline::markAt(int position) const
{
    const auto it =
        std::lower_bound(m_marks.cbegin(), m_marks.cend(), position,
                         [](const QTextEdit::ExtraSelection& m, int p) { return m.cursor.selectionEnd() < p; });
    if (it != m_marks.cend() && it->cursor.selectionStart() <= position && it->cursor.hasSelection())
        return it->cursor;
    return std::nullopt;
}

void SpellUnderline::replaceWord(QTextCursor mark, const QString& text)
{
    mark.beginEditBlock();
    mark.insertText(text);
    mark.endEditBlock();
}

void SpellUnderline::restart()
{
    // m_marksChanged is set even when switching off, so publish hands the box an empty list.
    m_marks.clear();
    m_marksChanged = true;
    m_held = QTextCursor();
    m_dirtyFrom = m_dirtyTo = -1;
    m_pass.stop();
    m_passAt = QTextCursor();
    if (checking())
        passFrom(0);
    publish();
}

void SpellUnderline::passFrom(int position)
{
    // characterCount counts the final paragraph separator, so the last position is count - 1.
    // m_passAt is only moved back, so a pass already under way still covers its earlier start.
    position = std::clamp(position, 0, m_box.document()->characterCount() - 1);
    if (m_passAt.isNull()) {
        m_passAt = QTextCursor(m_box.document());
        m_passAt.setPosition(position);
    } else if (m_passAt.position() > position) {
        m_passAt.setPosition(position);
    }
    if (!m_pass.isActive())
        m_pass.start();
}

void SpellUnderline::onContentsChange(int from, int removed, int added)
{
    if (!checking())
        return;
    // Nothing is checked here; the new text keeps no marks until the pass reaches it.
    if (added > LargeChange || removed > LargeChange) {
        // The old lines there are wrong now; the new text is checked in pieces.
        replaceMarks(from, from + added, {});
        m_publishDue = true;
        passFrom(from);
        return;
    }
    // Several contentsChange signals can come before one contentsChanged; the dirty range grows to
    // span them all, and it counts as typing only if the first of them changed at most one
    // character.
    m_typing = m_dirtyFrom < 0 && added <= 1 && removed <= 1;
    m_dirtyFrom = m_dirtyFrom < 0 ? from : std::min(m_dirtyFrom, from);
    m_dirtyTo = std::max(m_dirtyTo, from + added);
}

void SpellUnderline::onContentsChanged()
{
    if (m_dirtyFrom >= 0) {
        const int caret = m_box.textCursor().position();
        // A letter typed or deleted at the caret: the word it is at the end of is still
        // being written.
        checkRange(m_dirtyFrom, m_dirtyTo, m_typing && caret == m_dirtyTo ? caret : -1);
        m_dirtyFrom = m_dirtyTo = -1;
        m_publishDue = true;
    }
    if (m_publishDue)
        publish();
}

void SpellUnderline::onCursorMoved()
{
    if (m_held.isNull() || !checking())
        return;
    const int caret = m_box.textCursor().position();
    // The caret still sits just after the held word with no selection, so the word is still being
    // written.
    if (caret == m_held.selectionEnd() && !m_box.textCursor().hasSelection())
        return;
    const QTextCursor held = m_held;
    m_held = QTextCursor();
    checkRange(held.selectionStart(), held.selectionEnd());
    publish();
}

int SpellUnderline::checkRange(int from, int to, int hold)
{
    QTextDocument* document = m_box.document();
    const int last = document->characterCount() - 1;
    from = std::clamp(from, 0, last);
    to = std::clamp(to, from, last);
    // An overlapping held word is released; the loop below holds it again if it still ends at
    // hold.
    if (!m_held.isNull() && m_held.selectionEnd() >= from && m_held.selectionStart() <= to)
        m_held = QTextCursor();
    QList<QTextEdit::ExtraSelection> found;
    int coveredFrom = -1;
    // coveredFrom and coveredTo track the token bounds actually checked, so replaceMarks swaps
    // exactly the marks of that stretch.
    int coveredTo = to;
    for (QTextBlock block = document->findBlock(from); block.isValid() && block.position() <= to;
         block = block.next()) {
        const QString text = block.text();
        const int at = block.position();
        const spelling::WordSpan tokens = spelling::tokenRange(text, from - at, to - at);
        if (coveredFrom < 0)
            coveredFrom = at + tokens.start;
        coveredTo = at + tokens.end();
        const QStringView stretch = QStringView(text).mid(tokens.start, tokens.length);
        for (const spelling::WordSpan& w : spelling::wordsToCheck(stretch)) {
            const int start = at + tokens.start + w.start;
            const int end = start + w.length;
            // The held word is neither checked nor underlined.
            if (end == hold) {
                m_held = selecting(document, start, end);
                continue;
            }
            if (m_checker.isMisspelt(stretch.mid(w.start, w.length).toString()))
                found.append({selecting(document, start, end), m_format});
        }
    }
    // If no block was visited, the given start is used.
    replaceMarks(coveredFrom < 0 ? from : coveredFrom, coveredTo, found);
    return coveredTo;
}

void SpellUnderline::replaceMarks(int from, int to, const QList<QTextEdit::ExtraSelection>& found)
{
    // lower_bound finds the first mark ending at or after from; the while loop then takes every
    // mark starting at or before to.
    auto first = std::lower_bound(m_marks.begin(), m_marks.end(), from, [](const QTextEdit::ExtraSelection& m, int p) {
        return m.cursor.selectionEnd() < p;
    });
    auto last = first;
    while (last != m_marks.end() && last->cursor.selectionStart() <= to)
        ++last;
    // Marks that end exactly at `from` belong to the word before the range.
    while (first != last && first->cursor.selectionEnd() == from && first->cursor.hasSelection())
        ++first;
    // Typing mostly finds the marks that were there: their cursors have moved with the
    // text already, in the editor's copies too, so the editor is not given them again
    // (giving a long entry's marks costs the editor more than the check itself).
    const bool same = std::equal(first, last, found.cbegin(), found.cend(),
                                 [](const QTextEdit::ExtraSelection& a, const QTextEdit::ExtraSelection& b) {
                                     // With four iterators, std::equal is false when the counts
                                     // differ.
                                     return a.cursor.selectionStart() == b.cursor.selectionStart() &&
                                            a.cursor.selectionEnd() == b.cursor.selectionEnd();
                                 });
    if (same)
        return;
    m_marksChanged = true;
    // The index is taken before erase invalidates the iterators; inserting found in order at it
    // keeps m_marks in document order.
    const qsizetype index = first - m_marks.begin();
    m_marks.erase(first, last);
    for (qsizetype i = 0; i < found.size(); ++i)
        m_marks.insert(index + i, found[i]);
}

void SpellUnderline::continuePass()
{
    if (!checking() || m_passAt.isNull())
        return;
    QTextDocument* document = m_box.document();
    const int end = document->characterCount() - 1;
    // Read once, so the held word stays held across this whole piece.
    const int hold = m_held.isNull() ? -1 : m_held.selectionEnd();
    int position = m_passAt.position();
    QElapsedTimer clock;
    clock.start();
    while (position < end) {
        const QTextBlock block = document->findBlock(position);
        const int blockEnd = block.position() + block.length() - 1;
        // Positions that belong to no block's text are stepped over one at a time.
        if (!block.isValid() || blockEnd < position) {  // a table's or frame's boundary
            ++position;
            continue;
        }
        const int to = std::min(blockEnd, position + Stretch);
        // A token running past to is checked whole: with to at 2000 and a token ending at 2003,
        // the next stretch starts at 2003. Past the block's end, position jumps over the separator
        // to the next block.
        position = std::max(checkRange(position, to, hold), to);
        if (position >= blockEnd)
            position = blockEnd + 1;
        if (clock.nsecsElapsed() >= PieceNanoseconds)
            break;
    }
    publish();
    // Re-arming the zero-interval timer lets pending events run before the next piece.
    if (position < end) {
        m_passAt.setPosition(position);
        m_pass.start();
        return;
    }
    m_passAt = QTextCursor();
    emit completed();
}

void SpellUnderline::dropAccepted()
{
    const auto accepted = [this](const QTextEdit::ExtraSelection& m) {
        // Each mark's word is asked again, so every word the checker now accepts loses its mark,
        // not just the one just accepted.
        return !m_checker.isMisspelt(m.cursor.selectedText());
    };
    if (m_marks.removeIf(accepted) > 0) {
        m_marksChanged = true;
        publish();
    }
}

void SpellUnderline::publish()
{
    // m_publishDue is cleared even when nothing changed, since the request is met either way.
    m_publishDue = false;
    if (!m_marksChanged)
        return;
    m_marksChanged = false;
    m_box.setSpellingMarks(m_marks);
}

}  // namespace velk
