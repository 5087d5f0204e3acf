#pragma once
// Keeps a top-level window, frame included, inside the available area of the screen it
// is on (ScreenFit does the arithmetic). The frame a window manager adds is known only
// once the window is on screen, so a window is fitted when it is placed and again each
// time it is shown.
class QWidget;

namespace velk {

// Fits the window now, with its frame as far as it is known (none before it was first
// shown). A maximised, minimised or full-screen window is left alone.
void FitOnScreen(QWidget& window);

// Fits the window each time it has been shown and its frame is known.
void KeepOnScreen(QWidget& window);

}  // namespace velk
