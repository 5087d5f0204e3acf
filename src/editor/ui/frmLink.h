#pragma once
// The Insert menu's "&Link..." dialog: the address the selected text links to, shown
// filled with the link's present address when the caret is in one. An empty address
// makes the text plain again.
#include <QCoreApplication>
#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

namespace velk {

class frmLink : public QDialog {
    Q_DECLARE_TR_FUNCTIONS(frmLink)

public:
    frmLink(const QString& address, QWidget* parent = nullptr);

    QLabel* Label1 = nullptr;         // "&Address:"
    QLineEdit* Text1 = nullptr;       // the address
    QPushButton* Command1 = nullptr;  // "OK"
    QPushButton* Command2 = nullptr;  // "Cancel"

    QString address() const;
};

}  // namespace velk
