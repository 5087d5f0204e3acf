/*
 * Finds Hunspell dictionaries in a list of folders, names them for display, picks one for the
 * system's locale and reads which scripts each covers. An affix file counts only when a ".dic" of
 * the same base name sits beside it. defaultDictionaryFolders() gives the search order that
 * findDictionaries() relies on, and findDictionaries() names each code through languageName().
 * defaultDictionaryCode() chooses from that list. dictionaryScripts() reads an affix file only
 * until it has seen both its SET and TRY lines, and decodes the letters through decodeAffix().
 */
#include "editor/spelling/Dictionaries.h"

#include "editor/spelling/SpellChecker.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <algorithm>

#include <iconv.h>

namespace velk::spelling {

QStringList defaultDictionaryFolders()
{
    QStringList folders;
    // DICPATH entries go first. findDictionaries() keeps the first folder that has a code, so
    // these entries override the data folders and the system folders.
    for (const QString& dir : qEnvironmentVariable("DICPATH").split(u':', Qt::SkipEmptyParts))
        folders << dir;
    for (const QString& data : QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation))
        folders << data + QStringLiteral("/hunspell");
    folders << QStringLiteral("/usr/share/hunspell") << QStringLiteral("/usr/share/myspell")
            << QStringLiteral("/usr/share/myspell/dicts");
    // removeDuplicates keeps the first occurrence, so the search order survives.
    folders.removeDuplicates();
    return folders;
}

QString languageName(const QString& code)
{
    const QLocale locale(code);
    // QLocale parses an unknown code to C or to some other language; either way the raw code is
    // shown (e.g. "xx_YY" stays "xx_YY").
    if (locale.language() == QLocale::C || !code.startsWith(QLocale::languageToCode(locale.language())))
        return code;
    // The territory is named only when the code spells one out: "de" gives just the language,
    // while "de_DE" adds the country in parentheses.
    const bool withTerritory = code.contains(u'_') || code.contains(u'-');
    // In English the names Qt knows; in another language each dictionary by its own name
    // ("Deutsch (Deutschland)"), as the program's languages are offered.
    const QLocale::Language shown = QLocale().language();
    if (shown != QLocale::English && shown != QLocale::C) {
        QString name = locale.nativeLanguageName();
        if (!name.isEmpty()) {
            // Native names can start in lower case (French gives "français"), so the first letter
            // is raised to read as a title.
            name[0] = name[0].toUpper();
            if (withTerritory && !locale.nativeTerritoryName().isEmpty())
                name += QStringLiteral(" (%1)").arg(locale.nativeTerritoryName());
            return name;
        }
    }
    // English or C user locale: Qt's English names, e.g. "en_US" gives "English (United States)".
    QString name = QLocale::languageToString(locale.language());
    if (withTerritory)
        name += QStringLiteral(" (%1)").arg(QLocale::territoryToString(locale.territory()));
    return name;
}

QList<DictionaryInfo> findDictionaries(const QStringList& folders)
{
    QList<DictionaryInfo> found;
    QSet<QString> codes;
    for (const QString& folder : folders) {
        const QFileInfoList affixes = QDir(folder).entryInfoList({QStringLiteral("*.aff")}, QDir::Files, QDir::Name);
        for (const QFileInfo& aff : affixes) {
            const QString code = aff.completeBaseName();
            // The code is skipped when it was already seen in an earlier folder, when it is a
            // hyphenation pattern file ("hyph_…"), or when it has no word list beside it.
            if (codes.contains(code) || code.startsWith(QLatin1String("hyph_")) ||
                !QFileInfo::exists(aff.dir().filePath(code + QStringLiteral(".dic"))))
                continue;
            codes.insert(code);
            found.append({code, aff.absoluteFilePath(), languageName(code)});
        }
    }
    // Two codes of one language and country ("ca_ES", "ca_ES-valencia") keep their code.
    for (DictionaryInfo& d : found) {
        const auto same =
            std::count_if(found.cbegin(), found.cend(), [&](const DictionaryInfo& o) { return o.name == d.name; });
        // Entries whose name is the bare code are left alone, since adding the code would only
        // repeat it.
        if (same > 1 && d.name != d.code)
            d.name += QStringLiteral(" [%1]").arg(d.code);
    }
    std::sort(found.begin(), found.end(), [](const DictionaryInfo& a, const DictionaryInfo& b) {
        // Ordered by the current locale's collation, the order the user reads them in.
        return QString::localeAwareCompare(a.name, b.name) < 0;
    });
    return found;
}

QString defaultDictionaryCode(const QList<DictionaryInfo>& installed, const QLocale& system)
{
    auto has = [&](const QString& code) {
        return std::any_of(installed.cbegin(), installed.cend(),
                           [&](const DictionaryInfo& d) { return d.code == code; });
    };
    // Under the C locale only American English is considered.
    if (system.language() == QLocale::C)
        return has(QStringLiteral("en_US")) ? QStringLiteral("en_US") : QString();
    // The exact locale name first, e.g. "de_AT" for an Austrian system.
    if (has(system.name()))
        return system.name();
    // The language's main country first ("de" gives de_DE), then any.
    const QString main = QLocale(system.language()).name();
    if (has(main))
        return main;
    const QString prefix = QLocale::languageToCode(system.language());
    for (const DictionaryInfo& d : installed)
        if (d.code == prefix || d.code.startsWith(prefix + u'_') || d.code.startsWith(prefix + u'-'))
            return d.code;
    return {};
}

// The checker's text (SpellChecker::tr), as its other problems are.
QString noDictionaryMessage(const QLocale& system)
{
    const QString english = QStringLiteral("hunspell-en-us");
    // Non-English users are also pointed to their own locale's package: de_AT gives
    // "hunspell-de-at".
    if (system.language() != QLocale::C && system.language() != QLocale::English)
        //: %1 and %2 are names of Debian packages of dictionaries
        return SpellChecker::tr("No spelling dictionary is installed. Install the package %1 or %2.")
            .arg(english, QStringLiteral("hunspell-%1").arg(system.name().toLower().replace(u'_', u'-')));
    //: %1 is the name of a Debian package of a dictionary
    return SpellChecker::tr("No spelling dictionary is installed. Install the package %1.").arg(english);
}

namespace {

// The affix file's text from `bytes` in its SET encoding (UTF-8 when it names none
// that iconv knows).
QString decodeAffix(const QByteArray& bytes, const QByteArray& encoding)
{
    if (encoding.isEmpty() || encoding.compare("UTF-8", Qt::CaseInsensitive) == 0)
        return QString::fromUtf8(bytes);
    iconv_t cd = iconv_open("UTF-8", encoding.constData());
    // An encoding iconv cannot open is read as Latin-1 rather than UTF-8.
    if (cd == iconv_t(-1))
        return QString::fromLatin1(bytes);
    // Copied because iconv wants a non-const input pointer.
    QByteArray in = bytes;
    // Four output bytes per input byte is the most a UTF-8 character needs, plus slack.
    QByteArray out(in.size() * 4 + 16, Qt::Uninitialized);
    char* inPtr = in.data();
    size_t inLeft = size_t(in.size());
    char* outPtr = out.data();
    size_t outLeft = size_t(out.size());
    // The return value is not checked; whatever was converted before iconv stopped is kept by the
    // truncation below.
    iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft);
    iconv_close(cd);
    out.truncate(out.size() - qsizetype(outLeft));
    return QString::fromUtf8(out);
}

}  // namespace

QSet<QChar::Script> dictionaryScripts(const QString& affPath)
{
    QFile file(affPath);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QByteArray encoding;
    QByteArray tryLine;
    // Stops as soon as both lines are found, so usually only the head of a large affix file is
    // read.
    while (!file.atEnd() && (encoding.isEmpty() || tryLine.isEmpty())) {
        const QByteArray line = file.readLine().trimmed();
        if (line.startsWith("SET "))
            encoding = line.mid(4).trimmed();
        else if (line.startsWith("TRY "))
            tryLine = line.mid(4).trimmed();
    }
    QSet<QChar::Script> scripts;
    // With no TRY line the text is empty and the set stays empty, which callers treat as covering
    // everything.
    const QString letters = decodeAffix(tryLine, encoding);
    for (qsizetype i = 0; i < letters.size(); ++i) {
        char32_t c = letters[i].unicode();
        // Surrogate pairs are joined so letters outside the Basic Multilingual Plane get their
        // real script.
        if (letters[i].isHighSurrogate() && i + 1 < letters.size()) {
            c = QChar::surrogateToUcs4(letters[i], letters[i + 1]);
            ++i;
        }
        // Only letters count, so apostrophes or digits listed in TRY add no script.
        if (QChar::isLetter(c))
            scripts.insert(QChar::script(c));
    }
    return scripts;
}

}  // namespace velk::spelling
