/*
 * Checks words against the chosen dictionary, loaded off the main thread. setLanguage() resolves a
 * choice to an installed dictionary and starts a std::async task. That task opens the engine,
 * reads the dictionary's scripts and queues finishLoading() back onto this object's thread.
 * m_generation is bumped on every switch, so finishLoading() drops results of superseded loads.
 * isMisspelt() caches its answers in m_known, which setState() clears whenever the dictionary or
 * its state changes.
 */
#include "editor/spelling/SpellChecker.h"

#include "editor/spelling/SpellModule.h"

#include <QLocale>
#include <QMetaObject>
#include <algorithm>
#include <chrono>

namespace velk::spelling {

namespace {

// Answers kept before the memory of them starts again.
constexpr qsizetype MaxKnownWords = 100000;

}  // namespace

SpellChecker::SpellChecker(QObject* parent) : QObject(parent) {}

SpellChecker::~SpellChecker()
{
    // Each worker captures this, so the object waits until none is still running.
    for (std::future<void>& load : m_loads)
        load.wait();
}

void SpellChecker::setDictionaryFolders(const QStringList& folders)
{
    m_folders = folders;
    m_foldersSet = true;
}

QStringList SpellChecker::dictionaryFolders() const
{
    // The default folders are recomputed on each call, so changes to DICPATH or the data paths are
    // seen.
    return m_foldersSet ? m_folders : defaultDictionaryFolders();
}

QList<DictionaryInfo> SpellChecker::installed() const
{
    // Scans the folders on disk on every call.
    return findDictionaries(dictionaryFolders());
}

void SpellChecker::setPersonalWordsFile(const QString& path)
{
    m_personal = PersonalWords(path);
    // The new file is read on the next setLanguage().
    m_personalLoaded = false;
}

void SpellChecker::setState(State state, const QString& problem)
{
    m_state = state;
    m_problem = problem;
    // Cached answers belong to the old dictionary, so they are dropped on every state change.
    m_known.clear();
    emit stateChanged();
}

void SpellChecker::setLanguage(const QString& choice)
{
    // The personal list is read lazily, on the first language choice.
    if (!m_personalLoaded) {
        m_personal.load();
        m_personalLoaded = true;
    }
    if (choice == QStringView(NoLanguage)) {
        // Bumping the generation makes any load still in flight be discarded when it finishes.
        ++m_generation;
        m_code.clear();
        m_engine.reset();
        if (m_state != State::Off)
            setState(State::Off);
        return;
    }
    const QList<DictionaryInfo> dictionaries = installed();
    // An empty choice follows the system: a de_AT system with only de_DE installed resolves to
    // "de_DE".
    const QString code = choice.isEmpty() ? defaultDictionaryCode(dictionaries, QLocale::system()) : choice;
    const auto it = std::find_if(dictionaries.cbegin(), dictionaries.cend(),
                                 [&](const DictionaryInfo& d) { return d.code == code; });
    if (it == dictionaries.cend()) {
        ++m_generation;
        m_code.clear();
        m_engine.reset();
        //: %1 is the code of the dictionary chosen, as en_US
        const QString problem = dictionaries.isEmpty() || code.isEmpty()
                                    ? noDictionaryMessage(QLocale::system())
                                    : tr("The dictionary %1 is not installed.").arg(code);
        // With nothing installed or no default found, the user gets the install hint; otherwise
        // the missing code is named.
        setState(State::NoDictionary, problem);
        return;
    }
    // The same code already loading or loaded is not restarted; after Failed or NoDictionary the
    // same code is tried again.
    if (code == m_code && (m_state == State::Ready || m_state == State::Loading))
        return;

    m_code = code;
    m_engine.reset();
    const int generation = ++m_generation;
    const QString affPath = it->affPath;
    // Finished futures are pruned; unfinished superseded loads stay so the destructor still waits
    // for them.
    std::erase_if(
        m_loads, [](std::future<void>& f) { return f.wait_for(std::chrono::seconds(0)) == std::future_status::ready; });
    m_loads.push_back(std::async(std::launch::async, [this, generation, affPath] {
        auto loaded = std::make_shared<Loaded>();
        OpenedEngine opened = openSpellEngine(affPath);
        loaded->engine = std::move(opened.engine);
        loaded->error = opened.error;
        // The affix file is read only when the engine opened.
        if (loaded->engine)
            loaded->scripts = dictionaryScripts(affPath);
        // Queued so that m_engine and the state change only on this object's thread, never on the
        // worker.
        QMetaObject::invokeMethod(
            this, [this, generation, loaded] { finishLoading(generation, loaded); }, Qt::QueuedConnection);
    }));
    setState(State::Loading);
}

void SpellChecker::finishLoading(int generation, std::shared_ptr<Loaded> loaded)
{
    // E.g. choosing de_DE (generation 1) and then en_US (generation 2): the de_DE result arrives
    // with 1 while m_generation is 2 and is ignored.
    if (generation != m_generation)
        return;  // another choice came since
    if (!loaded->engine) {
        //: %1 is the dictionary's language, %2 why it could not be loaded
        setState(State::Failed,
                 tr("The dictionary %1 could not be loaded: %2").arg(languageName(m_code), loaded->error));
        return;
    }
    m_engine = std::move(loaded->engine);
    m_scripts = loaded->scripts;
    setState(State::Ready);
}

bool SpellChecker::covers(const QString& word) const
{
    // A dictionary without TRY letters checks every word.
    if (m_scripts.isEmpty())
        return true;
    for (qsizetype i = 0; i < word.size(); ++i) {
        char32_t c = word[i].unicode();
        if (word[i].isHighSurrogate() && i + 1 < word.size())
            c = QChar::surrogateToUcs4(word[i], word[i + 1]);
        // The first letter decides: under an English dictionary a Cyrillic word is not covered and
        // so counts as correct.
        if (QChar::isLetter(c))
            return m_scripts.contains(QChar::script(c));
    }
    return true;
}

bool SpellChecker::isMisspelt(const QString& word) const
{
    if (!m_engine || word.isEmpty())
        return false;
    if (const auto known = m_known.constFind(word); known != m_known.cend())
        return !known.value();
    bool good =
        m_ignored.contains(word) || m_personal.contains(word) || !covers(word) || m_engine->spell(word.toStdString());
    // A typographic apostrophe gets a second try with a plain one: "don’t" is checked as "don't".
    if (!good && word.contains(u'’')) {
        QString plain = word;
        plain.replace(u'’', u'\'');
        good = m_engine->spell(plain.toStdString());
    }
    // The whole cache is dropped when full rather than evicting single entries.
    if (m_known.size() >= MaxKnownWords)
        m_known.clear();
    m_known.insert(word, good);
    return !good;
}

QStringList SpellChecker::suggestions(const QString& word) const
{
    QStringList out;
    if (!m_engine)
        return out;
    QString asked = word;
    // The engine is asked with plain apostrophes, and its answers are converted back below.
    asked.replace(u'’', u'\'');
    for (const std::string& s : m_engine->suggest(asked.toStdString())) {
        QString suggestion = QString::fromStdString(s);
        // The apostrophe the user writes.
        if (word.contains(u'’'))
            suggestion.replace(u'\'', u'’');
        // Duplicates are dropped before counting toward MaxSuggestions.
        if (!out.contains(suggestion))
            out << suggestion;
        if (out.size() == MaxSuggestions)
            break;
    }
    return out;
}

bool SpellChecker::addToDictionary(const QString& word)
{
    const bool written = m_personal.add(word);
    // Cleared whole because PersonalWords also accepts the capitalised form, whose cached answer
    // would otherwise go stale.
    m_known.clear();  // its capitalised form too
    emit wordAccepted(word);
    return written;
}

void SpellChecker::ignoreAll(const QString& word)
{
    m_ignored.insert(word);
    // Only this exact form is uncached, since m_ignored matches exact words only.
    m_known.remove(word);
    emit wordAccepted(word);
}

}  // namespace velk::spelling
