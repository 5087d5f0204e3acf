/*
 * Moves the preferences between the SettingKeys table and a SettingsStore. Loading walks the table
 * in order and reads each key under its read spelling. It converts the text into the key's field,
 * and the table default stands in both when the key is absent and when its text does not convert.
 * Saving goes through a small Writer that finds each key by its written name and stores it under
 * that spelling, so a key read as "ToolBar" is stored as "Toolbar". Each save function ends with
 * one sync, so the file is replaced once per call.
 */
#include "preferences/settings/PreferencesIO.h"

#include "preferences/settings/SettingKeys.h"
#include "preferences/settings/ValueText.h"

namespace velk {
namespace {

// Finds the entry by either spelling. The assertion, active only in debug builds, catches a name
// in the calls below that the table lacks.
const SettingKey& keyNamed(std::string_view section, std::string_view name)
{
    const SettingKey* key = findSettingKey(toQString(section), toQString(name));
    Q_ASSERT_X(key, "savePreferences", name.data());
    return *key;
}

class Writer {
public:
    Writer(SettingsStore& store, const Preferences& prefs) : store_(store), prefs_(prefs) {}

    // The key written from its preference.
    void pref(std::string_view section, std::string_view name)
    {
        const SettingKey& key = keyNamed(section, name);
        write(key, settingText(key, prefs_));
    }

    // A 16-bit key written from a value of the windows.
    void int16(std::string_view section, std::string_view name, qint64 value)
    {
        // The window's number goes through clampToInt16 rather than the preference field, so the
        // value measured at exit is what reaches the file.
        write(keyNamed(section, name), QString::number(clampToInt16(value)));
    }

    void flag(std::string_view section, std::string_view name, bool on) { int16(section, name, on ? 1 : 0); }

private:
    void write(const SettingKey& key, const QString& text)
    {
        store_.writeString(toQString(key.section), toQString(key.name), text);
    }

    SettingsStore& store_;
    const Preferences& prefs_;
};

void writeRecent(Writer& w)
{
    for (const char* recent : {"RecentFile1", "RecentFile2", "RecentFile3", "RecentFile4"})
        w.pref("Recent", recent);
}

}  // namespace

void loadPreferences(const SettingsStore& store, Preferences& prefs, int screenWidthTwips)
{
    for (const SettingKey& key : SettingKeys) {
        const QString fallback = defaultText(key, screenWidthTwips);
        const QString text = store.readString(toQString(key.section), toQString(key.readName), fallback);
        // A stored Top of "abc" or "70000" does not convert and leaves the field as it was, so the
        // default text "500" is assigned in its place.
        if (!assignSetting(key, text, prefs))
            assignSetting(key, fallback, prefs);
    }
}

bool savePreferences(SettingsStore& store, const Preferences& prefs, const WindowSnapshot& window)
{
    Writer w(store, prefs);
    constexpr int Normal = 0, Minimised = 1;

    w.int16("Windows", "VelkState", window.state);
    w.pref("Windows", "SavePositions");
    // Needs both a normal window and SavePositions 1. For a minimised or maximised window these
    // four keys are not written, and the file keeps the values it already held.
    if (window.state == Normal && prefs.SavePositions == 1) {
        w.int16("Windows", "Top", window.top);
        w.int16("Windows", "Left", window.left);
        w.int16("Windows", "Height", window.height);
        w.int16("Windows", "Width", window.width);
    }
    // Unlike the main window's size, the calendar's place is also kept when the main window is
    // maximised; only a minimised window skips it.
    if (window.state != Minimised && prefs.SavePositions == 1) {
        w.int16("Windows", "CalTop", window.calTop);
        w.int16("Windows", "CalLeft", window.calLeft);
    }

    // The bars are taken from the menu check marks, not from the preference fields, so whatever
    // was showing at exit is what gets stored.
    w.flag("Options", "Toolbar", window.toolbarChecked);
    w.flag("Options", "FormatBar", window.formatBarChecked);
    w.flag("Options", "NavBar", window.navBarChecked);
    w.flag("Options", "StatBar", window.statBarChecked);

    writeRecent(w);

    for (const char* option : {"Password", "Calendar", "ViewTree", "TreeLeft", "NoSplashScreen", "NoTip", "AutoSave",
                               "AutoDelete", "Encrypt", "LockMin", "LockIdle", "LoadAuto", "Backup", "MinTray",
                               "CalOnTop", "CursorPos", "BackColor", "FileKey", "Language"})
        w.pref("Options", option);

    for (const char* font : {"FontName", "FontSize", "FontBold", "FontColor", "FontItalic", "FontUnderline"})
        w.pref("FontStyle", font);

    for (const char* spelling : {"SpellLanguage", "SpellAsYouType"})
        w.pref("Spelling", spelling);

    w.pref("Template", "StartWithTemplate");

    // One sync covers all the writes above, and its result is the function's result.
    return store.sync();
}

bool saveRecentFiles(SettingsStore& store, const Preferences& prefs)
{
    Writer w(store, prefs);
    writeRecent(w);
    return store.sync();
}

}  // namespace velk
