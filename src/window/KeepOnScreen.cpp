#include "window/KeepOnScreen.h"

#include "window/ScreenFit.h"

#include <QEvent>
#include <QGuiApplication>
#include <QLayout>
#include <QPointer>
#include <QScreen>
#include <QWidget>
#include <QWindow>

namespace velk {

namespace {

// Watches the window and its platform window: a Show arms it, the next Expose (by then
// the window manager has put its frame around the window) fits the window once.
class ScreenKeeper : public QObject {
public:
    explicit ScreenKeeper(QWidget& window) : QObject(&window), m_window(&window)
    {
        setObjectName(QStringLiteral("ScreenKeeper"));
        window.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == m_window && event->type() == QEvent::Show) {
            QWindow* handle = m_window->windowHandle();
            if (handle && handle != m_handle) {
                if (m_handle)
                    m_handle->removeEventFilter(this);
                m_handle = handle;
                handle->installEventFilter(this);
            }
            m_armed = true;
        } else if (watched == m_handle && event->type() == QEvent::Expose && m_armed && m_handle->isExposed()) {
            m_armed = false;
            FitOnScreen(*m_window);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QWidget* m_window;
    QPointer<QWindow> m_handle;
    bool m_armed = false;
};

}  // namespace

void FitOnScreen(QWidget& window)
{
    if (!window.isWindow() || window.isMaximized() || window.isMinimized() || window.isFullScreen())
        return;
    if (window.layout())
        window.layout()->activate();  // the minimum size follows the window's contents
    QList<QRect> areas;
    for (const QScreen* screen : QGuiApplication::screens())
        areas << screen->availableGeometry();
    const QRect frame = window.frameGeometry();
    const int i = layout::screenFor(frame, areas);
    if (i < 0)
        return;
    const QRect inner = window.geometry();
    const QMargins margins(inner.left() - frame.left(), inner.top() - frame.top(), frame.right() - inner.right(),
                           frame.bottom() - inner.bottom());
    const QRect fitted = layout::fitInside(inner, margins, areas[i], window.minimumSize());
    if (fitted == inner)
        return;
    if (fitted.size() != inner.size())
        window.resize(fitted.size());
    // move() places the frame: the inner rectangle's corner less the frame's margins.
    window.move(fitted.topLeft() - QPoint(margins.left(), margins.top()));
}

void KeepOnScreen(QWidget& window)
{
    if (!window.findChild<QObject*>(QStringLiteral("ScreenKeeper"), Qt::FindDirectChildrenOnly))
        new ScreenKeeper(window);
}

}  // namespace velk
