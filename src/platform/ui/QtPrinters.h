#pragma once
#include "platform/Printers.h"

namespace velk {

// The printers Qt's print support finds (CUPS on Linux).
class QtPrinters final : public Printers {
public:
    QList<PrinterInfo> list() const override;
    QString current() const override;
    void setCurrent(const QString& deviceName) override { m_current = deviceName; }

private:
    QString m_current;
};

}  // namespace velk
