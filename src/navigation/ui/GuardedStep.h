#pragma once
// Handlers run a change of date inside this: an engine failure (the save or the load of
// an entry) is told to the user in a message box and never escapes into the event loop.
#include "window/DiaryGlobals.h"
#include "store/engine/DbError.h"

namespace velk {

template <typename Step>
void RunGuardedStep(DiaryGlobals& g, Step&& step)
{
    try {
        step();
    } catch (const store::DbError& e) {
        g.msg(e.description());
    }
}

}  // namespace velk
