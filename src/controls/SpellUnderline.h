#pragma once
// The red wavy line under the misspelt words of a rich text box. The lines are the
// editor's extra selections, drawn over the text: the document (its formats, its undo
// history, its modified flag, the stored RTF, printing and the exports) never sees them.
//
// A new content is checked in pieces of a few milliseconds from the event loop, so an
// entry shows as fast as without the check and is underlined a moment later; a change is
// re-checked at once, only in the words it touches. The word being typed at the caret is
// left alone until the caret leaves it.
#include <QList>
#include <QObject>
#include <QTextCursor>
#include <QTextEdit>
#include <QTimer>
#include <optional>

namespace velk {

class RichTextBox;
namespace spelling {
class SpellChecker;
}

class SpellUnderline : public QObject {
    Q_OBJECT
public:
    SpellUnderline(RichTextBox& box, spelling::SpellChecker& checker);

    // Off: no lines and no checking. On: lines once the checker's dictionary is ready.
    void setEnabled(bool on);
    bool isEnabled() const { return m_enabled; }

    // The underlined words, in order (each cursor selects one).
    QList<QTextCursor> marks() const;
    // The underlined word at a document position (its first character to just after its
    // last), if any.
    std::optional<QTextCursor> markAt(int position) const;
    // Whether every word of the content has been checked.
    bool isComplete() const { return m_passAt.isNull(); }

    // Replaces the word a mark selects with `text`, in one undo step, in the word's format.
    static void replaceWord(QTextCursor mark, const QString& text);

Q_SIGNALS:
    // The whole content has been checked (after a new content, a new dictionary, or
    // switching on).
    void completed();

private:
    bool checking() const;
    void restart();
    void onContentsChange(int from, int removed, int added);
    void onContentsChanged();
    void onCursorMoved();
    void continuePass();
    // Re-checks the whole tokens touching [from, to) of the document; the word ending at
    // `hold` is not underlined.
    // Answers where the tokens checked end.
    int checkRange(int from, int to, int hold = -1);
    void replaceMarks(int from, int to, const QList<QTextEdit::ExtraSelection>& found);
    void passFrom(int position);
    void dropAccepted();
    void publish();

    RichTextBox& m_box;
    spelling::SpellChecker& m_checker;
    bool m_enabled = false;
    QTextCharFormat m_format;
    QList<QTextEdit::ExtraSelection> m_marks;  // in document order
    QTimer m_pass;
    QTextCursor m_passAt;  // where the check in pieces goes on; null when none is due
    bool m_publishDue = false;
    bool m_marksChanged = false;  // m_marks differ from what the editor was last given
    int m_dirtyFrom = -1;
    int m_dirtyTo = -1;
    bool m_typing = false;  // the change was one character typed or deleted
    QTextCursor m_held;     // the word being typed, not yet checked
};

}  // namespace velk
