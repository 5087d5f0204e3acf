#include "store/engine/CipherKey.h"

#include "store/engine/SqliteHandle.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>

#include <sqlite3.h>

#include <cstring>
#include <memory>

namespace velk::store::detail {

namespace {

SecretBytes rawKeyText(const SecretBytes& key, const QByteArray& salt)
{
    const SecretBytes keyHex = key.toHex();
    const QByteArray saltHex = salt.toHex();
    SecretBytes text(3 + keyHex.size() + size_t(saltHex.size()));
    char* o = text.data();
    *o++ = 'x';
    *o++ = '\'';
    std::memcpy(o, keyHex.data(), keyHex.size());
    o += keyHex.size();
    std::memcpy(o, saltHex.constData(), size_t(saltHex.size()));
    o += saltHex.size();
    *o = '\'';
    return text;
}

}  // namespace

CipherKey CipherKey::fromFileKey(const QString& fileKey)
{
    // SQLCipher reads "x'<64 hex>'" as the key itself and skips PBKDF2; the file's own
    // salt still goes into the HMAC key.
    const QByteArray digest = QCryptographicHash::hash(fileKey.toUtf8(), QCryptographicHash::Sha256);
    CipherKey key;
    key.kind = Kind::FileKey;
    key.material = rawKeyText(SecretBytes(digest.constData(), size_t(digest.size())), QByteArray());
    return key;
}

CipherKey CipherKey::fromPassword(const SecretBytes& password, PasswordKdf kdf, const QByteArray& salt)
{
    CipherKey key;
    key.kind = Kind::Password;
    key.kdf = kdf;
    key.salt = salt;
    key.material = rawKeyText(derivePasswordKey(kdf, password, salt), salt);
    return key;
}

bool CipherKey::isPassword(const SecretBytes& password) const
{
    if (kind != Kind::Password)
        return password.isEmpty();
    return !password.isEmpty() && fromPassword(password, kdf, salt).material.sameAs(material);
}

bool CipherKey::operator==(const CipherKey& other) const
{
    return kind == other.kind && kdf == other.kdf && salt == other.salt && material.sameAs(other.material);
}

void applyKey(Connection& connection, const CipherKey& key)
{
    if (!key.encrypted())
        return;
    connection.setKey(key.material.data(), int(key.material.size()));
    connection.exec(QStringLiteral("PRAGMA cipher_page_size = %1").arg(CipherPageSize));
}

QString passwordFromConnect(const QString& connect)
{
    static const QLatin1String tag("PWD=");
    const int at = connect.indexOf(tag, 0, Qt::CaseInsensitive);
    if (at < 0)
        return QString();
    return connect.mid(at + tag.size());
}

namespace {

// Reads through SQLite's own file layer. Closing any descriptor of a file drops every
// POSIX lock the process holds on it, so a plain QFile read of a diary this process has
// open would silently release that diary's exclusive lock; SQLite keeps such a
// descriptor open until its lock goes.
QByteArray readFirstBytes(const QString& path, int count)
{
    sqlite3_vfs* vfs = sqlite3_vfs_find(nullptr);
    if (!vfs)
        return {};
    std::unique_ptr<char[]> storage(new char[size_t(vfs->szOsFile)]());
    auto* file = reinterpret_cast<sqlite3_file*>(storage.get());
    const QByteArray name = QFile::encodeName(path);
    int outFlags = 0;
    if (vfs->xOpen(vfs, name.constData(), file, SQLITE_OPEN_READONLY | SQLITE_OPEN_MAIN_DB, &outFlags) != SQLITE_OK) {
        if (file->pMethods)
            file->pMethods->xClose(file);
        return {};
    }
    QByteArray bytes(count, '\0');
    const int rc = file->pMethods->xRead(file, bytes.data(), count, 0);
    file->pMethods->xClose(file);
    return rc == SQLITE_OK ? bytes : QByteArray();
}

}  // namespace

QByteArray fileSalt(const QString& path)
{
    return readFirstBytes(path, FileSaltBytes);
}

FileLook lookAtFile(const QString& path)
{
    FileLook look;
    const QFileInfo info(path);
    look.exists = info.exists();
    look.isFile = info.isFile();
    if (!look.isFile)
        return look;
    look.size = info.size();
    static const QByteArray magic("SQLite format 3\0", 16);
    look.plainHeader = readFirstBytes(path, int(magic.size())) == magic;
    // 512 is the smallest page SQLCipher writes, so files keyed by hand with another
    // page size still get a try (and a wrong-key answer) rather than "not a database".
    look.couldBeEncrypted = !look.plainHeader && look.size >= 512 && look.size % 512 == 0;
    return look;
}

}  // namespace velk::store::detail
