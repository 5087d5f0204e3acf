#pragma once
#include "platform/CupsClient.h"
#include "platform/Printers.h"

namespace velk {

// The printers Qt's print support finds (CUPS on Linux); jobs go to the CUPS scheduler.
class QtPrinters final : public Printers {
public:
    QList<PrinterInfo> list() const override;
    QString current() const override;
    void setCurrent(const QString& deviceName) override { m_current = deviceName; }
    bool changed() override { return m_events.changed(); }
    QPageSize defaultPaper(const QString& deviceName) const override;
    QString submit(const QString& deviceName, const QString& pdfFile, const QString& title,
                   const JobSettings& settings) override;

private:
    QString m_current;
    cups::PrinterEvents m_events;
};

}  // namespace velk
