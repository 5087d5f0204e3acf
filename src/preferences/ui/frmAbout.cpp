/*
 * Builds the modal about box: two pictures on the left and, on the right, a bold version line, the
 * home page and support address in read-only boxes, each with a button that hands the program's
 * own address to the desktop, and OK. QLabel has no click signal, so a press on Picture1 is caught
 * by the dialog's own event filter and opens the about help topic. The size is fixed once the
 * layout has settled, and the box is centred on the screen.
 */
#include "preferences/ui/frmAbout.h"

#include "controls/CentreOnScreen.h"
#include "platform/Desktop.h"
#include "platform/Version.h"
#include "preferences/desktop/HelpTopics.h"
#include "preferences/ui/HelpWindow.h"
#include "window/DiaryGlobals.h"

#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace velk {

namespace {

// Used both for the pixmap requested from the icon and for the label's fixed size, so the picture
// is drawn at 64 by 64 and never stretched by the layout.
constexpr int PictureSize = 64;

QLabel* picture(const char* name, const QString& icon, QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    label->setPixmap(QIcon(icon).pixmap(PictureSize, PictureSize));
    label->setFixedSize(PictureSize, PictureSize);
    return label;
}

// Read-only, so the address can be selected and copied but not edited.
QLineEdit* addressBox(const char* name, const QString& address, QWidget* parent)
{
    auto* box = new QLineEdit(address, parent);
    box->setObjectName(QLatin1String(name));
    box->setReadOnly(true);
    return box;
}

QPushButton* button(const char* name, const QString& caption, QWidget* parent)
{
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(QLatin1String(name));
    return b;
}

}  // namespace

frmAbout::frmAbout(DiaryGlobals& globals, QWidget* parent) : QDialog(parent), g(globals)
{
    setObjectName(QStringLiteral("frmAbout"));
    //: %1 is the program's name
    setWindowTitle(tr("About %1").arg(AppTitle));
    // CustomizeWindowHint with only a title hint leaves the title bar without system buttons, so
    // the box closes through OK, or Escape as for any QDialog.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setModal(true);

    Picture1 = picture("Picture1", QStringLiteral(":/velk/icons/velk.svg"), this);
    Picture1->setCursor(Qt::PointingHandCursor);
    // The dialog watches its own label; eventFilter turns a press on it into Picture1_Click.
    Picture1->installEventFilter(this);
    Picture2 = picture("Picture2", QStringLiteral(":/velk/icons/calendar.svg"), this);

    auto* frame = new QGroupBox(this);
    frame->setObjectName(QStringLiteral("Frame1"));
    //: %1 is the product's name, %2 its version number (two spaces before "Version")
    Label1 = new QLabel(tr("%1  Version %2").arg(AppProductName, appVersion()), frame);
    Label1->setObjectName(QStringLiteral("Label1"));
    QFont bold = Label1->font();
    bold.setBold(true);
    Label1->setFont(bold);
    Label2 = new QLabel(tr("A Diary / Journal with Calendar"), frame);
    Label2->setObjectName(QStringLiteral("Label2"));
    auto* frameLayout = new QVBoxLayout(frame);
    frameLayout->addWidget(Label1);
    frameLayout->addWidget(Label2);

    auto* homeText = new QLabel(tr("For the latest version, fixes, links and the frequently asked "
                                   "questions, visit the home page:"),
                                this);
    homeText->setObjectName(QStringLiteral("Label3"));
    homeText->setWordWrap(true);
    Text1 = addressBox("Text1", HomePageAddress, this);
    Command1 = button("Command1", tr("&View"), this);
    auto* supportText = new QLabel(tr("Technical support is freely available by e-mail:"), this);
    supportText->setObjectName(QStringLiteral("Label4"));
    supportText->setWordWrap(true);
    Text2 = addressBox("Text2", SupportAddress, this);
    Command2 = button("Command2", tr("&Email"), this);
    Command3 = button("Command3", tr("OK"), this);
    // As the default button, OK answers Enter from anywhere in the box.
    Command3->setDefault(true);

    auto* grid = new QGridLayout;
    grid->addWidget(homeText, 0, 0, 1, 2);
    grid->addWidget(Text1, 1, 0);
    grid->addWidget(Command1, 1, 1);
    grid->addWidget(supportText, 2, 0, 1, 2);
    grid->addWidget(Text2, 3, 0);
    grid->addWidget(Command2, 3, 1);
    auto* right = new QVBoxLayout;
    right->addWidget(frame);
    right->addLayout(grid);
    auto* ok = new QHBoxLayout;
    ok->addStretch();
    ok->addWidget(Command3);
    right->addLayout(ok);

    auto* left = new QVBoxLayout;
    left->addWidget(Picture1);
    left->addStretch();
    left->addWidget(Picture2);
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(left);
    layout->addSpacing(8);
    layout->addLayout(right, 1);

    connect(Command1, &QPushButton::clicked, this, &frmAbout::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &frmAbout::Command2_Click);
    connect(Command3, &QPushButton::clicked, this, &QDialog::accept);

    // The minimum width is set before adjustSize so the word-wrapped labels are laid out at 480 or
    // more; setFixedSize then freezes whatever size that gives.
    setMinimumWidth(480);
    adjustSize();
    setFixedSize(size());
    CentreOnScreen(*this);
    // Focus starts on OK rather than on the first widget in the tab order.
    Command3->setFocus();
}

void frmAbout::Picture1_Click()
{
    // Each press makes another help window; none is reused.
    auto* help = new HelpWindow(this);
    help->showTopic(AboutTopic);
    help->show();
}

void frmAbout::Command1_Click()
{
    // The address is the program's own, not whatever the box may show.
    g.desktop.openUrl(HomePageAddress);
}

void frmAbout::Command2_Click()
{
    g.desktop.openMail(SupportAddress);
}

bool frmAbout::eventFilter(QObject* watched, QEvent* event)
{
    // Only a mouse press on Picture1 is consumed (true stops the label from seeing it); every
    // other event goes on to the base filter.
    if (watched == Picture1 && event->type() == QEvent::MouseButtonPress) {
        Picture1_Click();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

}  // namespace velk
