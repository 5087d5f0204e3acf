#pragma once
// The RTF control words the reader acts on. Every other word is ignored, and every
// destination named in the skip list is left out whole.
#include <cstdint>
#include <string_view>

namespace velk::rtf::detail {

enum class Kw : std::uint8_t {
    Unknown,
    SkipDestination,  // a destination whose content is never text (\info, \pict, ...)
    // document
    Rtf, Ansi, Mac, Pc, Pca, AnsiCpg, Deff,
    FontTable, ColorTable, FontCharset, CodePageOfFont, Red, Green, Blue,
    // destinations with text we keep or mark
    Pn, PnLevelContinue, PnText, ListText, Bin,
    FieldInst, Footnote, FootnoteMark, ListTable, ListOverrideTable, List, ListId, ListLevel, LevelNfc,
    Pict, ShpPict, PictKind, PicW, PicH, PicWGoal, PicHGoal, PicScaleX, PicScaleY,
    PnBullet, PnDecimal, PnUpperRoman, PnLowerRoman, PnUpperAlpha, PnLowerAlpha, PnLevel,
    // character
    Plain, Bold, Italic, Underline, UnderlineNone, Strike, StrikeDouble, Font, FontSize,
    Foreground, Background, Highlight, Hidden, UnicodeSkip, Unicode,
    UnderlineDouble, UnderlineWords, UnderlineDotted, UnderlineDash, UnderlineWave, UnderlineThick,
    Super, Sub, NoSuperSub, Up, Down, Loch, Hich, Dbch, AssocFont, AssocSize, AssocBold,
    // paragraph
    Pard, AlignLeft, AlignCenter, AlignRight, AlignJustify, LeftIndent, RightIndent,
    FirstIndent, TabStop, TabRight, TabCenter, TabDecimal, BarTab, ListOverride, ListLevelNumber,
    SpaceBefore, SpaceAfter, LineSpacing, LineMultiple,
    // breaks and characters
    Par, Line, Tab, Cell, Row, Page, NestCell, NestRow,
    // tables
    RowDefaults, CellX, RowGap, RowLeft, InTable, Itap,
    EmDash, EnDash, LQuote, RQuote, LDblQuote, RDblQuote, Bullet, EmSpace, EnSpace,
    QmSpace, Zwj, Zwnj, LtrMark, RtlMark,
};

Kw lookupKeyword(std::string_view name);

}  // namespace velk::rtf::detail
