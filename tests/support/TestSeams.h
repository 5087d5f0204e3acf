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

// The printers a test world prints to: the PDF target alone, unless the test hands it a
// print system of its own (a fake one, or the real one of a private scheduler).
class TestPrinters final : public Printers {
public:
    void use(Printers& system) { m_system = &system; }
    QList<PrinterInfo> list() const override { return m_system->list(); }
    QString current() const override { return m_system->current(); }
    void setCurrent(const QString& name) override { m_system->setCurrent(name); }
    bool changed() override { return m_system->changed(); }
    QPageSize defaultPaper(const QString& name) const override { return m_system->defaultPaper(name); }
    QString submit(const QString& name, const QString& pdf, const QString& title, const JobSettings& s) override
    {
        return m_system->submit(name, pdf, title, s);
    }

private:
    PdfOnlyPrinters m_pdfOnly;
    Printers* m_system = &m_pdfOnly;
};

struct TestSeams {
    ScriptedInteraction ui;
    FixedClock clock{QDate(2026, 12, 13)};
    FixedRandom random;
    QuietDesktop desktop;
    TestPrinters printers;
    Platform platform{ui, clock, random, desktop, printers};
};

}  // namespace velk::test
