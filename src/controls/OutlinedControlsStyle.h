#pragma once
// Outlines every control can be seen by on a dark palette. Fusion draws a control's
// outline a shade darker than the window behind it, which on a dark window is all but
// black on black (a check box about 1.2:1): under a dark palette the outlines of check
// boxes, option buttons, text and list boxes, buttons and frames are drawn again in a
// colour halfway between the window and its text (above 3:1 against both the window
// and the text boxes). On a light palette the style draws as it always does.
#include <QColor>
#include <QPalette>

class QStyle;

namespace velk {

// The colour of a control's outline on the palette.
QColor ControlOutlineColor(const QPalette& palette);

// A style drawing as `base` does, with the outlines above; it takes over `base`.
QStyle* MakeOutlinedControlsStyle(QStyle* base);

}  // namespace velk
