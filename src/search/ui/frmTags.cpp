/*
 * Tags window built on EntryListWindow: a list of tags with their counts beside the rows of
 * entries, fed by DiaryTextIndex. fillTags rebuilds the list from index.tags() and picks the
 * earlier tag again by its tagKey. chooseTag reads each tagged entry's plain text from the
 * database and adds a row with an excerpt around the first place that tag occurs. The list is
 * refilled on TagsChanged only while the window is visible; showTags makes the index finish first.
 */
#include "search/ui/frmTags.h"

#include "search/PlainCopies.h"
#include "search/TagWords.h"
#include "search/TextExcerpt.h"
#include "search/ui/DiaryTextIndex.h"
#include "store/engine/DbError.h"
#include "window/DiaryGlobals.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>

namespace velk {

namespace {

// Items keep the bare tag name under this role, since their shown text adds "#" and the count.
constexpr int TagRole = Qt::UserRole;

}  // namespace

frmTags::frmTags(DiaryGlobals& globals, frmMain& window, DiaryTextIndex& tagIndex)
    : EntryListWindow(globals, window, QStringLiteral("frmTags"), tr("Tags")), index(tagIndex)
{
    List2 = new QListWidget(this);
    List2->setObjectName(QStringLiteral("List2"));
    // Index 0 puts the tag list ahead of the body's existing content; the stretches then split the
    // width 1 to 3 between the list and what follows it.
    body()->insertWidget(0, List2, 1);
    body()->setStretch(1, 3);
    // A null current item, as after clearing, lists nothing.
    connect(List2, &QListWidget::currentItemChanged, this, [this](QListWidgetItem* item) {
        if (item)
            chooseTag(item->data(TagRole).toString());
    });
    // A hidden window skips the refill; showTags fills it anyway when it is shown.
    connect(&index, &DiaryTextIndex::TagsChanged, this, [this] {
        if (isVisible())
            fillTags();
    });
}

void frmTags::showTags()
{
    index.finishNow();
    fillTags();
    bringUp();
}

void frmTags::fillTags()
{
    const QString chosen = m_tag;
    // Blocks currentItemChanged while the list is cleared and refilled, so chooseTag is not run
    // for each passing selection; it is called once below instead.
    const QSignalBlocker quiet(List2);
    List2->clear();
    QListWidgetItem* again = nullptr;
    for (const search::TagCount& t : index.tags().tags()) {
        auto* item = new QListWidgetItem(QStringLiteral("#%1 (%2)").arg(t.tag).arg(t.count), List2);
        item->setData(TagRole, t.tag);
        // Compared through tagKey rather than the raw text, so spellings with the same key count
        // as the same tag.
        if (search::tagKey(t.tag) == search::tagKey(chosen))
            again = item;
    }
    if (again) {
        List2->setCurrentItem(again);
        // Lists the rows again, since the entries holding the tag may have changed.
        chooseTag(chosen);
        return;
    }
    // The earlier tag is gone: selection, m_tag and rows are cleared, and the label depends on
    // whether any tag exists.
    List2->setCurrentItem(nullptr);
    m_tag.clear();
    clearRows();
    if (List2->count())
        Label1->setText(tr("Choose a tag to list its entries."));
    else
        //: "#word" shows how a tag is written: a word after "#"
        Label1->setText(tr("No entry holds a tag yet: write #word in an entry to tag it."));
}

void frmTags::chooseTag(const QString& tag)
{
    m_tag = tag;
    clearRows();
    const QStringList keys = index.tags().entriesOf(tag);
    //: %1 is the tag's name (written after "#")
    Label1->setText(tr("Entries tagged #%1:").arg(tag));
    // Without a database the label names the tag but no rows are added.
    if (!g.DiaryDatabase)
        return;
    const QString wanted = search::tagKey(tag);
    try {
        for (const QString& key : keys) {
            const QString text = search::EntryPlainText(*g.DiaryDatabase, key);
            // If the tag is not found in the text, at and length stay 0, so the row starts at the
            // beginning of the text with nothing to select.
            int at = 0, length = 0;
            for (const search::TagAt& t : search::tagsIn(text))
                if (search::tagKey(t.tag) == wanted) {
                    at = t.position;
                    // One more than the name's size, to cover the "#" written before it.
                    length = int(t.tag.size()) + 1;
                    break;
                }
            // The line of the tag, around the tag when the line is long.
            const int start = at > 0 ? int(text.lastIndexOf(QLatin1Char('\n'), at - 1)) + 1 : 0;
            const QString line = search::lineAt(text, at);
            // at - start is the tag's column within the line for the excerpt, while at stays the
            // position in the whole text.
            addRow(key, search::excerptAround(line, at - start, length), at, length);
        }
    } catch (const store::DbError& e) {
        // Rows added before the error stay listed.
        Label1->setText(e.description());
    }
}

}  // namespace velk
