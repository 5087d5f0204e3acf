// Nuspell and Hunspell on the same dictionary (en_US) and the same words: the load, the
// check of every word of the generator's longest entry and of a 20,000-word entry, and
// the suggestions for misspelt words. The program uses Nuspell; this is the measurement
// behind that choice. One line per figure: "name value unit".
#include "BenchUi.h"
#include "SpellingSample.h"

#include <hunspell/hunspell.hxx>
#include <nuspell/dictionary.hxx>

#include <QElapsedTimer>
#include <string>
#include <vector>

using namespace velk::bench;

namespace {

std::vector<std::string> utf8(const QStringList& words)
{
    std::vector<std::string> out;
    for (const QString& w : words)
        out.push_back(w.toStdString());
    return out;
}

// Median milliseconds of checking every word, over 9 rounds.
template <typename Spell>
double checkAll(const std::vector<std::string>& words, Spell spell)
{
    std::vector<double> times;
    int wrong = 0;
    for (int round = 0; round < 9; ++round) {
        QElapsedTimer t;
        t.start();
        for (const std::string& w : words)
            wrong += spell(w) ? 0 : 1;
        times.push_back(msSince(t));
    }
    return wrong >= 0 ? median(times) : 0;
}

}  // namespace

int main()
{
    const std::string base = "/usr/share/hunspell/en_US";
    QElapsedTimer t;
    t.start();
    nuspell::Dictionary nuspell;
    nuspell.load_aff_dic(base + ".aff");
    report("engine_nuspell_load", msSince(t), "ms");
    t.start();
    Hunspell hunspell((base + ".aff").c_str(), (base + ".dic").c_str());
    report("engine_hunspell_load", msSince(t), "ms");

    const std::vector<std::string> longest = utf8(wordsOfRtf(longestEntryRtf()));
    const std::vector<std::string> twenty = utf8(wordsOfRtf(twentyThousandWordsRtf()));
    const auto nu = [&](const std::string& w) { return nuspell.spell(w); };
    const auto hun = [&](const std::string& w) { return hunspell.spell(w); };
    report("engine_nuspell_check_longest_entry", checkAll(longest, nu), "ms");
    report("engine_hunspell_check_longest_entry", checkAll(longest, hun), "ms");
    report("engine_nuspell_check_20000_words", checkAll(twenty, nu), "ms");
    report("engine_hunspell_check_20000_words", checkAll(twenty, hun), "ms");

    const std::vector<std::string> typos{"recieve",    "teh",      "tommorow", "wierd",
                                         "definately", "seperate", "frend",    "kichen"};
    std::vector<std::string> wrongWords;
    for (int i = 0; i < 400; ++i)
        wrongWords.push_back(typos[size_t(i) % typos.size()]);
    report("engine_nuspell_check_misspelt_400", checkAll(wrongWords, nu), "ms");
    report("engine_hunspell_check_misspelt_400", checkAll(wrongWords, hun), "ms");

    std::vector<double> nuSuggest, hunSuggest;
    for (const std::string& w : typos) {
        std::vector<std::string> out;
        t.start();
        nuspell.suggest(w, out);
        nuSuggest.push_back(msSince(t));
        t.start();
        (void)hunspell.suggest(w);
        hunSuggest.push_back(msSince(t));
    }
    report("engine_nuspell_suggest", median(nuSuggest), "ms");
    report("engine_hunspell_suggest", median(hunSuggest), "ms");
    return 0;
}
