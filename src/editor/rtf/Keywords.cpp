/*
 * Maps RTF control-word names to the Kw codes the parser acts on. It does this through a sorted
 * table of name and code pairs and an open-addressing hash index built from that table on first
 * use. Several names may share one code: qd and qj both justify, and the many underline variants
 * fold into a handful of kinds. Any name not in the table yields Kw::Unknown. Compile-time checks
 * keep the table strictly sorted, free of duplicates and small enough to fill at most half the
 * index, and lookupKeyword owns the single index that every lookup goes through.
 */
#include "editor/rtf/Keywords.h"

#include <array>
#include <cstdint>

namespace velk::rtf::detail {

namespace {

// One row of the keyword table. The name is matched exactly and case-sensitively against the
// letters the parser read; the code is what the parser dispatches on.
struct Entry {
    std::string_view name;
    Kw kw;
};

// Sorted by name, so that a missing or doubled entry is easy to see (checked below).
constexpr Entry kEntries[] = {
    {"ab", Kw::AssocBold},
    {"af", Kw::AssocFont},
    {"afs", Kw::AssocSize},
    {"aftncn", Kw::SkipDestination},
    {"aftnsep", Kw::SkipDestination},
    {"aftnsepc", Kw::SkipDestination},
    {"annotation", Kw::SkipDestination},
    {"ansi", Kw::Ansi},
    {"ansicpg", Kw::AnsiCpg},
    {"atnauthor", Kw::SkipDestination},
    {"atndate", Kw::SkipDestination},
    {"atnicn", Kw::SkipDestination},
    {"atnid", Kw::SkipDestination},
    {"atnparent", Kw::SkipDestination},
    {"atnref", Kw::SkipDestination},
    {"atntime", Kw::SkipDestination},
    {"author", Kw::SkipDestination},
    {"b", Kw::Bold},
    {"bin", Kw::Bin},
    {"bkmkend", Kw::SkipDestination},
    {"bkmkstart", Kw::SkipDestination},
    {"blue", Kw::Blue},
    {"bullet", Kw::Bullet},
    {"buptim", Kw::SkipDestination},
    {"category", Kw::SkipDestination},
    {"cb", Kw::Background},
    {"cell", Kw::Cell},
    {"cellx", Kw::CellX},
    {"cf", Kw::Foreground},
    {"chcbpat", Kw::Background},
    {"chftn", Kw::FootnoteMark},
    {"colortbl", Kw::ColorTable},
    {"comment", Kw::SkipDestination},
    {"company", Kw::SkipDestination},
    {"cpg", Kw::CodePageOfFont},
    {"creatim", Kw::SkipDestination},
    {"datastore", Kw::SkipDestination},
    {"dbch", Kw::Dbch},
    {"deff", Kw::Deff},
    {"dibitmap", Kw::PictKind},
    {"dn", Kw::Down},
    {"do", Kw::SkipDestination},
    {"doccomm", Kw::SkipDestination},
    {"docvar", Kw::SkipDestination},
    {"emdash", Kw::EmDash},
    {"emfblip", Kw::PictKind},
    {"emspace", Kw::EmSpace},
    {"endash", Kw::EnDash},
    {"enspace", Kw::EnSpace},
    {"f", Kw::Font},
    {"fcharset", Kw::FontCharset},
    {"fi", Kw::FirstIndent},
    {"fldinst", Kw::FieldInst},
    {"fonttbl", Kw::FontTable},
    {"footer", Kw::SkipDestination},
    {"footerf", Kw::SkipDestination},
    {"footerl", Kw::SkipDestination},
    {"footerr", Kw::SkipDestination},
    {"footnote", Kw::Footnote},
    {"fs", Kw::FontSize},
    {"ftncn", Kw::SkipDestination},
    {"ftnsep", Kw::SkipDestination},
    {"ftnsepc", Kw::SkipDestination},
    {"green", Kw::Green},
    {"header", Kw::SkipDestination},
    {"headerf", Kw::SkipDestination},
    {"headerl", Kw::SkipDestination},
    {"headerr", Kw::SkipDestination},
    {"hich", Kw::Hich},
    {"highlight", Kw::Highlight},
    {"i", Kw::Italic},
    {"ilvl", Kw::ListLevelNumber},
    {"info", Kw::SkipDestination},
    {"intbl", Kw::InTable},
    {"itap", Kw::Itap},
    {"jpegblip", Kw::PictKind},
    {"keywords", Kw::SkipDestination},
    {"lbr", Kw::Line},
    {"ldblquote", Kw::LDblQuote},
    {"levelnfc", Kw::LevelNfc},
    {"levelnfcn", Kw::LevelNfc},
    {"li", Kw::LeftIndent},
    {"lin", Kw::LeftIndent},
    {"line", Kw::Line},
    {"list", Kw::List},
    {"listid", Kw::ListId},
    {"listlevel", Kw::ListLevel},
    {"listoverridetable", Kw::ListOverrideTable},
    {"listtable", Kw::ListTable},
    {"listtext", Kw::ListText},
    {"loch", Kw::Loch},
    {"lquote", Kw::LQuote},
    {"ls", Kw::ListOverride},
    {"ltrmark", Kw::LtrMark},
    {"mac", Kw::Mac},
    {"macpict", Kw::PictKind},
    {"manager", Kw::SkipDestination},
    {"nestcell", Kw::NestCell},
    {"nestrow", Kw::NestRow},
    {"nonesttables", Kw::SkipDestination},
    {"nonshppict", Kw::SkipDestination},
    {"nosupersub", Kw::NoSuperSub},
    {"objalias", Kw::SkipDestination},
    {"objclass", Kw::SkipDestination},
    {"objdata", Kw::SkipDestination},
    {"objname", Kw::SkipDestination},
    {"objsect", Kw::SkipDestination},
    {"objtime", Kw::SkipDestination},
    {"operator", Kw::SkipDestination},
    {"page", Kw::Page},
    {"par", Kw::Par},
    {"pard", Kw::Pard},
    {"pc", Kw::Pc},
    {"pca", Kw::Pca},
    {"pich", Kw::PicH},
    {"pichgoal", Kw::PicHGoal},
    {"picscalex", Kw::PicScaleX},
    {"picscaley", Kw::PicScaleY},
    {"pict", Kw::Pict},
    {"picw", Kw::PicW},
    {"picwgoal", Kw::PicWGoal},
    {"plain", Kw::Plain},
    {"pmmetafile", Kw::PictKind},
    {"pn", Kw::Pn},
    {"pndec", Kw::PnDecimal},
    {"pngblip", Kw::PictKind},
    {"pnlcltr", Kw::PnLowerAlpha},
    {"pnlcrm", Kw::PnLowerRoman},
    {"pnlvl", Kw::PnLevel},
    {"pnlvlblt", Kw::PnBullet},
    {"pnlvlcont", Kw::PnLevelContinue},
    {"pnseclvl", Kw::SkipDestination},
    {"pntext", Kw::PnText},
    {"pnucltr", Kw::PnUpperAlpha},
    {"pnucrm", Kw::PnUpperRoman},
    {"printim", Kw::SkipDestination},
    {"private", Kw::SkipDestination},
    {"qc", Kw::AlignCenter},
    {"qd", Kw::AlignJustify},
    {"qj", Kw::AlignJustify},
    {"ql", Kw::AlignLeft},
    {"qmspace", Kw::QmSpace},
    {"qr", Kw::AlignRight},
    {"rdblquote", Kw::RDblQuote},
    {"red", Kw::Red},
    {"revtbl", Kw::SkipDestination},
    {"revtim", Kw::SkipDestination},
    {"ri", Kw::RightIndent},
    {"rin", Kw::RightIndent},
    {"row", Kw::Row},
    {"rquote", Kw::RQuote},
    {"rtf", Kw::Rtf},
    {"rtlmark", Kw::RtlMark},
    {"sa", Kw::SpaceAfter},
    {"sb", Kw::SpaceBefore},
    {"shp", Kw::SkipDestination},
    {"shpinst", Kw::SkipDestination},
    {"shppict", Kw::ShpPict},
    {"shprslt", Kw::SkipDestination},
    {"sl", Kw::LineSpacing},
    {"slmult", Kw::LineMultiple},
    {"strike", Kw::Strike},
    {"striked", Kw::StrikeDouble},
    {"stylesheet", Kw::SkipDestination},
    {"sub", Kw::Sub},
    {"subject", Kw::SkipDestination},
    {"super", Kw::Super},
    {"tab", Kw::Tab},
    {"tb", Kw::BarTab},
    {"tc", Kw::SkipDestination},
    {"template", Kw::SkipDestination},
    {"title", Kw::SkipDestination},
    {"tqc", Kw::TabCenter},
    {"tqdec", Kw::TabDecimal},
    {"tqr", Kw::TabRight},
    {"trgaph", Kw::RowGap},
    {"trleft", Kw::RowLeft},
    {"trowd", Kw::RowDefaults},
    {"tx", Kw::TabStop},
    {"txe", Kw::SkipDestination},
    {"u", Kw::Unicode},
    {"uc", Kw::UnicodeSkip},
    {"ud", Kw::SkipDestination},
    {"ul", Kw::Underline},
    {"uld", Kw::UnderlineDotted},
    {"uldash", Kw::UnderlineDash},
    {"uldashd", Kw::UnderlineDash},
    {"uldashdd", Kw::UnderlineDash},
    {"uldb", Kw::UnderlineDouble},
    {"ulhwave", Kw::UnderlineWave},
    {"ulldash", Kw::UnderlineDash},
    {"ulnone", Kw::UnderlineNone},
    {"ulth", Kw::UnderlineThick},
    {"ulthd", Kw::UnderlineDotted},
    {"ulthdash", Kw::UnderlineDash},
    {"ulthdashd", Kw::UnderlineDash},
    {"ulthdashdd", Kw::UnderlineDash},
    {"ulthldash", Kw::UnderlineDash},
    {"ululdbwave", Kw::UnderlineWave},
    {"ulw", Kw::UnderlineWords},
    {"ulwave", Kw::UnderlineWave},
    {"up", Kw::Up},
    {"userprops", Kw::SkipDestination},
    {"v", Kw::Hidden},
    {"wbitmap", Kw::PictKind},
    {"wmetafile", Kw::PictKind},
    {"xe", Kw::SkipDestination},
    {"zwj", Kw::Zwj},
    {"zwnj", Kw::Zwnj},
};

// Each name must compare strictly less than the next. Strict comparison means two equal neighbours
// fail the check too, so a doubled keyword is rejected at compile time just like an out-of-order
// one.
constexpr bool sorted()
{
    for (std::size_t i = 1; i < std::size(kEntries); ++i) {
        if (!(kEntries[i - 1].name < kEntries[i].name))
            return false;
    }
    return true;
}
static_assert(sorted(), "keyword table must be sorted and without duplicates");
// With 1024 slots and fewer than 512 entries, at least half the slots stay empty. This keeps probe
// chains short and guarantees that find() reaches an empty slot. It also keeps every entry number,
// i + 1, within the uint16_t slots.
static_assert(std::size(kEntries) < 512, "the index keeps its table at most half full");

}  // namespace

namespace {

// Open addressing over a hash of the name: the parser looks up every control word, so
// this is on the hot path of plain-text extraction.
class KeywordIndex {
public:
    // Inserts each entry by linear probing: start at the hashed slot and step forward, wrapping at
    // the mask, until a free slot appears. The entry's index plus one is stored, so that 0 can
    // mark an empty slot. Because table names are unique, insertion never has to check for an
    // existing key.
    KeywordIndex()
    {
        for (std::size_t i = 0; i < std::size(kEntries); ++i) {
            std::size_t slot = hash(kEntries[i].name) & kMask;
            while (slots_[slot] != 0)
                slot = (slot + 1) & kMask;
            slots_[slot] = std::uint16_t(i + 1);
        }
    }

    // Probes from the hashed slot exactly as the constructor inserted. It stops at the first
    // matching name, or at the first empty slot, which proves the name is absent. Since the names
    // are unique, the first match is the only one. An empty name or an over-long one simply finds
    // no equal entry and returns Unknown.
    Kw find(std::string_view name) const
    {
        for (std::size_t slot = hash(name) & kMask;; slot = (slot + 1) & kMask) {
            const std::uint16_t entry = slots_[slot];
            if (entry == 0)
                return Kw::Unknown;
            if (kEntries[entry - 1].name == name)
                return kEntries[entry - 1].kw;
        }
    }

private:
    // The slot count is a power of two, so masking replaces a modulo. For example, a hash of 5000
    // lands in slot 5000 & 1023 = 904, and stepping past slot 1023 wraps to 0.
    static constexpr std::size_t kMask = 1023;
    // An FNV-1a hash over the name's bytes, then an xor of the high bits into the low ones. Only
    // the low ten bits choose a slot, so folding lets the whole hash affect placement.
    static std::size_t hash(std::string_view name)
    {
        std::uint32_t h = 2166136261u;
        for (const char c : name)
            h = (h ^ std::uint8_t(c)) * 16777619u;
        return h ^ (h >> 15);
    }
    // Zero-initialised, so every slot starts empty until the constructor fills it.
    std::array<std::uint16_t, kMask + 1> slots_ = {};
};

}  // namespace

// The index is a function-local static, built once on the first call with thread-safe
// initialisation. After that, lookups only read it, so concurrent parsers can share it.
Kw lookupKeyword(std::string_view name)
{
    static const KeywordIndex index;
    return index.find(name);
}

}  // namespace velk::rtf::detail
