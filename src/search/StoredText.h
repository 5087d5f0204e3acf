#pragma once
// Searching an entry as it is stored, without loading it into an editor: its RTF turned
// into the plain text the editor's Text would read after loading it, searched with the
// editor's own match rules (richtext::findText), so a position found here is the
// position Find selects once the entry is on show.
#include <QByteArrayView>
#include <QString>

namespace velk::search {

// What to look for: the text and the options of Find (richtext::SearchWholeWord +
// richtext::SearchMatchCase).
struct Query {
    QString text;
    int options = 0;
};

// The plain text of a stored entry's Text as the engine holds it (UTF-8): the text the
// editor shows after loading the entry (RichTextBox::setTextRTF of the field's text).
QString storedPlainText(QByteArrayView utf8Rtf);

// The first occurrence of the query in the stored entry, or -1.
int findInStored(QByteArrayView utf8Rtf, const Query& query);

}  // namespace velk::search
