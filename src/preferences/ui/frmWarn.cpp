/*
 * Shows the release notes in a modal window whose only way out is OK. Its check box records the
 * current revision as dismissed in the shared globals.
 */
#include "preferences/ui/frmWarn.h"

#include "controls/CentreOnScreen.h"
#include "platform/Translations.h"
#include "window/DiaryGlobals.h"

#include <QCheckBox>
#include <QFile>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace velk {

QString frmWarn::releaseNotesHtml()
{
    QFile file(TranslatedResource(QStringLiteral(":/velk/notes"), QStringLiteral("release-notes.html")));
    // A missing resource leaves the notes empty rather than failing the window.
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(file.readAll());
}

frmWarn::frmWarn(DiaryGlobals& globals, QWidget* parent) : QDialog(parent), g(globals)
{
    setObjectName(QStringLiteral("frmWarn"));
    setWindowTitle(tr("Velk Diary Release Notes"));
    // Customising the hints down to a title alone keeps the close box off the title bar.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setModal(true);

    Label1 = new QLabel(tr("Important"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setAlignment(Qt::AlignCenter);
    QFont heading(QStringLiteral("MS Sans Serif"));
    heading.setPointSize(18);
    heading.setBold(true);
    Label1->setFont(heading);

    RichTextBox1 = new QTextBrowser(this);
    RichTextBox1->setObjectName(QStringLiteral("RichTextBox1"));
    // Links in the notes do not replace the page when clicked.
    RichTextBox1->setOpenLinks(false);
    RichTextBox1->setHtml(releaseNotesHtml());

    Check1 = new QCheckBox(tr("&Don't show this warning again"), this);
    Check1->setObjectName(QStringLiteral("Check1"));
    Command1 = new QPushButton(tr("OK"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setDefault(true);
    connect(Command1, &QPushButton::clicked, this, &frmWarn::Command1_Click);

    auto* bottom = new QHBoxLayout;
    bottom->addWidget(Check1);
    bottom->addStretch();
    bottom->addWidget(Command1);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Label1);
    layout->addWidget(RichTextBox1, 1);
    layout->addLayout(bottom);

    resize(560, 520);
    CentreOnScreen(*this);
}

void frmWarn::Command1_Click()
{
    if (Check1->isChecked())
        g.DismissedRevision = QString::number(AppRevision);
    accept();
}

void frmWarn::reject()
{
    // Escape and any other rejection pass through OK's handler, so the check box is honoured
    // either way.
    Command1_Click();
}

}  // namespace velk
