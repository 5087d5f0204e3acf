#pragma once
// What a Database and its recordsets share: the connection, the file's path and key, and
// the list of open recordsets, which must let go of their statements before the
// connection is replaced (a new password swaps the file) or closed.
#include "store/engine/CipherKey.h"
#include "store/engine/FileIdentity.h"
#include "store/engine/SqliteHandle.h"

#include <QString>
#include <algorithm>
#include <memory>
#include <vector>

namespace velk::store::detail {

class SessionClient {
public:
    virtual ~SessionClient() = default;
    // The connection is about to go; finalize every prepared statement.
    virtual void releaseStatements() = 0;
    // The database is closed; later calls fail with Closed.
    virtual void sessionClosed() = 0;
};

struct OpenMode {
    bool exclusive = true;
    bool readOnly = false;
    // The full check of every page runs before the first write instead of at open
    // (header, page count and schema are checked at open either way).
    bool deferFullCheck = false;
};

// Opens path with key and checks that the key reads it and that its pages add up;
// with mode.exclusive it also takes the file's lock for as long as the connection lives.
// Throws DbError: NotValidPassword when an encrypted key does not read page 1 (a wrong
// key, or bytes that are no encrypted database: callers tell these apart),
// NotADatabase when the bytes are no (or a damaged) database, ExclusiveLock, CannotOpen.
Connection openKeyed(const QString& path, const CipherKey& key, OpenMode mode);

// Reads every page once; throws NotADatabase when one is damaged (ExclusiveLock as is).
void checkIntegrity(Connection& c, const QString& path);

// The key of a diary with a password as a Database hands it out (PasswordKey), shared
// and never changed once made.
struct HeldKey {
    CipherKey current;   // reads the file as it is now
    CipherKey upgraded;  // Argon2id with a fresh salt for a file of the older form; else Plain
};

struct Session {
    Connection connection;
    QString path;
    CipherKey key;
    std::shared_ptr<const HeldKey> held;  // set when key is a Password
    QString fileKey;
    OpenMode mode;
    std::vector<SessionClient*> clients;
    bool fullCheckPending = false;
    // The file as this connection last left it. A program that rewrites the file in
    // place (a copy over it, a sync tool that does not rename) changes its size or time;
    // the exclusive lock keeps the engine from reading the file afresh, so a write on top
    // would mix that program's pages with the ones held here into a damaged diary.
    FileIdentity ownStamp;

    bool isOpen() const { return connection.isOpen(); }
    // Every write comes here first. A file that another program rewrote in place is
    // refused (ChangedElsewhere), writing nothing; and a file whose full check was put
    // off is checked now, so a damaged diary is refused before anything is written to
    // it. A failed check stays pending, and so refuses every later write too.
    void checkBeforeWrite();
    // After this connection opened or wrote the file: the size and time it left.
    void stampFile();
    // True when the file at the path is the one opened here but was written since by
    // someone else. A commit or rollback of this connection since the last stamp stands
    // for the change it made.
    bool changedElsewhere();
    int unstampedCommits = 0;
    void attach(SessionClient* c) { clients.push_back(c); }
    void detach(SessionClient* c) { clients.erase(std::remove(clients.begin(), clients.end(), c), clients.end()); }
    void releaseStatements()
    {
        for (SessionClient* c : clients)
            c->releaseStatements();
    }
    void close()
    {
        releaseStatements();
        const auto closing = clients;
        clients.clear();
        for (SessionClient* c : closing)
            c->sessionClosed();
        connection.close();
    }
};

// Writes a compacted copy of connection's main database to target, which must not exist,
// keyed with key, and checks that the copy reads back. On failure no target is left.
void exportCopy(Connection& connection, const QString& target, const CipherKey& key);

}  // namespace velk::store::detail
