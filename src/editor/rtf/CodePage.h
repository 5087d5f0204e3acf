#pragma once
// Single- and double-byte Windows code pages for \'hh escapes and raw bytes in RTF.
// Windows-1252 is built in (it is what almost every entry uses); the others are read
// once from the system's converters into lookup tables, so decoding is a table look-up.
#include <cstdint>
#include <memory>
#include <vector>

namespace velk::rtf::detail {

class CodePage {
public:
    // The code page by number; one the system cannot convert gives Windows-1252.
    static const CodePage& get(int number);
    static const CodePage& windows1252();
    // The code page a font's \fcharset stands for; 0 when the charset leaves it to
    // the document (DEFAULT_CHARSET) or is unknown.
    static int forCharset(int charset);

    int number() const { return number_; }
    bool isLeadByte(std::uint8_t b) const { return lead_[b]; }
    char16_t single(std::uint8_t b) const { return single_[b]; }
    // The character of a lead and trail byte pair (a code point, maybe beyond U+FFFF).
    char32_t pair(std::uint8_t lead, std::uint8_t trail) const { return pairs_[lead << 8 | trail]; }

    // Windows-1252 byte of a character, or -1 when the code page lacks it.
    static int encode1252(char16_t c);

private:
    CodePage() = default;
    static std::unique_ptr<CodePage> load(int number);

    int number_ = 1252;
    char16_t single_[256] = {};
    bool lead_[256] = {};
    std::vector<char32_t> pairs_;
};

}  // namespace velk::rtf::detail
