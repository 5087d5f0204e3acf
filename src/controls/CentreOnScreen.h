#pragma once
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace velk {

// A dialog stands in the middle of the screen when it loads in the normal state.
inline void CentreOnScreen(QWidget& dialog)
{
    if (!dialog.testAttribute(Qt::WA_Resized))
        dialog.adjustSize();
    const QScreen* screen = dialog.screen() ? dialog.screen() : QGuiApplication::primaryScreen();
    if (!screen || dialog.isMinimized() || dialog.isMaximized())
        return;
    const QRect area = screen->geometry();
    dialog.move(area.x() + (area.width() - dialog.width()) / 2,
                area.y() + (area.height() - dialog.height()) / 2);
}

}  // namespace velk
