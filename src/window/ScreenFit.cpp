/*
 * Plain rectangle arithmetic for placing top-level windows. fitInside shrinks and shifts a window
 * so that its frame lies inside an available area, besideWindow finds a spot for a small window
 * next to the main one, and screenFor picks which screen's area a window belongs to. The three
 * functions share no state and can be called in any order.
 */
#include "window/ScreenFit.h"

#include <algorithm>

namespace velk::layout {

QRect fitInside(const QRect& wanted, const QMargins& frame, const QRect& available, const QSize& minimum)
{
    const int frameWidth = frame.left() + frame.right();
    const int frameHeight = frame.top() + frame.bottom();
    const QSize room(available.width() - frameWidth, available.height() - frameHeight);
    // Room is the area less the frame on both sides. For example, a 1024x700 area with an 8/30/8/8
    // frame leaves 1008x662, so a wanted 800x600 is kept. The last expansion keeps the size at
    // least 1x1 even when the frame is larger than the area.
    const QSize size = wanted.size().boundedTo(room).expandedTo(minimum).expandedTo(QSize(1, 1));

    QRect outer(wanted.topLeft() - QPoint(frame.left(), frame.top()),
                QSize(size.width() + frameWidth, size.height() + frameHeight));
    // QRect's right() and bottom() are the last pixel inside (left + width - 1), so these moves
    // line up the frame's last column and row with the area's.
    if (outer.right() > available.right())
        outer.moveRight(available.right());
    if (outer.bottom() > available.bottom())
        outer.moveBottom(available.bottom());
    // The top-left corner last: with a minimum larger than the area, the title bar and
    // the window's first controls stay in reach.
    if (outer.left() < available.left())
        outer.moveLeft(available.left());
    if (outer.top() < available.top())
        outer.moveTop(available.top());
    // Removing the frame turns the clamped outer rectangle back into the inner rectangle the
    // caller asked about.
    return outer.marginsRemoved(frame);
}

QPoint besideWindow(const QRect& main, const QSize& outer, const QRect& available, int barsBottom)
{
    QPoint at;
    if (main.left() - outer.width() >= available.left())
        at = QPoint(main.left() - outer.width(), main.top());
    else if (main.right() + outer.width() <= available.right())
        at = QPoint(main.right() + 1, main.top());
    else
        at = QPoint(main.right() + 1 - outer.width(), barsBottom);
    // Bottom and right are clamped before top and left, so the top-left corner wins when the frame
    // is larger than the area.
    QRect placed(at, outer);
    if (placed.bottom() > available.bottom())
        placed.moveBottom(available.bottom());
    if (placed.right() > available.right())
        placed.moveRight(available.right());
    if (placed.left() < available.left())
        placed.moveLeft(available.left());
    if (placed.top() < available.top())
        placed.moveTop(available.top());
    return placed.topLeft();
}

int screenFor(const QRect& wanted, const QList<QRect>& availableAreas)
{
    if (availableAreas.isEmpty())
        return -1;
    int best = 0;
    // With bestArea starting at 0, a window that overlaps no area keeps best at 0, the first area.
    // The strict > keeps the earlier index on a tie, and qint64 keeps width times height from
    // overflowing int.
    qint64 bestArea = 0;
    for (int i = 0; i < availableAreas.size(); ++i) {
        const QRect common = availableAreas[i].intersected(wanted);
        const qint64 area = common.isEmpty() ? 0 : qint64(common.width()) * common.height();
        if (area > bestArea) {
            bestArea = area;
            best = i;
        }
    }
    return best;
}

}  // namespace velk::layout
