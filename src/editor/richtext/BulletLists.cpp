#include "editor/richtext/BulletLists.h"

#include "editor/rtf/Rtf.h"

#include <QTextBlockFormat>
#include <QTextCursor>
#include <QTextList>
#include <QTextListFormat>
#include <algorithm>

namespace velk::richtext {

namespace {

// The deepest level RTF lists have (\ilvl 0 to 8).
constexpr int MaxLevel = 8;

bool isBulletStyle(QTextListFormat::Style style)
{
    return style == QTextListFormat::ListDisc || style == QTextListFormat::ListCircle ||
           style == QTextListFormat::ListSquare;
}

int levelOf(const QTextList& list)
{
    return std::clamp(list.format().indent() - 1, 0, MaxLevel);
}

// The bulleted list of the level that a paragraph next to the block is in, when it has
// room for one more item (long runs are spread over short lists, as the reader does).
QTextList* neighbourList(const QTextBlock& block, int level)
{
    for (const QTextBlock& neighbour : {block.previous(), block.next()}) {
        QTextList* list = neighbour.isValid() ? neighbour.textList() : nullptr;
        if (list && isBulletStyle(list->format().style()) && levelOf(*list) == level &&
            list->count() < rtf::MaxListItems)
            return list;
    }
    return nullptr;
}

}  // namespace

bool isBulleted(const QTextBlock& block)
{
    const QTextList* list = block.textList();
    return list && isBulletStyle(list->format().style());
}

int bulletLevel(const QTextBlock& block)
{
    if (const QTextList* list = block.textList())
        return levelOf(*list);
    return std::clamp(block.blockFormat().intProperty(rtf::ListLevelProperty), 0, MaxLevel);
}

namespace {

// Takes the block out of its list, if any, and leaves it at `level` (kept) or, at 0, at
// its own indents.
void leaveList(QTextCursor& cursor, const QTextBlock& block, int level)
{
    // Leaving a list adds the list's indent to the block's own: set it here instead.
    if (QTextList* list = block.textList())
        list->remove(block);
    QTextBlockFormat format = block.blockFormat();
    format.clearProperty(QTextFormat::BlockIndent);
    format.clearProperty(rtf::ListLevelProperty);
    if (level > 0) {
        // The text stays where it was, among the other paragraphs of its level.
        format.setIndent(level + 1);
        format.setProperty(rtf::ListLevelProperty, level);
    }
    cursor.setPosition(block.position());
    cursor.setBlockFormat(format);
}

}  // namespace

void giveBullets(QTextCursor& cursor, const QList<QTextBlock>& blocks)
{
    for (const QTextBlock& block : blocks) {
        if (isBulleted(block))
            continue;
        const int level = bulletLevel(block);
        leaveList(cursor, block, 0);
        if (QTextList* list = neighbourList(block, level))
            list->add(block);
        else
            cursor.createList(rtf::bulletListFormat(level));
    }
}

void takeBulletsOff(QTextCursor& cursor, const QList<QTextBlock>& blocks)
{
    for (const QTextBlock& block : blocks) {
        if (isBulleted(block))
            leaveList(cursor, block, bulletLevel(block));
    }
}

void takeListsOff(QTextCursor& cursor, const QList<QTextBlock>& blocks)
{
    for (const QTextBlock& block : blocks) {
        if (block.textList() || block.blockFormat().hasProperty(rtf::ListLevelProperty))
            leaveList(cursor, block, 0);
    }
}

}  // namespace velk::richtext
