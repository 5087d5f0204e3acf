#include "platform/SingleInstance.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QThread>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

namespace velk {

namespace {

// A handed file is one path and a line end; anything longer is not a later start of ours.
constexpr qint64 MaxMessage = 64 * 1024;
const QByteArray Taken = QByteArrayLiteral("ok\n");

// The socket's path: in the runtime folder (the user's own) when its path is short
// enough for a local socket, else in the temporary folder under a name with the user's id.
QString channelPathFor(const QString& folder, const QString& name)
{
    constexpr int SocketPathLimit = 100;  // sun_path holds 108 bytes
    const QString inFolder = QDir(folder).filePath(name + QStringLiteral(".socket"));
    if (inFolder.toLocal8Bit().size() < SocketPathLimit)
        return inFolder;
    QString user;
#ifdef Q_OS_UNIX
    user = QString::number(::getuid());
#else
    user = qEnvironmentVariable("USERNAME");
#endif
    return QDir(QDir::tempPath()).filePath(name + QLatin1Char('-') + user + QStringLiteral(".socket"));
}

}  // namespace

SingleInstance::SingleInstance(const QString& name, QObject* parent) : QObject(parent)
{
    QString dir = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (dir.isEmpty())
        dir = QDir::tempPath();
    m_path = QDir(dir).filePath(name + QStringLiteral(".lock"));
    m_channel = channelPathFor(dir, name);
}

SingleInstance::~SingleInstance() = default;

bool SingleInstance::tryAcquire()
{
    if (m_lock && m_lock->isLocked())
        return true;
    m_lock = std::make_unique<QLockFile>(m_path);
    m_lock->setStaleLockTime(0);  // only a dead owner's lock is stale
    return m_lock->tryLock(0);
}

bool SingleInstance::listen()
{
    if (m_server)
        return m_server->isListening();
    if (!m_lock || !m_lock->isLocked())
        return false;  // only the instance that holds the lock may answer
    m_server = new QLocalServer(this);
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    // A socket left by a crashed run would refuse the name; the lock says it is ours now.
    QLocalServer::removeServer(m_channel);
    connect(m_server, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket* socket = m_server->nextPendingConnection()) {
            connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
            connect(socket, &QLocalSocket::readyRead, this, &SingleInstance::readHandedFile);
        }
    });
    return m_server->listen(m_channel);
}

void SingleInstance::readHandedFile()
{
    auto* socket = qobject_cast<QLocalSocket*>(sender());
    if (!socket)
        return;
    if (!socket->canReadLine()) {
        if (socket->bytesAvailable() > MaxMessage)
            socket->abort();
        return;
    }
    const QString file = QString::fromUtf8(socket->readLine(MaxMessage)).trimmed();
    socket->write(Taken);
    socket->flush();
    socket->disconnectFromServer();
    if (file.isEmpty())
        return;
    // The receiver may open dialogs: not inside this socket's own signal.
    QMetaObject::invokeMethod(this, [this, file] { emit fileHandedOver(file); }, Qt::QueuedConnection);
}

bool SingleInstance::handOver(const QString& file, int timeoutMs)
{
    const QDeadlineTimer deadline(timeoutMs);
    while (!deadline.hasExpired()) {
        QLocalSocket socket;
        socket.connectToServer(m_channel);
        if (socket.waitForConnected(int(qMax<qint64>(1, deadline.remainingTime())))) {
            socket.write(file.toUtf8() + '\n');
            if (!socket.waitForBytesWritten(int(qMax<qint64>(1, deadline.remainingTime()))))
                return false;
            QByteArray answer;
            while (!answer.endsWith('\n') && socket.waitForReadyRead(int(qMax<qint64>(1, deadline.remainingTime()))))
                answer += socket.readAll();
            answer += socket.readAll();
            return answer == Taken;
        }
        // The running instance holds the lock but may not listen yet: it is starting.
        QThread::msleep(100);
    }
    return false;
}

}  // namespace velk
