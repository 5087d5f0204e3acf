#pragma once
// The languages the program's texts come in, and the one translation a run loads.
// English is the texts as written; German and French are translations built into the
// program. Qt's own texts (the standard dialogs' buttons) come from the system's Qt
// translations when they are installed.
#include <QString>
#include <QStringList>

#include <array>

namespace velk {

struct ProgramLanguage {
    const char* code;  // "en", "de", "fr": the translation's file and the setting's value
    const char* name;  // in its own language, as the choice shows it to everyone
};

inline constexpr std::array<ProgramLanguage, 3> ProgramLanguages{{
    {"en", "English"},
    {"de", "Deutsch"},
    {"fr", "Français"},
}};

// The desktop's languages, most wanted first (LANGUAGE, then LC_ALL, LC_MESSAGES, LANG).
QStringList DesktopLanguages();

// The code of the translation to show: the choice when it names one, else the first of
// the desktop's languages that has one, else English.
QString ResolveProgramLanguage(const QString& choice, const QStringList& desktopLanguages);

// Loads the translation of the program's texts for `language` (a code of ProgramLanguages)
// and Qt's own; when the user chose the language in the options (rather than following
// the desktop's), dates and numbers follow it too. Call once, after the application object exists and before any text
// is made. Returns false when the program's translation could not be loaded (English is then shown). A second call
// replaces what the first installed (the tests go through every language).
bool InstallTranslations(const QString& language, bool chosenByUser);

// The language InstallTranslations loaded; "en" before it ran.
QString InstalledProgramLanguage();

// The translated copy of a resource when the language on show has one
// ("<folder>/de/<file>"), else the English one ("<folder>/<file>"); for the help pages
// and the release notes.
QString TranslatedResource(const QString& folder, const QString& file);

}  // namespace velk
