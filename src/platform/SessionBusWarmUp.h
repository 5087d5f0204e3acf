#pragma once
// Qt's menu bar asks the desktop's session bus whether the desktop shows menus itself (a
// global menu bar). Opening that connection is the slow part of the question, and the
// window would wait for it; so the program opens it on a thread of its own as it starts,
// while the rest of the start goes on, and the menu bar finds it open. Nothing else
// changes: it is the same connection Qt would open, opened earlier.
#include <memory>

class QThread;

namespace velk {

class SessionBusWarmUp {
public:
    // Starts opening the connection; the application object must exist.
    SessionBusWarmUp();
    // Waits for the thread (it ends within milliseconds; the menu bar waits for it anyway).
    ~SessionBusWarmUp();
    SessionBusWarmUp(const SessionBusWarmUp&) = delete;
    SessionBusWarmUp& operator=(const SessionBusWarmUp&) = delete;

private:
    std::unique_ptr<QThread> m_thread;
};

}  // namespace velk
