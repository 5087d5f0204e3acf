#include "store/ui/frmPass.h"

#include "store/ui/FileCommands.h"

#include "window/DiaryGlobals.h"
#include "controls/CentreOnScreen.h"
#include "platform/ui/FixedDialog.h"
#include "store/ui/frmChng.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

namespace velk {

frmPass::frmPass(DiaryGlobals& globals, QWidget* parent, OpenWithPassword open)
    : QDialog(parent, FixedDialogFlags), g(globals), m_open(std::move(open))
{
    setObjectName(QStringLiteral("frmPass"));
    //: %1 is the diary's file name.
    setWindowTitle(tr("Password Entry - %1").arg(g.DiaryFileName));
    setModal(true);

    Label1 = new QLabel(tr("&Password:"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Text1 = new PasswordBox(this, QStringLiteral("Text1"));
    Label1->setBuddy(Text1);
    Check1 = new QCheckBox(tr("&Disable Password"), this);
    Check1->setObjectName(QStringLiteral("Check1"));
    Check1->setEnabled(false);
    Check2 = new QCheckBox(tr("&Change Password"), this);
    Check2->setObjectName(QStringLiteral("Check2"));
    Check2->setEnabled(false);
    Command1 = new QPushButton(tr("OK"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setDefault(true);
    Command2 = new QPushButton(tr("Cancel"), this);
    Command2->setObjectName(QStringLiteral("Command2"));

    auto* grid = new QGridLayout(this);
    grid->addWidget(Label1, 0, 0);
    grid->addWidget(Text1, 0, 1);
    grid->addWidget(Check1, 1, 1);
    grid->addWidget(Check2, 2, 1);
    auto* buttons = new QVBoxLayout;
    buttons->addWidget(Command1);
    buttons->addWidget(Command2);
    buttons->addStretch();
    grid->addLayout(buttons, 0, 2, 3, 1);

    connect(Text1, &QLineEdit::textChanged, this, [this] { Text1_Change(); });
    connect(Check1, &QCheckBox::clicked, this, [this] { Check1_Click(); });
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });

    CentreOnScreen(*this);
    Text1->setFocus();
}

void frmPass::Text1_Change()
{
    const bool typed = !Text1->text().isEmpty();
    Command1->setEnabled(typed);
    Check1->setEnabled(typed);
    Check2->setEnabled(typed && !Check1->isChecked());
}

void frmPass::Check1_Click()
{
    Check2->setEnabled(!Check1->isChecked());
}

void frmPass::retry()
{
    Text1->wipe();
    Text1->setFocus();
    if (!g.DiaryLocked)
        return;
    // A wrong password at the lock costs a pause that grows with each one in a row; the
    // box takes nothing meanwhile.
    const int delay = UnlockDelayMs(++g.UnlockFailures);
    Text1->setEnabled(false);
    Command1->setEnabled(false);
    QTimer::singleShot(delay, this, [this] {
        Text1->setEnabled(true);
        Text1_Change();
        Text1->setFocus();
    });
}

void frmPass::Command1_Click()
{
    const QString typed = Text1->text();
    if (g.DiaryLocked) {
        // The diary is open in this program; the unlock checks against the password it
        // was opened with.
        if (!g.DiaryPassword.matches(typed)) {
            retry();
            return;
        }
        g.DiaryLocked = false;
        g.UnlockFailures = 0;
    } else {
        if (!m_open)
            return;
        try {
            m_open(typed);
        } catch (const store::DbError& e) {
            if (e.number() == store::DbErr::NotValidPassword) {
                retry();
                return;
            }
            // Another try cannot help a file that is locked or damaged: say why, and
            // abandon the opening as Cancel does.
            g.msg(e.description());
            reject();
            return;
        }
    }

    if (Check1->isChecked() && g.DiaryDatabase) {
        try {
            SetDiaryPassword(g, QString());
        } catch (const store::DbError&) {
            // The diary is open and keeps its password.
            g.msg(tr("Error Changing Password"));
        }
    } else if (Check2->isChecked()) {
        frmChng change(g, this);
        g.ui.exec(change);
    }
    // The key is made: the typed text has done its work.
    Text1->wipe();
    accept();
}

void frmPass::Command2_Click()
{
    reject();
}

void frmPass::reject()
{
    if (!g.DiaryLocked)
        ForgetClosedDiary(g);
    QDialog::reject();
}

}  // namespace velk
