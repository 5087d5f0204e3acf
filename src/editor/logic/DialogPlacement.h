#pragma once
// Where the paragraph and tab stops dialogs open: near the main window's lower left
// corner and at least 500 twips inside the screen. All in twips. No widgets.
#include <QPoint>
#include <QRect>
#include <QSize>

namespace velk {

inline QPoint placeNearMainWindow(const QRect& mainTwips, const QSize& dialogTwips, const QSize& screenTwips)
{
    constexpr int inset = 500;
    int top = mainTwips.top() + mainTwips.height() - dialogTwips.height() - inset;
    if (top > screenTwips.height() - dialogTwips.height() - inset)
        top = screenTwips.height() - dialogTwips.height() - inset;
    if (top < inset)
        top = inset;
    int left = mainTwips.left() + inset;
    if (left > screenTwips.width() - dialogTwips.width() - inset)
        left = screenTwips.width() - dialogTwips.width() - inset;
    if (left < inset)
        left = inset;
    return {left, top};
}

}  // namespace velk
