#pragma once
// The spelling check of the program: the chosen dictionary, loaded on a worker thread the
// first time it is asked for (nothing is read before that), the user's own words (kept
// for every diary) and the words ignored for this run.
#include "editor/spelling/Dictionaries.h"
#include "editor/spelling/PersonalWords.h"
#include "editor/spelling/SpellEngine.h"

#include <QHash>
#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>
#include <future>
#include <memory>
#include <vector>

namespace velk::spelling {

// The language choice that switches the check off.
inline constexpr char16_t NoLanguage[] = u"None";

class SpellChecker : public QObject {
    Q_OBJECT
public:
    enum class State {
        Off,           // "None" chosen
        NoDictionary,  // nothing installed for the choice
        Loading,
        Ready,
        Failed,  // the dictionary or the module could not be loaded
    };
    static constexpr int MaxSuggestions = 7;

    explicit SpellChecker(QObject* parent = nullptr);
    // Waits for a dictionary still loading.
    ~SpellChecker() override;

    // Where dictionaries are looked for (defaultDictionaryFolders() unless set).
    void setDictionaryFolders(const QStringList& folders);
    QStringList dictionaryFolders() const;
    QList<DictionaryInfo> installed() const;
    void setPersonalWordsFile(const QString& path);

    // "" follows the system's language, NoLanguage checks nothing, else a dictionary's
    // code. Starts loading that dictionary unless it is the one loaded or loading.
    void setLanguage(const QString& choice);
    // The code of the dictionary in use or loading; empty when none.
    QString language() const { return m_code; }
    State state() const { return m_state; }
    bool isReady() const { return m_state == State::Ready; }
    // For NoDictionary and Failed: what to tell the user.
    QString problem() const { return m_problem; }

    // False unless a dictionary is loaded and knows neither the word nor (for a typographic
    // apostrophe) its form with a plain one, and it is neither the user's nor ignored, and
    // it is written in a script the dictionary covers.
    bool isMisspelt(const QString& word) const;
    // At most MaxSuggestions replacements, best first.
    QStringList suggestions(const QString& word) const;
    // Adds the word to the user's own list; false when the list could not be written.
    bool addToDictionary(const QString& word);
    // Accepts the word until the program ends.
    void ignoreAll(const QString& word);

Q_SIGNALS:
    // The dictionary was loaded, failed, or the check was switched off: every mark is due
    // again.
    void stateChanged();
    // A word is accepted from now on (added or ignored).
    void wordAccepted(const QString& word);

private:
    struct Loaded {
        std::unique_ptr<SpellEngine> engine;
        QSet<QChar::Script> scripts;
        QString error;
    };
    void finishLoading(int generation, std::shared_ptr<Loaded> loaded);
    void setState(State state, const QString& problem = QString());
    bool covers(const QString& word) const;

    QStringList m_folders;
    bool m_foldersSet = false;
    PersonalWords m_personal;
    bool m_personalLoaded = false;
    QSet<QString> m_ignored;

    QString m_code;
    State m_state = State::Off;
    QString m_problem;
    std::unique_ptr<SpellEngine> m_engine;
    QSet<QChar::Script> m_scripts;
    int m_generation = 0;
    std::vector<std::future<void>> m_loads;
    mutable QHash<QString, bool> m_known;  // answers already given for this dictionary
};

}  // namespace velk::spelling
