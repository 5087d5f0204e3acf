#pragma once
// A window usable without a mouse and readable by a screen reader: every control that
// takes the keyboard focus carries an accessible name, and Tab visits the controls in
// reading order (rows from top to bottom, each row from left to right). Windows are laid
// out by coordinates, so the order Qt would take (the order of making) is not the order
// the eye takes.
#include <QList>
#include <QString>

class QWidget;

namespace velk {

// Names every focusable control of window that has no accessible name yet, from the
// first source it has: the label whose buddy it is, its own caption, the label just left
// of it or just above it, a line edit's placeholder, the caption of the frame it is in,
// its What's This text, its tip. Then sets the tab order of the
// window's controls to reading order. Safe to run again (names are kept, order is redone).
void MakeAccessible(QWidget& window);

// A window whose controls are read in another order than rows (two columns, say) sets
// this property to true and keeps the tab order it set itself; its controls are named all
// the same.
inline constexpr char OwnTabOrderProperty[] = "velkOwnTabOrder";

// The controls of window (not of windows it owns) that Tab can reach: focusable, not a
// part of another control (a combo box's editor); those shown in reading order, then
// those hidden (another page of a stacked panel), whose places are not known yet.
QList<QWidget*> TabControlsInReadingOrder(QWidget& window);

// The accessible name MakeAccessible gives control; empty when it finds none.
QString AccessibleCaptionOf(QWidget& control);

}  // namespace velk
