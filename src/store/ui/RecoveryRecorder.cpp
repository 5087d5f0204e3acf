#include "store/ui/RecoveryRecorder.h"

#include "window/DiaryGlobals.h"
#include "window/frmMain.h"

#include <QEvent>
#include <QGuiApplication>

namespace velk {

RecoveryRecorder::RecoveryRecorder(frmMain& window, DiaryGlobals& globals) : f(window), g(globals)
{
    setObjectName(QStringLiteral("RecoveryRecorder"));
    m_steady.start();
    m_timer.setSingleShot(true);
    m_timer.setTimerType(Qt::CoarseTimer);
    connect(&m_timer, &QTimer::timeout, this, &RecoveryRecorder::flush);
    connect(f.MainText1, &RichTextBox::contentChanged, this, [this] {
        // Loading an entry fills the editor: nothing the user typed.
        if (g.EditorFilling == 0)
            textChanged();
    });
    f.installEventFilter(this);
    // Another program taking the focus may be the last thing the user does for a while.
    connect(qApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
        if (state != Qt::ApplicationActive)
            flush();
    });
}

void RecoveryRecorder::textChanged()
{
    // The record is written on the interface's own thread, between key presses: a write
    // is due at most once per wait, however fast the typing.
    if (const auto due = m_pacing.changed(m_steady.elapsed()))
        m_timer.start(int(*due - m_steady.elapsed()));
}

void RecoveryRecorder::flush()
{
    if (isWritePending())
        recordNow();
}

void RecoveryRecorder::recordNow()
{
    m_timer.stop();
    m_pacing.settled();
    g.RecordUnsavedEntry();
}

bool RecoveryRecorder::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == &f) {
        if (event->type() == QEvent::WindowDeactivate)
            flush();
        else if (event->type() == QEvent::WindowStateChange && f.isMinimized())
            flush();
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace velk
