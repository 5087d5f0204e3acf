/*
 * Joins the editor's link clicks, caret moves, text changes and key presses to opening links and
 * turning typed addresses into links. The event filter sets m_blankKey on each key press. On the
 * following contentsChange, linkTypedAddress acts only if that flag is set and exactly one
 * character was added. It clears the flag and schedules a zero-delay timer, which finds the
 * address with typedAddress and makes it an anchor. Clicks and the Edit menu item both open links
 * through openLink, and MainText1_SelChange enables that item only over a link.
 */
#include "editor/ui/LinkCommands.h"

#include "controls/RichTextBox.h"
#include "editor/richtext/LinkTargets.h"
#include "editor/ui/frmLink.h"
#include "platform/Desktop.h"
#include "window/DiaryGlobals.h"
#include "window/MenuIndex.h"
#include "window/frmMain.h"

#include <QAction>
#include <QPointer>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QKeyEvent>
#include <QTimer>
#include <QUrl>

namespace velk {

LinkCommands::LinkCommands(frmMain& window, DiaryGlobals& globals) : m(window), g(globals)
{
    setObjectName(QStringLiteral("LinkCommands"));
    connect(m.MainText1, &RichTextBox::LinkClicked, this, [this](const QString& target) { openLink(target); });
    connect(m.MainText1, &RichTextBox::SelChange, this, &LinkCommands::MainText1_SelChange);
    frmMain::onClick(m.mnuEditItem[EditItem::OpenLink], this, [this] { openLink(m.MainText1->linkAtCaret()); });
    frmMain::onClick(m.mnuInsertItem[InsertItem::Link], this, [this] { mnuInsertLink_Click(); });
    connect(m.MainText1->document(), &QTextDocument::contentsChange, this, &LinkCommands::linkTypedAddress);
    // The filter sees a key before the editor inserts its text, so the flag is set before the
    // matching contentsChange arrives.
    m.MainText1->installEventFilter(this);
}

bool LinkCommands::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m.MainText1 && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const QString typed = key->text();
        // Return types '\r'. Keys held with Ctrl, Alt or Meta do not count, but Shift+Space does.
        m_blankKey = typed.size() == 1 && (typed[0].isSpace() || typed[0] == QLatin1Char('\r')) &&
                     !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
    }
    // The key is never consumed; the editor still handles it.
    return QObject::eventFilter(watched, event);
}

std::pair<int, int> LinkCommands::typedAddress(const QString& text, int end)
{
    int start = end;
    while (start > 0 && !text[start - 1].isSpace())
        --start;
    // Closing punctuation belongs to the sentence, not to the address.
    static const QString closing = QStringLiteral(".,;:!?)]}'\"");
    int last = end;
    while (last > start && closing.contains(text[last - 1]))
        --last;
    // An empty word, or one made only of punctuation, is no address.
    if (last <= start)
        return {-1, -1};
    const QString word = text.mid(start, last - start);
    // The text before the first colon, lowercased, so "HTTPS:" counts; a word without a colon is
    // its own "scheme" and fails.
    const QString scheme = word.section(QLatin1Char(':'), 0, 0).toLower();
    // Only what the user typed as an address: the scheme written out.
    if (scheme != QLatin1String("http") && scheme != QLatin1String("https") && scheme != QLatin1String("mailto"))
        return {-1, -1};
    // The same check that openLink applies, so an automatic link can always be opened.
    if (!rtf::IsSafeLinkTarget(word))
        return {-1, -1};
    return {start, last};
}

void LinkCommands::linkTypedAddress(int position, int removed, int added)
{
    // One character typed: a blank, a tab or a new paragraph ends the word before it.
    if (added != 1 || removed != 0 || !m.MainText1->hasFocus() || !m_blankKey)
        return;
    // Cleared at once, so later changes not caused by a key press cannot reuse the flag.
    m_blankKey = false;
    QTextDocument* doc = m.MainText1->document();
    // With one character added, the character at position is the one just typed.
    const QChar typed = doc->characterAt(position);
    if (!typed.isSpace() && typed != QChar::ParagraphSeparator && typed != QChar::LineSeparator)
        return;
    // After the typing has finished its own undo step, so that undo takes the link back
    // first and leaves the address as it was typed.
    const QPointer<QTextDocument> guard(doc);
    QTimer::singleShot(0, this, [this, guard, position] {
        if (!guard)
            return;
        QTextCursor at(guard);
        at.setPosition(position);
        const QTextBlock block = at.block();
        // When a new paragraph was typed, position is that of the separator, which lies at the end
        // of the block just ended, so the search runs over that paragraph's text.
        const int end = position - block.position();
        const auto [start, last] = typedAddress(block.text(), end);
        if (start < 0)
            return;
        QTextCursor word(guard);
        word.setPosition(block.position() + start);
        word.setPosition(block.position() + last, QTextCursor::KeepAnchor);
        // An address that is already a link, judged by the format at the word's end, is left
        // alone.
        if (word.charFormat().isAnchor())
            return;
        QTextCharFormat link;
        link.setAnchor(true);
        // The link's address is the word's own text, trailing punctuation excluded.
        link.setAnchorHref(word.selectedText());
        // The edit block makes the format change one undo step of its own.
        word.beginEditBlock();
        word.mergeCharFormat(link);
        word.endEditBlock();
    });
}

void LinkCommands::mnuInsertLink_Click()
{
    RichTextBox& text = *m.MainText1;
    // An empty address means the caret is in no link; a link found there supplies the dialog's
    // starting address.
    QString address = text.selectLinkAtCaret();
    if (address.isEmpty() && text.SelLength() == 0)
        return;  // nothing to link: the command needs a selection or a link
    frmLink dialog(address, &m);
    if (g.ui.exec(dialog) != QDialog::Accepted)
        return;
    address = dialog.address();
    // An empty address is allowed and removes the link; any other address must pass the same check
    // as opening.
    if (!address.isEmpty() && !rtf::IsSafeLinkTarget(address)) {
        g.msg(tr("A link must be a web address (http:// or https://) or a mail address (mailto:)"));
        return;
    }
    text.setSelLink(address);
    text.setFocus();
}

bool LinkCommands::openLink(const QString& target)
{
    if (!rtf::IsSafeLinkTarget(target))
        return false;
    // The target is trimmed and parsed strictly before its scheme is read.
    const QUrl url(target.trimmed(), QUrl::StrictMode);
    // For mailto the scheme is matched in any case, and only the URL's path (the mail address) is
    // passed to the mail call; all other targets go to openUrl whole.
    if (url.scheme().compare(QLatin1String("mailto"), Qt::CaseInsensitive) == 0)
        return g.desktop.openMail(url.path());
    return g.desktop.openUrl(url.toString());
}

void LinkCommands::MainText1_SelChange()
{
    // Re-evaluated on every selection change, so the item follows the caret in and out of links.
    m.mnuEditItem[EditItem::OpenLink]->setEnabled(!m.MainText1->linkAtCaret().isEmpty());
}

}  // namespace velk
