#pragma once
#include <QString>
#include <stdexcept>

namespace velk::store {

// Engine error numbers. Callers test only NotValidPassword and NotSupported; the others
// are distinct so that a message or a test can tell them apart.
namespace DbErr {
inline constexpr int NotValidPassword = 3031;  // key missing or wrong
inline constexpr int NotSupported = 3251;      // the file's format cannot do this
inline constexpr int FileExists = 3204;        // create: the path is taken
inline constexpr int CannotOpen = 3024;        // no such file, or it cannot be opened
inline constexpr int NotADatabase = 3343;      // the bytes are no diary database
inline constexpr int ExclusiveLock = 3045;     // another opener holds the file
inline constexpr int NoSuchTable = 3078;
inline constexpr int NoSuchField = 3265;
inline constexpr int NoCurrentRecord = 3021;
inline constexpr int DuplicateKey = 3022;
inline constexpr int NullKey = 3058;         // a key field left Null
inline constexpr int NoSuchIndex = 3800;     // SetIndex: the table has no such index
inline constexpr int NoCurrentIndex = 3019;  // Seek before SetIndex
inline constexpr int UpdateWithoutEdit = 3020;
inline constexpr int SqlError = 3001;            // a statement the engine refused
inline constexpr int IoError = 3043;             // disk or network error
inline constexpr int Closed = 3420;              // object no longer set
inline constexpr int ChangedNotReopened = 3801;  // NewPassword: the file has the new key, the database is closed
inline constexpr int ChangedElsewhere = 3802;    // another program rewrote the file in place; nothing was written
}  // namespace DbErr

class DbError : public std::runtime_error {
public:
    DbError(int number, const QString& description)
        : std::runtime_error(description.toStdString()), m_number(number), m_description(description)
    {
    }
    int number() const noexcept { return m_number; }
    QString description() const { return m_description; }

private:
    int m_number;
    QString m_description;
};

}  // namespace velk::store
