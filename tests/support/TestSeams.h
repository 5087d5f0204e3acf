#pragma once
// The seams a test hands the program: scripted dialogs, a clock pinned to 13 December
// 2026, a fixed chance and a desktop that opens nothing. Fixtures that build the main
// window derive from this, so every test world shares one set of stand-ins.
#include "FixedClock.h"
#include "ScriptedInteraction.h"
#include "platform/Platform.h"

#include <QStringList>

namespace velk::test {

class QuietDesktop final : public Desktop {
public:
    bool openUrl(const QString& url) override
    {
        opened << url;
        return true;
    }
    bool openMail(const QString& address) override
    {
        opened << QStringLiteral("mail:") + address;
        return true;
    }
    QStringList opened;  // every address handed over, mail ones as "mail:<address>"
    bool showHelp(const QString&) override { return true; }
};

struct TestSeams {
    ScriptedInteraction ui;
    FixedClock clock{QDate(2026, 12, 13)};
    FixedRandom random;
    QuietDesktop desktop;
    PdfOnlyPrinters printers;
    Platform platform{ui, clock, random, desktop, printers};
};

}  // namespace velk::test
