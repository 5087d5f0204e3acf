#pragma once
// Every persisted setting in one table: section, key, type, default and the preference
// it feeds. The defaults live here and nowhere else; Preferences takes them from this
// table when it is made.
#include "preferences/settings/Preferences.h"

#include <QString>
#include <QStringView>
#include <array>
#include <string_view>
#include <variant>

namespace velk {

enum class SettingType { Int16, Int32, Single, Text };

// RecentFiles[index], 1 to 4.
struct RecentSlot {
    int index;
};

using PreferenceField = std::variant<qint16 Preferences::*, qint32 Preferences::*, float Preferences::*,
                                     QString Preferences::*, RecentSlot>;

enum class DefaultRule {
    Fixed,
    ScreenWidthLessLeft,  // the main window reaches from its default left to the screen's right edge
    FixedWhenEmpty,       // text whose empty value is no usable value: empty reads as the default
};

struct SettingKey {
    std::string_view section;
    std::string_view name;      // the spelling written
    std::string_view readName;  // the spelling read; the same value, as names ignore case
    SettingType type;
    std::string_view defaultText;  // as stored; empty for a computed default
    PreferenceField field;
    DefaultRule rule = DefaultRule::Fixed;
};

// The main window's default left edge ("Left" below); its default width fills the rest
// of the screen.
inline constexpr int DefaultMainLeftTwips = 2910;

// Width used when no screen is known (an 800-pixel screen at 15 twips a pixel).
inline constexpr int NominalScreenWidthTwips = 12000;

// clang-format off
inline constexpr std::array SettingKeys{
    // Options
    SettingKey{"Options", "AutoSave",       "AutoSave",       SettingType::Int16, "0", &Preferences::AutoSave},
    SettingKey{"Options", "AutoDelete",     "AutoDelete",     SettingType::Int16, "0", &Preferences::AutoDelete},
    SettingKey{"Options", "NoSplashScreen", "NoSplashScreen", SettingType::Int16, "0", &Preferences::NoSplashScreen},
    SettingKey{"Options", "NoTip",          "NoTip",          SettingType::Int16, "0", &Preferences::NoTip},
    SettingKey{"Options", "CalOnTop",       "CalOnTop",       SettingType::Int16, "1", &Preferences::CalOnTop},
    SettingKey{"Options", "MinTray",        "MinTray",        SettingType::Int16, "0", &Preferences::MinTray},
    SettingKey{"Options", "Toolbar",        "ToolBar",        SettingType::Int16, "1", &Preferences::Toolbar},
    SettingKey{"Options", "FormatBar",      "Formatbar",      SettingType::Int16, "1", &Preferences::FormatBar},
    SettingKey{"Options", "NavBar",         "NavBar",         SettingType::Int16, "0", &Preferences::NavBar},
    SettingKey{"Options", "StatBar",        "StatBar",        SettingType::Int16, "1", &Preferences::StatBar},
    SettingKey{"Options", "Calendar",       "Calendar",       SettingType::Int16, "1", &Preferences::Calendar},
    SettingKey{"Options", "ViewTree",       "ViewTree",       SettingType::Int16, "0", &Preferences::ViewTree},
    SettingKey{"Options", "TreeLeft",       "TreeLeft",       SettingType::Int16, "0", &Preferences::TreeLeft},
    SettingKey{"Options", "Encrypt",        "Encrypt",        SettingType::Int16, "1", &Preferences::Encrypt},
    SettingKey{"Options", "LockMin",        "LockMin",        SettingType::Int16, "0", &Preferences::LockMin},
    // Minutes without input after which a diary with a password locks; 0 never.
    SettingKey{"Options", "LockIdle",       "LockIdle",       SettingType::Int16, "0", &Preferences::LockIdle},
    SettingKey{"Options", "LoadAuto",       "LoadAuto",       SettingType::Int16, "1", &Preferences::LoadAuto},
    SettingKey{"Options", "Backup",         "Backup",         SettingType::Int16, "1", &Preferences::Backup},
    SettingKey{"Options", "BackColor",      "BackColor",      SettingType::Int32, "-2147483643", &Preferences::BackColor},
    SettingKey{"Options", "CursorPos",      "CursorPos",      SettingType::Int16, "1", &Preferences::CursorPos},
    // No password: the revision whose release notes the user dismissed.
    SettingKey{"Options", "Password",       "Password",       SettingType::Text,  "0", &Preferences::DismissedRevision},
    // Raw key of diaries encrypted without a password; hides the text, is no secret.
    SettingKey{"Options", "FileKey",        "FileKey",        SettingType::Text,  "Velk Diary", &Preferences::FileKey,
               DefaultRule::FixedWhenEmpty},
    // Windows (twips)
    SettingKey{"Windows", "VelkState",      "VelkState",      SettingType::Int16, "0", &Preferences::VelkState},
    SettingKey{"Windows", "SavePositions",  "SavePositions",  SettingType::Int16, "1", &Preferences::SavePositions},
    SettingKey{"Windows", "Top",            "Top",            SettingType::Int16, "500", &Preferences::Top},
    SettingKey{"Windows", "Left",           "Left",           SettingType::Int16, "2910", &Preferences::Left},
    SettingKey{"Windows", "Height",         "Height",         SettingType::Int16, "6000", &Preferences::Height},
    SettingKey{"Windows", "Width",          "Width",          SettingType::Int16, "", &Preferences::Width,
               DefaultRule::ScreenWidthLessLeft},
    SettingKey{"Windows", "CalTop",         "CalTop",         SettingType::Int16, "500", &Preferences::CalTop},
    SettingKey{"Windows", "CalLeft",        "CalLeft",        SettingType::Int16, "0", &Preferences::CalLeft},
    // Recent
    SettingKey{"Recent", "RecentFile1",     "RecentFile1",    SettingType::Text,  "", RecentSlot{1}},
    SettingKey{"Recent", "RecentFile2",     "RecentFile2",    SettingType::Text,  "", RecentSlot{2}},
    SettingKey{"Recent", "RecentFile3",     "RecentFile3",    SettingType::Text,  "", RecentSlot{3}},
    SettingKey{"Recent", "RecentFile4",     "RecentFile4",    SettingType::Text,  "", RecentSlot{4}},
    // FontStyle: the default font
    SettingKey{"FontStyle", "FontName",     "FontName",       SettingType::Text,  "MS Sans Serif", &Preferences::FontName},
    SettingKey{"FontStyle", "FontSize",     "FontSize",       SettingType::Single, "10", &Preferences::FontSize},
    SettingKey{"FontStyle", "FontBold",     "FontBold",       SettingType::Int16, "0", &Preferences::FontBold},
    SettingKey{"FontStyle", "FontColor",    "FontColor",      SettingType::Int32, "-2147483640", &Preferences::FontColor},
    SettingKey{"FontStyle", "FontItalic",   "FontItalic",     SettingType::Int16, "0", &Preferences::FontItalic},
    SettingKey{"FontStyle", "FontUnderline", "FontUnderline", SettingType::Int16, "0", &Preferences::FontUnderline},
    // Spelling: the dictionary ("" follows the system's language, "None" checks nothing)
    SettingKey{"Spelling", "SpellLanguage", "SpellLanguage",  SettingType::Text,  "", &Preferences::SpellLanguage},
    SettingKey{"Spelling", "SpellAsYouType", "SpellAsYouType", SettingType::Int16, "1", &Preferences::SpellAsYouType},
    // The language of the program's texts: "" follows the desktop's, else "en", "de", "fr"
    SettingKey{"Options", "Language",       "Language",       SettingType::Text,  "", &Preferences::Language},
    // Template: whether a new date starts with the template
    SettingKey{"Template", "StartWithTemplate", "StartWithTemplate", SettingType::Int16, "0", &Preferences::StartWithTemplate},
};
// clang-format on

constexpr bool fieldMatchesType(const SettingKey& key)
{
    switch (key.type) {
    case SettingType::Int16: return std::holds_alternative<qint16 Preferences::*>(key.field);
    case SettingType::Int32: return std::holds_alternative<qint32 Preferences::*>(key.field);
    case SettingType::Single: return std::holds_alternative<float Preferences::*>(key.field);
    case SettingType::Text:
        return std::holds_alternative<QString Preferences::*>(key.field) ||
               std::holds_alternative<RecentSlot>(key.field);
    }
    return false;
}

constexpr bool everyFieldMatchesItsType()
{
    for (const SettingKey& key : SettingKeys) {
        if (!fieldMatchesType(key))
            return false;
    }
    return true;
}
static_assert(everyFieldMatchesItsType(), "a setting's type differs from the preference it feeds");

// The table entry of a key in a section (either spelling, any case); null when unknown.
const SettingKey* findSettingKey(QStringView section, QStringView name);

QString toQString(std::string_view text);

// The default as stored text; the width's depends on the screen.
QString defaultText(const SettingKey& key, int screenWidthTwips);

// Converts stored text into the preference; false (preference unchanged) when the text
// is not a value of the key's type.
bool assignSetting(const SettingKey& key, QStringView text, Preferences& prefs);

// The preference as the text the store keeps.
QString settingText(const SettingKey& key, const Preferences& prefs);

// Every preference at its default.
void applyDefaults(Preferences& prefs, int screenWidthTwips);

}  // namespace velk
