#include "platform/TerminalPassword.h"

#include <QCoreApplication>
#include <QFile>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <termios.h>
#include <unistd.h>
#include <fcntl.h>
#include <sys/stat.h>

namespace velk {

namespace {

// Far beyond the longest password the program takes; a huge file is not read whole.
constexpr qint64 MaxPasswordFileLine = 64 * 1024;

// The text of a password line; the bytes it was read into are overwritten.
QString withoutLineEnd(QByteArray& line)
{
    qsizetype size = line.size();
    while (size > 0 && (line[size - 1] == '\n' || line[size - 1] == '\r'))
        --size;
    QString text = QString::fromUtf8(line.constData(), size);
    if (!line.isEmpty())
        ::explicit_bzero(line.data(), size_t(line.size()));
    return text;
}

}  // namespace

std::optional<QString> ReadPasswordFile(const QString& path, QString* why)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        const int openError = errno;  // before the translation is looked up
        if (why)
            //: %1 is the file's path, %2 the system's reason.
            *why = QCoreApplication::translate("CommandLine", "Cannot read the password file %1: %2")
                       .arg(path, QString::fromLocal8Bit(std::strerror(openError)));
        return std::nullopt;
    }
    // The same file that is read is the one looked at: a password that others may read
    // is no longer a secret, and the user hears so rather than the diary trusting it.
    struct stat info;
    if (::fstat(fd, &info) != 0 || (info.st_mode & (S_IRGRP | S_IROTH | S_IWGRP | S_IWOTH)) != 0) {
        ::close(fd);
        if (why)
            *why = QCoreApplication::translate("CommandLine",
                                               "The password file %1 can be read or changed by other users; "
                                               "make it yours alone (chmod 600).")
                       .arg(path);
        return std::nullopt;
    }
    QFile file;
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        if (why)
            *why = QCoreApplication::translate("CommandLine", "Cannot read the password file %1: %2")
                       .arg(path, file.errorString());
        return std::nullopt;
    }
    QByteArray line = file.readLine(MaxPasswordFileLine);
    return withoutLineEnd(line);
}

std::optional<QString> ReadPasswordFromTerminal(const QString& prompt, QString* why)
{
    const int tty = ::open("/dev/tty", O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (tty < 0) {
        if (why)
            *why = QCoreApplication::translate(
                "CommandLine",
                "The diary has a password and there is no terminal to ask for it: give --password-file.");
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
    // Room for any password up front: a line that grows is moved, and the old block
    // would keep what was typed so far.
    QByteArray line;
    line.reserve(4096);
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
            *why = QCoreApplication::translate("CommandLine", "Cannot read the password from the terminal: %1")
                       .arg(QString::fromLocal8Bit(std::strerror(readError)));
        return std::nullopt;
    }
    return withoutLineEnd(line);
}

}  // namespace velk
