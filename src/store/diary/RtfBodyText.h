#pragma once
// A text for the body of an RTF document the program writes itself (the welcome entries,
// the notes page's first words): the characters RTF gives a meaning escaped, and
// everything beyond ASCII written as \uN? (a translation may hold any letter).
#include <QString>

namespace velk::store {

QString RtfBodyText(const QString& text);

}  // namespace velk::store
