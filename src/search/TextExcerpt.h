#pragma once
// Short pieces of an entry's plain text for the lists of the look-backs: the words around
// a match, the line that holds a tag, the first line.
#include <QString>

namespace velk::search {

// About `room` characters of text around [position, position + length), on one line
// (line breaks and tabs as blanks), cut at word boundaries where it can be, with "..."
// where text was left out.
QString excerptAround(const QString& text, int position, int length, int room = 80);

// The line (up to a line break) that holds position, trimmed.
QString lineAt(const QString& text, int position);

// The first line that holds more than blanks, trimmed; empty when there is none.
QString firstLine(const QString& text);

}  // namespace velk::search
