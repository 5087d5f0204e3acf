/*
 * Keeps two maps in step: m_tags, keyed by case-folded tag, holds the entry keys that carry each
 * tag and each entry's own spelling of it. m_ofEntry holds, for each entry, the folded tags it
 * added, so removeEntry can undo setEntry without reading the text again. setEntry always removes
 * the entry first, so calling it again for a key replaces that entry's tags instead of adding to
 * them.
 */
#include "search/TagIndex.h"

#include "search/TagWords.h"

#include <algorithm>

namespace velk::search {

void TagIndex::setEntry(const QString& key, QStringView text)
{
    removeEntry(key);
    QStringList held;
    for (const TagAt& found : tagsIn(text)) {
        const QString folded = tagKey(found.tag);
        // "#Paris" and "#paris" in one entry fold to one tag: the entry counts once, and its first
        // spelling is the one kept.
        if (held.contains(folded))
            continue;
        held << folded;
        Tag& tag = m_tags[folded];
        tag.keys.insert(key);
        tag.spellings.emplace(key, found.tag);
    }
    if (!held.isEmpty())
        m_ofEntry.insert(key, held);
}

void TagIndex::removeEntry(const QString& key)
{
    const auto held = m_ofEntry.constFind(key);
    if (held == m_ofEntry.constEnd())
        return;
    for (const QString& folded : *held) {
        const auto tag = m_tags.find(folded);
        tag->second.keys.erase(key);
        tag->second.spellings.erase(key);
        // A tag that no entry holds any longer leaves the map, so tags() never lists a count of
        // zero and isEmpty stays true for an index with no tags.
        if (tag->second.keys.empty())
            m_tags.erase(tag);
    }
    m_ofEntry.erase(held);
}

void TagIndex::clear()
{
    m_tags.clear();
    m_ofEntry.clear();
}

QList<TagCount> TagIndex::tags() const
{
    QList<TagCount> all;
    all.reserve(qsizetype(m_tags.size()));
    for (const auto& [folded, tag] : m_tags)
        all.append(TagCount{tag.spellings.begin()->second, int(tag.keys.size())});
    // A stable sort keeps map order between tags that differ only in case.
    std::stable_sort(all.begin(), all.end(), [](const TagCount& a, const TagCount& b) {
        return a.tag.compare(b.tag, Qt::CaseInsensitive) < 0;
    });
    return all;
}

QStringList TagIndex::entriesOf(const QString& tag) const
{
    const auto found = m_tags.find(tagKey(tag));
    if (found == m_tags.end())
        return {};
    return QStringList(found->second.keys.begin(), found->second.keys.end());
}

}  // namespace velk::search
