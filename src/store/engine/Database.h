#pragma once
// The diary engine: a thin layer over SQLCipher offering the operations of a Jet
// database used through table-type recordsets. Every failure throws DbError.
#include "store/engine/DbError.h"

#include <QCoreApplication>
#include <QString>
#include <memory>

struct sqlite3;

namespace velk::store {

class Recordset;
namespace detail {
struct HeldKey;
}

// What opens a diary with a password again, changes its password or compacts it without
// the password itself: the key derived from it (for a diary of the older form also the
// Argon2id key, with a fresh salt, that its next rewrite takes). Held in locked memory
// that is wiped when the last copy goes. Empty for a diary without a password.
class PasswordKey {
public:
    PasswordKey() = default;
    // A key for password with a fresh salt; good for matches() (and for tests).
    static PasswordKey fromPassword(const QString& password);

    bool isEmpty() const { return !m_key; }
    void clear() { m_key.reset(); }
    // Whether password is the one this key was made from. Derives it again (Argon2id,
    // about half a second), so every try costs a guesser that much.
    bool matches(const QString& password) const;

private:
    friend class Database;
    std::shared_ptr<const detail::HeldKey> m_key;
};

// Option bits of CreateDatabase / CompactDatabase, as the diary file passes them.
namespace DbOption {
inline constexpr int Version30 = 32;
inline constexpr int Encrypt = 2;
inline constexpr int Decrypt = 4;
}  // namespace DbOption

inline const QString DiaryLocale = QStringLiteral(";LANGID=0x0409;CP=1252;COUNTRY=0");

// How an unprotected file is keyed when it is encrypted: the SHA-256 of this text,
// given as a raw key (setting Options/FileKey). Not a secret; it hides the text from
// other programs.
inline const QString DefaultFileKey = QStringLiteral("Velk Diary");

// When the check of every page runs. Opening always checks the header, the page count,
// the key and the schema; AtOpen also reads every page before the open returns, Deferred
// leaves that to VerifyIntegrity or, at the latest, to the first write.
enum class FullCheck { AtOpen, Deferred };

class Database {
    // The errors it throws are shown to the user as they are: their texts are translated.
    Q_DECLARE_TR_FUNCTIONS(Database)

public:
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    // Creates a new database at path; throws FileExists (and never touches the file)
    // when the path exists. options: Version30 | Encrypt. An encrypted new file is keyed
    // with fileKey.
    static std::unique_ptr<Database> CreateDatabase(const QString& path, const QString& locale, int options,
                                                    const QString& fileKey = DefaultFileKey);

    // Opens exclusively. connect is "" or ";PWD=<password>". A protected file opened
    // without its password, or with a wrong one, throws NotValidPassword (3031); so does
    // a password given for a file that has none. A file that is no diary (empty, text,
    // an image, cut short, damaged) throws NotADatabase and keeps its bytes; a missing
    // file CannotOpen; a file open elsewhere (this process or another) ExclusiveLock.
    // While open, read the file only through this engine: closing any other descriptor
    // of it would drop the process's lock (POSIX).
    // With FullCheck::Deferred a damaged page of a file whose header, key and schema are
    // sound shows only when it is read, when VerifyIntegrity runs or when something is
    // about to be written: every write (Execute, Update, Delete, NewPassword) runs the
    // check first and throws NotADatabase, writing nothing, on a damaged file.
    static std::unique_ptr<Database> OpenDatabase(const QString& path, bool exclusive, bool readOnly,
                                                  const QString& connect, const QString& fileKey = DefaultFileKey,
                                                  FullCheck check = FullCheck::AtOpen);
    // The same with the key of an earlier opening (Key()); an empty key is no password.
    static std::unique_ptr<Database> OpenDatabase(const QString& path, bool exclusive, bool readOnly,
                                                  const PasswordKey& key, const QString& fileKey = DefaultFileKey,
                                                  FullCheck check = FullCheck::AtOpen);

    // Writes a compacted copy of the closed database at source to destination
    // (which must not exist: FileExists). options: Version30 | Encrypt (the copy is
    // keyed with fileKey) or Version30 | Decrypt (plain); neither keeps the source's form.
    // connect: the source's ";PWD=" text; the copy keeps that password (and so stays
    // encrypted whatever the options say). On failure no destination file is left.
    static void CompactDatabase(const QString& source, const QString& destination, const QString& locale, int options,
                                const QString& connect, const QString& fileKey = DefaultFileKey);
    // The same for a diary whose key is held: a protected diary's copy is written in the
    // Argon2id form with that key (a diary of the older form moves to it here).
    static void CompactDatabase(const QString& source, const QString& destination, const QString& locale, int options,
                                const PasswordKey& key, const QString& fileKey = DefaultFileKey);

    void Execute(const QString& statement);
    std::unique_ptr<Recordset> OpenRecordset(const QString& table);

    // oldPassword must match the current password ("" for none), else NotValidPassword.
    // newPassword "" removes the password and leaves the file encrypted with fileKey.
    // A plain file is converted to an encrypted one in place. Every change writes a
    // fresh copy beside the file and renames it over the file; on failure the file is
    // as it was and stays open. Open recordsets go on working. Only when the renamed file
    // cannot be opened again does the error (ChangedNotReopened) come after the change:
    // the file then has the new password and the database is closed.
    void NewPassword(const QString& oldPassword, const QString& newPassword);
    // The same, the open diary's own key (Key()) standing for the old password.
    void NewPassword(const PasswordKey& current, const QString& newPassword);

    // The key this diary was opened with, kept to open it again; empty without a password.
    PasswordKey Key() const;

    // Writes a copy of the open database to target (which must not exist: FileExists),
    // keyed as this one, and checks that it reads back; works on a file that was renamed
    // or replaced since it was opened. On failure no target is left.
    void WriteCopy(const QString& target);

    // Runs the check of every page if it was deferred and has not passed yet (it then
    // costs nothing). Throws NotADatabase when a page is damaged.
    void VerifyIntegrity();
    bool IntegrityVerified() const;

    // True when another program rewrote the file in place since this database opened or
    // wrote it: the same file (device and inode), another size or time. Writes are then
    // refused (ChangedElsewhere) until the file is opened again.
    bool ChangedElsewhere();

    bool IsEncrypted() const;
    QString path() const;
    void Close();

    sqlite3* handle() const;

private:
    struct Impl;
    explicit Database(std::unique_ptr<Impl> impl);
    void changeKey(const QString& newPassword);
    std::unique_ptr<Impl> d;
};

}  // namespace velk::store
