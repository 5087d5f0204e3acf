#include "preferences/settings/SettingsStore.h"

#include "platform/PrivateFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

namespace velk {

QString SettingsStore::defaultFilePath()
{
    // The generic location is the bare XDG folder; the application's own location would
    // add organisation and application names that depend on QCoreApplication's setup.
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/Velk Diary/Velk Diary.ini");
}

QString SettingsStore::besideSettings(const QString& fileName)
{
    return QFileInfo(defaultFilePath()).absolutePath() + u'/' + fileName;
}

SettingsStore::SettingsStore() : SettingsStore(defaultFilePath()) {}

SettingsStore::SettingsStore(const QString& filePath) : path_(filePath)
{
    QFile file(path_);
    if (file.open(QIODevice::ReadOnly))
        doc_ = IniDocument::parse(file.readAll());
}

SettingsStore::~SettingsStore()
{
    if (dirty_ && !sync())
        qWarning("Settings could not be written to %s", qPrintable(path_));
}

QString SettingsStore::readString(QStringView section, QStringView key, const QString& defaultValue) const
{
    return doc_.value(section, key).value_or(defaultValue);
}

bool SettingsStore::writeString(const QString& section, const QString& key, const QString& value)
{
    if (!doc_.setValue(section, key, value))
        return false;
    written_.append(section + u'/' + key);
    dirty_ = true;
    return true;
}

bool SettingsStore::sync()
{
    if (!dirty_)
        return true;
    if (!QDir().mkpath(QFileInfo(path_).absolutePath()))
        return false;
    QSaveFile file(path_);
    const bool replacing = QFileInfo::exists(path_);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    // The settings list the diaries' paths: the user's own business.
    MakeNewFilePrivate(file, replacing);
    const QByteArray bytes = doc_.serialize();
    // An unfinished QSaveFile is discarded, leaving the old file in place.
    if (file.write(bytes) != bytes.size() || !file.commit())
        return false;
    dirty_ = false;
    return true;
}

}  // namespace velk
