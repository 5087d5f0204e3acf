#include "store/engine/CipherKey.h"

#include "store/engine/SqliteHandle.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>

namespace velk::store::detail {

CipherKey CipherKey::fromFileKey(const QString& fileKey)
{
    // SQLCipher reads "x'<64 hex>'" as the key itself and skips PBKDF2; the file's own
    // salt still goes into the HMAC key.
    const QByteArray digest = QCryptographicHash::hash(fileKey.toUtf8(), QCryptographicHash::Sha256);
    return {Kind::FileKey, QByteArrayLiteral("x'") + digest.toHex() + QByteArrayLiteral("'")};
}

CipherKey CipherKey::fromPassword(const QString& password)
{
    return {Kind::Password, password.toUtf8()};
}

QString CipherKey::password() const
{
    return kind == Kind::Password ? QString::fromUtf8(material) : QString();
}

void applyKey(Connection& connection, const CipherKey& key)
{
    if (!key.encrypted())
        return;
    connection.setKey(key.material);
    if (key.kind == CipherKey::Kind::Password)
        connection.exec(QStringLiteral("PRAGMA kdf_iter = %1").arg(PasswordKdfIterations));
}

QString passwordFromConnect(const QString& connect)
{
    static const QLatin1String tag("PWD=");
    const int at = connect.indexOf(tag, 0, Qt::CaseInsensitive);
    if (at < 0)
        return QString();
    return connect.mid(at + tag.size());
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
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return look;
    static const QByteArray magic("SQLite format 3\0", 16);
    look.plainHeader = file.read(16) == magic;
    look.couldBeEncrypted =
        !look.plainHeader && look.size >= CipherPageSize && look.size % CipherPageSize == 0;
    return look;
}

}  // namespace velk::store::detail
