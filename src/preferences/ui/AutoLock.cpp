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

// logind's object for a login session: the session's id escaped as systemd escapes an
// object path's last part (every byte but a letter, or a digit after the first, as _xx).
QString logindSessionPath(const QString& id)
{
    QString path = QStringLiteral("/org/freedesktop/login1/session/");
    const QByteArray bytes = id.toUtf8();
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const char c = bytes[i];
        if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (i > 0 && c >= '0' && c <= '9'))
            path += QLatin1Char(c);
        else
            path += QStringLiteral("_%1").arg(uchar(c), 2, 16, QLatin1Char('0'));
    }
    return path;
}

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
    if (bus.isConnected())
        for (const ScreenSaverSignal& saver : ScreenSavers)
            bus.connect(QString(), QLatin1String(saver.path), QLatin1String(saver.interface),
                        QStringLiteral("ActiveChanged"), this, SLOT(screenSaverActiveChanged(bool)));
    // logind asks this login session to lock (loginctl lock-session, a lid closed, the
    // desktop's own lock on desktops without a screen saver service).
    const QString session = qEnvironmentVariable("XDG_SESSION_ID");
    QDBusConnection system = QDBusConnection::systemBus();
    if (!session.isEmpty() && system.isConnected())
        system.connect(QString(), logindSessionPath(session), QStringLiteral("org.freedesktop.login1.Session"),
                       QStringLiteral("Lock"), this, SLOT(sessionLocked()));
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

void AutoLock::sessionLocked()
{
    m_lockWaiting = !tray.LockDiary();
}

void AutoLock::screenSaverActiveChanged(bool active)
{
    if (active)
        m_lockWaiting = !tray.LockDiary();
}

}  // namespace velk
