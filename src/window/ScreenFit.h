#pragma once
// Where a top-level window goes so that the whole of it, frame included, can be seen:
// inside the available area of a screen (the screen less its panels and task bars).
// Plain arithmetic on rectangles in the screen's pixels; the windows apply it.
#include <QList>
#include <QMargins>
#include <QRect>
#include <QSize>

namespace velk::layout {

// The inner (client) rectangle a window asked for at `wanted` gets so that its frame
// lies inside `available`. `frame` is how far the frame reaches beyond the inner area
// on each side (the title bar on top). The size is cut to what fits, though never below
// `minimum`; then the window moves left and up as far as its right and bottom edges
// stick out, and finally right and down so that its title bar is never above or left of
// the area. A window that fits is left where it is.
QRect fitInside(const QRect& wanted, const QMargins& frame, const QRect& available, const QSize& minimum = {});

// Where a small window's frame (outer size `outer`) goes when it is first shown next to
// the main window's frame `main`: beside it on the left where the area has room, else on
// the right, else over the main window's right edge just below `barsBottom` (the bottom
// of its menu and bars), so that it never covers the menu bar. Returns the frame's
// top-left corner, inside `available`.
QPoint besideWindow(const QRect& main, const QSize& outer, const QRect& available, int barsBottom);

// Which of the screens' available areas a window at `wanted` belongs on: the one it
// overlaps most, else the first (the primary screen); -1 when there is none.
int screenFor(const QRect& wanted, const QList<QRect>& availableAreas);

}  // namespace velk::layout
