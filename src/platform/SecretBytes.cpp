/*
 * Holds secret bytes in a calloc block that is pinned with mlock and wiped with explicit_bzero
 * before it is freed. Constructors, copies, fromUtf8 and toHex fill such a block directly; moves
 * hand the block over and leave the source empty, and clear() and the destructor release it
 * through the same path.
 */
#include "platform/SecretBytes.h"

#include <cstdlib>
#include <cstring>
#include <sys/mman.h>
#include <utility>

namespace velk {

namespace {

char* allocateLocked(std::size_t size)
{
    // A size of zero allocates nothing; the object then holds a null block, which release skips.
    if (size == 0)
        return nullptr;
    auto* p = static_cast<char*>(std::calloc(size, 1));
    if (!p)
        throw std::bad_alloc();
    // Refused beyond RLIMIT_MEMLOCK; the bytes are then still wiped, only not pinned.
    ::mlock(p, size);
    return p;
}

// Wipes before unlocking and freeing, so the bytes are cleared while still pinned.
void releaseLocked(char* p, std::size_t size)
{
    if (!p)
        return;
    ::explicit_bzero(p, size);
    ::munlock(p, size);
    std::free(p);
}

}  // namespace

SecretBytes::SecretBytes(std::size_t size) : m_data(allocateLocked(size)), m_size(size) {}

SecretBytes::SecretBytes(const char* data, std::size_t size) : SecretBytes(size)
{
    if (size)
        std::memcpy(m_data, data, size);
}

SecretBytes SecretBytes::fromUtf8(const QString& text)
{
    // Encoded by hand so the UTF-8 lands in the locked block only, never in a
    // temporary QByteArray that would be freed unwiped.
    std::size_t length = 0;
    const QChar* chars = text.constData();
    const qsizetype n = text.size();
    // Reads one code point and steps i past a low surrogate it consumed; a lone surrogate becomes
    // U+FFFD, three bytes.
    auto codePointAt = [&](qsizetype& i) -> char32_t {
        const char16_t c = chars[i].unicode();
        if (QChar::isHighSurrogate(c) && i + 1 < n && QChar::isLowSurrogate(chars[i + 1].unicode()))
            return QChar::surrogateToUcs4(c, chars[++i].unicode());
        if (QChar::isSurrogate(c))
            return 0xFFFD;
        return c;
    };
    auto lengthOf = [](char32_t cp) -> std::size_t { return cp < 0x80 ? 1 : cp < 0x800 ? 2 : cp < 0x10000 ? 3 : 4; };
    // The first pass counts the bytes so the block is allocated once at its exact size; the second
    // pass writes them.
    for (qsizetype i = 0; i < n; ++i)
        length += lengthOf(codePointAt(i));
    SecretBytes out(length);
    auto* o = reinterpret_cast<unsigned char*>(out.m_data);
    for (qsizetype i = 0; i < n; ++i) {
        const char32_t cp = codePointAt(i);
        switch (lengthOf(cp)) {
        case 1: *o++ = static_cast<unsigned char>(cp); break;
        // For example é, U+00E9, gives 0xC3 0xA9.
        case 2:
            *o++ = static_cast<unsigned char>(0xC0 | (cp >> 6));
            *o++ = static_cast<unsigned char>(0x80 | (cp & 0x3F));
            break;
        case 3:
            *o++ = static_cast<unsigned char>(0xE0 | (cp >> 12));
            *o++ = static_cast<unsigned char>(0x80 | ((cp >> 6) & 0x3F));
            *o++ = static_cast<unsigned char>(0x80 | (cp & 0x3F));
            break;
        default:
            *o++ = static_cast<unsigned char>(0xF0 | (cp >> 18));
            *o++ = static_cast<unsigned char>(0x80 | ((cp >> 12) & 0x3F));
            *o++ = static_cast<unsigned char>(0x80 | ((cp >> 6) & 0x3F));
            *o++ = static_cast<unsigned char>(0x80 | (cp & 0x3F));
        }
    }
    return out;
}

SecretBytes::~SecretBytes()
{
    releaseLocked(m_data, m_size);
}

SecretBytes::SecretBytes(const SecretBytes& other) : SecretBytes(other.m_data, other.m_size) {}

SecretBytes& SecretBytes::operator=(const SecretBytes& other)
{
    // Builds the copy first and moves it in, so the old block is released by the move assignment.
    if (this != &other)
        *this = SecretBytes(other);
    return *this;
}

// The source is left null and empty, so its destructor releases nothing.
SecretBytes::SecretBytes(SecretBytes&& other) noexcept
    : m_data(std::exchange(other.m_data, nullptr)), m_size(std::exchange(other.m_size, 0))
{
}

SecretBytes& SecretBytes::operator=(SecretBytes&& other) noexcept
{
    if (this != &other) {
        releaseLocked(m_data, m_size);
        m_data = std::exchange(other.m_data, nullptr);
        m_size = std::exchange(other.m_size, 0);
    }
    return *this;
}

void SecretBytes::clear()
{
    releaseLocked(m_data, m_size);
    m_data = nullptr;
    m_size = 0;
}

SecretBytes SecretBytes::toHex() const
{
    static const char digits[] = "0123456789abcdef";
    // Each byte becomes two lowercase digits, also in a locked block: 0x3A gives "3a".
    SecretBytes out(m_size * 2);
    for (std::size_t i = 0; i < m_size; ++i) {
        const auto b = static_cast<unsigned char>(m_data[i]);
        out.m_data[2 * i] = digits[b >> 4];
        out.m_data[2 * i + 1] = digits[b & 0xF];
    }
    return out;
}

bool SecretBytes::sameAs(const SecretBytes& other) const
{
    if (m_size != other.m_size)
        return false;
    // Collects the differences of every byte with no early exit, so the time taken depends only on
    // the length.
    unsigned char diff = 0;
    for (std::size_t i = 0; i < m_size; ++i)
        diff |= static_cast<unsigned char>(m_data[i] ^ other.m_data[i]);
    return diff == 0;
}

void wipeText(QString& text)
{
    if (text.isEmpty())
        return;
    // On a shared text, data() would detach and wipe only a fresh copy, so the reference is just
    // dropped.
    if (!text.isDetached()) {
        text = QString();
        return;
    }
    ::explicit_bzero(text.data(), size_t(text.size()) * sizeof(QChar));
    text.clear();
}

}  // namespace velk
