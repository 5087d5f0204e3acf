#pragma once
// The printer's properties dialog (the print system's own: copies, paper, orientation,
// two-sided printing), started from the settings of this run's jobs on the printer.
// Confirmed, what was chosen there becomes those settings.
#include "platform/Printers.h"

#include <optional>

class QWidget;

namespace velk {

class Interaction;

struct PropertiesChoice {
    QString printer;  // the printer chosen in the dialog (the one it opened on, unless changed)
    JobSettings settings;
};

// objectName of the dialog: "PrinterProperties". Nothing when it was cancelled.
std::optional<PropertiesChoice> ShowPrinterProperties(Interaction& ui, QWidget* parent, const QString& printer,
                                                      const JobSettings& settings);

}  // namespace velk
