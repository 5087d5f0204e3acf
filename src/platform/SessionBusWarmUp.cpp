/*
 * Opens Qt's session bus connection on a thread of its own when built, and joins that thread when
 * destroyed.
 */
#include "platform/SessionBusWarmUp.h"

#include <QDBusConnection>
#include <QThread>

namespace velk {

SessionBusWarmUp::SessionBusWarmUp() : m_thread(QThread::create([] { QDBusConnection::sessionBus(); }))
{
    m_thread->start();
}

SessionBusWarmUp::~SessionBusWarmUp()
{
    m_thread->wait();
}

}  // namespace velk
