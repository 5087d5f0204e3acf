#pragma once
// The rules of the options dialog, the tray and the release notes that need no window:
// which preference each box of the options dialog stands for, what a confirmed font
// choice writes, the tray icon's tip and whether the release notes are due.
#include "preferences/settings/Preferences.h"

#include <QString>

namespace velk {

// The options dialog's check boxes and option buttons, ticked (true) or clear. Three of
// them say the opposite of their preference: "&Confirm to Delete Diary Enrty" is
// AutoDelete 0, "Show &Tips on Status Bar" NoTip 0, "&Show Splashscreen at Startup"
// NoSplashScreen 0.
struct OptionBoxes {
    bool savePositions = false;
    bool calOnTop = false;
    bool cursorBottom = false;  // "Default to &Bottom of Entry"; clear is "Default to &Top of Entry"
    bool backups = false;
    bool encrypt = false;
    bool lockMin = false;
    int lockIdleMinutes = 0;  // LockIdle: 0 never
    bool autoSave = false;
    bool confirmDelete = false;
    bool loadAuto = false;
    bool minTray = false;
    bool showTips = false;
    bool showSplash = false;
    bool operator==(const OptionBoxes&) const = default;
};

OptionBoxes optionBoxesFrom(const Preferences& p);

// The longest idle time the options take before a diary locks (a day).
inline constexpr int MaxLockIdleMinutes = 1440;

// Writes every box back to its preference except CalOnTop, which the dialog applies
// together with the calendar window's owner.
void applyOptionBoxes(const OptionBoxes& boxes, Preferences& p);

// A font as the options dialog's font chooser confirmed it.
struct ChosenFont {
    QString face;
    int sizeTenths = 100;  // tenths of a point
    int weight = 400;
    bool italic = false;
    bool underline = false;
    qint32 color = 0;  // 0x00BBGGRR
};

// The default font from a confirmed choice: the whole points, bold above weight 500.
void applyChosenFont(const ChosenFont& font, Preferences& p);

// "Arial, 10" or "Arial, 10.5": the sample box's text for a face and a size in tenths.
QString fontSampleText(const QString& face, int sizeTenths);

// The tray shows at most this many characters of its tip.
inline constexpr int TrayTipLength = 63;

// The tray icon's tip: the main window's caption, cut to what the tray shows.
QString trayTip(const QString& caption);

// True when the release notes must be shown: the revision they were dismissed for is
// not this program's (a missing or unreadable value counts as never dismissed).
bool releaseNotesDue(const QString& dismissedRevision, int revision);

}  // namespace velk
