#pragma once
// What the RTF parser knows at a point of the input: the character and paragraph
// properties of the current group and the document's font and colour tables. The
// document builder reads it to format what the parser hands over.
#include "editor/rtf/CodePage.h"
#include "editor/rtf/Rtf.h"
#include "editor/rtf/Tables.h"

#include <QByteArray>
#include <QHash>
#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

namespace velk::rtf::detail {

enum class Dest : std::uint8_t {
    Text,  // the document's text
    Skip,  // a destination left out whole
    FontTable,
    ColorTable,
    Pn,             // paragraph numbering: marks the paragraph as a list item, its text is left out
    FieldInst,      // a field's instruction: gathered, a HYPERLINK gives the result its target
    ListTable,      // list definitions: the number format of each level
    ListOverrides,  // which list each \ls number stands for
    Picture,        // \pict: its kind, sizes and data
};

// A picture as \pict gives it.
struct PictureData {
    QByteArray kind;  // the kind word with its number: "pngblip", "wmetafile8", ...
    QByteArray bytes;
    int width = 0, height = 0;          // \picw, \pich
    int goalWidth = 0, goalHeight = 0;  // \picwgoal, \pichgoal (twips)
    int scaleX = 100, scaleY = 100;     // \picscalex, \picscaley (per cent)
    bool tooLarge = false;
};

// How a list level labels its paragraphs (\levelnfc and \pn numbers).
enum class ListStyle : std::uint8_t { None, Bullet, Decimal, UpperRoman, LowerRoman, UpperAlpha, LowerAlpha, NoLabel };

// Underlines as RTF names them; Qt draws the ones it lacks as a single line.
enum class Underline : std::uint8_t { None, Single, Double, Words, Dotted, Dash, Wave, Thick };

// Limits that keep memory and time bounded on any input.
inline constexpr int MaxGroupDepth = 1000;      // deeper groups are read but not saved
inline constexpr int MaxIndentTwips = 1 << 22;  // about 2900 inches
inline constexpr int MinHalfPoints = 2;
inline constexpr int MaxHalfPoints = 3276;
inline constexpr int DefaultHalfPoints = 24;
inline constexpr int MaxLinks = 1 << 16;
inline constexpr int MaxLists = 1024;
inline constexpr int MaxFieldInstruction = 4096;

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
    Underline underline = Underline::None;
    bool strike = false;
    bool hidden = false;
    std::int8_t script = 0;     // 1 superscript, -1 subscript
    int offset = 0;             // \up (positive) or \dn (negative), half points
    int link = -1;              // index of the link target
    bool footnote = false;      // text of a footnote, kept inline after its mark
    bool eastAsian = false;     // \dbch is the last of \loch, \hich, \dbch: \af, \afs, \ab are its
    int eastFont = -2;          // \af of East Asian text; -2 none
    int eastHalfPoints = 0;     // 0: as \fs
    std::int8_t eastBold = -1;  // -1: as \b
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
    bool bullet = false;                    // a list item (of any style)
    ListStyle pnStyle = ListStyle::Bullet;  // the style \pn gives when no \ls does
    int listOverride = 0;                   // \ls
    int level = 0;                          // \ilvl
    int spaceBefore = 0;                    // twips
    int spaceAfter = 0;
    int lineSpacing = 0;        // \sl: 0 single, > 0 at least, < 0 exactly (twips) or 240ths of a line
    bool lineMultiple = false;  // \slmult1
    bool inTable = false;       // \intbl (or \itap above 0): the paragraph is in a table cell
    TabType nextTabType = TabType::Left;
    int tabCount = 0;
    TabStop tabs[MaxTabStops];
};

// The row definition \trowd starts: the right edge of each cell (\cellx, twips from the
// row's left edge at \trleft) and half the space between cells (\trgaph).
struct RowDefinition {
    int left = 0;
    int gap = 0;
    int count = 0;
    int cellx[MaxTableColumns] = {};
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

// The target of a HYPERLINK field instruction; empty for any other field.
QString hyperlinkTarget(const QString& instruction);

class ParserState {
public:
    const GroupState& current() const { return cur_; }

    // The font a \f number stands for: an unknown number falls back to \deff, then to
    // the first font of the table; nullptr when the table is empty.
    const FontEntry* resolveFont(int number) const;
    // The colour of a colour table index; nothing for "auto" or a missing entry.
    std::optional<ColorEntry> colour(int index) const;
    // The target of a link index.
    QString link(int index) const { return index >= 0 && index < int(links_.size()) ? links_[index] : QString(); }
    // The label style of a list paragraph; None for a paragraph in no list.
    ListStyle listStyle(const ParaState& para) const;
    // The definition of the table row being read.
    const RowDefinition& rowDefinition() const { return row_; }

protected:
    GroupState cur_;
    int documentCodePage_ = 1252;
    int defaultFont_ = 0;
    int firstFont_ = -1;
    QHash<int, FontEntry> fonts_;
    std::vector<ColorEntry> colours_;
    std::vector<QString> links_;
    RowDefinition row_;
    struct ListDefinition {
        int id = 0;
        ListStyle levels[9] = {};
    };
    std::vector<ListDefinition> lists_;
    QHash<int, int> overrides_;  // \ls number to \listid
};

}  // namespace velk::rtf::detail
