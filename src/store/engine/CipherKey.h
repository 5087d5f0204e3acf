#pragma once
// How a diary file is keyed: not at all, with the FileKey (a raw 256-bit key, no key
// stretching: it hides the text, it is no secret), or with the user's password
// (PBKDF2 through SQLCipher's kdf_iter). Also the look at a file's first bytes that
// decides which keys are worth trying.
#include <QByteArray>
#include <QString>

namespace velk::store::detail {

class Connection;

// PBKDF2 rounds for a password key. SQLCipher 3.4 takes this after the key and before the
// first read; the README's sqlcipher commands give it in the same order.
inline constexpr int PasswordKdfIterations = 256000;

struct CipherKey {
    enum class Kind { Plain, FileKey, Password };
    Kind kind = Kind::Plain;
    QByteArray material;  // the password's UTF-8, or "x'<64 hex digits>'"

    static CipherKey plain() { return {}; }
    static CipherKey fromFileKey(const QString& fileKey);
    static CipherKey fromPassword(const QString& password);

    bool encrypted() const { return kind != Kind::Plain; }
    QString password() const;  // "" unless kind is Password
    bool operator==(const CipherKey& other) const = default;
};

// Keys a fresh connection (before its first read) or an attached schema; nothing for Plain.
void applyKey(Connection& connection, const CipherKey& key);

// The password of a connect text ";PWD=secret" (any case); "" when it names none.
// Everything after "PWD=" is the password, so it may hold ';' itself.
QString passwordFromConnect(const QString& connect);

// What the first bytes and the size of a file say before SQLite is let near it.
struct FileLook {
    bool exists = false;
    bool isFile = false;
    qint64 size = 0;
    bool plainHeader = false;      // starts "SQLite format 3\0"
    bool couldBeEncrypted = false; // no plain header, whole pages of SQLCipher's smallest size
};
FileLook lookAtFile(const QString& path);

// The size of an encrypted page. SQLCipher 3 defaults to 1024; with 4096 an entry of a
// few KB spans a quarter of the pages, and each page costs a decryption, an HMAC and a
// read, so walking and checking a diary take well under half the time.
inline constexpr int CipherPageSize = 4096;

}  // namespace velk::store::detail
