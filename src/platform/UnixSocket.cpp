/*
 * Small POSIX helpers for a Unix stream socket named by a file path: building its address,
 * listening on it, connecting to it, and one message-and-answer exchange. Both sockets made here
 * are non-blocking and close-on-exec. Each wait goes through poll against the caller's
 * QDeadlineTimer, so connecting, sending and reading can share one deadline. A caller builds the
 * address with socketAddress first, then hands it to listenPrivately or connectTo; exchange works
 * on the descriptor that connectTo returned.
 */
#include "platform/UnixSocket.h"

#include <QFile>

#include <climits>
#include <cstring>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

namespace velk::unixsocket {

namespace {

// True when fd is ready for events before the deadline.
bool waitFor(int fd, short events, const QDeadlineTimer& deadline)
{
    pollfd wanted{fd, events, 0};
    // remainingTime() is -1 for a deadline that never ends, which poll takes as waiting without
    // limit; a long deadline is capped at INT_MAX.
    const int ready =
        retryInterrupted([&] { return ::poll(&wanted, 1, int(qMin<qint64>(deadline.remainingTime(), INT_MAX))); });
    return ready > 0;
}

}  // namespace

bool socketAddress(const QString& path, sockaddr_un& address)
{
    const QByteArray bytes = QFile::encodeName(path);
    address = {};
    // sun_path must keep a closing zero byte, which the zeroing above supplies, so a path that
    // fills it is refused.
    if (bytes.isEmpty() || bytes.size() >= qsizetype(sizeof address.sun_path))
        return false;
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, bytes.constData(), size_t(bytes.size()));
    return true;
}

// Linux gives the socket file the socket's own mode, so it is private from the moment it
// exists (no window between bind and a chmod).
int listenPrivately(const sockaddr_un& address, int backlog)
{
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd == -1)
        return -1;
    ::unlink(address.sun_path);
    const bool bound = ::fchmod(fd, S_IRUSR | S_IWUSR) == 0 &&
                       ::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    // Only a bound socket made the file, so only then is it unlinked; -1 tells the caller that
    // nothing listens.
    if (!bound || ::listen(fd, backlog) == -1) {
        if (bound)
            ::unlink(address.sun_path);
        ::close(fd);
        return -1;
    }
    return fd;
}

int connectTo(const sockaddr_un& address, const QDeadlineTimer& deadline)
{
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd == -1)
        return -1;
    if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0)
        return fd;
    // An interrupted connect goes on by itself: wait for it rather than connecting again.
    if (errno == EINPROGRESS || errno == EINTR) {
        int error = 0;
        socklen_t size = sizeof error;
        // A writable socket alone does not mean success: SO_ERROR holds the outcome of the connect
        // that went on by itself.
        if (waitFor(fd, POLLOUT, deadline) && ::getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &size) == 0 && error == 0)
            return fd;
    }
    ::close(fd);
    return -1;
}

QByteArray exchange(int fd, const QByteArray& message, const QDeadlineTimer& deadline)
{
    for (qsizetype sent = 0; sent < message.size();) {
        const ssize_t n = retryInterrupted(
            [&] { return ::send(fd, message.constData() + sent, size_t(message.size() - sent), MSG_NOSIGNAL); });
        if (n > 0)
            sent += n;
        else if (n == -1 && errno == EAGAIN && waitFor(fd, POLLOUT, deadline))
            continue;
        else
            return {};
    }
    QByteArray answer;
    char chunk[64];
    // Stops at a line end; a hang-up, an error or the deadline ends it sooner, and the bytes so
    // far, possibly none, are returned.
    while (!answer.endsWith('\n')) {
        const ssize_t n = retryInterrupted([&] { return ::recv(fd, chunk, sizeof chunk, 0); });
        if (n > 0)
            answer.append(chunk, n);
        else if (!(n == -1 && errno == EAGAIN && waitFor(fd, POLLIN, deadline)))
            break;
    }
    return answer;
}

}  // namespace velk::unixsocket
