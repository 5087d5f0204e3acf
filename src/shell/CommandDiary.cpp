/*
 * Opens a diary for runs without a window and reports failure as one line of text.
 * OpenDatabaseForCommand tries passwords in turn: none, then the one the caller passes, then one
 * read from the password file or the terminal. OpenDiaryForCommand wraps it, wipes the password
 * and opens the diary table. Failures come back through the why out-parameter rather than as
 * exceptions, and FailCommand prints that text and answers exit status 1.
 */
#include "shell/CommandDiary.h"

#include "platform/SecretBytes.h"
#include "platform/TerminalPassword.h"
#include "preferences/settings/SettingsStore.h"
#include "store/engine/DbError.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <cstdio>

namespace velk {

QString CommandFileKey()
{
    const SettingsStore settings;
    return settings.readString(u"Options", u"FileKey", store::DefaultFileKey);
}

std::unique_ptr<store::Database> OpenDatabaseForCommand(const QString& path, const QString& passwordFile,
                                                        QString* password, QString* why)
{
    // Checked before the engine is called, so a missing path gets its own message.
    if (!QFileInfo(path).isFile()) {
        *why = QCoreApplication::translate("CommandLine", "File not found: %1").arg(path);
        return nullptr;
    }
    const QString fileKey = CommandFileKey();
    // Only NotValidPassword is turned into a null result; any other DbError is rethrown to the
    // outer catch. On success *password is set to the candidate that worked.
    const auto tryPassword = [&](const QString& candidate) -> std::unique_ptr<store::Database> {
        try {
            std::unique_ptr<store::Database> db = store::OpenDiaryDatabase(path, candidate, fileKey);
            *password = candidate;
            return db;
        } catch (const store::DbError& e) {
            if (e.number() != store::DbErr::NotValidPassword)
                throw;
            return nullptr;
        }
    };
    try {
        // The empty password comes first, so a diary without a password opens without any
        // question.
        if (auto db = tryPassword(QString()))
            return db;
        if (!password->isEmpty())
            if (auto db = tryPassword(*password))
                return db;
        // The terminal is asked only when no password file is named; either reader returns an
        // empty optional and sets why on failure.
        std::optional<QString> typed =
            passwordFile.isEmpty()
                //: The question on the terminal, which ends with a space; %1 is the diary's file name
                ? ReadPasswordFromTerminal(
                      QCoreApplication::translate("CommandLine", "Password for %1: ").arg(QFileInfo(path).fileName()),
                      why)
                : ReadPasswordFile(passwordFile, why);
        if (!typed)
            return nullptr;
        std::unique_ptr<store::Database> db = tryPassword(*typed);
        // The typed text is wiped whether or not it worked; on success *password still holds a
        // copy for the caller.
        wipeText(*typed);
        if (db)
            return db;
        *why = QCoreApplication::translate("CommandLine", "Not a valid password for %1.").arg(path);
    } catch (const store::DbError& e) {
        //: %1 is the diary's path, %2 why it cannot be opened
        *why = QCoreApplication::translate("CommandLine", "Cannot open %1: %2").arg(path, e.description());
    }
    // Reached after a wrong typed password or any other database error, with why already set.
    return nullptr;
}

std::optional<store::OpenedDiary> OpenDiaryForCommand(const CommandLine& line, QString* why)
{
    QString password;
    std::unique_ptr<store::Database> database = OpenDatabaseForCommand(line.diary, line.passwordFile, &password, why);
    // Wiped at once: nothing further here needs the password.
    wipeText(password);
    if (!database)
        return std::nullopt;
    try {
        store::OpenedDiary opened = store::OpenDiaryTable(*database);
        // The database is moved in only after the table has opened; if OpenDiaryTable throws, it
        // is freed when this function returns.
        opened.database = std::move(database);
        return opened;
    } catch (const store::DbError& e) {
        *why = QCoreApplication::translate("CommandLine", "Cannot open %1: %2").arg(line.diary, e.description());
        return std::nullopt;
    }
}

int FailCommand(const QString& why)
{
    // simplified() folds line breaks and runs of spaces so the message stays on one line;
    // toLocal8Bit encodes it for the terminal.
    std::fputs((QStringLiteral("velkdiary: ") + why.simplified() + QLatin1Char('\n')).toLocal8Bit().constData(),
               stderr);
    return 1;
}

}  // namespace velk
