#pragma once
// Which entries hold which tags, kept up to date one entry at a time: made once from the
// plain text of every entry, then told each entry saved or deleted.
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <map>
#include <set>

namespace velk::search {

struct TagCount {
    QString tag;    // as first written, in date order
    int count = 0;  // entries that hold it
};

class TagIndex {
public:
    // The entry of key now holds the tags of text (none: it drops out).
    void setEntry(const QString& key, QStringView text);
    void removeEntry(const QString& key);
    void clear();

    // Every tag with its count, in alphabetical order without regard to case.
    QList<TagCount> tags() const;
    // The keys of the entries that hold the tag (in any case), in date order.
    QStringList entriesOf(const QString& tag) const;
    bool isEmpty() const { return m_tags.empty(); }

private:
    struct Tag {
        std::set<QString> keys;
        std::map<QString, QString> spellings;  // by key: how that entry writes it
    };
    std::map<QString, Tag> m_tags;          // by tagKey
    QHash<QString, QStringList> m_ofEntry;  // the tagKeys each entry holds
};

}  // namespace velk::search
