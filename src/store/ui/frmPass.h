#pragma once
// The password dialog. Opening a protected diary (after the engine refused the missing
// or wrong password) it hands the typed password to the opening, which tries it; in lock
// mode (DiaryLocked set) it only unlocks the main window. The typed text is never shown,
// stored or logged: it is handed to the engine, which checks it by decrypting.
#include "controls/PasswordBox.h"

#include <QDialog>
#include <algorithm>
#include <functional>

class QCheckBox;
class QLabel;
class QPushButton;

namespace velk {

class DiaryGlobals;

// How long the unlock prompt refuses input after the nth wrong password in a row: short
// for a slip of the finger, growing for a guesser, never long enough to shut the owner out.
inline int UnlockDelayMs(int failures)
{
    return failures <= 0 ? 0 : 500 << std::min(failures - 1, 4);
}

class frmPass : public QDialog {
    Q_OBJECT
public:
    // Opens the diary's database with a password, or throws DbError (NotValidPassword
    // for a wrong one).
    using OpenWithPassword = std::function<void(const QString& password)>;

    // open is used when the diary is not locked.
    explicit frmPass(DiaryGlobals& g, QWidget* parent = nullptr, OpenWithPassword open = {});

    QLabel* Label1 = nullptr;
    PasswordBox* Text1 = nullptr;
    QCheckBox* Check1 = nullptr;      // "&Disable Password"
    QCheckBox* Check2 = nullptr;      // "&Change Password"
    QPushButton* Command1 = nullptr;  // OK
    QPushButton* Command2 = nullptr;  // Cancel

    void Text1_Change();
    void Check1_Click();
    void Command1_Click();
    void Command2_Click();

public slots:
    // Cancel, Escape and the close box: an opening is abandoned (state 0); a lock stays.
    void reject() override;

private:
    void retry();

    DiaryGlobals& g;
    OpenWithPassword m_open;
};

}  // namespace velk
