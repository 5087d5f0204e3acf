#include "store/engine/SmallCache.h"

#include "store/engine/DbError.h"
#include "store/engine/SqliteHandle.h"

namespace velk::store {

using detail::Statement;

namespace {

void setCacheSize(Database& db, qint64 size)
{
    Statement(db.handle(), QStringLiteral("PRAGMA cache_size = %1").arg(size)).run();
}

}  // namespace

SmallCache::SmallCache(Database& db, int kib) : m_db(db)
{
    {
        Statement current(db.handle(), QStringLiteral("PRAGMA cache_size"));
        if (current.step())
            m_previous = current.columnInt(0);
    }
    // Shrinking the cache frees the pages over the new size.
    setCacheSize(db, -qint64(kib));
}

SmallCache::~SmallCache()
{
    if (m_previous == 0)
        return;
    try {
        setCacheSize(m_db, m_previous);
    } catch (const DbError&) {
        // A cache left small costs speed only.
    }
}

}  // namespace velk::store
