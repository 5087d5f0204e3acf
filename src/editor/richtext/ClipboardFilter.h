#pragma once
// What the editor keeps of text pasted or dropped from other programs: only what an
// entry can store (fonts, sizes, bold, italic, underline, colour, alignment, indents,
// bullets). Tables become tab-separated lines, pictures and other objects are left out.
#include <QString>

class QTextCursor;

namespace velk::richtext {

// Inserts HTML at the cursor (replacing its selection) as clean rich text, in one edit
// block.
void insertCleanHtml(QTextCursor& cursor, const QString& html);

// Plain text with every line end (CR LF, CR, LF) as "\n", and without the characters
// that stand for objects or are invisible.
QString cleanPlainText(const QString& text);

}  // namespace velk::richtext
