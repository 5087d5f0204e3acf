/*
 * Changes, or sets for the first time, the open diary's password. When the diary has no password,
 * the old-password row is hidden and never checked. OK stays disabled until every shown box holds
 * text. Command1_Click checks, in order: the old password, that the retyped password matches, and
 * then the length range, before SetDiaryPassword changes the database. SetDiaryPassword keeps the
 * database's own key as the password in memory. When the file was changed but could not be
 * reopened, it closes and forgets the diary.
 */
#include "store/ui/frmChng.h"
#include "store/ui/FileCommands.h"
#include "store/engine/DbError.h"

#include "window/DiaryGlobals.h"
#include "window/frmMain.h"
#include "controls/CentreOnScreen.h"
#include "platform/ui/FixedDialog.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace velk {

namespace {

QLabel* label(QWidget* parent, const QString& name, const QString& text, QWidget* buddy)
{
    auto* l = new QLabel(text, parent);
    l->setObjectName(name);
    l->setBuddy(buddy);
    return l;
}

bool lengthAllowed(const QString& password)
{
    return password.size() >= MinPasswordLength && password.size() <= MaxPasswordLength;
}

}  // namespace

frmChng::frmChng(DiaryGlobals& globals, QWidget* parent)
    : QDialog(parent, FixedDialogFlags), g(globals), m_hadPassword(!globals.DiaryPassword.isEmpty())
{
    setObjectName(QStringLiteral("frmChng"));
    //: %1 is the diary's file name.
    setWindowTitle(tr("Change Password - %1").arg(g.DiaryFileName));
    setModal(true);

    Text1 = new PasswordBox(this, QStringLiteral("Text1"));
    Text2 = new PasswordBox(this, QStringLiteral("Text2"));
    Text3 = new PasswordBox(this, QStringLiteral("Text3"));
    Label1 = label(this, QStringLiteral("Label1"), tr("&Old Password:"), Text1);
    Label2 = label(this, QStringLiteral("Label2"), tr("&New Password (4-1024):"), Text2);
    Label3 = label(this, QStringLiteral("Label3"), tr("&Re-Type New Password:"), Text3);
    Command1 = new QPushButton(tr("&OK"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setDefault(true);
    // Text_Change turns it on once the required boxes are filled.
    Command1->setEnabled(false);
    Command2 = new QPushButton(tr("Cancel"), this);
    Command2->setObjectName(QStringLiteral("Command2"));

    auto* grid = new QGridLayout(this);
    grid->addWidget(Label1, 0, 0);
    grid->addWidget(Text1, 0, 1);
    grid->addWidget(Label2, 1, 0);
    grid->addWidget(Text2, 1, 1);
    grid->addWidget(Label3, 2, 0);
    grid->addWidget(Text3, 2, 1);
    auto* buttons = new QVBoxLayout;
    buttons->addWidget(Command1);
    buttons->addWidget(Command2);
    buttons->addStretch();
    grid->addLayout(buttons, 0, 2, 3, 1);

    // A first password has no old one to type.
    if (!m_hadPassword) {
        Text1->hide();
        Label1->hide();
    }

    for (PasswordBox* box : {Text1, Text2, Text3})
        connect(box, &QLineEdit::textChanged, this, [this] { Text_Change(); });
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(Command2, &QPushButton::clicked, this, &QDialog::reject);

    CentreOnScreen(*this);
    (m_hadPassword ? Text1 : Text2)->setFocus();
}

bool SetDiaryPassword(DiaryGlobals& g, const QString& newPassword)
{
    try {
        // The old key is the one held in memory, not one typed in Text1.
        g.DiaryDatabase->NewPassword(g.DiaryPassword, newPassword);
        // The key is read back from the database rather than kept from newPassword.
        g.DiaryPassword = g.DiaryDatabase->Key();
    } catch (const store::DbError& e) {
        // Any other DbError reaches the caller with the diary still open under its old password.
        if (e.number() != store::DbErr::ChangedNotReopened)
            throw;
        // The file is closed and holds the new password: the diary cannot stay "open"
        // with the old one in memory, so every later save would fail.
        CloseDiaryDatabase(g);
        g.EntryChanged = false;
        // The message is a shared constant, run through tr at the point of showing.
        g.msg(frmChng::tr(qUtf8Printable(PasswordChangedNotReopened)));
        ForgetClosedDiary(g);
        return false;
    }
    if (g.main) {
        //: %1 is the diary's file name.
        const QString removed = frmChng::tr("Removed the password of %1");
        //: %1 is the diary's file name.
        const QString changed = frmChng::tr("Changed the password of %1");
        // An empty newPassword reports a removal; any other value reports a change.
        g.main->showDone((newPassword.isEmpty() ? removed : changed).arg(g.DiaryFileName));
    }
    return true;
}

void frmChng::Text_Change()
{
    // Text1 counts only when it is shown, since a first password has no old one.
    bool ready = !Text3->text().isEmpty() && !Text2->text().isEmpty();
    if (m_hadPassword)
        ready = ready && !Text1->text().isEmpty();
    Command1->setEnabled(ready);
}

void frmChng::refuse(const QString& message, bool keepOld)
{
    g.msg(message);
    // With keepOld true (the no-old-password path) Text1 is hidden and is neither wiped nor
    // focused.
    if (!keepOld)
        Text1->wipe();
    Text2->wipe();
    Text3->wipe();
    (keepOld ? Text2 : Text1)->setFocus();
}

void frmChng::Command1_Click()
{
    const QString newPassword = Text2->text();
    // With no open database the click does nothing and the dialog stays.
    if (!g.DiaryDatabase)
        return;

    if (m_hadPassword) {
        if (!g.DiaryPassword.matches(Text1->text())) {
            refuse(tr("Old Password is incorrect"), false);
        } else if (Text3->text() != newPassword) {
            refuse(tr("New Password did not match"), false);
        } else if (lengthAllowed(newPassword)) {
            try {
                SetDiaryPassword(g, newPassword);
            } catch (const store::DbError&) {
                // The diary keeps its old password; the boxes stay for another try.
                g.msg(tr("Error Changing Password"));
                return;
            }
            // Also reached when SetDiaryPassword returned false. The diary is closed by then, so
            // the dialog closes too.
            accept();
        } else {
            refuse(tr(qUtf8Printable(PasswordLengthMessage)), false);
        }
        return;
    }

    if (Text3->text() != newPassword) {
        refuse(tr("New Password did not match"), true);
    } else if (lengthAllowed(newPassword)) {
        try {
            SetDiaryPassword(g, newPassword);
        } catch (const store::DbError& e) {
            // NotSupported is told apart only when a first password is assigned; in the branch
            // above it gives the general message.
            if (e.number() == store::DbErr::NotSupported)
                //: 'File' is the name of the File menu.
                g.msg(tr("You must first compact this database (from the 'File' Menu) before assigning a password"));
            else
                g.msg(tr("Error Changing Password"));
            return;
        }
        accept();
    } else {
        refuse(tr(qUtf8Printable(PasswordLengthMessage)), true);
    }
}

}  // namespace velk
