#pragma once
// The password of another copy of the diary, asked when the open diary's own password
// does not open it. The typed text is handed to the engine and kept nowhere else.
#include "controls/PasswordBox.h"

#include <QDialog>

class QLabel;
class QPushButton;

namespace velk {

class frmOtherPass : public QDialog {
    Q_OBJECT
public:
    frmOtherPass(const QString& fileName, QWidget* parent = nullptr);

    QLabel* Label1 = nullptr;
    PasswordBox* Text1 = nullptr;
    QPushButton* Command1 = nullptr;  // OK
    QPushButton* Command2 = nullptr;  // Cancel

    QString password() const;
    // After a wrong password: the field is emptied for the next try.
    void retry();
};

}  // namespace velk
