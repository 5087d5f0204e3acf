// The print dialog: its controls, the choice of printer, the properties and page setup
// buttons, and the range options with their date scroll bars.
#include "printing/ui/frmPrint.h"

#include "controls/CentreOnScreen.h"
#include "controls/RichTextBox.h"
#include "printing/PrintPlan.h"
#include "printing/ui/PrintDevice.h"
#include "printing/ui/RangeDateRows.h"
#include "printing/ui/PrinterProperties.h"
#include "printing/ui/frmPageSetup.h"
#include "store/diary/DiaryEntries.h"
#include "window/DiaryGlobals.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTimer>
#include <algorithm>

namespace velk {

// buildControls must run first, because everything after it reads or sets the widgets it creates.
frmPrint::frmPrint(DiaryGlobals& globals, RichTextBox& mainText, QWidget* parent)
    : QDialog(parent), g(globals), editor(mainText)
{
    setObjectName(QStringLiteral("frmPrint"));
    //: The print dialog's title
    setWindowTitle(tr("Print"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::CustomizeWindowHint);
    setModal(true);
    buildControls();

    CentreOnScreen(*this);
    g.printers.changed();  // the events from now on; the list is read just below
    refreshPrinters(true);
    // While the dialog is open, printers added or removed show in the list.
    m_printerWatch = new QTimer(this);
    // The list is polled every two seconds. The poll is skipped while a job runs, because
    // refreshPrinters can change the current printer, and that printer's name and settings were
    // already taken for the job.
    m_printerWatch->setInterval(2000);
    connect(m_printerWatch, &QTimer::timeout, this, [this] {
        if (!printing())
            refreshPrinters();
    });
    m_printerWatch->start();
    // A fresh dialog starts uncancelled. The job code treats 1 as "Cancel was pressed".
    PrintCancelled = 0;
    loadRange();
    // Calling setChecked does not emit clicked, so Option1_Click is called directly to enable or
    // disable the dependent controls for the starting option.
    if (editor.SelLength() == 0) {
        Option1[PrintRange::Selection]->setEnabled(false);
        Option1[PrintRange::CurrentEntry]->setChecked(true);
        Option1_Click(PrintRange::CurrentEntry);
    } else {
        Option1[PrintRange::Selection]->setChecked(true);
        Option1_Click(PrintRange::Selection);
    }
}

frmPrint::~frmPrint() = default;

void frmPrint::buildControls()
{
    Frame2 = new QGroupBox(tr("Printer"), this);
    Frame2->setObjectName(QStringLiteral("Frame2"));
    Label1 = NamedLabel(Frame2, "Label1", tr("&Name:"));
    Combo1 = new QComboBox(Frame2);
    Combo1->setObjectName(QStringLiteral("Combo1"));
    Combo1->setEditable(false);
    Combo1->setMinimumWidth(260);
    Label1->setBuddy(Combo1);
    Label6 = NamedLabel(Frame2, "Label6", tr("Status:"));
    //: The printer's status as the dialog shows it
    Label7 = NamedLabel(Frame2, "Label7", tr("Velk Diary Mode"));
    Label8 = NamedLabel(Frame2, "Label8", tr("Type:"));
    Label9 = NamedLabel(Frame2, "Label9", QString());
    //: The printer's port or address
    Label10 = NamedLabel(Frame2, "Label10", tr("Where:"));
    Label11 = NamedLabel(Frame2, "Label11", QString());
    Label12 = NamedLabel(Frame2, "Label12", tr("Comment:"));
    Label13 = NamedLabel(Frame2, "Label13", QString());
    Command3 = NamedButton(Frame2, "Command3", tr("&Properties"));
    Command4 = NamedButton(Frame2, "Command4", tr("Page Set&up"));
    auto* printer = new QGridLayout(Frame2);
    printer->addWidget(Label1, 0, 0);
    printer->addWidget(Combo1, 0, 1);
    printer->addWidget(Command3, 0, 2);
    printer->addWidget(Label6, 1, 0);
    printer->addWidget(Label7, 1, 1);
    printer->addWidget(Command4, 1, 2);
    printer->addWidget(Label8, 2, 0);
    // These value labels span columns 1 and 2 because their rows have no button in column 2.
    printer->addWidget(Label9, 2, 1, 1, 2);
    printer->addWidget(Label10, 3, 0);
    printer->addWidget(Label11, 3, 1, 1, 2);
    printer->addWidget(Label12, 4, 0);
    printer->addWidget(Label13, 4, 1, 1, 2);
    printer->setColumnStretch(1, 1);

    Frame1 = new QGroupBox(tr("Print range"), this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    const char* const options[4] = {QT_TR_NOOP("&Selection"), QT_TR_NOOP("&Current Entry"), QT_TR_NOOP("&All"),
                                    QT_TR_NOOP("&Range")};
    for (int i = 0; i < 4; ++i) {
        Option1[size_t(i)] = new QRadioButton(tr(options[i]), Frame1);
        Option1[size_t(i)]->setObjectName(QStringLiteral("Option1_%1").arg(i));
        connect(Option1[size_t(i)], &QRadioButton::clicked, this, [this, i] { Option1_Click(i); });
    }
    auto* range = new QGridLayout(Frame1);
    for (int i = 0; i < 4; ++i)
        range->addWidget(Option1[size_t(i)], i, 0);
    // The date rows start at grid row 3, so the "from" row sits beside the "&Range" option and the
    // "to" row falls below it.
    const RangeDateRows rows = AddRangeDateRows(Frame1, *range, 3, [this](int i) { HScroll1_Change(i); });
    Label5 = rows.from;
    Label4 = rows.to;
    Label3 = rows.dates;
    HScroll1 = rows.bars;

    Check1 = new QCheckBox(tr("Seperate Page for &Each Entry"), this);
    Check1->setObjectName(QStringLiteral("Check1"));
    // The box stays disabled until "&All" or "&Range" is chosen (see Option1_Click).
    Check1->setEnabled(false);

    Command1 = NamedButton(this, "Command1", tr("OK"));
    Command1->setDefault(true);
    Command2 = NamedButton(this, "Command2", tr("Cancel"));

    // Outside the visible area: the job builds its documents here.
    RichTextBox1 = new RichTextBox(this);
    RichTextBox1->setObjectName(QStringLiteral("RichTextBox1"));
    // The hidden document uses the editor's base font, so text with no explicit font prints the
    // way it looks in the editor.
    RichTextBox1->setBaseFont(editor.baseFont());
    RichTextBox1->hide();

    auto* buttons = new QVBoxLayout;
    buttons->addWidget(Command1);
    buttons->addWidget(Command2);
    buttons->addStretch();
    auto* grid = new QGridLayout(this);
    grid->addWidget(Frame2, 0, 0, 1, 2);
    grid->addWidget(Frame1, 1, 0);
    grid->addLayout(buttons, 1, 1);
    grid->addWidget(Check1, 2, 0, 1, 2);

    // refreshPrinters changes the index with signals blocked and then calls Combo1_Click once
    // itself, so this connection only serves choices the user makes.
    connect(Combo1, &QComboBox::currentIndexChanged, this, [this] { Combo1_Click(); });
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
    connect(Command3, &QPushButton::clicked, this, [this] { Command3_Click(); });
    connect(Command4, &QPushButton::clicked, this, [this] { Command4_Click(); });
}

bool frmPrint::refreshPrinters(bool always)
{
    // Unless always is set, nothing is touched when the print system reports no change, and the
    // call answers true.
    if (!always && !g.printers.changed())
        return true;
    const QList<PrinterInfo> printers = g.printers.list();
    const auto listed = [&printers](const QString& name) {
        return std::any_of(printers.begin(), printers.end(),
                           [&name](const PrinterInfo& p) { return p.deviceName == name; });
    };
    bool kept = true;
    if (!listed(g.printers.current())) {
        kept = false;
        // An empty name leaves the choice of printer to g.printers. If that choice is not in the
        // list either, the PDF target is used.
        g.printers.setCurrent(QString());
        if (!listed(g.printers.current()))
            g.printers.setCurrent(PdfTargetName);
    }
    // The combo is rebuilt only when the list differs. Signals are blocked during the rebuild so
    // clearing and refilling it does not run Combo1_Click for each intermediate index.
    if (printers != m_printers) {
        m_printers = printers;
        const QSignalBlocker quiet(Combo1);
        Combo1->clear();
        for (const PrinterInfo& printer : printers)
            Combo1->addItem(printer.isPdfTarget() ? QCoreApplication::translate("Printers", "Save as PDF")
                                                  : printer.deviceName);
    }
    const QString current = g.printers.current();
    int chosen = -1;
    // The first entry with a matching name wins. If none matches, the combo is left with index -1,
    // and Combo1_Click then does nothing.
    for (int i = 0; i < m_printers.size() && chosen < 0; ++i)
        if (m_printers[i].deviceName == current)
            chosen = i;
    {
        const QSignalBlocker quiet(Combo1);
        Combo1->setCurrentIndex(chosen);
    }
    Combo1_Click();
    return kept;
}

// Both bars span the entries in date order; "from" starts on the first, "to" on the last.
// A diary without entries has no dates to choose: "&All" and "&Range" are not offered.
void frmPrint::loadRange()
{
    // Without a database, or when opening the table throws, the count stays 0 and the diary is
    // treated as empty.
    if (g.DiaryDatabase) {
        try {
            m_entries = g.DiaryDatabase->OpenRecordset(store::DiaryTable);
            m_entries->SetIndex(store::DateIndex);
            m_entryCount = m_entries->RecordCount();
        } catch (const std::exception&) {
            m_entries.reset();
            m_entryCount = 0;
        }
    }
    // With no entries, both bars get the single value 0, so they cannot step anywhere.
    if (m_entryCount < 1) {
        Option1[PrintRange::All]->setEnabled(false);
        Option1[PrintRange::Range]->setEnabled(false);
        for (QScrollBar* bar : HScroll1)
            bar->setRange(0, 0);
        return;
    }
    // Signals are blocked so that setting the starting values does not run HScroll1_Change, which
    // would seek. The two date boxes are filled from the first and last records directly instead.
    // For example, with 5 entries both bars span 0 to 4, "from" starts at 0 and "to" at 4.
    for (int i = 0; i < 2; ++i) {
        const QSignalBlocker quiet(HScroll1[size_t(i)]);
        HScroll1[size_t(i)]->setRange(0, m_entryCount - 1);
        HScroll1[size_t(i)]->setValue(i == 0 ? 0 : m_entryCount - 1);
    }
    m_entries->MoveFirst();
    Label3[0]->setText(m_entries->FieldText(store::DiaryField::Date));
    m_entries->MoveLast();
    Label3[1]->setText(m_entries->FieldText(store::DiaryField::Date));
}

void frmPrint::Combo1_Click()
{
    const int index = Combo1->currentIndex();
    // An index of -1 (nothing chosen) or one past the known list is ignored. Otherwise the current
    // printer and its driver and port labels follow the choice.
    if (index < 0 || index >= m_printers.size())
        return;
    const PrinterInfo& chosen = m_printers[index];
    g.printers.setCurrent(chosen.deviceName);
    Label9->setText(chosen.driverName);
    Label11->setText(chosen.port);
}

int frmPrint::chosenRange() const
{
    for (int i = 0; i < 4; ++i)
        if (Option1[size_t(i)]->isChecked())
            return i;
    // This fallback is used when no option is checked.
    return PrintRange::CurrentEntry;
}

void frmPrint::Option1_Click(int Index)
{
    // For example, Index=Selection disables the checkbox, both date boxes, both bars and both
    // labels, while Index=Range enables all of them.
    const bool many = Index == PrintRange::All || Index == PrintRange::Range;
    const bool dates = Index == PrintRange::Range;
    // A tick made for "&All" or "&Range" is kept while the box is disabled.
    Check1->setEnabled(many);
    for (int i = 0; i < 2; ++i) {
        Label3[size_t(i)]->setEnabled(dates);
        HScroll1[size_t(i)]->setEnabled(dates);
    }
    Label5->setEnabled(dates);
    Label4->setEnabled(dates);
}

void frmPrint::HScroll1_Change(int Index)
{
    if (!m_entries || m_entryCount < 1)
        return;
    try {
        // print::percentForEntry turns the bar's value and the entry count into a percent
        // position. The recordset moves there, and the date of the record it lands on is shown.
        m_entries->SetPercentPosition(print::percentForEntry(HScroll1[size_t(Index)]->value(), m_entryCount));
        Label3[size_t(Index)]->setText(m_entries->FieldText(store::DiaryField::Date));
    } catch (const std::exception&) {
        // The box keeps the date it showed.
    }
}

void frmPrint::Command2_Click()
{
    PrintCancelled = 1;
    // A running job sees the flag before its next entry and closes the dialog itself.
    if (!printing())
        QDialog::reject();
}

void frmPrint::reject()
{
    // Escape and the close box go through Cancel, so they only set the flag while a job runs
    // instead of closing the dialog under it.
    Command2_Click();
}

// The printer's own properties dialog: what is chosen there serves this run's jobs on
// the printer.
void frmPrint::Command3_Click()
{
    // The printer's settings are not changed while a job already uses them.
    if (printing())
        return;
    const QString name = g.printers.current();
    // The settings are stored only when the properties dialog was confirmed; a cancelled one
    // returns nothing and leaves them as they were.
    if (const std::optional<JobSettings> chosen = ShowPrinterProperties(g.ui, this, name, g.printers.settings(name)))
        g.printers.setSettings(name, *chosen);
}

void frmPrint::Command4_Click()
{
    if (printing())
        return;
    // The page setup dialog starts from the global margins and shows the paper of the current
    // printer's stored settings.
    frmPageSetup setup({g.MarginLeft, g.MarginRight, g.MarginTop, g.MarginBottom},
                       g.printers.settings(g.printers.current()), this);
    if (g.ui.exec(setup) != QDialog::Accepted)
        return;
    // The accepted margins are written back to the globals that PrintRTF reads when it lays out
    // each page.
    const print::Margins m = setup.margins();
    g.MarginLeft = m.left;
    g.MarginRight = m.right;
    g.MarginTop = m.top;
    g.MarginBottom = m.bottom;
}

}  // namespace velk
