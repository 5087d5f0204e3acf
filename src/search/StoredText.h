#pragma once
// Searching an entry as it is stored, without loading it into an editor: its RTF turned
// into the plain text the editor's Text would read after loading it, searched with the
// editor's own match rules (richtext::findText), so a position found here is the
// position Find selects once the entry is on show.
#include <QByteArrayView>
#include <QString>
#include <vector>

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

// The same search prepared once for many entries. Before an entry's text is extracted, a
// test on its bytes rules out most entries that cannot hold the query: every ASCII
// letter and digit of the query must be in the stored bytes (in either case when the
// case does not matter), or be one a \'hh or \uN escape of the entry can give. Only
// entries that pass are extracted and searched, so what is found does not change.
class StoredTextSearch {
public:
    explicit StoredTextSearch(Query query);
    int find(QByteArrayView utf8Rtf) const;
    // The first occurrence in a plain text (an entry's kept copy, or the page on show).
    int findInPlain(const QString& plain) const;
    // False only when the entry cannot hold the query.
    bool mayHold(QByteArrayView utf8Rtf) const;

private:
    struct Need {
        char c;
        char otherCase;              // 0 when the case matters or c is a digit
        bool foldedFromBeyondAscii;  // some characters beyond ASCII fold to it (K, ſ, İ)
    };
    Query m_query;
    std::vector<Need> m_needs;
};

}  // namespace velk::search
