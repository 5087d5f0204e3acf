#pragma once
// The page setup of the print dialog: the four page margins in thousandths of an inch.
// Confirmed, it hands them back; cancelled, they stay as they were.
#include "printing/PageLayout.h"

#include <QDialog>
#include <array>

class QPushButton;
class QSpinBox;

namespace velk {

class frmPageSetup : public QDialog {
    Q_OBJECT
public:
    explicit frmPageSetup(const print::Margins& margins, QWidget* parent = nullptr);

    // Left, right, top, bottom, as named "Margin1" to "Margin4".
    std::array<QSpinBox*, 4> Margin{};
    QPushButton* Command1 = nullptr;  // OK
    QPushButton* Command2 = nullptr;  // Cancel

    print::Margins margins() const;
};

}  // namespace velk
