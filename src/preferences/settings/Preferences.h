#pragma once
// Every persisted preference, one member per stored key (named after the key's written
// form). DiaryGlobals derives from this, so the program reads them as its shared
// variables (g.AutoSave, g.FontName ...). The defaults, keys and types are in the table
// of SettingKeys.h; a new Preferences holds those defaults (Width for a nominal
// 12000-twip screen until LoadSettings measures the real one).
#include <QString>
#include <QtGlobal>
#include <array>

namespace velk {

// A colour value with the high bit set names a system colour by index in its low byte.
inline constexpr qint32 SystemWindowBackground = qint32(0x80000005u);
inline constexpr qint32 SystemWindowText = qint32(0x80000008u);

struct Preferences {
    Preferences();
    bool operator==(const Preferences&) const = default;

    // Options
    qint16 AutoSave{};
    qint16 AutoDelete{};
    qint16 NoSplashScreen{};
    qint16 NoTip{};
    qint16 CalOnTop{};
    qint16 MinTray{};
    qint16 Toolbar{};    // read as "ToolBar"
    qint16 FormatBar{};  // read as "Formatbar"
    qint16 NavBar{};
    qint16 StatBar{};
    qint16 Calendar{};
    qint16 ViewTree{};
    qint16 TreeLeft{};
    qint16 Encrypt{};
    qint16 LockMin{};
    qint16 LockIdle{};  // minutes; 0 never
    qint16 LoadAuto{};
    qint16 Backup{};
    qint32 BackColor{};
    qint16 CursorPos{};
    QString DismissedRevision;  // key "Password": no password, a revision number
    QString FileKey;            // raw key of diaries encrypted without a password

    // Windows
    qint16 VelkState{};
    qint16 SavePositions{};
    qint16 Top{};
    qint16 Left{};
    qint16 Height{};
    qint16 Width{};  // default: screen width in twips - 2910
    qint16 CalTop{};
    qint16 CalLeft{};

    // Recent: slots 1..4 (index 0 unused)
    std::array<QString, 5> RecentFiles;

    // FontStyle
    QString FontName;
    float FontSize{};
    qint16 FontBold{};
    qint32 FontColor{};
    qint16 FontItalic{};
    qint16 FontUnderline{};

    // The language of the program's texts, read again at the next start: empty follows
    // the desktop's language, else a translation's code ("en", "de", "fr")
    QString Language;

    // Spelling
    QString SpellLanguage;  // a dictionary's code, "None", or empty for the system's language
    qint16 SpellAsYouType{};

    // Template: put into a new date when the user first types there (the template itself
    // is a file of its own, TemplateFile.h)
    qint16 StartWithTemplate{};
};

}  // namespace velk
