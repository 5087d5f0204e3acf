/*
 * Keeps the user's word list in memory as a set filled from the file at m_path, and rewrites the
 * whole file, sorted, on each add(). contains() sees the file's words only after load() has run.
 * add() writes whatever the set holds, so calling it before load() replaces the file with this
 * run's words alone.
 */
#include "editor/spelling/PersonalWords.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <algorithm>

namespace velk::spelling {

void PersonalWords::load()
{
    // Cleared first so a reload drops old words and a missing file leaves the list empty.
    m_words.clear();
    QFile file(m_path);
    if (m_path.isEmpty() || !file.open(QIODevice::ReadOnly))
        return;
    const QStringList lines = QString::fromUtf8(file.readAll()).split(u'\n');
    for (const QString& line : lines) {
        const QString word = line.trimmed();
        if (!word.isEmpty())
            m_words.insert(word);
    }
}

bool PersonalWords::contains(const QString& word) const
{
    if (m_words.contains(word))
        return true;
    // Only the capitalised direction is accepted: a listed "paris" accepts "Paris", but a listed
    // "Paris" does not accept "paris".
    if (word.isEmpty() || !word.front().isUpper())
        return false;
    QString lowered = word;
    lowered[0] = lowered[0].toLower();
    return m_words.contains(lowered);
}

bool PersonalWords::add(const QString& word)
{
    const QString w = word.trimmed();
    // A newline would break the one-word-per-line format.
    if (w.isEmpty() || w.contains(u'\n'))
        return false;
    // Inserted before any write, so the word is accepted even when saving fails.
    m_words.insert(w);
    if (m_path.isEmpty() || !QDir().mkpath(QFileInfo(m_path).absolutePath()))
        return false;
    QStringList sorted(m_words.cbegin(), m_words.cend());
    std::sort(sorted.begin(), sorted.end());
    // QSaveFile replaces the file only on commit(), so a failed write leaves the old list intact.
    QSaveFile file(m_path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    const QByteArray bytes = sorted.join(u'\n').toUtf8() + '\n';
    return file.write(bytes) == bytes.size() && file.commit();
}

}  // namespace velk::spelling
