#pragma once
// What each RTF control word does to the parser's state: the document's tables and
// code page, the character and paragraph properties, and the characters and breaks
// some words stand for. Part of Parser.h.
#include "editor/rtf/Parser.h"

namespace velk::rtf::detail {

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
    if (star_) {
        star_ = false;
        if (kw != Kw::Pn) {  // an optional destination this reader does not know
            enterSkip();
            return;
        }
    }
    const int n = toInt(param);
    GroupState& g = cur_;
    switch (kw) {
    case Kw::Unknown:
    case Kw::Rtf:
        break;
    case Kw::SkipDestination:
    case Kw::PnText:
    case Kw::ListText:
        enterSkip();
        break;
    case Kw::Bin:
        skipBinary(param);
        break;
    case Kw::Ansi: setDocumentCodePage(1252); break;
    case Kw::Mac: setDocumentCodePage(10000); break;
    case Kw::Pc: setDocumentCodePage(437); break;
    case Kw::Pca: setDocumentCodePage(850); break;
    case Kw::AnsiCpg:
        if (n > 0)
            setDocumentCodePage(n);
        break;
    case Kw::Deff:
        defaultFont_ = n;
        cp_ = nullptr;
        break;
    case Kw::FontTable:
        g.dest = Dest::FontTable;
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
        if (g.dest == Dest::ColorTable) {
            const auto v = std::uint8_t(std::clamp(n, 0, 255));
            colourDraft_.automatic = false;
            (kw == Kw::Red ? colourDraft_.red : kw == Kw::Green ? colourDraft_.green : colourDraft_.blue) = v;
        }
        break;
    case Kw::Font:
        if (g.dest == Dest::FontTable) {
            commitFont();
            fontOpen_ = true;
            fontNumber_ = n;
            fontCharset_ = -1;
            fontCodePage_ = 0;
            fontName_.clear();
        } else {
            g.ch.font = n;
            changed();
        }
        break;
    case Kw::Pn:
        if (g.dest == Dest::Text) {
            setBulletOfParagraph(true);
            g.dest = Dest::Pn;
        }
        break;
    case Kw::PnLevelContinue:
        if (g.dest == Dest::Pn)
            setBulletOfParagraph(false);
        break;
    case Kw::Plain:
        g.ch = CharState();
        changed();
        break;
    case Kw::Bold: g.ch.bold = !hasParam || n != 0; changed(); break;
    case Kw::Italic: g.ch.italic = !hasParam || n != 0; changed(); break;
    case Kw::Underline: g.ch.underline = !hasParam || n != 0; changed(); break;
    case Kw::UnderlineNone: g.ch.underline = false; changed(); break;
    case Kw::Strike:
    case Kw::StrikeDouble: g.ch.strike = !hasParam || n != 0; changed(); break;
    case Kw::Hidden: g.ch.hidden = !hasParam || n != 0; changed(); break;
    case Kw::FontSize:
        g.ch.halfPoints = n <= 0 ? DefaultHalfPoints : std::clamp(n, MinHalfPoints, MaxHalfPoints);
        changed();
        break;
    case Kw::Foreground: g.ch.foreground = n < 0 ? -1 : n; changed(); break;
    case Kw::Background:
    case Kw::Highlight: g.ch.background = n <= 0 ? -1 : n; changed(); break;
    case Kw::UnicodeSkip: g.unicodeSkip = std::uint8_t(std::clamp(n, 0, 255)); break;
    case Kw::Unicode:
        if (hasParam) {
            long long v = param < 0 ? param + 65536 : param;
            emitChar(v >= 0 && v <= 0x10FFFF ? char32_t(v) : char32_t(0xFFFD));
            unicodeSkipLeft_ = g.unicodeSkip;
        }
        break;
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
        if (g.para.tabCount < MaxTabStops)
            g.para.tabs[g.para.tabCount++] = {std::max(0, clampTwips(param)), g.para.nextTabType};
        g.para.nextTabType = TabType::Left;
        break;
    case Kw::ListOverride:
        if (n > 0)
            g.para.bullet = true;
        break;
    case Kw::Par:
    case Kw::Page: paragraph(); break;
    case Kw::Line: emitUnit(0x2028); break;
    case Kw::Tab: emitUnit(u'\t'); break;
    case Kw::Cell: cell(); break;
    case Kw::Row: row(); break;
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
    cur_.para.bullet = on;
    if (overflow_ == 0 && !stack_.empty())
        stack_.back().para.bullet = on;
}

template <typename Unit, typename Sink>
void Parser<Unit, Sink>::setDocumentCodePage(int number)
{
    documentCodePage_ = number;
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
    if (!fontName_.isEmpty() && fontName_.back().isHighSurrogate())  // cut off at the length limit
        fontName_.chop(1);
    e.name = fontName_.trimmed();
    e.codePage = fontCodePage_ > 0 ? fontCodePage_ : fontCharset_ >= 0 ? CodePage::forCharset(fontCharset_) : 0;
    fonts_.insert(fontNumber_, e);
    if (firstFont_ < 0)
        firstFont_ = fontNumber_;
    cp_ = nullptr;
}

template <typename Unit, typename Sink>
void Parser<Unit, Sink>::commitColour()
{
    colours_.push_back(colourDraft_);
    colourDraft_ = ColorEntry();
}

template <typename Unit, typename Sink>
const CodePage& Parser<Unit, Sink>::codePage()
{
    if (cur_.dest == Dest::FontTable) {
        int n = fontCodePage_ > 0 ? fontCodePage_ : fontCharset_ >= 0 ? CodePage::forCharset(fontCharset_) : 0;
        return CodePage::get(n ? n : documentCodePage_);
    }
    if (!cp_ || cpFont_ != cur_.ch.font) {
        const FontEntry* f = resolveFont(cur_.ch.font);
        cp_ = &CodePage::get(f && f->codePage ? f->codePage : documentCodePage_);
        cpFont_ = cur_.ch.font;
    }
    return *cp_;
}

}  // namespace velk::rtf::detail
