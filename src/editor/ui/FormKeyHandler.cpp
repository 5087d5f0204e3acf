#include "editor/ui/FormKeyHandler.h"

#include "controls/RichTextBox.h"
#include "editor/ui/EditCommands.h"
#include "editor/ui/FormatCommands.h"
#include "editor/logic/FormatRules.h"
#include "editor/logic/KeyRules.h"
#include "window/DiaryGlobals.h"
#include "window/frmMain.h"

#include <QApplication>
#include <QComboBox>
#include <QCursor>
#include <QKeyEvent>

namespace velk {

using keys::KeyCommand;

FormKeyHandler::FormKeyHandler(frmMain& window, DiaryGlobals& globals, EditCommands& editCommands,
                               FormatCommands& formatCommands)
    : m(window), g(globals), edit(editCommands), format(formatCommands)
{
    setObjectName(QStringLiteral("FormKeyHandler"));
    // Keys go to the focused control; seeing them first means watching them on their way.
    qApp->installEventFilter(this);
}

FormKeyHandler::~FormKeyHandler()
{
    if (qApp)
        qApp->removeEventFilter(this);
}

bool FormKeyHandler::isForThisWindow(QObject* receiver) const
{
    auto* w = qobject_cast<QWidget*>(receiver);
    if (!w || w->window() != &m)
        return false;
    // A key a control ignores travels on to its parents: take it once, at the control
    // that has the window's focus (or at the window itself when nothing has).
    QWidget* focus = m.focusWidget();
    return focus ? w == focus : w == &m;
}

bool FormKeyHandler::wouldHandle(int keyCode, int shift) const
{
    return m_keyPreview && !g.DiaryPath.isEmpty() && keys::commandFor(keyCode, shift) != KeyCommand::None;
}

bool FormKeyHandler::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if ((type != QEvent::KeyPress && type != QEvent::ShortcutOverride) || !isForThisWindow(watched))
        return QObject::eventFilter(watched, event);

    auto* key = static_cast<QKeyEvent*>(event);
    int keyCode = keys::virtualKeyCode(key->key(), key->nativeScanCode());
    const int shift = keys::shiftStateOf(key->modifiers());

    if (type == QEvent::ShortcutOverride) {
        // A key this handler takes must not also fire a menu item's shortcut (Ctrl+Z,
        // X, C, V are in both): claim it here, so the key press comes to the handler
        // and the command runs once.
        if (!m_keyPreview)
            return false;
        if (shift == keys::AltBit)
            m_keyPreview = false;
        if (wouldHandle(keyCode, shift)) {
            event->accept();
            return true;
        }
        return false;
    }

    if (!m_keyPreview)
        return false;
    Form_KeyDown(keyCode, shift);
    if (keyCode == 0) {
        event->accept();
        return true;
    }
    return false;
}

void FormKeyHandler::Form_KeyDown(int& keyCode, int shift)
{
    if (shift == keys::AltBit)
        m_keyPreview = false;  // the Timer1 poll switches it on again
    if (g.DiaryPath.isEmpty())
        return;

    const KeyCommand command = keys::commandFor(keyCode, shift);
    if (command == KeyCommand::None)
        return;  // left to the focused control

    RichTextBox& text = *m.MainText1;
    auto formatButton = [&](const char* key) { format.Toolbar2_ButtonClick(m.Toolbar2->button(QLatin1String(key))); };
    auto editItem = [&](int index) { edit.mnuEditItem_Click(index); };

    switch (command) {
    case KeyCommand::None: break;
    case KeyCommand::EditMenuPopup: edit.popupEditMenu(QCursor::pos()); break;
    case KeyCommand::Undo: editItem(EditItem::Undo); break;
    case KeyCommand::Cut: editItem(EditItem::Cut); break;
    case KeyCommand::Copy: editItem(EditItem::Copy); break;
    case KeyCommand::Paste: editItem(EditItem::Paste); break;
    case KeyCommand::Bold: formatButton("bold"); break;
    case KeyCommand::Italic: formatButton("italic"); break;
    case KeyCommand::Underline: formatButton("underline"); break;
    case KeyCommand::AlignLeft: formatButton("left"); break;
    case KeyCommand::AlignCenter: formatButton("center"); break;
    case KeyCommand::AlignRight: formatButton("right"); break;
    case KeyCommand::IndentMore: stepIndent(720); break;
    case KeyCommand::IndentLess: stepIndent(-720); break;
    case KeyCommand::HangingMore: stepHangingIndent(720); break;
    case KeyCommand::HangingLess: stepHangingIndent(-720); break;
    case KeyCommand::ResetIndents:
        text.setSelIndent(0);
        text.setSelRightIndent(0);
        text.setSelHangingIndent(0);
        break;
    case KeyCommand::SizeDown: stepFontSize(-1); break;
    case KeyCommand::SizeUp: stepFontSize(1); break;
    case KeyCommand::FocusFontList: m.Combo1->setFocus(); break;
    case KeyCommand::FocusSizeList: m.Combo2->setFocus(); break;
    case KeyCommand::Capitals: text.setSelText(text.SelText().toUpper()); break;
    case KeyCommand::DefaultFont: applyDefaultFont(); break;
    case KeyCommand::Copyright: text.setSelText(QString(QChar(0xA9))); break;
    case KeyCommand::Registered: text.setSelText(QString(QChar(0xAE))); break;
    }
    keyCode = 0;
}

// A step that would take a length below zero, or that meets a mixed value, leaves the
// selection as it is.
void FormKeyHandler::stepIndent(int delta)
{
    RichTextBox& text = *m.MainText1;
    const int value = text.SelIndent();
    if (value != Mixed && value + delta >= 0)
        text.setSelIndent(value + delta);
}

void FormKeyHandler::stepHangingIndent(int delta)
{
    RichTextBox& text = *m.MainText1;
    const int value = text.SelHangingIndent();
    if (value != Mixed && value + delta >= 0)
        text.setSelHangingIndent(value + delta);
}

void FormKeyHandler::stepFontSize(int delta)
{
    RichTextBox& text = *m.MainText1;
    const double size = text.SelFontSize();
    if (size == MixedSize || size + delta <= 0)
        return;
    text.setSelFontSize(size + delta);
    m.Combo2->setEditText(sizeListText(size + delta));
}

void FormKeyHandler::applyDefaultFont()
{
    RichTextBox& text = *m.MainText1;
    text.setSelFontName(g.FontName);
    text.setSelFontSize(std::trunc(double(g.FontSize)));
    text.setSelColor(g.FontColor);
    text.setSelBold(g.FontBold);
    text.setSelItalic(g.FontItalic);
    text.setSelUnderline(g.FontUnderline);
    g.UpdateFormatButtons();
}

}  // namespace velk
