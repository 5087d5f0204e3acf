#include "platform/TerminalPassword.h"

#include <QFile>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <termios.h>
#include <unistd.h>
#include <fcntl.h>

namespace velk {

namespace {

QString withoutLineEnd(QByteArray line)
{
    while (line.endsWith('\n') || line.endsWith('\r'))
        line.chop(1);
    return QString::fromUtf8(line);
}

}  // namespace

std::optional<QString> ReadPasswordFile(const QString& path, QString* why)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (why)
            *why = QStringLiteral("Cannot read the password file %1: %2").arg(path, file.errorString());
        return std::nullopt;
    }
    return withoutLineEnd(file.readLine());
}

std::optional<QString> ReadPasswordFromTerminal(const QString& prompt, QString* why)
{
    const int tty = ::open("/dev/tty", O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (tty < 0) {
        if (why)
            *why = QStringLiteral("The diary has a password and there is no terminal to ask for it: give --password-file.");
        return std::nullopt;
    }
    const QByteArray question = prompt.toLocal8Bit();
    (void)!::write(tty, question.constData(), size_t(question.size()));

    termios saved{};
    const bool isTerminal = ::tcgetattr(tty, &saved) == 0;
    if (isTerminal) {
        termios quiet = saved;
        quiet.c_lflag &= ~tcflag_t(ECHO);
        quiet.c_lflag |= ECHONL;
        ::tcsetattr(tty, TCSAFLUSH, &quiet);
    }
    QByteArray line;
    char c = 0;
    ssize_t got = 0;
    while ((got = ::read(tty, &c, 1)) == 1 && c != '\n')
        line.append(c);
    const int readError = errno;
    if (isTerminal)
        ::tcsetattr(tty, TCSAFLUSH, &saved);
    ::close(tty);
    if (got < 0) {
        if (why)
            *why = QStringLiteral("Cannot read the password from the terminal: %1").arg(QString::fromLocal8Bit(std::strerror(readError)));
        return std::nullopt;
    }
    return withoutLineEnd(line);
}

}  // namespace velk
