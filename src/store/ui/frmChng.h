#pragma once
// The change-password dialog: sets a first password, changes or (from elsewhere)
// removes one, through the engine's NewPassword on the open diary.
#include "controls/PasswordBox.h"

#include <QDialog>
#include <QString>
#include <QtGlobal>

class QLabel;
class QPushButton;

namespace velk {

class DiaryGlobals;

// Gives the open diary newPassword (empty removes it) and makes DiaryPassword follow.
// Throws the engine's error when the diary keeps its old password. When the file got the
// new password but could not be reopened, the user is told, the program goes to state 0
// (nothing of the old password stays in memory) and the result is false.
bool SetDiaryPassword(DiaryGlobals& g, const QString& newPassword);

// The messages here are kept in English and shown translated,
// frmChng::tr(qUtf8Printable(PasswordChangedNotReopened)).
inline const QString PasswordChangedNotReopened = QStringLiteral(
    QT_TRANSLATE_NOOP("velk::frmChng", "The password was changed, but the diary could not be opened again"));

// A password is taken whole: the boxes take more than the longest allowed, so a longer
// one is refused in words, never cut short without a word.
inline constexpr int MinPasswordLength = 4;
inline constexpr int MaxPasswordLength = 1024;
// Shown as frmChng::tr(qUtf8Printable(PasswordLengthMessage)).
inline const QString PasswordLengthMessage =
    QStringLiteral(QT_TRANSLATE_NOOP("velk::frmChng", "Password length must be between 4 and 1024 characters"));

class frmChng : public QDialog {
    Q_OBJECT
public:
    explicit frmChng(DiaryGlobals& g, QWidget* parent = nullptr);

    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    PasswordBox* Text1 = nullptr;       // old password (hidden when the diary has none)
    PasswordBox* Text2 = nullptr;       // new password
    PasswordBox* Text3 = nullptr;       // new password again
    QPushButton* Command1 = nullptr;  // "&OK"
    QPushButton* Command2 = nullptr;  // Cancel

    void Text_Change();
    void Command1_Click();

private:
    void refuse(const QString& message, bool keepOld);

    DiaryGlobals& g;
    bool m_hadPassword;
};

}  // namespace velk
