#pragma once
// The RTF parser: one pass over the input, no recursion, a bounded stack of group
// states. It turns the input into a stream of text, paragraph ends and format changes
// for a sink; the document builder and the plain-text extractor are two sinks of the
// same stream, so the text they get is the same by construction.
//
// A sink offers:
//   void ascii(const Unit* s, qsizetype n);  // printable ASCII text
//   void unit(char16_t u);                   // one UTF-16 unit (pairs come one after the other)
//   void paragraph();                        // a paragraph ends (\par, ...)
//   void picture(const PictureData&);        // a picture: one object character
//   void hidden(const QString&);             // a run of hidden text: one object character
//   void rowStarts();                        // a table row starts (before its content)
//   void cell();                             // a cell of the open row ends
//   void row();                              // the open row ends
//   void formatChanged();                    // the character state may have changed
//   void finish();                           // the document ends
// A row opens at the first content of a paragraph marked \intbl, or at a \cell in
// one; it ends at \row. Between a cell's end and the next content or cell the sink sees
// nothing, so a \cell just before \row adds no cell. \cell and \row outside any row,
// and the cells and rows of tables nested in a cell, are a tab and a paragraph end.
#include "editor/rtf/Keywords.h"
#include "editor/rtf/ParserState.h"
#include "editor/rtf/Pictures.h"

#include <QChar>

#include <algorithm>
#include <array>
#include <climits>
#include <string_view>
#include <vector>

namespace velk::rtf::detail {

template <typename Unit, typename Sink>
class Parser : public ParserState {
public:
    Parser(const Unit* data, qsizetype size, Sink& sink) : p_(data), end_(data + size), sink_(sink) {}

    void run()
    {
        static constexpr char kMagic[] = "{\\rtf";
        bool isRtf = end_ - p_ >= 5;
        for (int i = 0; isRtf && i < 5; ++i)
            isRtf = unsigned(p_[i]) == unsigned(kMagic[i]);
        if (isRtf)
            runRtf();
        else
            runPlain();
        finish();
    }

private:
    struct Word {
        std::string_view name;
        bool hasParam = false;
        long long param = 0;
    };

    static bool isLetter(unsigned c) { return ((c | 0x20) - 'a') < 26u; }
    static bool isDigit(unsigned c) { return c - '0' < 10u; }
    static int hexValue(unsigned c)
    {
        if (c - '0' < 10u)
            return int(c - '0');
        if ((c | 0x20) - 'a' < 6u)
            return int((c | 0x20) - 'a' + 10);
        return -1;
    }
    static int toInt(long long v) { return int(std::clamp<long long>(v, INT_MIN, INT_MAX)); }

    void runRtf()
    {
        while (p_ < end_ && !done_) {
            if (cur_.dest == Dest::Skip) {
                skipGroup();
                continue;
            }
            const unsigned c = unsigned(*p_);
            if (c == '{') {
                ++p_;
                openGroup();
            } else if (c == '}') {
                ++p_;
                closeGroup();
            } else if (c == '\\') {
                ++p_;
                controlSequence();
            } else if (c - 0x20u < 0x5Fu && canTakeRun()) {
                textRun();
            } else {
                ++p_;
                rawUnit(c);
            }
        }
    }

    void runPlain()
    {
        while (p_ < end_) {
            const unsigned c = unsigned(*p_);
            if (c - 0x20u < 0x5Fu) {
                const Unit* s = p_;
                do {
                    ++p_;
                } while (p_ < end_ && unsigned(*p_) - 0x20u < 0x5Fu);
                flushHigh();
                sink_.ascii(s, p_ - s);
                continue;
            }
            ++p_;
            if (c == '\r') {
                if (p_ < end_ && unsigned(*p_) == '\n')
                    ++p_;
                paragraph();
            } else if (c == '\n') {
                paragraph();
            } else if (sizeof(Unit) == 1 || c < 0x80) {
                emitUnit(CodePage::windows1252().single(std::uint8_t(c)));
            } else {
                emitUnit(char16_t(c));
            }
        }
    }

    bool canTakeRun() const
    {
        return cur_.dest == Dest::Text && !cur_.ch.hidden && !unicodeSkipLeft_ && !hasLead_ && !star_;
    }

    // A run of printable ASCII text, the bulk of most entries.
    void textRun()
    {
        static constexpr auto kPlain = [] {
            std::array<bool, 128> t = {};
            for (unsigned c = 0x20; c < 0x7F; ++c)
                t[c] = c != '\\' && c != '{' && c != '}';
            return t;
        }();
        const Unit* s = p_;
        while (p_ < end_) {
            const unsigned c = unsigned(*p_);
            if (c >= 0x80 || !kPlain[c])
                break;
            ++p_;
        }
        flushHigh();
        contentStarts();
        sink_.ascii(s, p_ - s);
    }

    void rawUnit(unsigned c)
    {
        star_ = false;
        if (c < 0x20) {  // line ends and other controls in RTF are not text; a tab is
            if (c == '\t')
                symbol(u'\t');
            return;
        }
        if (sizeof(Unit) == 1 || c < 0x80)
            byteToken(std::uint8_t(c), true);
        else
            unitToken(char16_t(c));
    }

    // A byte of text (raw or \'hh) in the code page of the current font.
    void byteToken(std::uint8_t b, bool raw)
    {
        if (unicodeSkipLeft_) {
            --unicodeSkipLeft_;
            return;
        }
        switch (cur_.dest) {
        case Dest::Text: break;
        case Dest::FontTable:
            if (raw && b == ';') {
                commitFont();
                return;
            }
            break;
        case Dest::ColorTable:
            if (raw && b == ';')
                commitColour();
            return;
        case Dest::FieldInst: break;
        case Dest::Picture:
            if (raw)
                pictureNibble(b);
            return;
        default: return;
        }
        const CodePage& cp = codePage();
        if (hasLead_) {
            hasLead_ = false;
            emitChar(cp.pair(lead_, b));
        } else if (b >= 0x80 && cp.isLeadByte(b)) {
            hasLead_ = true;
            lead_ = b;
        } else {
            emitUnit(cp.single(b));
        }
    }

    // A character above 127 given raw in RTF held as text: taken as itself.
    void unitToken(char16_t u)
    {
        if (unicodeSkipLeft_) {
            --unicodeSkipLeft_;
            return;
        }
        flushLead();
        emitUnit(u);
    }

    void symbol(char16_t u)
    {
        flushLead();
        if (unicodeSkipLeft_) {
            --unicodeSkipLeft_;
            return;
        }
        emitUnit(u);
    }

    void emitChar(char32_t c)
    {
        if (c > 0xFFFF) {
            emitUnit(QChar::highSurrogate(c));
            emitUnit(QChar::lowSurrogate(c));
        } else {
            emitUnit(char16_t(c));
        }
    }

    // Every character passes here: surrogates are paired (a lone one becomes U+FFFD),
    // and the characters that would break a paragraph or a line inside QTextDocument
    // become the breaks they stand for.
    void emitUnit(char16_t u)
    {
        if (QChar::isHighSurrogate(u)) {
            flushHigh();
            pendingHigh_ = u;
            return;
        }
        if (QChar::isLowSurrogate(u)) {
            if (pendingHigh_) {
                const char16_t high = pendingHigh_;
                pendingHigh_ = 0;
                out(high);
                out(u);
            } else {
                out(0xFFFD);
            }
            return;
        }
        flushHigh();
        switch (u) {
        case 0: return;
        case 0x0A:
        case 0x0D:
        case 0x2029: paragraph(); return;
        case 0x0B: out(0x2028); return;
        case 0xFDD0:
        case 0xFDD1: out(0xFFFD); return;
        default: out(u);
        }
    }

    void out(char16_t u)
    {
        if (cur_.dest == Dest::Text) {
            if (cur_.ch.hidden) {
                hiddenText_.append(QChar(u));
                return;
            }
            contentStarts();
            sink_.unit(u);
        } else if (cur_.dest == Dest::FontTable) {
            if (fontOpen_ && fontName_.size() < 256)
                fontName_.append(QChar(u));
        } else if (cur_.dest == Dest::FieldInst) {
            if (fieldInst_.size() < MaxFieldInstruction)
                fieldInst_.append(QChar(u));
        }
    }

    void contentStarts()
    {
        if (pendingCell_) {
            pendingCell_ = false;
            sink_.unit(u'\t');
        }
        openRowInTable();
        flushHidden();
    }

    void openRowInTable()
    {
        if (!rowOpen_ && cur_.para.inTable && cur_.dest == Dest::Text) {
            rowOpen_ = true;
            sink_.rowStarts();
        }
    }

    // A run of hidden text ends where hidden is switched off, and where a paragraph or
    // cell ends (or the document ends).
    void flushHidden()
    {
        if (hiddenText_.isEmpty())
            return;
        openRowInTable();
        sink_.hidden(hiddenText_);
        hiddenText_.clear();
    }

    void flushHigh()
    {
        if (pendingHigh_) {
            pendingHigh_ = 0;
            out(0xFFFD);
        }
    }

    void flushLead()
    {
        if (hasLead_) {
            hasLead_ = false;
            emitUnit(0xFFFD);
        }
    }

    void paragraph()
    {
        if (cur_.dest != Dest::Text)
            return;
        if (cur_.ch.footnote) {  // a footnote's paragraphs run on inline
            emitUnit(u' ');
            return;
        }
        flushHigh();
        contentStarts();
        sink_.paragraph();
    }

    // \cell (\nestcell when nested): in a table row the cell ends; elsewhere it is a tab
    // before whatever follows.
    void cell(bool nested)
    {
        if (cur_.dest != Dest::Text)
            return;
        flushHigh();
        contentStarts();
        if (rowOpen_ && !nested)
            sink_.cell();
        else
            pendingCell_ = true;
    }

    void row(bool nested)
    {
        if (cur_.dest != Dest::Text)
            return;
        flushHigh();
        pendingCell_ = false;
        if (rowOpen_ && !nested) {
            rowOpen_ = false;
            sink_.row();
        } else {
            sink_.paragraph();
        }
    }

    void openGroup()
    {
        flushLead();
        unicodeSkipLeft_ = 0;
        star_ = false;
        if (int(stack_.size()) < MaxGroupDepth)
            stack_.push_back(cur_);
        else
            ++overflow_;
    }

    void closeGroup()
    {
        flushLead();
        unicodeSkipLeft_ = 0;
        star_ = false;
        if (overflow_ > 0) {
            --overflow_;
            return;
        }
        if (stack_.size() <= 1) {  // the document's own group ends: what follows is not read
            finish();
            return;
        }
        const Dest leaving = cur_.dest;
        cur_ = stack_.back();
        stack_.pop_back();
        if (leaving == Dest::FontTable && cur_.dest != Dest::FontTable)
            commitFont();
        if (leaving == Dest::ColorTable && cur_.dest != Dest::ColorTable && !colourDraft_.automatic)
            commitColour();
        if (leaving == Dest::FieldInst && cur_.dest != Dest::FieldInst)
            commitField();
        if (leaving == Dest::Picture && cur_.dest != Dest::Picture)
            commitPicture();
        changed();
    }

    void enterSkip()
    {
        cur_.dest = Dest::Skip;
        skipDepth_ = 0;
    }

    // Leaves out the rest of a skipped destination, minding only braces, escaped
    // braces and binary data.
    void skipGroup()
    {
        while (p_ < end_) {
            const unsigned c = unsigned(*p_++);
            if (c == '{') {
                ++skipDepth_;
            } else if (c == '}') {
                if (skipDepth_ == 0) {
                    closeGroup();
                    return;
                }
                --skipDepth_;
            } else if (c == '\\' && p_ < end_) {
                if (isLetter(unsigned(*p_))) {
                    const Word w = parseWord();
                    if (w.name == "bin")
                        skipBinary(w.param);
                } else {
                    ++p_;
                }
            }
        }
    }

    void pictureNibble(std::uint8_t c)
    {
        const int d = hexValue(c);
        if (d < 0)
            return;
        if (!hasNibble_) {
            nibble_ = std::uint8_t(d);
            hasNibble_ = true;
            return;
        }
        hasNibble_ = false;
        appendPictureByte(char((nibble_ << 4) | d));
    }

    void appendPictureByte(char b)
    {
        if (picture_.bytes.size() >= MaxPictureBytes) {
            picture_.tooLarge = true;
            return;
        }
        picture_.bytes.append(b);
    }

    // \bin data of a picture: taken as it stands.
    void pictureBinary(long long n)
    {
        if (n <= 0)
            return;
        const long long take = std::min<long long>(n, end_ - p_);
        for (long long i = 0; i < take; ++i)
            appendPictureByte(char(unsigned(p_[i]) & 0xFF));
        p_ += take;
    }

    void commitPicture()
    {
        hasNibble_ = false;
        PictureData picture = std::move(picture_);
        picture_ = PictureData();
        if (picture.kind.isEmpty() || picture.bytes.isEmpty() || picture.tooLarge || cur_.dest != Dest::Text ||
            cur_.ch.hidden)
            return;
        flushHigh();
        contentStarts();
        sink_.picture(picture);
    }

    void skipBinary(long long n)
    {
        if (n > 0)
            p_ += std::min<long long>(n, end_ - p_);
    }

    Word parseWord()
    {
        Word w;
        int len = 0;
        while (p_ < end_ && isLetter(unsigned(*p_))) {
            if (len < int(sizeof(name_)))
                name_[len] = char(*p_);
            ++len;
            ++p_;
        }
        w.name = len <= int(sizeof(name_)) ? std::string_view(name_, len) : std::string_view();
        bool negative = false;
        if (p_ + 1 < end_ && unsigned(*p_) == '-' && isDigit(unsigned(p_[1]))) {
            negative = true;
            ++p_;
        }
        int digits = 0;
        while (p_ < end_ && isDigit(unsigned(*p_))) {
            if (digits++ < 10)
                w.param = w.param * 10 + (unsigned(*p_) - '0');
            ++p_;
            w.hasParam = true;
        }
        if (negative)
            w.param = -w.param;
        if (p_ < end_ && unsigned(*p_) == ' ')
            ++p_;
        return w;
    }

    void controlSequence()
    {
        if (p_ >= end_)
            return;
        const unsigned c = unsigned(*p_);
        if (isLetter(c)) {
            const Word w = parseWord();
            lastWord_ = w.name;
            word(w.name.empty() ? Kw::Unknown : lookupKeyword(w.name), w.hasParam, w.param);
            return;
        }
        ++p_;
        if (c == '\'') {
            star_ = false;
            int value = 0, digits = 0;
            while (digits < 2 && p_ < end_) {
                const int d = hexValue(unsigned(*p_));
                if (d < 0)
                    break;
                value = value * 16 + d;
                ++digits;
                ++p_;
            }
            if (digits)
                byteToken(std::uint8_t(value), false);
            else
                symbol(0);  // counts as a character, gives none
            return;
        }
        if (c == '*') {
            flushLead();
            star_ = true;
            return;
        }
        star_ = false;
        switch (c) {
        case '\\':
        case '{':
        case '}': symbol(char16_t(c)); break;
        case '~': symbol(0x00A0); break;
        case '-': symbol(0x00AD); break;
        case '_': symbol(0x2011); break;
        case '\r':
        case '\n':
            flushLead();
            if (unicodeSkipLeft_)
                --unicodeSkipLeft_;
            else
                paragraph();
            break;
        default: symbol(0);
        }
    }

    // A run of hidden text also ends where hidden is switched off, so that two hidden
    // groups side by side stay two runs, as the writer gives them back.
    void changed()
    {
        if (!cur_.ch.hidden)
            flushHidden();
        sink_.formatChanged();
    }

    // What each control word does (ParserWords.h).
    void word(Kw kw, bool hasParam, long long param);
    void setBulletOfParagraph(bool on);
    void setDocumentCodePage(int number);
    void setPnStyle(ListStyle style);
    void setUnderline(Underline kind, bool hasParam, long long param);
    void commitField();
    void commitFont();
    void commitColour();
    const CodePage& codePage();

    void finish()
    {
        if (done_)
            return;
        flushLead();
        flushHigh();
        pendingCell_ = false;
        flushHidden();
        done_ = true;
        sink_.finish();
    }

    const Unit* p_;
    const Unit* end_;
    Sink& sink_;
    std::vector<GroupState> stack_;
    int overflow_ = 0;
    int skipDepth_ = 0;
    int unicodeSkipLeft_ = 0;
    bool hasLead_ = false;
    std::uint8_t lead_ = 0;
    char16_t pendingHigh_ = 0;
    bool star_ = false;
    bool pendingCell_ = false;
    bool rowOpen_ = false;
    bool done_ = false;
    char name_[32] = {};
    std::string_view lastWord_;  // the name of the control word being acted on

    bool fontOpen_ = false;
    int fontNumber_ = 0;
    int fontCharset_ = -1;
    int fontCodePage_ = 0;
    QString fontName_;
    ColorEntry colourDraft_;

    QString fieldInst_;
    QString hiddenText_;
    PictureData picture_;
    std::uint8_t nibble_ = 0;
    bool hasNibble_ = false;
    int footnotes_ = 0;
    int listLevel_ = -1;
    int overrideListId_ = 0;

    const CodePage* cp_ = nullptr;
    int cpFont_ = INT_MIN;
};

}  // namespace velk::rtf::detail

#include "editor/rtf/ParserWords.h"
