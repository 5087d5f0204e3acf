#pragma once
// The two ways a password becomes a diary's 256-bit key. Both take the salt SQLCipher
// keeps in a file's first 16 bytes, so the file stays one SQLCipher file that the
// sqlcipher tool opens with the key given raw.
//  - Argon2id (memory-hard; every diary written now): 64 MiB, 3 passes, 1 lane, over the
//    32 lower-case hex digits of the file's salt, the form the argon2 command takes.
//  - PBKDF2-HMAC-SHA1 with 256,000 rounds over the salt's bytes, what SQLCipher 3 itself
//    derives with kdf_iter: diaries written before Argon2id, opened and moved on.
#include "platform/SecretBytes.h"

#include <QByteArray>

namespace velk::store::detail {

enum class PasswordKdf { Argon2id, Pbkdf2 };

inline constexpr int FileSaltBytes = 16;
inline constexpr int DerivedKeyBytes = 32;
inline constexpr unsigned Argon2MemoryKiB = 64 * 1024;
inline constexpr unsigned Argon2Passes = 3;
inline constexpr unsigned Argon2Lanes = 1;
// PBKDF2 rounds of the older form; SQLCipher 3.4 takes this after the key and before
// the first read, and the README's sqlcipher commands give it in the same order.
inline constexpr int PasswordKdfIterations = 256000;

// The key of password (UTF-8) for a file with salt (its first 16 bytes). Throws DbError
// when Argon2 cannot be loaded or refuses (out of memory).
SecretBytes derivePasswordKey(PasswordKdf kdf, const SecretBytes& password, const QByteArray& salt);

// 16 fresh random bytes for a new file.
QByteArray newFileSalt();

}  // namespace velk::store::detail
