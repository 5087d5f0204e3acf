#pragma once
// Which stretches of a paragraph's text are words for the spelling check.
//
// A word is a run of letters (of any script, with their combining marks) that may hold
// apostrophes (' and ’) and hyphens between letters: "don't", "it’s", "well-known". Not
// checked: numbers and words holding a digit ("3rd", "mp3"), words in capitals only
// ("NASA", "DON'T"), web and mail addresses ("https://…", "www.…", "example.org",
// "name@example.org") and tags ("#holiday").
#include <QList>
#include <QStringView>

namespace velk::spelling {

struct WordSpan {
    int start = 0;  // in the text given
    int length = 0;
    int end() const { return start + length; }
    bool operator==(const WordSpan&) const = default;
};

// The words of `text` to check, in order.
QList<WordSpan> wordsToCheck(QStringView text);

// [from, to) widened to whole tokens (the runs between white space) of `text`, so a
// change is re-checked with the words and addresses it touches.
WordSpan tokenRange(QStringView text, int from, int to);

}  // namespace velk::spelling
