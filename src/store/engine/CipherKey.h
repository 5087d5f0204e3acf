#pragma once
// How a diary file is keyed: not at all, with the FileKey (a raw 256-bit key, no key
// stretching: it hides the text, it is no secret), or with a key derived from the
// user's password (PasswordKdf.h) and given raw, so the password itself never reaches
// SQLCipher and the session keeps only the derived key. Also the look at a file's first bytes that
// decides which keys are worth trying.
#include "store/engine/PasswordKdf.h"

#include <QByteArray>
#include <QString>

namespace velk::store::detail {

class Connection;

struct CipherKey {
    enum class Kind { Plain, FileKey, Password };
    Kind kind = Kind::Plain;
    PasswordKdf kdf = PasswordKdf::Argon2id;  // how a Password key was derived
    QByteArray salt;                          // the file's salt a Password key belongs to
    // What sqlite3_key is given: "x'<64 hex digits>'" for a FileKey; for a Password,
    // "x'<64 hex key><32 hex salt>'", so a new file is written with that salt and an
    // existing one (whose salt it is) opens without another derivation.
    SecretBytes material;

    static CipherKey plain() { return {}; }
    static CipherKey fromFileKey(const QString& fileKey);
    // Derives the key (Argon2id takes about half a second); password is UTF-8.
    static CipherKey fromPassword(const SecretBytes& password, PasswordKdf kdf, const QByteArray& salt);

    bool encrypted() const { return kind != Kind::Plain; }
    // Whether password is this key's password: derives it again with the same salt.
    bool isPassword(const SecretBytes& password) const;
    bool operator==(const CipherKey& other) const;
};

// Keys a fresh connection (before its first read) or an attached schema; nothing for Plain.
void applyKey(Connection& connection, const CipherKey& key);

// A file's first 16 bytes, SQLCipher's salt when the file is encrypted; empty when it
// cannot be read.
QByteArray fileSalt(const QString& path);

// The password of a connect text ";PWD=secret" (any case); "" when it names none.
// Everything after "PWD=" is the password, so it may hold ';' itself.
QString passwordFromConnect(const QString& connect);

// What the first bytes and the size of a file say before SQLite is let near it.
struct FileLook {
    bool exists = false;
    bool isFile = false;
    qint64 size = 0;
    bool plainHeader = false;       // starts "SQLite format 3\0"
    bool couldBeEncrypted = false;  // no plain header, whole pages of SQLCipher's smallest size
};
FileLook lookAtFile(const QString& path);

// The size of an encrypted page. SQLCipher 3 defaults to 1024; with 4096 an entry of a
// few KB spans a quarter of the pages, and each page costs a decryption, an HMAC and a
// read, so walking and checking a diary take well under half the time.
inline constexpr int CipherPageSize = 4096;

}  // namespace velk::store::detail
