#pragma once
// One durable transaction around several writes: BEGIN IMMEDIATE ... COMMIT, rolled back
// when anything in between fails (the failure is then thrown on). The BEGIN goes through
// Database::Execute, so a diary whose full check is still pending is checked first.
#include "store/engine/Database.h"

namespace velk::store {

template <typename Work>
void InTransaction(Database& db, Work work)
{
    db.Execute(QStringLiteral("BEGIN IMMEDIATE"));
    try {
        work();
        db.Execute(QStringLiteral("COMMIT"));
    } catch (...) {
        try {
            db.Execute(QStringLiteral("ROLLBACK"));
        } catch (const DbError&) {
        }
        throw;
    }
}

}  // namespace velk::store
