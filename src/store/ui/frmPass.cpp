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

namespace velk {

namespace {

// Compares without stopping at the first difference, so the time taken says nothing
// about how much of the password was right.
bool samePassword(const QString& a, const QString& b)
{
    const QByteArray x = a.toUtf8();
    const QByteArray y = b.toUtf8();
    unsigned diff = unsigned(x.size() ^ y.size());
    for (qsizetype i = 0; i < x.size(); ++i)
        diff |= unsigned(uchar(x[i]) ^ uchar(i < y.size() ? y[i] : ~x[i]));
    return diff == 0;
}

}  // namespace

frmPass::frmPass(DiaryGlobals& globals, QWidget* parent, OpenWithPassword open)
    : QDialog(parent, FixedDialogFlags), g(globals), m_open(std::move(open))
{
    setObjectName(QStringLiteral("frmPass"));
    setWindowTitle(QStringLiteral("Password Entry - ") + g.DiaryFileName);
    setModal(true);

    Label1 = new QLabel(QStringLiteral("&Password:"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Text1 = new QLineEdit(this);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setEchoMode(QLineEdit::Password);
    Text1->setMaxLength(MaxPasswordLength);
    Label1->setBuddy(Text1);
    Check1 = new QCheckBox(QStringLiteral("&Disable Password"), this);
    Check1->setObjectName(QStringLiteral("Check1"));
    Check1->setEnabled(false);
    Check2 = new QCheckBox(QStringLiteral("&Change Password"), this);
    Check2->setObjectName(QStringLiteral("Check2"));
    Check2->setEnabled(false);
    Command1 = new QPushButton(QStringLiteral("OK"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setDefault(true);
    Command2 = new QPushButton(QStringLiteral("Cancel"), this);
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
    Text1->clear();
    Text1->setFocus();
}

void frmPass::Command1_Click()
{
    const QString typed = Text1->text();
    if (g.DiaryLocked) {
        // The diary is open in this program; the unlock checks against the password it
        // was opened with.
        if (!samePassword(typed, g.DiaryPassword)) {
            retry();
            return;
        }
        g.DiaryLocked = false;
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
            g.msg(QStringLiteral("Error Changing Password"));
        }
    } else if (Check2->isChecked()) {
        frmChng change(g, this);
        g.ui.exec(change);
    }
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
