/*
 * Builds a modal dialog with one address box, filled with the address passed in, and OK and Cancel
 * buttons. The caller reads address() after the dialog closes.
 */
#include "editor/ui/frmLink.h"

#include "controls/CentreOnScreen.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace velk {

frmLink::frmLink(const QString& address, QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmLink"));
    //: Title of the dialog that links the selected text to an address
    setWindowTitle(tr("Link"));
    // Customize with only the title hint asks for a title bar without the usual window buttons, so
    // the dialog ends through OK or Cancel on platforms that honour these hints.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setModal(true);

    //: A web or mail address
    Label1 = new QLabel(tr("&Address:"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Text1 = new QLineEdit(address, this);
    Text1->setObjectName(QStringLiteral("Text1"));
    //: Shown in the empty box: the two kinds of address a link takes
    Text1->setPlaceholderText(tr("https://... or mailto:..."));
    // Makes the box at least as wide as forty 'x' characters in its own font, so a typical address
    // fits without scrolling.
    Text1->setMinimumWidth(Text1->fontMetrics().horizontalAdvance(QLatin1Char('x')) * 40);
    Label1->setBuddy(Text1);
    Command1 = new QPushButton(tr("OK"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setDefault(true);
    Command2 = new QPushButton(tr("Cancel"), this);
    Command2->setObjectName(QStringLiteral("Command2"));
    connect(Command1, &QPushButton::clicked, this, &QDialog::accept);
    connect(Command2, &QPushButton::clicked, this, &QDialog::reject);

    auto* row = new QHBoxLayout;
    row->addWidget(Label1);
    row->addWidget(Text1, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(Command1);
    buttons->addWidget(Command2);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(row);
    layout->addLayout(buttons);

    // Selects the present address so that typing replaces it rather than adding to it.
    Text1->selectAll();
    CentreOnScreen(*this);
}

QString frmLink::address() const
{
    // Trimming makes a box of only spaces give an empty address, which the link treats as plain
    // text.
    return Text1->text().trimmed();
}

}  // namespace velk
