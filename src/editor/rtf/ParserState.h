#pragma once
// What the RTF parser knows at a point of the input: the character and paragraph
// properties of the current group and the document's font and colour tables. The
// document builder reads it to format what the parser hands over.
#include "editor/rtf/CodePage.h"
#include "editor/rtf/Rtf.h"

#include <QHash>
#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

namespace velk::rtf::detail {

enum class Dest : std::uint8_t {
    Text,        // the document's text
    Skip,        // a destination left out whole
    FontTable,
    ColorTable,
    Pn,          // paragraph numbering: marks the paragraph as bulleted, its text is left out
};

// Limits that keep memory and time bounded on any input.
inline constexpr int MaxGroupDepth = 1000;     // deeper groups are read but not saved
inline constexpr int MaxIndentTwips = 1 << 22; // about 2900 inches
inline constexpr int MinHalfPoints = 2;
inline constexpr int MaxHalfPoints = 3276;
inline constexpr int DefaultHalfPoints = 24;

inline int clampTwips(long long v)
{
    return int(v < -MaxIndentTwips ? -MaxIndentTwips : v > MaxIndentTwips ? MaxIndentTwips : v);
}

struct CharState {
    int font = -1;  // font table number; -1 is the document's default font (\deff)
    int halfPoints = DefaultHalfPoints;
    int foreground = -1;  // colour table index; -1 is "auto"
    int background = -1;  // colour table index; -1 is none
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strike = false;
    bool hidden = false;
    friend bool operator==(const CharState&, const CharState&) = default;
};

enum class TabType : std::uint8_t { Left, Center, Right, Decimal };

struct TabStop {
    int position = 0;  // twips
    TabType type = TabType::Left;
};

struct ParaState {
    int align = 0;  // 0 left, 1 centre, 2 right, 3 justified
    int left = 0;   // twips
    int right = 0;
    int first = 0;
    bool bullet = false;
    TabType nextTabType = TabType::Left;
    int tabCount = 0;
    TabStop tabs[MaxTabStops];
};

struct GroupState {
    CharState ch;
    ParaState para;
    Dest dest = Dest::Text;
    std::uint8_t unicodeSkip = 1;  // \uc: fallback characters after each \u
};

struct FontEntry {
    QString name;
    int codePage = 0;  // 0: the document's code page
};

struct ColorEntry {
    bool automatic = true;
    std::uint8_t red = 0, green = 0, blue = 0;
};

class ParserState {
public:
    const GroupState& current() const { return cur_; }

    // The font a \f number stands for: an unknown number falls back to \deff, then to
    // the first font of the table; nullptr when the table is empty.
    const FontEntry* resolveFont(int number) const;
    // The colour of a colour table index; nothing for "auto" or a missing entry.
    std::optional<ColorEntry> colour(int index) const;

protected:
    GroupState cur_;
    int documentCodePage_ = 1252;
    int defaultFont_ = 0;
    int firstFont_ = -1;
    QHash<int, FontEntry> fonts_;
    std::vector<ColorEntry> colours_;
};

}  // namespace velk::rtf::detail
