#pragma once
// The diary's password for a run without a window (export and import from the command
// line): from the first line of a file, or typed on the terminal without echo.
#include <QString>
#include <optional>

namespace velk {

// The first line of path, without its line end. Empty optional, with why set, when the
// file cannot be read, or when users other than its owner may read or write it.
std::optional<QString> ReadPasswordFile(const QString& path, QString* why);

// Asks with prompt on the controlling terminal (/dev/tty) and reads one line with echo
// off; the terminal's settings come back as they were. Empty optional, with why set, when
// there is no terminal to ask on (a script must then give --password-file).
std::optional<QString> ReadPasswordFromTerminal(const QString& prompt, QString* why);

}  // namespace velk
