#include "editor/rtf/ParserState.h"

namespace velk::rtf::detail {

const FontEntry* ParserState::resolveFont(int number) const
{
    if (number >= 0) {
        const auto it = fonts_.constFind(number);
        if (it != fonts_.constEnd())
            return &*it;
    }
    auto it = fonts_.constFind(defaultFont_);
    if (it != fonts_.constEnd())
        return &*it;
    it = fonts_.constFind(firstFont_);
    return it != fonts_.constEnd() ? &*it : nullptr;
}

std::optional<ColorEntry> ParserState::colour(int index) const
{
    if (index < 0 || std::size_t(index) >= colours_.size() || colours_[index].automatic)
        return std::nullopt;
    return colours_[index];
}

}  // namespace velk::rtf::detail
