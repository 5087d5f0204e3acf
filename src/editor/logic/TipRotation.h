#pragma once
// The status bar's tip rotation and the colour square's cycle. No widgets.
#include <QCoreApplication>
#include <QString>

namespace velk {

class Random;

inline constexpr int TipCount = 19;
// The tip shown while the tips are off. It is read in the language of the run each time
// it is used (never at start-up, before the translation is loaded), in the status bar's
// own context (StatusBar::tr), where the bar's starting text has the same words.
struct DefaultTipText {
    operator QString() const { return QCoreApplication::translate("velk::StatusBar", "For Help, press F1"); }
};
inline constexpr DefaultTipText DefaultTip{};

// The tip after `tipIndex` (0 before the first): a first tip drawn at random from 1 to
// 19 is itself stepped on once; after 19 comes 1.
int nextTipIndex(int tipIndex, Random& random);

// The colour code after `code`: 0, 1, 2, 3, 0.
inline int nextEntryColor(int code)
{
    return ((code % 4) + 4 + 1) % 4;
}

}  // namespace velk
