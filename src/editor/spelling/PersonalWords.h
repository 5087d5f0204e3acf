#pragma once
// The user's own words, accepted by every dictionary in every diary: a text file of one
// word a line in UTF-8, read once and rewritten whole (readable by the user only) when a
// word is added.
#include <QSet>
#include <QString>
#include <utility>

namespace velk::spelling {

class PersonalWords {
public:
    explicit PersonalWords(QString path = QString()) : m_path(std::move(path)) {}

    const QString& path() const { return m_path; }
    // Reads the file; a missing file is an empty list.
    void load();
    // Whether `word` is on the list, or is a listed word with its first letter capitalised.
    bool contains(const QString& word) const;
    // Adds the word and writes the file; false when the file could not be written (the
    // word is accepted for this run all the same).
    bool add(const QString& word);

private:
    QString m_path;
    QSet<QString> m_words;
};

}  // namespace velk::spelling
