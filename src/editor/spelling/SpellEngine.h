#pragma once
// A loaded spelling dictionary, as the spelling module gives it. The module (built from
// NuspellEngine.cpp) is opened only when a dictionary is first needed, so the program
// starts without the spelling library; SpellModule opens it.
//
// Words are UTF-8, whatever the dictionary's own encoding. Both calls may run on any
// thread at once.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace velk::spelling {

class SpellEngine {
public:
    virtual ~SpellEngine() = default;
    virtual bool spell(std::string_view word) const = 0;
    virtual std::vector<std::string> suggest(std::string_view word) const = 0;
};

// The module's one entry point: the dictionary whose affix file is `affPath` (its word
// list beside it, ".dic"), or null with the reason written to `error`.
using OpenSpellEngineFunction = SpellEngine* (*)(const char* affPath, char* error, std::size_t errorSize);
inline constexpr char OpenSpellEngineSymbol[] = "velkOpenSpellEngine";

}  // namespace velk::spelling
