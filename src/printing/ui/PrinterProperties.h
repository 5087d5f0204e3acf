#pragma once
// The printer's properties dialog (the print system's own: copies, paper, orientation,
// two-sided printing), started from the settings of this run's jobs on the printer.
// Confirmed, what was chosen there becomes those settings.
#include "platform/Printers.h"

#include <optional>

class QWidget;

namespace velk {

class Interaction;

// objectName of the dialog: "PrinterProperties". The printer is the one chosen in the
// print dialog; the properties dialog does not offer another. Nothing when cancelled.
std::optional<JobSettings> ShowPrinterProperties(Interaction& ui, QWidget* parent, const QString& printer,
                                                 const JobSettings& settings);

}  // namespace velk
