/*
 * Turns key events into shortcut commands. virtualKeyCode and shiftStateOf reduce a Qt key event
 * to a key code and a mask of shift bits, and commandFor looks that pair up in a fixed table. A
 * match needs both parts to be equal.
 */
#include "editor/logic/KeyRules.h"

#include <array>

namespace velk::keys {

namespace {

// One shortcut: a key code, the exact shift mask it needs, and the command it runs.
struct Rule {
    int keyCode;
    int shiftState;
    KeyCommand command;
};

constexpr int Shift = ShiftBit;
constexpr int Ctrl = CtrlBit;
constexpr int CtrlShift = CtrlBit | ShiftBit;
constexpr int CtrlAlt = CtrlBit | AltBit;

// No key code and shift mask pair appears twice, so the order of the rows does not change any
// result.
constexpr std::array rules{
    Rule{KeyF10, Shift, KeyCommand::EditMenuPopup},
    Rule{'Z', Ctrl, KeyCommand::Undo},
    Rule{'X', Ctrl, KeyCommand::Cut},
    Rule{'C', Ctrl, KeyCommand::Copy},
    Rule{'V', Ctrl, KeyCommand::Paste},
    Rule{'B', Ctrl, KeyCommand::Bold},
    Rule{'I', Ctrl, KeyCommand::Italic},
    Rule{'U', Ctrl, KeyCommand::Underline},
    Rule{'L', Ctrl, KeyCommand::AlignLeft},
    Rule{'E', Ctrl, KeyCommand::AlignCenter},
    Rule{'R', Ctrl, KeyCommand::AlignRight},
    Rule{'M', Ctrl, KeyCommand::IndentMore},
    Rule{'T', Ctrl, KeyCommand::HangingMore},
    Rule{'Q', Ctrl, KeyCommand::ResetIndents},
    Rule{KeyBracketLeft, Ctrl, KeyCommand::SizeDown},
    Rule{KeyBracketRight, Ctrl, KeyCommand::SizeUp},
    Rule{'F', CtrlShift, KeyCommand::FocusFontList},
    Rule{'P', CtrlShift, KeyCommand::FocusSizeList},
    Rule{'A', CtrlShift, KeyCommand::Capitals},
    Rule{'M', CtrlShift, KeyCommand::IndentLess},
    Rule{'T', CtrlShift, KeyCommand::HangingLess},
    Rule{'Z', CtrlShift, KeyCommand::DefaultFont},
    Rule{'C', CtrlAlt, KeyCommand::Copyright},
    Rule{'R', CtrlAlt, KeyCommand::Registered},
};

// X11 / evdev key codes (as xkb numbers them: evdev + 8) of the keys to the right of P
// on a US keyboard.
constexpr quint32 ScanBracketLeft = 34;
constexpr quint32 ScanBracketRight = 35;

}  // namespace

KeyCommand commandFor(int keyCode, int shiftState)
{
    // Because the mask must be equal, Ctrl+Shift+B (mask 3) finds nothing, since 'B' is listed
    // only with Ctrl (2).
    for (const Rule& r : rules)
        if (r.keyCode == keyCode && r.shiftState == shiftState)
            return r.command;
    return KeyCommand::None;
}

// Meta and keypad are dropped, so Ctrl+Meta+Z still gives 2 and runs Undo.
int shiftStateOf(Qt::KeyboardModifiers modifiers)
{
    int state = 0;
    if (modifiers & Qt::ShiftModifier)
        state |= ShiftBit;
    if (modifiers & Qt::ControlModifier)
        state |= CtrlBit;
    if (modifiers & Qt::AltModifier)
        state |= AltBit;
    return state;
}

int virtualKeyCode(int qtKey, quint32 nativeScanCode)
{
    // Qt numbers letter keys by their capital letter, so Key_C gives 'C' (67) with or without
    // Shift.
    if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z)
        return 'A' + (qtKey - Qt::Key_A);
    if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9)
        return '0' + (qtKey - Qt::Key_0);
    // F10 gives 112 + 9 = 121, which is KeyF10.
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F12)
        return 112 + (qtKey - Qt::Key_F1);
    if (qtKey == Qt::Key_BracketLeft || qtKey == Qt::Key_BraceLeft)
        return KeyBracketLeft;
    if (qtKey == Qt::Key_BracketRight || qtKey == Qt::Key_BraceRight)
        return KeyBracketRight;
    // The scan code is checked only after the key value gave no bracket or brace, so a layout that
    // puts another character on that key still gives 219 or 221.
    if (nativeScanCode == ScanBracketLeft)
        return KeyBracketLeft;
    if (nativeScanCode == ScanBracketRight)
        return KeyBracketRight;
    return qtKey;
}

}  // namespace velk::keys
