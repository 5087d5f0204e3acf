#pragma once
// A dark palette in the manner of the dark desktop themes, for trying the program on a
// dark desktop without one (VELK_PALETTE=dark) and for the tests that check that every
// colour of the program is read from the palette.
#include <QPalette>

namespace velk {

QPalette DarkPalette();

// True when the palette's text is lighter than its background: pictures and marks drawn
// in dark ink must then be drawn in light ink.
bool IsDarkPalette(const QPalette& palette);

}  // namespace velk
