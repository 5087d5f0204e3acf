#pragma once
// The main window as the program builds it, with the clock pinned and every message box
// answered from a script; nothing is shown until a test asks.
#include "TestSeams.h"
#include "platform/Platform.h"
#include "window/DiaryGlobals.h"
#include "window/frmMain.h"

#include <memory>

namespace velk::test {

struct MainWorld : TestSeams {
    DiaryGlobals g{platform};
    std::unique_ptr<frmMain> f;

    MainWorld()
    {
        f = std::make_unique<frmMain>(g);
        g.main = f.get();
    }
    ~MainWorld()
    {
        f.reset();
        g.main = nullptr;
    }
};

}  // namespace velk::test
