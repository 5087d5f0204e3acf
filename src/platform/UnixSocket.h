#pragma once
// The few Unix socket steps of the one-instance channel, each with its errors and
// interruptions handled, so SingleInstance reads as what it does.
#include <QByteArray>
#include <QDeadlineTimer>
#include <QString>

#include <cerrno>
#include <sys/un.h>

namespace velk::unixsocket {

// Repeats a system call that a signal interrupted before it could do anything.
template <typename Call>
auto retryInterrupted(Call call)
{
    decltype(call()) result;
    do
        result = call();
    while (result == -1 && errno == EINTR);
    return result;
}

// False when the path does not fit a socket address.
bool socketAddress(const QString& path, sockaddr_un& address);

// A non-blocking socket listening at address, its file readable and writable by the user
// only, or -1. Whatever file is at the path is replaced: the caller must own the name.
int listenPrivately(const sockaddr_un& address, int backlog);

// A non-blocking socket connected to address, or -1 when nobody listens there (yet).
int connectTo(const sockaddr_un& address, const QDeadlineTimer& deadline);

// Sends message and returns the answer up to and with its line end, or what came before
// the other side hung up or the deadline passed.
QByteArray exchange(int fd, const QByteArray& message, const QDeadlineTimer& deadline);

}  // namespace velk::unixsocket
