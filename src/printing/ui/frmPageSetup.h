#pragma once
// The page setup of the print dialog: the four page margins in thousandths of an inch,
// on the paper the printer's jobs take (its own default, or the one its properties
// chose). Confirmed, it hands the margins back; cancelled, they stay as they were.
#include "platform/Printers.h"
#include "printing/PageLayout.h"

#include <QDialog>
#include <array>

class QLabel;
class QPushButton;
class QSpinBox;

namespace velk {

class frmPageSetup : public QDialog {
    Q_OBJECT
public:
    frmPageSetup(const print::Margins& margins, const JobSettings& job, QWidget* parent = nullptr);

    QLabel* Paper = nullptr;  // the paper's name and size, and the orientation

    // Left, right, top, bottom, as named "Margin1" to "Margin4".
    std::array<QSpinBox*, 4> Margin{};
    QPushButton* Command1 = nullptr;  // OK
    QPushButton* Command2 = nullptr;  // Cancel

    print::Margins margins() const;
};

}  // namespace velk
