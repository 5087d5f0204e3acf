#pragma once
// The program's settings file: "Velk Diary/Velk Diary.ini" in the user's configuration
// folder ($XDG_CONFIG_HOME, else ~/.config), one group per section ("Options",
// "Windows", "Recent", "FontStyle"), every value text, names matched without regard to
// case.
//
// The file is read once when the store is made. Writes change the copy in memory and
// reach the disk at sync() (or when the store is destroyed), in one atomic replacement,
// so an interrupted exit leaves the previous file whole.
#include "preferences/settings/IniDocument.h"

#include <QString>
#include <QStringList>
#include <QStringView>

namespace velk {

class SettingsStore {
public:
    // <configuration folder>/Velk Diary/Velk Diary.ini
    static QString defaultFilePath();
    // A file of the program's own beside the settings file (the personal word list, the
    // entry template).
    static QString besideSettings(const QString& fileName);

    SettingsStore();
    explicit SettingsStore(const QString& filePath);
    ~SettingsStore();
    SettingsStore(const SettingsStore&) = delete;
    SettingsStore& operator=(const SettingsStore&) = delete;

    const QString& filePath() const { return path_; }

    // The stored text, or defaultValue when the key is absent.
    QString readString(QStringView section, QStringView key, const QString& defaultValue = {}) const;

    // Stores the text under the key, replacing the value under any other case of the
    // name; the file then spells the key as given here. False (nothing stored) for an
    // empty name or one holding '=', ']', a line break or the like.
    bool writeString(const QString& section, const QString& key, const QString& value);

    // Writes pending changes to the file, creating its folder. False when the file could
    // not be written; the previous file is then left as it was.
    bool sync();
    bool hasPendingWrites() const { return dirty_; }

    // "Section/Key" of every successful writeString, in call order.
    const QStringList& writtenKeys() const { return written_; }

private:
    QString path_;
    IniDocument doc_;
    QStringList written_;
    bool dirty_ = false;
};

}  // namespace velk
