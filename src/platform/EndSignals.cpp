/*
 * Turns SIGTERM, SIGINT and SIGHUP into a Qt signal: the handler writes the signal number as one
 * byte into a non-blocking pipe, a socket notifier on the read end wakes the event loop, and
 * readPipe emits endRequested for each byte. The pipe is file-static, so there is one object per
 * process.
 */
#include "platform/EndSignals.h"

#include <QSocketNotifier>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace velk {

namespace {

int pipeFds[2] = {-1, -1};
constexpr int Watched[] = {SIGTERM, SIGINT, SIGHUP};

extern "C" void onEndSignal(int signalNumber)
{
    // Async-signal-safe: one write, and errno as the interrupted code left it.
    const int savedErrno = errno;
    const unsigned char byte = static_cast<unsigned char>(signalNumber);
    [[maybe_unused]] const ssize_t written = ::write(pipeFds[1], &byte, 1);
    errno = savedErrno;
}

}  // namespace

EndSignals::EndSignals(QObject* parent) : QObject(parent)
{
    if (::pipe2(pipeFds, O_CLOEXEC | O_NONBLOCK) != 0) {
        pipeFds[0] = pipeFds[1] = -1;
        return;
    }
    m_notifier = new QSocketNotifier(pipeFds[0], QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &EndSignals::readPipe);

    struct sigaction action = {};
    action.sa_handler = onEndSignal;
    sigemptyset(&action.sa_mask);
    // SA_RESETHAND restores the default action after one delivery; SA_RESTART resumes system calls
    // the signal interrupted.
    action.sa_flags = SA_RESTART | SA_RESETHAND;
    for (int signalNumber : Watched)
        ::sigaction(signalNumber, &action, nullptr);
}

EndSignals::~EndSignals()
{
    for (int signalNumber : Watched)
        ::signal(signalNumber, SIG_DFL);
    delete m_notifier;
    m_notifier = nullptr;
    for (int& fd : pipeFds) {
        if (fd >= 0)
            ::close(fd);
        fd = -1;
    }
}

void EndSignals::readPipe()
{
    unsigned char byte = 0;
    // Drains every pending byte; the non-blocking read fails once the pipe is empty.
    while (::read(pipeFds[0], &byte, 1) == 1)
        emit endRequested(int(byte));
}

}  // namespace velk
