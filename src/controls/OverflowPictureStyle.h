#pragma once
// Qt's menu bar asks the style for its overflow button's picture as the bar is made, and
// the style reads that picture from a PNG. The first PNG read loads every image reader
// Qt has (JPEG with its library, GIF, ICO, SVG): milliseconds the window waited for, for
// a button that shows only when the window is too narrow for its menus. The application's
// style is wrapped so that the picture is handed out unread and read the first time it is
// used; the style otherwise stays itself.

namespace velk {

// Wraps the application's current style (call after choosing it).
void DeferOverflowPictures();

}  // namespace velk
