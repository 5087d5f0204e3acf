#pragma once
// Every persisted preference, one member per stored key (named after the key's written
// form), with its default. DiaryGlobals derives from this, so the program reads them as
// its shared variables (g.AutoSave, g.FontName ...).
#include <QString>
#include <QtGlobal>
#include <array>

namespace velk {

// A colour value with the high bit set names a system colour by index in its low byte.
inline constexpr qint32 SystemWindowBackground = qint32(0x80000005u);
inline constexpr qint32 SystemWindowText = qint32(0x80000008u);

struct Preferences {
    // Options
    qint16 AutoSave = 0;
    qint16 AutoDelete = 0;
    qint16 NoSplashScreen = 0;
    qint16 NoTip = 0;
    qint16 CalOnTop = 1;
    qint16 MinTray = 0;
    qint16 Toolbar = 1;    // read as "ToolBar"
    qint16 FormatBar = 1;  // read as "Formatbar"
    qint16 NavBar = 0;
    qint16 StatBar = 1;
    qint16 Calendar = 1;
    qint16 ViewTree = 0;
    qint16 TreeLeft = 0;
    qint16 Encrypt = 1;
    qint16 LockMin = 0;
    qint16 LoadAuto = 1;
    qint16 Backup = 1;
    qint32 BackColor = SystemWindowBackground;
    qint16 CursorPos = 1;
    QString DismissedRevision = QStringLiteral("0");  // key "Password": no password, a revision number
    QString FileKey = QStringLiteral("Velk Diary");   // raw key of diaries encrypted without a password

    // Windows
    qint16 VelkState = 0;
    qint16 SavePositions = 1;
    qint16 Top = 500;
    qint16 Left = 2910;
    qint16 Height = 6000;
    qint16 Width = 9090;  // computed at load: screen width in twips - 2910
    qint16 CalTop = 500;
    qint16 CalLeft = 0;

    // Recent: slots 1..4 (index 0 unused)
    std::array<QString, 5> RecentFiles;

    // FontStyle
    QString FontName = QStringLiteral("MS Sans Serif");
    float FontSize = 10.0f;
    qint16 FontBold = 0;
    qint32 FontColor = SystemWindowText;
    qint16 FontItalic = 0;
    qint16 FontUnderline = 0;
};

}  // namespace velk
