/*
 * Builds a modal page-setup dialog that shows, as one line of text, the paper and orientation from
 * the given job settings, and four spin boxes holding the margins passed in. OK accepts the dialog
 * and Cancel rejects it. The caller runs the dialog and then reads the edited values through
 * margins(), which returns them in the same left, right, top, bottom order the constructor used.
 * The paper line is only for display; nothing in the dialog changes the job settings.
 */
#include "printing/ui/frmPageSetup.h"

#include "controls/CentreOnScreen.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>

namespace velk {

namespace {

// "Letter (8.5 x 11 in), Portrait": the size in the unit the paper is defined in.
QString paperText(const JobSettings& job)
{
    // Papers defined in inches are shown in inches, and papers defined in any other unit are shown
    // in millimetres. For example, an A4 page defined in millimetres reads "A4 (210 x 297 mm),
    // Portrait".
    const QPageSize::Unit unit =
        job.paper.definitionUnits() == QPageSize::Inch ? QPageSize::Inch : QPageSize::Millimeter;
    const QSizeF size = job.paper.size(unit);
    //: The abbreviation of inches after a paper's size
    const QString inches = QCoreApplication::translate("velk::frmPageSetup", "in");
    //: The abbreviation of millimetres after a paper's size
    const QString millimetres = QCoreApplication::translate("velk::frmPageSetup", "mm");
    // Any orientation other than Landscape is shown as Portrait.
    const QString orientation = job.orientation == QPageLayout::Landscape
                                    ? QCoreApplication::translate("velk::frmPageSetup", "Landscape")
                                    : QCoreApplication::translate("velk::frmPageSetup", "Portrait");
    //: The paper: %1 its name, %2 x %3 its width and height, %4 their unit, %5 the
    //: orientation ("Letter (8.5 x 11 in), Portrait")
    return QCoreApplication::translate("velk::frmPageSetup", "%1 (%2 x %3 %4), %5")
        .arg(job.paper.name())
        .arg(size.width())
        .arg(size.height())
        .arg(unit == QPageSize::Inch ? inches : millimetres)
        .arg(orientation);
}

}  // namespace

frmPageSetup::frmPageSetup(const print::Margins& margins, const JobSettings& job, QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmPageSetup"));
    setWindowTitle(tr("Page Setup"));
    // With CustomizeWindowHint and only WindowTitleHint, the window gets a title bar but none of
    // the other title-bar buttons.
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::CustomizeWindowHint);
    setModal(true);

    auto* paperFrame = new QGroupBox(tr("Paper"), this);
    Paper = new QLabel(paperText(job), paperFrame);
    Paper->setObjectName(QStringLiteral("Paper"));
    auto* paperLayout = new QVBoxLayout(paperFrame);
    paperLayout->addWidget(Paper);

    // The boxes show the raw stored values, so a step of 50 is 0.05 inch.
    auto* frame = new QGroupBox(tr("Margins (1/1000 inch)"), this);
    auto* grid = new QGridLayout(frame);
    const char* const captions[4] = {QT_TR_NOOP("&Left:"), QT_TR_NOOP("&Right:"), QT_TR_NOOP("&Top:"),
                                     QT_TR_NOOP("&Bottom:")};
    const qint16 values[4] = {margins.left, margins.right, margins.top, margins.bottom};
    for (int i = 0; i < 4; ++i) {
        auto* box = new QSpinBox(frame);
        box->setObjectName(QStringLiteral("Margin%1").arg(i + 1));
        // The margins are 16-bit values.
        box->setRange(0, 32767);
        box->setSingleStep(50);
        box->setValue(values[i]);
        auto* label = new QLabel(tr(captions[i]), frame);
        label->setBuddy(box);
        // Two margins go on each grid row, and each label sits left of its box. For example, i=2
        // (top) lands at row 1, columns 0 and 1, and i=3 (bottom) at row 1, columns 2 and 3.
        grid->addWidget(label, i / 2, (i % 2) * 2);
        grid->addWidget(box, i / 2, (i % 2) * 2 + 1);
        Margin[size_t(i)] = box;
    }

    Command1 = new QPushButton(tr("OK"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setDefault(true);
    Command2 = new QPushButton(tr("Cancel"), this);
    Command2->setObjectName(QStringLiteral("Command2"));
    connect(Command1, &QPushButton::clicked, this, &QDialog::accept);
    connect(Command2, &QPushButton::clicked, this, &QDialog::reject);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(Command1);
    buttons->addWidget(Command2);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(paperFrame);
    layout->addWidget(frame);
    layout->addLayout(buttons);
    CentreOnScreen(*this);
}

print::Margins frmPageSetup::margins() const
{
    // The 0 to 32767 range set on each box keeps every value within qint16, so these casts do not
    // change the values.
    return {qint16(Margin[0]->value()), qint16(Margin[1]->value()), qint16(Margin[2]->value()),
            qint16(Margin[3]->value())};
}

}  // namespace velk
