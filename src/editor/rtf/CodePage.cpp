/*
 * Builds and caches lookup tables that turn bytes into Unicode characters, one table per code
 * page. Windows-1252 comes from a compiled-in table for 0x80 to 0x9F and from the byte's own value
 * elsewhere. Each other page is filled once by running every single byte, and every lead and trail
 * pair of the double-byte pages, through the system's QStringDecoder, so later decoding is a plain
 * index. get() hands out both kinds from a mutex-guarded cache keyed by page number. It falls back
 * to Windows-1252 when a page has no converter name or its decoder is invalid.
 */
#include "editor/rtf/CodePage.h"

#include <QByteArray>
#include <QList>
#include <QStringDecoder>

#include <map>
#include <mutex>

namespace velk::rtf::detail {

namespace {

// 0x80 to 0x9F of Windows-1252; the five bytes Windows leaves undefined map to the C1
// control of the same number, as Windows itself converts them.
constexpr char16_t k1252High[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

// Page numbers without a converter name here return nullptr, which makes load() fail and get()
// fall back to Windows-1252.
const char* converterName(int number)
{
    switch (number) {
    case 437: return "IBM437";
    case 850: return "IBM850";
    case 852: return "IBM852";
    case 866: return "IBM866";
    case 874: return "windows-874";
    case 932: return "windows-31j";
    case 936: return "windows-936";
    case 949: return "windows-949";
    case 950: return "windows-950";
    case 1250: return "windows-1250";
    case 1251: return "windows-1251";
    case 1253: return "windows-1253";
    case 1254: return "windows-1254";
    case 1255: return "windows-1255";
    case 1256: return "windows-1256";
    case 1257: return "windows-1257";
    case 1258: return "windows-1258";
    case 10000: return "macintosh";
    default: return nullptr;
    }
}

// Only the four double-byte pages have lead bytes; every other page is treated as single-byte.
bool isLeadByteOf(int number, int b)
{
    switch (number) {
    case 932: return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC);
    case 936:
    case 949:
    case 950: return b >= 0x81 && b <= 0xFE;
    default: return false;
    }
}

// The decoder's state is reset after each call so that an incomplete sequence cannot leak into the
// next byte decoded. Any output that is not exactly one code point, whether empty or two
// characters, becomes U+FFFD.
char32_t decodeOne(QStringDecoder& decoder, const char* bytes, int size)
{
    const QString s = decoder.decode(QByteArrayView(bytes, size));
    decoder.resetState();
    const QList<uint> ucs = s.toUcs4();
    if (ucs.size() != 1)
        return 0xFFFD;
    return ucs.front();
}

}  // namespace

// The table is built without the system converters, and the function-local static is initialised
// once even under concurrent first calls.
const CodePage& CodePage::windows1252()
{
    static const CodePage page = [] {
        CodePage p;
        p.number_ = 1252;
        for (int b = 0; b < 256; ++b)
            p.single_[b] = (b >= 0x80 && b < 0xA0) ? k1252High[b - 0x80] : char16_t(b);
        return p;
    }();
    return page;
}

std::unique_ptr<CodePage> CodePage::load(int number)
{
    const char* name = converterName(number);
    if (!name)
        return nullptr;
    QStringDecoder decoder(name, QStringDecoder::Flag::Stateless);
    if (!decoder.isValid())
        return nullptr;
    // The constructor is private, so std::make_unique cannot reach it; the object is created with
    // new inside this member.
    std::unique_ptr<CodePage> p(new CodePage);
    p->number_ = number;
    bool dbcs = false;
    for (int b = 0; b < 256; ++b) {
        p->lead_[b] = isLeadByteOf(number, b);
        dbcs = dbcs || p->lead_[b];
        // ASCII bytes are taken as themselves. A lead byte has no meaning alone, and a single byte
        // decoding beyond U+FFFF cannot fit the char16_t table, so both become U+FFFD.
        if (b < 0x80) {
            p->single_[b] = char16_t(b);
        } else if (p->lead_[b]) {
            p->single_[b] = 0xFFFD;
        } else {
            const char byte = char(b);
            const char32_t c = decodeOne(decoder, &byte, 1);
            p->single_[b] = c > 0xFFFF ? char16_t(0xFFFD) : char16_t(c);
        }
    }
    if (dbcs) {
        // The pair table is indexed by lead << 8 | trail. For example, lead 0x81 with trail 0x40
        // lands at 0x8140. Only trails 0x40 to 0xFF are decoded; every other slot stays U+FFFD.
        p->pairs_.assign(65536, 0xFFFD);
        for (int lead = 0; lead < 256; ++lead) {
            if (!p->lead_[lead])
                continue;
            for (int trail = 0x40; trail < 0x100; ++trail) {
                const char bytes[2] = {char(lead), char(trail)};
                p->pairs_[lead << 8 | trail] = decodeOne(decoder, bytes, 2);
            }
        }
    } else {
        p->pairs_.assign(1, 0xFFFD);
    }
    return p;
}

const CodePage& CodePage::get(int number)
{
    // Windows-1252 skips the lock and the map entirely.
    if (number == 1252)
        return windows1252();
    static std::mutex mutex;
    static std::map<int, std::unique_ptr<CodePage>> pages;
    std::lock_guard<std::mutex> lock(mutex);
    auto it = pages.find(number);
    if (it == pages.end())
        it = pages.emplace(number, load(number)).first;
    return it->second ? *it->second : windows1252();
}

// A return of 0 tells the caller to keep the document's own code page.
int CodePage::forCharset(int charset)
{
    switch (charset) {
    case 0: return 1252;    // ANSI
    case 2: return 1252;    // Symbol: its bytes are kept as they are
    case 77: return 10000;  // Mac Roman
    case 128: return 932;   // Shift-JIS
    case 129: return 949;   // Hangul
    case 134: return 936;   // GB2312
    case 136: return 950;   // Big5
    case 161: return 1253;  // Greek
    case 162: return 1254;  // Turkish
    case 163: return 1258;  // Vietnamese
    case 177: return 1255;  // Hebrew
    case 178: return 1256;  // Arabic
    case 186: return 1257;  // Baltic
    case 204: return 1251;  // Cyrillic
    case 222: return 874;   // Thai
    case 238: return 1250;  // Eastern Europe
    case 254: return 437;   // PC 437
    case 255: return 850;   // OEM
    default: return 0;      // DEFAULT_CHARSET and anything unknown: the document's
    }
}

// Latin-1 positions map to the same byte; for example, U+00E9 gives 0xE9. Anything else is
// searched in the 0x80 to 0x9F table, and a match at index i gives 0x80 + i. Characters found
// nowhere give -1.
int CodePage::encode1252(char16_t c)
{
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return c;
    for (int i = 0; i < 32; ++i) {
        if (k1252High[i] == c)
            return 0x80 + i;
    }
    return -1;
}

}  // namespace velk::rtf::detail
