/*
 * Shows the system print dialog as a properties box for one printer. The job's copies, paper,
 * orientation and two-sided setting go in through a QPrinter. The values the user leaves there are
 * read back into a new JobSettings.
 */
#include "printing/ui/PrinterProperties.h"

#include "platform/Interaction.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>

namespace velk {

namespace {

QPrinter::DuplexMode duplexOf(PrintSides sides)
{
    switch (sides) {
    case PrintSides::LongEdge: return QPrinter::DuplexLongSide;
    case PrintSides::ShortEdge: return QPrinter::DuplexShortSide;
    // One-sided, and any other value, prints on one side only.
    default: return QPrinter::DuplexNone;
    }
}

// "Automatic" two-sided printing turns the sheet over its long edge in portrait and its
// short edge in landscape, as a book reads.
PrintSides sidesOf(QPrinter::DuplexMode duplex, QPageLayout::Orientation orientation)
{
    switch (duplex) {
    case QPrinter::DuplexLongSide: return PrintSides::LongEdge;
    case QPrinter::DuplexShortSide: return PrintSides::ShortEdge;
    case QPrinter::DuplexAuto:
        return orientation == QPageLayout::Portrait ? PrintSides::LongEdge : PrintSides::ShortEdge;
    default: return PrintSides::OneSided;
    }
}

}  // namespace

std::optional<JobSettings> ShowPrinterProperties(Interaction& ui, QWidget* parent, const QString& printer,
                                                 const JobSettings& settings)
{
    QPrinter device;
    // The PDF target has no printer name of its own, so it is chosen by output format.
    if (printer == PdfTargetName)
        device.setOutputFormat(QPrinter::PdfFormat);
    else
        device.setPrinterName(printer);
    device.setCopyCount(settings.copies);
    device.setPageSize(settings.paper);
    device.setPageOrientation(settings.orientation);
    device.setDuplex(duplexOf(settings.sides));

    QPrintDialog dialog(&device, parent);
    dialog.setObjectName(QStringLiteral("PrinterProperties"));
    // What to print is chosen in the print dialog itself.
    dialog.setOptions(QAbstractPrintDialog::PrintShowPageSize | QAbstractPrintDialog::PrintCollateCopies);
    //: The title of the printer's properties dialog
    dialog.setWindowTitle(QCoreApplication::translate("PrinterProperties", "Properties"));
    // The printer is fixed by the caller. If the dialog has a list of printers under this name,
    // that list is disabled so the printer cannot be changed here.
    if (auto* printers = dialog.findChild<QComboBox*>(QStringLiteral("printers")))
        printers->setEnabled(false);
    if (auto* buttons = dialog.findChild<QDialogButtonBox*>())
        if (QPushButton* ok = buttons->button(QDialogButtonBox::Ok))
            ok->setText(QCoreApplication::translate("PrinterProperties", "OK"));
    if (ui.exec(dialog) != QDialog::Accepted)
        return std::nullopt;

    JobSettings chosen;
    // A copy count below 1 comes back as 1.
    chosen.copies = qMax(1, device.copyCount());
    chosen.orientation = device.pageLayout().orientation();
    chosen.paper = device.pageLayout().pageSize();
    // Read after the orientation, since automatic two-sided printing resolves by the orientation
    // chosen in the dialog.
    chosen.sides = sidesOf(device.duplex(), chosen.orientation);
    return chosen;
}

}  // namespace velk
