#pragma once
// Bytes that must not outlive their use: a password's UTF-8, a derived key. Held in
// one heap block that is kept out of swap where the system allows it (mlock) and
// overwritten when the holder lets go, so a later core or swap page cannot show them.
// Copies are deep (each copy is locked and wiped on its own); prefer moving.
#include <QByteArray>
#include <QString>

#include <cstddef>

namespace velk {

class SecretBytes {
public:
    SecretBytes() = default;
    explicit SecretBytes(std::size_t size);
    SecretBytes(const char* data, std::size_t size);
    // The UTF-8 of text, written straight into the locked block.
    static SecretBytes fromUtf8(const QString& text);
    ~SecretBytes();

    SecretBytes(const SecretBytes& other);
    SecretBytes& operator=(const SecretBytes& other);
    SecretBytes(SecretBytes&& other) noexcept;
    SecretBytes& operator=(SecretBytes&& other) noexcept;

    char* data() { return m_data; }
    const char* data() const { return m_data; }
    std::size_t size() const { return m_size; }
    bool isEmpty() const { return m_size == 0; }
    void clear();

    // Lower-case hex of the bytes, in a new secret block.
    SecretBytes toHex() const;
    // Equal in time that does not depend on where the first difference lies.
    bool sameAs(const SecretBytes& other) const;

private:
    char* m_data = nullptr;
    std::size_t m_size = 0;
};

// Overwrites text's characters in place (a QString the caller no longer needs: a
// password typed into a box). Only this copy: implicitly shared copies are left alone.
void wipeText(QString& text);

}  // namespace velk
