#include "platform/SingleInstance.h"

// Plain POSIX rather than QLockFile and QLocalServer: QtNetwork alone would load a dozen
// shared libraries at every start, and QLockFile syncs the lock file to disk. The kernel's
// flock and a Unix socket do the same job at no cost before the window shows.

#include "platform/UnixSocket.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QSocketNotifier>

#include <cerrno>
#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

namespace velk {

namespace {

using namespace unixsocket;

// A handed file is one path and a line end; anything longer is not a later start of ours.
constexpr qsizetype MaxMessage = 64 * 1024;
const QByteArray Taken = QByteArrayLiteral("ok\n");
constexpr int ListenBacklog = 8;
constexpr int ConnectRetryMs = 50;

// True when path is a real folder (not a link) that belongs to this user and that no
// one else may enter, list or write: the only kind of folder the lock and the socket
// go in, so another local user can neither take their names first nor swap them.
bool isPrivateFolder(const QString& path)
{
    if (path.isEmpty())
        return false;
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd == -1)
        return false;
    struct stat info;
    const bool ok =
        ::fstat(fd, &info) == 0 && S_ISDIR(info.st_mode) && info.st_uid == ::getuid() && (info.st_mode & 077) == 0;
    ::close(fd);
    return ok;
}

// The runtime folder when it is private; else a folder of the program's own in the
// user's cache folder, made private here. Never the shared temporary folder: fixed
// names there are anyone's to take. Empty when there is no private folder at all.
QString privateFolder(const QString& name)
{
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (isPrivateFolder(runtime))
        return runtime;
    QString cache = qEnvironmentVariable("XDG_CACHE_HOME");
    if (cache.isEmpty() || QDir::isRelativePath(cache))
        cache = QDir::home().filePath(QStringLiteral(".cache"));
    const QString own = QDir(cache).filePath(name);
    QDir().mkpath(cache);
    ::mkdir(QFile::encodeName(own).constData(), 0700);
    return isPrivateFolder(own) ? own : QString();
}

// The socket's path: in the private folder when its path is short enough for a local
// socket (sun_path holds 108 bytes), else none: no hand-over, the lock still works.
QString channelPathFor(const QString& folder, const QString& name)
{
    constexpr int SocketPathLimit = 100;
    const QString inFolder = QDir(folder).filePath(name + QStringLiteral(".socket"));
    if (folder.isEmpty() || inFolder.toLocal8Bit().size() >= SocketPathLimit)
        return QString();
    return inFolder;
}

// Only this user's own processes may hand a file over.
bool callerIsThisUser(int fd)
{
    ucred peer{};
    socklen_t size = sizeof peer;
    return ::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &peer, &size) == 0 && peer.uid == ::getuid();
}

// One later start talking to the running instance. Its socket does not block and is read
// only when data waits, so a caller that is slow, silent or too long never holds up the
// program's event loop; it is dropped when it hangs up or says more than a path.
class HandOverCaller : public QObject {
public:
    HandOverCaller(int fd, SingleInstance* instance) : QObject(instance), m_fd(fd), m_instance(instance)
    {
        m_notifier = new QSocketNotifier(fd, QSocketNotifier::Read, this);
        connect(m_notifier, &QSocketNotifier::activated, this, &HandOverCaller::readSome);
    }

    ~HandOverCaller() override
    {
        delete m_notifier;  // before the descriptor it watches is closed
        ::close(m_fd);
    }

private:
    void readSome()
    {
        char chunk[4096];
        for (;;) {
            const ssize_t n = retryInterrupted([&] { return ::recv(m_fd, chunk, sizeof chunk, 0); });
            if (n == -1 && errno == EAGAIN)
                return;  // the rest comes later
            if (n <= 0)
                return drop();  // hung up before a whole line, or failed
            m_received.append(chunk, n);
            const qsizetype end = m_received.indexOf('\n');
            if (end >= 0 && end < MaxMessage)
                return take(QString::fromUtf8(m_received.left(end)).trimmed());
            if (m_received.size() >= MaxMessage)
                return drop();
        }
    }

    void take(const QString& file)
    {
        // Three bytes into a fresh socket's empty buffer: no wait needed.
        (void)::send(m_fd, Taken.constData(), size_t(Taken.size()), MSG_NOSIGNAL | MSG_DONTWAIT);
        drop();
        if (file.isEmpty())
            return;
        // The receiver may open dialogs: not inside this socket's own signal.
        SingleInstance* instance = m_instance;
        QMetaObject::invokeMethod(
            instance, [instance, file] { emit instance->fileHandedOver(file); }, Qt::QueuedConnection);
    }

    void drop()
    {
        // The caller hears the end at once; the object goes once this signal has returned.
        m_notifier->setEnabled(false);
        ::shutdown(m_fd, SHUT_RDWR);
        deleteLater();
    }

    int m_fd;
    SingleInstance* m_instance;
    QSocketNotifier* m_notifier;
    QByteArray m_received;
};

}  // namespace

SingleInstance::SingleInstance(const QString& name, QObject* parent) : QObject(parent)
{
    const QString dir = privateFolder(name);
    if (!dir.isEmpty())
        m_path = QDir(dir).filePath(name + QStringLiteral(".lock"));
    m_channel = channelPathFor(dir, name);
}

SingleInstance::~SingleInstance()
{
    if (m_listenFd != -1) {
        delete m_listening;  // before the descriptor it watches is closed
        ::close(m_listenFd);
        // Still under the lock, so no later instance listens there yet.
        ::unlink(QFile::encodeName(m_channel).constData());
    }
    // The lock file stays: were it removed, a start that has just opened it could lock the
    // old file while the next start locks a new one, and both would run.
    if (m_lockFd != -1)
        ::close(m_lockFd);
}

bool SingleInstance::tryAcquire()
{
    if (m_lockFd != -1)
        return true;
    if (m_path.isEmpty())
        return false;
    const QByteArray path = QFile::encodeName(m_path);
    const int fd =
        retryInterrupted([&] { return ::open(path.constData(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600); });
    if (fd == -1)
        return false;
    // The kernel drops the lock with the process that held it, so a crashed run's lock
    // file is simply locked again. flock belongs to this open file, so a second object in
    // the same process is refused too.
    if (retryInterrupted([&] { return ::flock(fd, LOCK_EX | LOCK_NB); }) == -1) {
        ::close(fd);
        return false;
    }
    m_lockFd = fd;
    // The pid is for people looking; the lock does not depend on it, so it is not synced.
    const QByteArray pid = QByteArray::number(qint64(::getpid())) + '\n';
    // Overwritten in place, and cut only when an older pid was longer: truncating to
    // nothing first costs a journal write on every start.
    struct stat file;
    if (::pwrite(fd, pid.constData(), size_t(pid.size()), 0) == pid.size() && ::fstat(fd, &file) == 0 &&
        file.st_size > pid.size()) {
        const int cut = ::ftruncate(fd, pid.size());
        Q_UNUSED(cut);  // the lock is held whether or not the pid reads cleanly
    }
    return true;
}

bool SingleInstance::listen()
{
    if (m_listenFd != -1)
        return true;
    if (m_lockFd == -1)
        return false;  // only the instance that holds the lock may answer
    sockaddr_un address;
    if (!socketAddress(m_channel, address))
        return false;
    // A socket left by a crashed run is replaced: the lock says the name is ours now.
    const int fd = listenPrivately(address, ListenBacklog);
    if (fd == -1)
        return false;
    m_listenFd = fd;
    m_listening = new QSocketNotifier(fd, QSocketNotifier::Read, this);
    connect(m_listening, &QSocketNotifier::activated, this, &SingleInstance::acceptCallers);
    return true;
}

void SingleInstance::acceptCallers()
{
    for (;;) {
        const int fd =
            retryInterrupted([&] { return ::accept4(m_listenFd, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK); });
        if (fd == -1)
            return;  // none left waiting
        if (!callerIsThisUser(fd)) {
            ::close(fd);
            continue;
        }
        new HandOverCaller(fd, this);
    }
}

bool SingleInstance::handOver(const QString& file, int timeoutMs)
{
    sockaddr_un address;
    if (m_channel.isEmpty() || !socketAddress(m_channel, address))
        return false;
    const QDeadlineTimer deadline(timeoutMs);
    while (!deadline.hasExpired()) {
        const int fd = connectTo(address, deadline);
        if (fd != -1) {
            const QByteArray answer = exchange(fd, file.toUtf8() + '\n', deadline);
            ::close(fd);
            return answer == Taken;
        }
        // The running instance holds the lock but may not listen yet: it is starting.
        const qint64 left = deadline.remainingTime();  // -1 when it never ends
        ::poll(nullptr, 0, int(left < 0 ? ConnectRetryMs : qMin<qint64>(left, ConnectRetryMs)));
    }
    return false;
}

}  // namespace velk
