#pragma once
// The program's pictures (the SVGs under :/velk/icons), drawn at the size and pixel ratio
// each use asks for, so they stay crisp on a 2x screen. A picture that is ink alone, with
// no paper of its own (bold, italic, the alignment lines), takes its ink from the
// palette's button text, so it stays visible on a dark bar; the others keep their colours.
// In the light ink, the sizes the main window asks for at start come drawn ahead
// (PredrawnPictures.h); other sizes and inks are drawn when first asked for.
#include <QIcon>
#include <QString>

namespace velk {

// The picture named name (":/velk/icons/<name>.svg").
QIcon ThemedIcon(const QString& name);

// The program's own picture, its windows' icon.
QIcon ProgramIcon();

}  // namespace velk
