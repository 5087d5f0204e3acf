/*
 * Turns a password and a file salt into a 32-byte key, either by Argon2id from libargon2 looked up
 * at run time or by OpenSSL's PBKDF2-HMAC-SHA1, and draws new salts from OpenSSL's RAND_bytes.
 * derivePasswordKey only picks the function. Each path throws DbError on failure rather than
 * return a partial key.
 */
#include "store/engine/PasswordKdf.h"

#include "store/engine/DbError.h"

#include <QCoreApplication>

#include <argon2.h>
#include <dlfcn.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

namespace velk::store::detail {

namespace {

using Argon2idRaw = decltype(&argon2id_hash_raw);

// libargon2 is loaded the first time a password is used: a diary without one, and the
// start of the program, never pay for it.
Argon2idRaw argon2id()
{
    // The lambda runs once, on the first call, because function-local statics are initialised
    // once. A failed load is kept as nullptr too, so later calls don't retry it.
    static const Argon2idRaw function = []() -> Argon2idRaw {
        void* library = ::dlopen("libargon2.so.1", RTLD_NOW | RTLD_LOCAL);
        if (!library)
            return nullptr;
        return reinterpret_cast<Argon2idRaw>(::dlsym(library, "argon2id_hash_raw"));
    }();
    return function;
}

SecretBytes argon2Key(const SecretBytes& password, const QByteArray& salt)
{
    const Argon2idRaw hash = argon2id();
    if (!hash)
        throw DbError(DbErr::CannotOpen,
                      QCoreApplication::translate("Database", "The Argon2 library (libargon2.so.1) cannot be loaded"));
    // Argon2 hashes the salt's hex text, not its bytes: 16 bytes become 32 lower-case hex
    // characters.
    const QByteArray saltText = salt.toHex();
    SecretBytes key(DerivedKeyBytes);
    const int rc = hash(Argon2Passes, Argon2MemoryKiB, Argon2Lanes, password.data(), password.size(),
                        saltText.constData(), size_t(saltText.size()), key.data(), key.size());
    if (rc != ARGON2_OK)
        throw DbError(DbErr::IoError, QCoreApplication::translate("Database", "Argon2 failed with code %1").arg(rc));
    return key;
}

SecretBytes pbkdf2Key(const SecretBytes& password, const QByteArray& salt)
{
    SecretBytes key(DerivedKeyBytes);
    // PBKDF2 takes the salt's raw 16 bytes; OpenSSL reports success by returning 1.
    if (PKCS5_PBKDF2_HMAC_SHA1(password.data(), int(password.size()),
                               reinterpret_cast<const unsigned char*>(salt.constData()), int(salt.size()),
                               PasswordKdfIterations, int(key.size()),
                               reinterpret_cast<unsigned char*>(key.data())) != 1)
        throw DbError(DbErr::IoError, QCoreApplication::translate("Database", "PBKDF2 failed"));
    return key;
}

}  // namespace

SecretBytes derivePasswordKey(PasswordKdf kdf, const SecretBytes& password, const QByteArray& salt)
{
    return kdf == PasswordKdf::Argon2id ? argon2Key(password, salt) : pbkdf2Key(password, salt);
}

QByteArray newFileSalt()
{
    // A failing random source throws rather than hand back a zero-filled salt.
    QByteArray salt(FileSaltBytes, '\0');
    if (RAND_bytes(reinterpret_cast<unsigned char*>(salt.data()), int(salt.size())) != 1)
        throw DbError(DbErr::IoError, QCoreApplication::translate("Database", "No random bytes for a salt"));
    return salt;
}

}  // namespace velk::store::detail
