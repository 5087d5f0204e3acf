#pragma once
#include <QGuiApplication>
#include <QMargins>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <algorithm>

namespace velk {

// The frame the window manager puts around a window, as it framed the windows already
// shown; before any is shown, room for a title bar and borders.
inline QMargins ExpectedWindowFrame()
{
    QMargins frame(4, 30, 4, 4);
    for (const QWindow* window : QGuiApplication::topLevelWindows()) {
        const QMargins m = window->isExposed() ? window->frameMargins() : QMargins();
        if (m.top() > 0)
            return m;
    }
    return frame;
}

// A dialog stands in the middle of the screen when it loads in the normal state. One
// larger than the screen's free area (a small screen, or a large scale) is cut to it,
// no smaller than its layout allows, so its text scrolls and its buttons stay in reach.
inline void CentreOnScreen(QWidget& dialog)
{
    if (!dialog.testAttribute(Qt::WA_Resized))
        dialog.adjustSize();
    const QScreen* screen = dialog.screen() ? dialog.screen() : QGuiApplication::primaryScreen();
    if (!screen || dialog.isMinimized() || dialog.isMaximized())
        return;
    const QRect area = screen->geometry();
    const QRect free = screen->availableGeometry();
    const QMargins frame = ExpectedWindowFrame();
    const QSize room = free.marginsRemoved(frame).size();
    if (dialog.width() > room.width() || dialog.height() > room.height()) {
        const QSize least = dialog.minimumSize().expandedTo(dialog.minimumSizeHint());
        dialog.resize(dialog.size().boundedTo(room).expandedTo(least));
    }
    int left = area.x() + (area.width() - dialog.width()) / 2;
    int top = area.y() + (area.height() - dialog.height()) / 2;
    // move() places the frame: all of it inside the free area, the title bar first.
    const QSize outer = dialog.size().grownBy(frame);
    left = std::max(std::min(left, free.x() + free.width() - outer.width()), free.x());
    top = std::max(std::min(top, free.y() + free.height() - outer.height()), free.y());
    dialog.move(left, top);
}

}  // namespace velk
