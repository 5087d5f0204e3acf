#pragma once
// The spelling dictionaries installed on the system: Hunspell's affix and word-list file
// pairs ("en_US.aff" and "en_US.dic") in the folders Debian's hunspell-* packages and the
// user's own data folder use, named by their language.
#include <QChar>
#include <QList>
#include <QLocale>
#include <QSet>
#include <QString>
#include <QStringList>

namespace velk::spelling {

struct DictionaryInfo {
    QString code;     // "en_US"
    QString affPath;  // the affix file; the word list is beside it
    QString name;     // "English (United States)"
    bool operator==(const DictionaryInfo&) const = default;
};

// $DICPATH, the user's and the system's data folders' "hunspell", and the old "myspell".
QStringList defaultDictionaryFolders();

// The dictionaries in `folders`, one per code (the first folder that has it wins), sorted
// by name.
QList<DictionaryInfo> findDictionaries(const QStringList& folders);

// "English (United States)" for "en_US"; the code itself when the language is unknown.
QString languageName(const QString& code);

// The dictionary the system's language asks for: the same language and country, else the
// same language, else (for the "C" locale) American English; empty when none is installed.
QString defaultDictionaryCode(const QList<DictionaryInfo>& installed, const QLocale& system);

// What to tell the user when no dictionary is installed.
QString noDictionaryMessage(const QLocale& system);

// The scripts whose words the dictionary knows, read from its affix file's TRY letters;
// empty when it names none (then every word is checked).
QSet<QChar::Script> dictionaryScripts(const QString& affPath);

}  // namespace velk::spelling
