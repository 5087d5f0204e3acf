#pragma once
// A walk over the whole diary in the background (the plain copies, the tag index) reads
// every page once. Through the connection's own cache (tens of MiB) those pages would
// stay in memory for the rest of the run; while a SmallCache lives, the connection keeps
// only a few, and its cache size is set back after.
#include "store/engine/Database.h"

namespace velk::store {

class SmallCache {
public:
    explicit SmallCache(Database& db, int kib = 1024);
    ~SmallCache();
    SmallCache(const SmallCache&) = delete;
    SmallCache& operator=(const SmallCache&) = delete;

private:
    Database& m_db;
    qint64 m_previous = 0;
};

}  // namespace velk::store
