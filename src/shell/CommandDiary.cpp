#include "shell/CommandDiary.h"

#include "platform/SecretBytes.h"
#include "platform/TerminalPassword.h"
#include "preferences/settings/SettingsStore.h"
#include "store/engine/DbError.h"

#include <QFileInfo>

#include <cstdio>

namespace velk {

QString CommandFileKey()
{
    const SettingsStore settings;
    return settings.readString(u"Options", u"FileKey", store::DefaultFileKey);
}

std::optional<store::OpenedDiary> OpenDiaryForCommand(const CommandLine& line, QString* why)
{
    if (!QFileInfo(line.diary).isFile()) {
        *why = QStringLiteral("File not found: ") + line.diary;
        return std::nullopt;
    }
    const QString fileKey = CommandFileKey();
    try {
        try {
            return store::OpenDiaryFile(line.diary, QString(), fileKey);
        } catch (const store::DbError& e) {
            if (e.number() != store::DbErr::NotValidPassword)
                throw;
        }
        std::optional<QString> password =
            line.passwordFile.isEmpty()
                ? ReadPasswordFromTerminal(QStringLiteral("Password for %1: ").arg(QFileInfo(line.diary).fileName()), why)
                : ReadPasswordFile(line.passwordFile, why);
        if (!password)
            return std::nullopt;
        store::OpenedDiary opened = store::OpenDiaryFile(line.diary, *password, fileKey);
        wipeText(*password);
        return opened;
    } catch (const store::DbError& e) {
        *why = e.number() == store::DbErr::NotValidPassword
                   ? QStringLiteral("Not a valid password for %1.").arg(line.diary)
                   : QStringLiteral("Cannot open %1: %2").arg(line.diary, e.description());
        return std::nullopt;
    }
}

int FailCommand(const QString& why)
{
    std::fputs((QStringLiteral("velkdiary: ") + why.simplified() + QLatin1Char('\n')).toLocal8Bit().constData(), stderr);
    return 1;
}

}  // namespace velk
