#pragma once
// Work that may wait until the user sees the window: it runs from the event loop once the
// window has painted itself, or at the next turn of the loop when the window is not on
// screen (hidden or minimised: nothing is painted then). It is dropped when the window
// goes first.
#include <functional>

class QWidget;

namespace velk {

void RunAfterFirstPaint(QWidget& window, std::function<void()> job);

}  // namespace velk
