#pragma once
// The main window's keyboard shortcuts as a table: which command a key code and an exact
// shift state run. No widgets.
#include <Qt>

namespace velk::keys {

// Shift state bits, as the key handler receives them.
inline constexpr int ShiftBit = 1;
inline constexpr int CtrlBit = 2;
inline constexpr int AltBit = 4;

// Key codes the rules name (a letter key has the code of its capital letter).
inline constexpr int KeyF10 = 121;
inline constexpr int KeyBracketLeft = 219;
inline constexpr int KeyBracketRight = 221;

enum class KeyCommand {
    None,
    EditMenuPopup,  // Shift+F10
    Undo,           // Ctrl+Z  (Edit command 0)
    Cut,            // Ctrl+X  (2)
    Copy,           // Ctrl+C  (3)
    Paste,          // Ctrl+V  (4)
    Bold,           // Ctrl+B  (format bar "bold")
    Italic,         // Ctrl+I
    Underline,      // Ctrl+U
    AlignLeft,      // Ctrl+L
    AlignCenter,    // Ctrl+E
    AlignRight,     // Ctrl+R
    IndentMore,     // Ctrl+M
    HangingMore,    // Ctrl+T
    ResetIndents,   // Ctrl+Q
    SizeDown,       // Ctrl+[
    SizeUp,         // Ctrl+]
    FocusFontList,  // Ctrl+Shift+F
    FocusSizeList,  // Ctrl+Shift+P
    Capitals,       // Ctrl+Shift+A
    IndentLess,     // Ctrl+Shift+M
    HangingLess,    // Ctrl+Shift+T
    DefaultFont,    // Ctrl+Shift+Z
    Copyright,      // Ctrl+Alt+C
    Registered,     // Ctrl+Alt+R
};

// The command of a key code under an exact shift state (Ctrl+Shift never runs a Ctrl
// rule), or None. Every command found also keeps the key from the focused control.
KeyCommand commandFor(int keyCode, int shiftState);

// The shift state of Qt's modifiers: 1 Shift, 2 Ctrl, 4 Alt (keypad and meta ignored).
int shiftStateOf(Qt::KeyboardModifiers modifiers);

// The key code of a key event: letters and digits by their capital character, F1 to F12
// as 112 to 123, the square-bracket keys as 219 and 221 (also when Shift turns them into
// braces, and by their position on the keyboard when the layout gives another character
// there, so Ctrl+[ and Ctrl+] work on every layout). Other keys give Qt's key value.
int virtualKeyCode(int qtKey, quint32 nativeScanCode);

}  // namespace velk::keys
