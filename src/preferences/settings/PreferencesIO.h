#pragma once
// Reading the preferences from the settings file at start and writing them back at an
// orderly exit. DiaryGlobals::LoadSettings and SaveSettings call these with the real
// screen and windows; tests call them with plain values.
#include "preferences/settings/Preferences.h"
#include "preferences/settings/SettingsStore.h"

namespace velk {

// What the exit writes that lives in the windows rather than in the preferences.
struct WindowSnapshot {
    int state = 0;                                 // main window: 0 normal, 1 minimised, 2 maximised
    int top = 0, left = 0, height = 0, width = 0;  // main window, twips
    int calTop = 0, calLeft = 0;                   // calendar window, twips (shown or hidden)
    bool toolbarChecked = false;                   // the check marks of the first four View menu items
    bool formatBarChecked = false;
    bool navBarChecked = false;
    bool statBarChecked = false;
};

// Reads every key with its default. A value that is not of its key's type or does not
// fit it falls back to the default; the main window's default width is the screen width
// less its default left edge.
void loadPreferences(const SettingsStore& store, Preferences& prefs, int screenWidthTwips);

// Writes, in this order: VelkState (the window's state); SavePositions; Top, Left,
// Height, Width when the window is normal and SavePositions is 1; CalTop, CalLeft when
// it is not minimised and SavePositions is 1; the four bars from the check marks; the
// recent diaries; the other Options (Password from DismissedRevision, ... BackColor,
// FileKey); the six FontStyle values. A position that does not fit 16 bits is written
// clamped into them. Then syncs the store; false when the file could not be written.
bool savePreferences(SettingsStore& store, const Preferences& prefs, const WindowSnapshot& window);

// Writes only RecentFile1 to RecentFile4 and syncs, leaving every other key of the file as
// it is; false when the file could not be written.
bool saveRecentFiles(SettingsStore& store, const Preferences& prefs);

}  // namespace velk
