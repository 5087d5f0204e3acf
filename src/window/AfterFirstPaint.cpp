#include "window/AfterFirstPaint.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>

namespace velk {

namespace {

constexpr int LongestWaitMs = 1000;

class PaintWatcher : public QObject {
public:
    PaintWatcher(QWidget& window, std::function<void()> job) : QObject(&window), m_window(window), m_job(std::move(job))
    {
        if (!window.isVisible() || window.isMinimized()) {
            runSoon();
            return;
        }
        window.installEventFilter(this);
        // A window system that never exposes the window (or a covered one) must not hold
        // the work back for good.
        QTimer::singleShot(LongestWaitMs, this, [this] {
            m_window.removeEventFilter(this);
            runSoon();
        });
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == &m_window && event->type() == QEvent::Paint) {
            m_window.removeEventFilter(this);
            runSoon();  // once this paint has reached the screen
        }
        return false;
    }

private:
    void runSoon()
    {
        if (m_scheduled)
            return;
        m_scheduled = true;
        QTimer::singleShot(0, this, [this] {
            const std::function<void()> job = std::move(m_job);
            deleteLater();
            job();
        });
    }

    QWidget& m_window;
    std::function<void()> m_job;
    bool m_scheduled = false;
};

}  // namespace

void RunAfterFirstPaint(QWidget& window, std::function<void()> job)
{
    new PaintWatcher(window, std::move(job));
}

}  // namespace velk
