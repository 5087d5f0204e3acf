// The spelling module: a SpellEngine over Nuspell. Built as a module of its own and
// opened with dlopen, so the program links neither it nor Nuspell.
#include "editor/spelling/SpellEngine.h"

#include <nuspell/dictionary.hxx>

#include <cstdio>
#include <exception>

namespace {

class NuspellEngine final : public velk::spelling::SpellEngine {
public:
    explicit NuspellEngine(const char* affPath) { m_dictionary.load_aff_dic(affPath); }
    bool spell(std::string_view word) const override { return m_dictionary.spell(word); }
    std::vector<std::string> suggest(std::string_view word) const override
    {
        std::vector<std::string> out;
        m_dictionary.suggest(word, out);
        return out;
    }

private:
    nuspell::Dictionary m_dictionary;
};

}  // namespace

extern "C" __attribute__((visibility("default"))) velk::spelling::SpellEngine* velkOpenSpellEngine(
    const char* affPath, char* error, std::size_t errorSize)
{
    try {
        return new NuspellEngine(affPath);
    } catch (const std::exception& e) {
        std::snprintf(error, errorSize, "%s", e.what());
    } catch (...) {
        std::snprintf(error, errorSize, "unknown failure");
    }
    return nullptr;
}
