#pragma once
// Bullets on the paragraphs of a document, level by level.
//
// A paragraph's list level is its QTextList's indent - 1 (Rtf.h). A bullet taken off a
// nested paragraph by the bullet command leaves the paragraph where its text was, at its
// level: the block keeps the level in rtf::ListLevelProperty and the level's indent as
// its own (QTextBlockFormat::indent() = level + 1), so that a bullet given again comes
// back at that level. A first-level bullet taken off leaves the paragraph at its own
// indents.
#include <QList>
#include <QTextBlock>

class QTextCursor;

namespace velk::richtext {

// True for a paragraph in a bulleted list (disc, circle or square) at any level;
// numbered paragraphs and plain ones are not bulleted.
bool isBulleted(const QTextBlock& block);

// The list level a bullet given to the paragraph takes: the level of its list (bulleted
// or numbered), else the level it kept when its bullet was taken off, else 0.
int bulletLevel(const QTextBlock& block);

// Each of these runs through `cursor`; the caller's edit block makes it one undo step.

// Gives each block a bullet at its level: a numbered paragraph becomes a bullet at its
// level, joining the neighbouring bulleted list of that level when there is one.
void giveBullets(QTextCursor& cursor, const QList<QTextBlock>& blocks);
// Takes the bullets off, nested paragraphs keeping their level; numbered ones stay.
void takeBulletsOff(QTextCursor& cursor, const QList<QTextBlock>& blocks);
// Takes every block out of any list and drops a kept level: plain paragraphs at their
// own indents.
void takeListsOff(QTextCursor& cursor, const QList<QTextBlock>& blocks);

}  // namespace velk::richtext
