#include "shell/MainAssembly.h"

#include "window/DiaryGlobals.h"

namespace velk {

MainAssembly::MainAssembly(DiaryGlobals& globals) : g(globals), form(globals)
{
    g.main = &form;
}

MainAssembly::~MainAssembly()
{
    // The handlers go before the form (members end in reverse order); the shared state
    // must not point at a window that is gone.
    if (g.main == &form)
        g.main = nullptr;
}

}  // namespace velk
