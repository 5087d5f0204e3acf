#pragma once
// The main window as the program builds it, with the clock pinned and every message box
// answered from a script; nothing is shown until a test asks.
#include "FixedClock.h"
#include "ScriptedInteraction.h"
#include "platform/Platform.h"
#include "shell/DiaryGlobals.h"
#include "shell/frmMain.h"

#include <memory>

namespace velk::test {

class NullDesktop final : public Desktop {
public:
    bool openUrl(const QString&) override { return true; }
    bool openMail(const QString&) override { return true; }
    bool showHelp(const QString&) override { return true; }
};

struct MainWorld {
    ScriptedInteraction ui;
    FixedClock clock{QDate(2026, 12, 13)};
    FixedRandom random;
    NullDesktop desktop;
    Platform platform{ui, clock, random, desktop};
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
