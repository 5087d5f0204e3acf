// The installed printers through Qt's print support, which lives beside the widgets.
#include "platform/ui/QtPrinters.h"

#include <QPrinterInfo>

namespace velk {

QList<PrinterInfo> QtPrinters::list() const
{
    QList<PrinterInfo> printers;
    for (const QPrinterInfo& info : QPrinterInfo::availablePrinters())
        printers.append({info.printerName(), info.makeAndModel(), info.location()});
    printers.append(PdfOnlyPrinters::pdfTarget());
    return printers;
}

QString QtPrinters::current() const
{
    if (!m_current.isEmpty())
        return m_current;
    const QString system = QPrinterInfo::defaultPrinterName();
    return system.isEmpty() ? PdfTargetName : system;
}

}  // namespace velk
