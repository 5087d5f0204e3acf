#pragma once
// Tags written in the text: "#word" makes "word" a tag of its entry, so tags need no
// field of their own and go wherever the text goes (every export, the sqlcipher tool).
//
// A tag is '#' and then a letter, followed by letters, digits, combining marks, '_' and
// '-' of any script; a '-' at its end is the sentence's, not the tag's. The '#' starts a
// tag only where no word goes on before it ("C#", "a#b" are none), and never inside a web
// address ("https://x.org/page#part", "www.x.org/#top"). "#1" is no tag.
#include <QList>
#include <QString>
#include <QStringView>

namespace velk::search {

struct TagAt {
    QString tag;       // as written, without the '#'
    int position = 0;  // of the '#' in the text
};

// Every tag in the text, in order (a tag written twice is listed twice).
QList<TagAt> tagsIn(QStringView text);

// The form tags are compared in: "#Paris" and "#paris" are one tag.
QString tagKey(const QString& tag);

}  // namespace velk::search
