#pragma once
// Whether a push button shows its whole caption. The program's fixed dialogs were sized
// for English captions in a narrow face; a longer language's caption may need more room.
class QPushButton;

namespace velk {

// How many pixels the button's caption lacks to show whole; 0 when it fits.
int CaptionShortfall(const QPushButton& button);

}  // namespace velk
