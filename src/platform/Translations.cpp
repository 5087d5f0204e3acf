#include "platform/Translations.h"

#include <QCoreApplication>
#include <QFile>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <algorithm>
#include <memory>
#include <vector>

namespace velk {

namespace {

// "de-AT", "de_AT.UTF-8" and "de" all name German.
QString languagePart(const QString& tag)
{
    const QString code = tag.section(QLatin1Char('.'), 0, 0).section(QLatin1Char('@'), 0, 0);
    const auto cut = std::find_if(code.cbegin(), code.cend(),
                                  [](QChar c) { return c == QLatin1Char('-') || c == QLatin1Char('_'); });
    return code.left(cut - code.cbegin()).toLower();
}

bool isProgramLanguage(const QString& code)
{
    for (const ProgramLanguage& language : ProgramLanguages) {
        if (code == QLatin1String(language.code))
            return true;
    }
    return false;
}

// What the last InstallTranslations put in place, so a second call replaces it.
struct Installed {
    QString language = QStringLiteral("en");
    std::vector<std::unique_ptr<QTranslator>> translators;
    bool localeSet = false;  // QLocale::setDefault was called for a chosen language
};

Installed& installed()
{
    static Installed state;
    return state;
}

bool loadInto(const QString& path)
{
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(path) || !QCoreApplication::installTranslator(translator.get()))
        return false;
    installed().translators.push_back(std::move(translator));
    return true;
}

}  // namespace

QStringList DesktopLanguages()
{
    return QLocale::system().uiLanguages();
}

QString ResolveProgramLanguage(const QString& choice, const QStringList& desktopLanguages)
{
    if (isProgramLanguage(choice))
        return choice;
    for (const QString& tag : desktopLanguages) {
        const QString code = languagePart(tag);
        if (isProgramLanguage(code))
            return code;
    }
    return QStringLiteral("en");
}

bool InstallTranslations(const QString& language, bool chosenByUser)
{
    for (const auto& translator : installed().translators)
        QCoreApplication::removeTranslator(translator.get());
    installed().translators.clear();
    installed().language = language;
    // Dates and numbers follow the desktop unless the user chose another language than
    // the desktop's: then the month names match the menus around them.
    const bool otherThanDesktop = QLocale::system().language() != QLocale(language).language();
    if (chosenByUser && otherThanDesktop) {
        QLocale::setDefault(QLocale(language));
        installed().localeSet = true;
    } else if (installed().localeSet) {
        // Only what was set here is taken back: a default set elsewhere stays.
        QLocale::setDefault(QLocale::system());
        installed().localeSet = false;
    }
    if (language != QLatin1String("en")) {
        const QString qtPath = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
        loadInto(qtPath + QStringLiteral("/qtbase_") + language + QStringLiteral(".qm"));
    }
    // English too: it holds the singular forms of the texts that count ("1 entry").
    return loadInto(QStringLiteral(":/velk/i18n/velkdiary_") + language + QStringLiteral(".qm"));
}

QString InstalledProgramLanguage()
{
    return installed().language;
}

QString TranslatedResource(const QString& folder, const QString& file)
{
    const QString translated = folder + QLatin1Char('/') + installed().language + QLatin1Char('/') + file;
    return QFile::exists(translated) ? translated : folder + QLatin1Char('/') + file;
}

}  // namespace velk
