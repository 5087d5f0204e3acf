#pragma once
// Opening a diary for a run without a window (--export, --import): without a password
// first, then with the one from --password-file or typed on the terminal.
#include "platform/CommandLine.h"
#include "store/diary/DiaryFile.h"

#include <QString>
#include <optional>

namespace velk {

// The key of diaries encrypted without a password: Options/FileKey of the user's
// settings file, or its default.
QString CommandFileKey();

// Opens line.diary exclusively. Empty optional, with why set to one clear line, when it
// cannot be opened (missing, damaged, locked, wrong password, no terminal to ask on).
std::optional<store::OpenedDiary> OpenDiaryForCommand(const CommandLine& line, QString* why);

// Opens the database at path exclusively, without changing it: without a password
// first, then with *password when it is not empty (two copies of one diary share it),
// then with the one of passwordFile or typed on the terminal. *password becomes the one
// that opened it. Null, with why set, as OpenDiaryForCommand.
std::unique_ptr<store::Database> OpenDatabaseForCommand(const QString& path, const QString& passwordFile,
                                                        QString* password, QString* why);

// Prints why on standard error as one line and answers the failing exit status.
int FailCommand(const QString& why);

}  // namespace velk
