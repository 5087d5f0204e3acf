#pragma once
// Bullets on the paragraphs of a document, level by level.
//
// A paragraph's list level is its QTextList's indent - 1 (Rtf.h). A bullet taken off a
// nested paragraph leaves the paragraph where its text was, at its level: the block
// keeps the level in rtf::ListLevelProperty and the level's indent as its own
// (QTextBlockFormat::indent() = level + 1), so that a bullet given again comes back at
// that level. A first-level bullet taken off leaves the paragraph at its own indents.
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

// Gives each block a bullet at its level (a numbered paragraph becomes a bullet at its
// level, joining the neighbouring bulleted list of that level when there is one), or
// takes each block's bullet off; numbered paragraphs are left alone then. Runs through
// `cursor` (the caller's edit block makes it one undo step).
void setBullets(QTextCursor& cursor, const QList<QTextBlock>& blocks, bool on);

}  // namespace velk::richtext
