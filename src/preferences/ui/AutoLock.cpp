#include "preferences/ui/AutoLock.h"

#include "preferences/ui/TrayAndLock.h"
#include "window/AfterFirstPaint.h"
#include "window/DiaryGlobals.h"
#include "window/frmMain.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QEvent>

namespace velk {

namespace {

// Often enough that a lock comes within seconds of its minute; each tick is one compare.
constexpr int CheckIntervalMs = 5000;

// The screen savers that say when the session locks: the freedesktop name (KDE, Xfce,
// MATE, Cinnamon, LXQt) and GNOME's own.
struct ScreenSaverSignal {
    const char* path;
    const char* interface;
};
constexpr ScreenSaverSignal ScreenSavers[] = {
    {"/org/freedesktop/ScreenSaver", "org.freedesktop.ScreenSaver"},
    {"/ScreenSaver", "org.freedesktop.ScreenSaver"},
    {"/org/gnome/ScreenSaver", "org.gnome.ScreenSaver"},
};

bool isUserInput(QEvent::Type type)
{
    switch (type) {
    case QEvent::KeyPress:
    case QEvent::MouseButtonPress:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::TouchBegin: return true;
    default: return false;
    }
}

}  // namespace

AutoLock::AutoLock(frmMain& f, DiaryGlobals& globals, TrayAndLock& trayAndLock) : g(globals), tray(trayAndLock)
{
    setObjectName(QStringLiteral("AutoLock"));
    m_lastInput.start();
    m_check.setInterval(CheckIntervalMs);
    connect(&m_check, &QTimer::timeout, this, &AutoLock::checkIdle);
    RunAfterFirstPaint(f, [this] { start(); });
}

AutoLock::~AutoLock()
{
    if (QCoreApplication* app = QCoreApplication::instance())
        app->removeEventFilter(this);
}

void AutoLock::start()
{
    QCoreApplication::instance()->installEventFilter(this);
    m_check.start();
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return;
    for (const ScreenSaverSignal& saver : ScreenSavers)
        bus.connect(QString(), QLatin1String(saver.path), QLatin1String(saver.interface),
                    QStringLiteral("ActiveChanged"), this, SLOT(screenSaverActiveChanged(bool)));
}

bool AutoLock::eventFilter(QObject* watched, QEvent* event)
{
    if (isUserInput(event->type()))
        m_lastInput.restart();
    return QObject::eventFilter(watched, event);
}

void AutoLock::checkIdle()
{
    if (m_lockWaiting) {
        m_lockWaiting = !tray.LockDiary();
        return;
    }
    if (g.LockIdle <= 0 || g.DiaryLocked || g.DiaryPassword.isEmpty())
        return;
    if (idleMilliseconds() >= qint64(g.LockIdle) * 60 * 1000)
        m_lockWaiting = !tray.LockDiary();
}

void AutoLock::screenSaverActiveChanged(bool active)
{
    if (active)
        m_lockWaiting = !tray.LockDiary();
}

}  // namespace velk
