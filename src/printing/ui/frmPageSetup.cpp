#include "printing/ui/frmPageSetup.h"

#include "controls/CentreOnScreen.h"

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
    const QPageSize::Unit unit =
        job.paper.definitionUnits() == QPageSize::Inch ? QPageSize::Inch : QPageSize::Millimeter;
    const QSizeF size = job.paper.size(unit);
    return QStringLiteral("%1 (%2 x %3 %4), %5")
        .arg(job.paper.name())
        .arg(size.width())
        .arg(size.height())
        .arg(unit == QPageSize::Inch ? QStringLiteral("in") : QStringLiteral("mm"))
        .arg(job.orientation == QPageLayout::Landscape ? QStringLiteral("Landscape") : QStringLiteral("Portrait"));
}

}  // namespace

frmPageSetup::frmPageSetup(const print::Margins& margins, const JobSettings& job, QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmPageSetup"));
    setWindowTitle(QStringLiteral("Page Setup"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::CustomizeWindowHint);
    setModal(true);

    auto* paperFrame = new QGroupBox(QStringLiteral("Paper"), this);
    Paper = new QLabel(paperText(job), paperFrame);
    Paper->setObjectName(QStringLiteral("Paper"));
    auto* paperLayout = new QVBoxLayout(paperFrame);
    paperLayout->addWidget(Paper);

    auto* frame = new QGroupBox(QStringLiteral("Margins (1/1000 inch)"), this);
    auto* grid = new QGridLayout(frame);
    const char* const captions[4] = {"&Left:", "&Right:", "&Top:", "&Bottom:"};
    const qint16 values[4] = {margins.left, margins.right, margins.top, margins.bottom};
    for (int i = 0; i < 4; ++i) {
        auto* box = new QSpinBox(frame);
        box->setObjectName(QStringLiteral("Margin%1").arg(i + 1));
        // The margins are 16-bit values.
        box->setRange(0, 32767);
        box->setSingleStep(50);
        box->setValue(values[i]);
        auto* label = new QLabel(QLatin1String(captions[i]), frame);
        label->setBuddy(box);
        grid->addWidget(label, i / 2, (i % 2) * 2);
        grid->addWidget(box, i / 2, (i % 2) * 2 + 1);
        Margin[size_t(i)] = box;
    }

    Command1 = new QPushButton(QStringLiteral("OK"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setDefault(true);
    Command2 = new QPushButton(QStringLiteral("Cancel"), this);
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
    return {qint16(Margin[0]->value()), qint16(Margin[1]->value()), qint16(Margin[2]->value()),
            qint16(Margin[3]->value())};
}

}  // namespace velk
