#pragma once
// A box a password is typed into: shown as dots, and its characters overwritten when it
// is emptied for another try or goes with its window. Emptying a line edit only frees
// its text, which leaves the password in the freed memory for a later core or swap page.
#include <QLineEdit>

namespace velk {

class PasswordBox : public QLineEdit {
    Q_OBJECT
public:
    PasswordBox(QWidget* parent, const QString& objectName);
    ~PasswordBox() override;

    // Overwrites the characters the box holds, then empties it.
    void wipe();
};

}  // namespace velk
