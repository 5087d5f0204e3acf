#pragma once
// Opens a dictionary through the spelling module, which is loaded the first time (from
// the installed program's library folder, else from the build tree) and kept for the
// rest of the run. Safe to call from any thread.
#include "editor/spelling/SpellEngine.h"

#include <QString>
#include <memory>

namespace velk::spelling {

struct OpenedEngine {
    std::unique_ptr<SpellEngine> engine;  // null on failure
    QString error;                        // why, for the user
};

OpenedEngine openSpellEngine(const QString& affPath);

}  // namespace velk::spelling
