#pragma once
// What each RTF control word does to the parser's state: the document's tables and
// code page, the character and paragraph properties, and the characters and breaks
// some words stand for. Part of Parser.h.
#include "editor/rtf/Parser.h"

namespace velk::rtf::detail {

// \levelnfc: the few number formats the editor shows; the rest are numbered 1, 2, 3.
inline ListStyle styleOfNumberFormat(int nfc)
{
    // Example: \levelnfc4 gives LowerAlpha; \levelnfc0 and any format not listed fall to Decimal.
    switch (nfc) {
    case 1: return ListStyle::UpperRoman;
    case 2: return ListStyle::LowerRoman;
    case 3: return ListStyle::UpperAlpha;
    case 4: return ListStyle::LowerAlpha;
    case 23: return ListStyle::Bullet;
    case 255: return ListStyle::NoLabel;
    default: return ListStyle::Decimal;
    }
}

template <typename Unit, typename Sink>
void Parser<Unit, Sink>::word(Kw kw, bool hasParam, long long param)
{
    flushLead();
    if (unicodeSkipLeft_) {
        --unicodeSkipLeft_;
        star_ = false;
        if (kw == Kw::Bin)
            skipBinary(param);
        return;
    }
    // \* marks an optional destination: only the listed words are read, and any other \* word
    // skips its whole group through enterSkip.
    if (star_) {
        star_ = false;
        if (kw != Kw::Pn && kw != Kw::FieldInst && kw != Kw::ShpPict && kw != Kw::Footnote && kw != Kw::ListTable &&
            kw != Kw::ListOverrideTable) {  // an optional destination this reader does not know
            enterSkip();
            return;
        }
    }
    // n is the int form of param; the twips cases below pass param itself to clampTwips, so a
    // large value is clamped rather than narrowed first.
    const int n = toInt(param);
    GroupState& g = cur_;
    switch (kw) {
    case Kw::Unknown:
    case Kw::Rtf: break;
    case Kw::SkipDestination:
    case Kw::PnText:
    case Kw::ListText: enterSkip(); break;
    case Kw::Bin:
        // \bin data belongs to the picture only inside \pict; elsewhere it is passed over.
        if (g.dest == Dest::Picture)
            pictureBinary(param);
        else
            skipBinary(param);
        break;
    case Kw::ShpPict: break;  // its \pict is read; the \nonshppict beside it is left out
    case Kw::Pict:
        // \pict starts a picture only in body text; picture_ and hasNibble_ restart so nothing of
        // an earlier picture carries over.
        if (g.dest == Dest::Text) {
            g.dest = Dest::Picture;
            picture_ = PictureData();
            hasNibble_ = false;
        }
        break;
    case Kw::PictKind:
        if (g.dest == Dest::Picture) {
            // kind is lastWord_ followed by the parameter, giving the "wmetafile8" form
            // PictureData describes.
            picture_.kind = QByteArray(lastWord_.data(), qsizetype(lastWord_.size()));
            if (hasParam)
                picture_.kind += QByteArray::number(n);
        }
        break;
    case Kw::PicW:
        if (g.dest == Dest::Picture)
            picture_.width = std::clamp(n, 0, 1 << 20);
        break;
    case Kw::PicH:
        if (g.dest == Dest::Picture)
            picture_.height = std::clamp(n, 0, 1 << 20);
        break;
    case Kw::PicWGoal:
        if (g.dest == Dest::Picture)
            picture_.goalWidth = std::clamp(n, 0, 1 << 22);
        break;
    case Kw::PicHGoal:
        if (g.dest == Dest::Picture)
            picture_.goalHeight = std::clamp(n, 0, 1 << 22);
        break;
    case Kw::PicScaleX:
        // A scale of 0 or less becomes 1 per cent, and anything above 10000 becomes 10000.
        if (g.dest == Dest::Picture)
            picture_.scaleX = std::clamp(n, 1, 10000);
        break;
    case Kw::PicScaleY:
        if (g.dest == Dest::Picture)
            picture_.scaleY = std::clamp(n, 1, 10000);
        break;
    case Kw::Ansi: setDocumentCodePage(1252); break;
    case Kw::Mac: setDocumentCodePage(10000); break;
    case Kw::Pc: setDocumentCodePage(437); break;
    case Kw::Pca: setDocumentCodePage(850); break;
    case Kw::AnsiCpg:
        // \ansicpg with 0 or a negative number keeps the current page.
        if (n > 0)
            setDocumentCodePage(n);
        break;
    case Kw::Deff:
        // \deff changes which font -1 resolves to, so the cached code page is dropped.
        defaultFont_ = n;
        cp_ = nullptr;
        break;
    case Kw::FontTable:
        g.dest = Dest::FontTable;
        // No entry is drafted until the first \f inside the table opens one.
        fontOpen_ = false;
        break;
    case Kw::ColorTable:
        g.dest = Dest::ColorTable;
        colourDraft_ = ColorEntry();
        break;
    case Kw::FontCharset:
        if (g.dest == Dest::FontTable)
            fontCharset_ = n;
        break;
    case Kw::CodePageOfFont:
        if (g.dest == Dest::FontTable)
            fontCodePage_ = n;
        break;
    case Kw::Red:
    case Kw::Green:
    case Kw::Blue:
        // Any of \red, \green or \blue makes the entry non-automatic; a component never given
        // stays 0, and values outside 0..255 are clamped.
        if (g.dest == Dest::ColorTable) {
            const auto v = std::uint8_t(std::clamp(n, 0, 255));
            colourDraft_.automatic = false;
            (kw == Kw::Red ? colourDraft_.red : kw == Kw::Green ? colourDraft_.green : colourDraft_.blue) = v;
        }
        break;
    case Kw::Font:
        if (g.dest == Dest::FontTable) {
            // Each \f inside the table stores the previous draft before starting its own, with no
            // charset, no code page and an empty name.
            commitFont();
            fontOpen_ = true;
            fontNumber_ = n;
            fontCharset_ = -1;
            fontCodePage_ = 0;
            fontName_.clear();
        } else {
            // Outside the table \f picks the run's font; codePage() sees the change through
            // cpFont_.
            g.ch.font = n;
            changed();
        }
        break;
    case Kw::Pn:
        // \pn marks the enclosing paragraph as a bulleted item by default and switches this group
        // to Dest::Pn, where the style words below take effect.
        if (g.dest == Dest::Text) {
            setBulletOfParagraph(true);
            setPnStyle(ListStyle::Bullet);
            g.dest = Dest::Pn;
        }
        break;
    case Kw::PnLevelContinue:
        // Clears the list mark that \pn set, so the paragraph is not a list item.
        if (g.dest == Dest::Pn)
            setBulletOfParagraph(false);
        break;
    case Kw::PnBullet: setPnStyle(ListStyle::Bullet); break;
    case Kw::PnDecimal: setPnStyle(ListStyle::Decimal); break;
    case Kw::PnUpperRoman: setPnStyle(ListStyle::UpperRoman); break;
    case Kw::PnLowerRoman: setPnStyle(ListStyle::LowerRoman); break;
    case Kw::PnUpperAlpha: setPnStyle(ListStyle::UpperAlpha); break;
    case Kw::PnLowerAlpha: setPnStyle(ListStyle::LowerAlpha); break;
    case Kw::PnLevel:
        // \pnlvl counts from 1 and level from 0; the enclosing group's saved state gets the level
        // too, as setBulletOfParagraph does for the mark.
        if (g.dest == Dest::Pn && n >= 1 && n <= 9) {
            g.para.level = n - 1;
            if (overflow_ == 0 && !stack_.empty())
                stack_.back().para.level = n - 1;
        }
        break;
    case Kw::FieldInst:
        if (g.dest == Dest::Text) {
            g.dest = Dest::FieldInst;
            fieldInst_.clear();
        }
        break;
    case Kw::Footnote:
        if (g.dest == Dest::Text) {
            g.ch.footnote = true;
            changed();
        }
        break;
    case Kw::FootnoteMark:
        // The automatic number of a footnote: given as text at the mark, left out at the
        // start of the footnote's own text (which follows the mark inline).
        if (g.dest == Dest::Text && !g.ch.footnote) {
            // Example: the third footnote mark in body text emits "3". Inside footnote text the
            // mark emits nothing and footnotes_ does not advance.
            const QString number = QString::number(++footnotes_);
            for (const QChar c : number)
                emitUnit(c.unicode());
        }
        break;
    case Kw::ListTable: g.dest = Dest::ListTable; break;
    case Kw::ListOverrideTable: g.dest = Dest::ListOverrides; break;
    case Kw::List:
        // Lists past MaxLists are not added. Each new definition starts with all nine levels
        // Bullet, so a level with no \levelnfc shows bullets; listLevel_ starts at -1 so the first
        // \listlevel makes it 0.
        if (g.dest == Dest::ListTable && lists_.size() < MaxLists) {
            ListDefinition list;
            std::fill(std::begin(list.levels), std::end(list.levels), ListStyle::Bullet);
            lists_.push_back(list);
            listLevel_ = -1;
        }
        break;
    case Kw::ListLevel:
        if (g.dest == Dest::ListTable)
            ++listLevel_;
        break;
    case Kw::LevelNfc:
        // Levels past the ninth, or a \levelnfc before any \listlevel, are ignored.
        if (g.dest == Dest::ListTable && !lists_.empty() && listLevel_ >= 0 && listLevel_ < 9)
            lists_.back().levels[listLevel_] = styleOfNumberFormat(n);
        break;
    case Kw::ListId:
        // In the list table \listid names the latest definition; in the override table it is the
        // list that the next \ls number maps to.
        if (g.dest == Dest::ListTable && !lists_.empty())
            lists_.back().id = n;
        else if (g.dest == Dest::ListOverrides)
            overrideListId_ = n;
        break;
    case Kw::ListLevelNumber: g.para.level = std::clamp(n, 0, 8); break;
    case Kw::Plain: {
        // \plain resets the character formats, not what the text is part of.
        const int link = g.ch.link;
        const bool footnote = g.ch.footnote;
        g.ch = CharState();
        g.ch.link = link;
        g.ch.footnote = footnote;
        changed();
        break;
    }
    case Kw::Bold:
        // A toggle with no parameter turns the property on and a parameter of 0 turns it off, as
        // in \b0; the same holds for the toggles below.
        g.ch.bold = !hasParam || n != 0;
        changed();
        break;
    case Kw::Italic:
        g.ch.italic = !hasParam || n != 0;
        changed();
        break;
    case Kw::Underline: setUnderline(Underline::Single, hasParam, n); break;
    case Kw::UnderlineDouble: setUnderline(Underline::Double, hasParam, n); break;
    case Kw::UnderlineWords: setUnderline(Underline::Words, hasParam, n); break;
    case Kw::UnderlineDotted: setUnderline(Underline::Dotted, hasParam, n); break;
    case Kw::UnderlineDash: setUnderline(Underline::Dash, hasParam, n); break;
    case Kw::UnderlineWave: setUnderline(Underline::Wave, hasParam, n); break;
    case Kw::UnderlineThick: setUnderline(Underline::Thick, hasParam, n); break;
    case Kw::UnderlineNone:
        g.ch.underline = Underline::None;
        changed();
        break;
    case Kw::Super:
        // \super0 clears the script; \super and \sub replace each other, since both write one
        // field.
        g.ch.script = hasParam && n == 0 ? 0 : 1;
        changed();
        break;
    case Kw::Sub:
        g.ch.script = hasParam && n == 0 ? 0 : -1;
        changed();
        break;
    case Kw::NoSuperSub:
        g.ch.script = 0;
        changed();
        break;
    case Kw::Up:
    case Kw::Down: {
        // With no number the shift is 6 half points; the amount is clamped to plus or minus
        // MaxHalfPoints. Example: \dn4 gives offset -4.
        const int halfPoints = std::clamp(hasParam ? n : 6, -MaxHalfPoints, MaxHalfPoints);
        g.ch.offset = kw == Kw::Up ? halfPoints : -halfPoints;
        changed();
        break;
    }
    case Kw::Loch:
    // After \loch or \hich, \af, \afs and \ab are ignored until a \dbch.
    case Kw::Hich: g.ch.eastAsian = false; break;
    case Kw::Dbch: g.ch.eastAsian = true; break;
    case Kw::AssocFont:
        if (g.ch.eastAsian) {
            // Values below -1 become -1, so \af never sets the -2 that means none.
            g.ch.eastFont = std::max(n, -1);
            changed();
        }
        break;
    case Kw::AssocSize:
        if (g.ch.eastAsian) {
            // 0 or less means "as \fs"; otherwise clamped, so \afs1 gives 2.
            g.ch.eastHalfPoints = n <= 0 ? 0 : std::clamp(n, MinHalfPoints, MaxHalfPoints);
            changed();
        }
        break;
    case Kw::AssocBold:
        if (g.ch.eastAsian) {
            g.ch.eastBold = !hasParam || n != 0 ? 1 : 0;
            changed();
        }
        break;
    case Kw::Strike:
    case Kw::StrikeDouble:
        g.ch.strike = !hasParam || n != 0;
        changed();
        break;
    case Kw::Hidden:
        g.ch.hidden = !hasParam || n != 0;
        changed();
        break;
    case Kw::FontSize:
        // \fs0 or a negative size gives the default 24 half points; \fs1 gives 2 and \fs5000 gives
        // 3276.
        g.ch.halfPoints = n <= 0 ? DefaultHalfPoints : std::clamp(n, MinHalfPoints, MaxHalfPoints);
        changed();
        break;
    case Kw::Foreground:
        // A negative foreground is auto; index 0 is kept, and colour() gives nothing for it only
        // when entry 0 is automatic.
        g.ch.foreground = n < 0 ? -1 : n;
        changed();
        break;
    case Kw::Background:
    case Kw::Highlight:
        // Unlike the foreground, background index 0 counts as none.
        g.ch.background = n <= 0 ? -1 : n;
        changed();
        break;
    case Kw::UnicodeSkip: g.unicodeSkip = std::uint8_t(std::clamp(n, 0, 255)); break;
    case Kw::Unicode:
        if (hasParam) {
            long long v = param < 0 ? param + 65536 : param;
            emitChar(v >= 0 && v <= 0x10FFFF ? char32_t(v) : char32_t(0xFFFD));
            unicodeSkipLeft_ = g.unicodeSkip;
        }
        break;
    // \pard resets every paragraph property, including the list mark, table flag and tab stops.
    case Kw::Pard: g.para = ParaState(); break;
    case Kw::AlignLeft: g.para.align = 0; break;
    case Kw::AlignCenter: g.para.align = 1; break;
    case Kw::AlignRight: g.para.align = 2; break;
    case Kw::AlignJustify: g.para.align = 3; break;
    case Kw::LeftIndent: g.para.left = clampTwips(param); break;
    case Kw::RightIndent: g.para.right = clampTwips(param); break;
    case Kw::FirstIndent: g.para.first = clampTwips(param); break;
    case Kw::TabRight: g.para.nextTabType = TabType::Right; break;
    case Kw::TabCenter: g.para.nextTabType = TabType::Center; break;
    case Kw::TabDecimal: g.para.nextTabType = TabType::Decimal; break;
    case Kw::BarTab: g.para.nextTabType = TabType::Left; break;  // bar tabs are not kept
    case Kw::TabStop:
        // Tab stops past MaxTabStops are dropped and a negative position becomes 0; each \tx takes
        // the type set before it, and the type goes back to Left either way.
        if (g.para.tabCount < MaxTabStops)
            g.para.tabs[g.para.tabCount++] = {std::max(0, clampTwips(param)), g.para.nextTabType};
        g.para.nextTabType = TabType::Left;
        break;
    case Kw::ListOverride:
        // In the override table \ls maps its number to the latest \listid, a repeated number
        // replacing the earlier mapping; elsewhere a positive \ls makes the paragraph a list item.
        if (g.dest == Dest::ListOverrides) {
            if (overrides_.size() < MaxLists)
                overrides_.insert(n, overrideListId_);
        } else if (n > 0) {
            g.para.bullet = true;
            g.para.listOverride = n;
        }
        break;
    // Negative spacing before or after becomes 0.
    case Kw::SpaceBefore: g.para.spaceBefore = std::max(0, clampTwips(param)); break;
    case Kw::SpaceAfter: g.para.spaceAfter = std::max(0, clampTwips(param)); break;
    case Kw::LineSpacing: g.para.lineSpacing = clampTwips(param); break;
    case Kw::LineMultiple: g.para.lineMultiple = !hasParam || n != 0; break;
    case Kw::Par:
    // A page break is taken as a paragraph break.
    case Kw::Page: paragraph(); break;
    case Kw::Line: emitUnit(0x2028); break;
    case Kw::Tab: emitUnit(u'\t'); break;
    case Kw::Cell: cell(false); break;
    case Kw::Row: row(false); break;
    case Kw::NestCell: cell(true); break;
    case Kw::NestRow: row(true); break;
    case Kw::RowDefaults:
        // Row geometry is read only in body text, and \trowd starts a new, empty definition.
        if (g.dest == Dest::Text)
            row_ = RowDefinition();
        break;
    case Kw::CellX:
        // Cell edges past MaxTableColumns are dropped.
        if (g.dest == Dest::Text && row_.count < MaxTableColumns)
            row_.cellx[row_.count++] = clampTwips(param);
        break;
    case Kw::RowGap:
        if (g.dest == Dest::Text)
            row_.gap = std::clamp(n, 0, 14400);
        break;
    case Kw::RowLeft:
        if (g.dest == Dest::Text)
            row_.left = clampTwips(param);
        break;
    case Kw::InTable: g.para.inTable = true; break;
    // \itap0 takes the paragraph out of a table; any positive nesting depth puts it in one.
    case Kw::Itap: g.para.inTable = n > 0; break;
    case Kw::EmDash: emitUnit(0x2014); break;
    case Kw::EnDash: emitUnit(0x2013); break;
    case Kw::LQuote: emitUnit(0x2018); break;
    case Kw::RQuote: emitUnit(0x2019); break;
    case Kw::LDblQuote: emitUnit(0x201C); break;
    case Kw::RDblQuote: emitUnit(0x201D); break;
    case Kw::Bullet: emitUnit(0x2022); break;
    case Kw::EmSpace: emitUnit(0x2003); break;
    case Kw::EnSpace: emitUnit(0x2002); break;
    case Kw::QmSpace: emitUnit(0x2005); break;
    case Kw::Zwj: emitUnit(0x200D); break;
    case Kw::Zwnj: emitUnit(0x200C); break;
    case Kw::LtrMark: emitUnit(0x200E); break;
    case Kw::RtlMark: emitUnit(0x200F); break;
    }
}

// \pn sits in a group of its own, yet it marks the paragraph around that group.
template <typename Unit, typename Sink>
void Parser<Unit, Sink>::setBulletOfParagraph(bool on)
{
    // The saved state at the top of stack_ is changed too, so the mark outlives the \pn group;
    // this is left out while overflow_ is nonzero or the stack is empty.
    cur_.para.bullet = on;
    if (overflow_ == 0 && !stack_.empty())
        stack_.back().para.bullet = on;
}

template <typename Unit, typename Sink>
void Parser<Unit, Sink>::setPnStyle(ListStyle style)
{
    // Only inside \pn: a style word met anywhere else changes nothing.
    if (cur_.dest != Dest::Pn)
        return;
    cur_.para.pnStyle = style;
    if (overflow_ == 0 && !stack_.empty())
        stack_.back().para.pnStyle = style;
}

template <typename Unit, typename Sink>
void Parser<Unit, Sink>::setUnderline(Underline kind, bool hasParam, long long param)
{
    // A parameter of 0 removes any underline, whatever kind the word names.
    cur_.ch.underline = !hasParam || param != 0 ? kind : Underline::None;
    changed();
}

// What a field's instruction makes of its result: HYPERLINK "target" (with \l "place"
// for a place in a document) gives the result a link; other fields show their result
// as text.
template <typename Unit, typename Sink>
void Parser<Unit, Sink>::commitField()
{
    // The instruction is cleared whether or not it names a link; a non-HYPERLINK field, an empty
    // target or a full links_ leaves cur_.ch.link as it was.
    const QString target = hyperlinkTarget(fieldInst_);
    fieldInst_.clear();
    if (target.isEmpty() || links_.size() >= MaxLinks)
        return;
    links_.push_back(target);
    // The new index goes on the current group's characters, so text read after this in the group
    // carries the link.
    cur_.ch.link = int(links_.size()) - 1;
}

template <typename Unit, typename Sink>
void Parser<Unit, Sink>::setDocumentCodePage(int number)
{
    documentCodePage_ = number;
    // The cached page may have come from the old document page, so it is dropped.
    cp_ = nullptr;
}

template <typename Unit, typename Sink>
void Parser<Unit, Sink>::commitFont()
{
    if (!fontOpen_)
        return;
    fontOpen_ = false;
    if (fontNumber_ < 0)
        return;
    FontEntry e;
    // A trailing high surrogate is dropped so the name never ends in half of a pair.
    if (!fontName_.isEmpty() && fontName_.back().isHighSurrogate())  // cut off at the length limit
        fontName_.chop(1);
    e.name = fontName_.trimmed();
    // An explicit \cpg wins over \fcharset; with neither, 0 means the document's code page.
    e.codePage = fontCodePage_ > 0 ? fontCodePage_ : fontCharset_ >= 0 ? CodePage::forCharset(fontCharset_) : 0;
    // A repeated font number replaces the earlier entry, while firstFont_ keeps the first number
    // committed.
    fonts_.insert(fontNumber_, e);
    if (firstFont_ < 0)
        firstFont_ = fontNumber_;
    cp_ = nullptr;
}

template <typename Unit, typename Sink>
void Parser<Unit, Sink>::commitColour()
{
    // Each commit appends, so colour indices follow the order of the entries; the draft restarts
    // as automatic.
    colours_.push_back(colourDraft_);
    colourDraft_ = ColorEntry();
}

template <typename Unit, typename Sink>
const CodePage& Parser<Unit, Sink>::codePage()
{
    // Inside the font table the draft font's own page decodes its name, falling back to the
    // document's page; this result is not cached.
    if (cur_.dest == Dest::FontTable) {
        int n = fontCodePage_ > 0 ? fontCodePage_ : fontCharset_ >= 0 ? CodePage::forCharset(fontCharset_) : 0;
        return CodePage::get(n ? n : documentCodePage_);
    }
    // The cache is reused while the run's font number stays the same; setDocumentCodePage, \deff
    // and commitFont clear cp_ to force a new lookup.
    if (!cp_ || cpFont_ != cur_.ch.font) {
        const FontEntry* f = resolveFont(cur_.ch.font);
        cp_ = &CodePage::get(f && f->codePage ? f->codePage : documentCodePage_);
        cpFont_ = cur_.ch.font;
    }
    return *cp_;
}

}  // namespace velk::rtf::detail
