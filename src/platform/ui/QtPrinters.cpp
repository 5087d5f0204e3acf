// The installed printers through Qt's print support, which lives beside the widgets.
#include "platform/ui/QtPrinters.h"

#include "platform/CupsClient.h"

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

QPageSize QtPrinters::defaultPaper(const QString& deviceName) const
{
    if (deviceName == PdfTargetName)
        return systemDefaultPaper();
    const QPageSize paper = QPrinterInfo::printerInfo(deviceName).defaultPageSize();
    return paper.isValid() ? paper : systemDefaultPaper();
}

// The options Qt's own CUPS jobs carry for the same choices, so a queue's filters treat
// the job as they treat any other program's.
QString QtPrinters::submit(const QString& deviceName, const QString& pdfFile, const QString& title,
                           const JobSettings& settings)
{
    cups::Options options{qMakePair(QByteArray("media"), settings.paper.key().toUtf8())};
    if (settings.copies > 1)
        options.append(qMakePair(QByteArray("copies"), QByteArray::number(settings.copies)));
    switch (settings.sides) {
    case PrintSides::OneSided: options.append(qMakePair(QByteArray("sides"), QByteArray("one-sided"))); break;
    case PrintSides::LongEdge: options.append(qMakePair(QByteArray("sides"), QByteArray("two-sided-long-edge"))); break;
    case PrintSides::ShortEdge:
        options.append(qMakePair(QByteArray("sides"), QByteArray("two-sided-short-edge")));
        break;
    }
    if (settings.orientation == QPageLayout::Landscape)
        options.append(qMakePair(QByteArray("orientation-requested"), QByteArray("4")));
    return cups::printFile(deviceName, pdfFile, title, options);
}

}  // namespace velk
