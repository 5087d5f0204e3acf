/*
 * Builds the modal prompt for another copy's password, which the caller reads through password()
 * once the dialog is accepted. OK accepts and Cancel rejects through QDialog, and after a wrong
 * password the caller can call retry() to empty the box and put the cursor back in it.
 */
#include "store/ui/frmOtherPass.h"

#include "controls/CentreOnScreen.h"
#include "platform/ui/FixedDialog.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace velk {

frmOtherPass::frmOtherPass(const QString& fileName, QWidget* parent) : QDialog(parent, FixedDialogFlags)
{
    setObjectName(QStringLiteral("frmOtherPass"));
    //: %1 is the other copy's file name.
    setWindowTitle(tr("Password Entry - %1").arg(fileName));
    setModal(true);

    Label1 = new QLabel(tr("The other copy has another password.\n&Password:"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Text1 = new PasswordBox(this, QStringLiteral("Text1"));
    Label1->setBuddy(Text1);
    Command1 = new QPushButton(tr("OK"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setDefault(true);
    // OK starts disabled because the box starts empty and textChanged has not fired yet.
    Command1->setEnabled(false);
    Command2 = new QPushButton(tr("Cancel"), this);
    Command2->setObjectName(QStringLiteral("Command2"));

    auto* grid = new QGridLayout(this);
    grid->addWidget(Label1, 0, 0);
    grid->addWidget(Text1, 1, 0);
    auto* buttons = new QVBoxLayout;
    buttons->addWidget(Command1);
    buttons->addWidget(Command2);
    buttons->addStretch();
    grid->addLayout(buttons, 0, 1, 2, 1);

    // While the box is empty OK stays disabled, so neither a click nor Enter (OK is the default
    // button) can accept an empty password.
    connect(Text1, &QLineEdit::textChanged, this, [this] { Command1->setEnabled(!Text1->text().isEmpty()); });
    connect(Command1, &QPushButton::clicked, this, &QDialog::accept);
    connect(Command2, &QPushButton::clicked, this, &QDialog::reject);

    CentreOnScreen(*this);
    Text1->setFocus();
}

QString frmOtherPass::password() const
{
    return Text1->text();
}

void frmOtherPass::retry()
{
    Text1->wipe();
    Text1->setFocus();
}

}  // namespace velk
