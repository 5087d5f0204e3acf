/*
 * Export dialog for choosing the format, the range (all entries, two date bars, or the entry on
 * show) and the notes option. OK first asks for a target file, then runs exportDiary synchronously
 * inside Command1_Click. progressStep pumps events so that a Cancel click, sent through reject,
 * sets m_cancelled, and progressStep hands that back to the export as false. The outcome and path
 * stay in m_result and m_target for the caller after the dialog closes. loadRange must run after
 * buildControls, because it fills the bars and labels that buildControls creates.
 */
#include "export/ui/frmExport.h"

#include "controls/CentreOnScreen.h"
#include "controls/RichTextBox.h"
#include "printing/PrintPlan.h"
#include "printing/ui/RangeDateRows.h"
#include "store/diary/DiaryFile.h"
#include "store/engine/DbError.h"
#include "window/DiaryGlobals.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QVBoxLayout>

namespace velk {

frmExport::frmExport(DiaryGlobals& globals, RichTextBox& mainText, QWidget* parent)
    : QDialog(parent), g(globals), editor(mainText)
{
    setObjectName(QStringLiteral("frmExport"));
    setWindowTitle(tr("Export"));
    // Only the title-bar hint is kept among the customised hints, and the size is fixed.
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::CustomizeWindowHint);
    setModal(true);
    buildControls();
    loadRange();
    CentreOnScreen(*this);
}

frmExport::~frmExport() = default;

void frmExport::buildControls()
{
    Frame1 = new QGroupBox(tr("Format"), this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Combo1 = new QComboBox(Frame1);
    Combo1->setObjectName(QStringLiteral("Combo1"));
    // Combo items follow AllFormats in order; chosenFormat maps the selected index back through
    // that same array.
    for (exporting::ExportFormat format : exporting::AllFormats)
        Combo1->addItem(exporting::formatTitle(format));
    auto* formatLayout = new QVBoxLayout(Frame1);
    formatLayout->addWidget(Combo1);

    Frame2 = new QGroupBox(tr("Export range"), this);
    Frame2->setObjectName(QStringLiteral("Frame2"));
    const char* const options[3] = {QT_TR_NOOP("&All Entries"), QT_TR_NOOP("&Range"), QT_TR_NOOP("&Current Entry")};
    for (int i = 0; i < 3; ++i) {
        Option1[size_t(i)] = new QRadioButton(tr(options[i]), Frame2);
        Option1[size_t(i)]->setObjectName(QStringLiteral("Option1_%1").arg(i));
        // i is captured by value, so each button reports its own index.
        connect(Option1[size_t(i)], &QRadioButton::clicked, this, [this, i] { Option1_Click(i); });
    }
    auto* range = new QGridLayout(Frame2);
    range->addWidget(Option1[ExportRange::All], 0, 0, 1, 4);
    range->addWidget(Option1[ExportRange::Range], 1, 0);
    // The date rows start at grid row 1; the callback gets 0 for the "from" bar and 1 for the "to"
    // bar.
    const RangeDateRows rows = AddRangeDateRows(Frame2, *range, 1, [this](int i) { HScroll1_Change(i); });
    Label5 = rows.from;
    Label4 = rows.to;
    Label3 = rows.dates;
    HScroll1 = rows.bars;
    range->addWidget(Option1[ExportRange::CurrentEntry], 3, 0, 1, 4);

    Check1 = new QCheckBox(tr("Include the &Notes Pages"), this);
    Check1->setObjectName(QStringLiteral("Check1"));
    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    // A placeholder range until progressStep sets the real total.
    ProgressBar1->setRange(0, 1);
    ProgressBar1->setValue(0);
    ProgressBar1->setTextVisible(false);
    // An empty bar reads as a text box with nothing to type in: it shows once an export
    // runs, in room kept for it so the dialog does not jump.
    QSizePolicy keepRoom = ProgressBar1->sizePolicy();
    keepRoom.setRetainSizeWhenHidden(true);
    ProgressBar1->setSizePolicy(keepRoom);
    ProgressBar1->hide();

    Command1 = NamedButton(this, "Command1", tr("OK"));
    Command1->setDefault(true);
    Command2 = NamedButton(this, "Command2", tr("Cancel"));

    auto* buttons = new QVBoxLayout;
    buttons->addWidget(Command1);
    buttons->addWidget(Command2);
    buttons->addStretch();
    auto* grid = new QGridLayout(this);
    grid->addWidget(Frame1, 0, 0);
    grid->addLayout(buttons, 0, 1, 2, 1);
    grid->addWidget(Frame2, 1, 0);
    grid->addWidget(Check1, 2, 0, 1, 2);
    grid->addWidget(ProgressBar1, 3, 0, 1, 2);

    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    // Cancel goes through the overridden reject, which only raises a flag while an export runs.
    connect(Command2, &QPushButton::clicked, this, &frmExport::reject);
}

// Both bars span the entries in date order; "from" starts on the first, "to" on the last.
// Without entries there is no range to choose; on the notes page no entry is on show.
void frmExport::loadRange()
{
    // A database error leaves no keys, so the Range option is disabled and both labels stay empty.
    try {
        if (g.DiaryDatabase)
            m_keys = store::DiaryDateKeys(*g.DiaryDatabase);
    } catch (const store::DbError&) {
        m_keys.clear();
    }
    // With no keys last is -1, and std::max keeps both bars at 0..0. With five keys both bars run
    // 0..4, "from" shows key 0 and "to" shows key 4.
    const int last = int(m_keys.size()) - 1;
    for (int i = 0; i < 2; ++i) {
        // Blocking signals stops setValue from calling HScroll1_Change; the labels are set
        // directly just below.
        const QSignalBlocker quiet(HScroll1[size_t(i)]);
        HScroll1[size_t(i)]->setRange(0, std::max(0, last));
        HScroll1[size_t(i)]->setValue(i == 0 ? 0 : std::max(0, last));
        Label3[size_t(i)]->setText(m_keys.isEmpty() ? QString() : m_keys[i == 0 ? 0 : last]);
    }
    Option1[ExportRange::Range]->setEnabled(!m_keys.isEmpty());
    Option1[ExportRange::CurrentEntry]->setEnabled(!g.inNotepadMode() && !g.CurrentDateKey.isEmpty());
    Option1[ExportRange::All]->setChecked(true);
    // setChecked does not emit clicked, so the handler is called here to disable the date
    // controls.
    Option1_Click(ExportRange::All);
}

int frmExport::chosenRange() const
{
    for (int i = 0; i < int(Option1.size()); ++i)
        if (Option1[size_t(i)]->isChecked())
            return i;
    return ExportRange::All;
}

exporting::ExportFormat frmExport::chosenFormat() const
{
    // The clamp keeps an index of -1 (no selection) or a stale index inside AllFormats.
    const int index = std::clamp(Combo1->currentIndex(), 0, int(std::size(exporting::AllFormats)) - 1);
    return exporting::AllFormats[index];
}

void frmExport::Option1_Click(int Index)
{
    const bool dates = Index == ExportRange::Range;
    for (QWidget* w : {static_cast<QWidget*>(Label4), static_cast<QWidget*>(Label5)})
        w->setEnabled(dates);
    for (int i = 0; i < 2; ++i) {
        HScroll1[size_t(i)]->setEnabled(dates);
        Label3[size_t(i)]->setEnabled(dates);
    }
}

void frmExport::HScroll1_Change(int Index)
{
    const int value = HScroll1[size_t(Index)]->value();
    // Guards against a value that is not an index into m_keys, for example when there are no keys
    // and the bar sits at 0.
    if (value >= 0 && value < m_keys.size())
        Label3[size_t(Index)]->setText(m_keys[value]);
}

exporting::ExportRequest frmExport::request() const
{
    exporting::ExportRequest r;
    r.format = chosenFormat();
    const int range = chosenRange();
    // For the other choices fromKey and toKey keep their default-constructed values.
    if (range == ExportRange::Range) {
        r.fromKey = Label3[0]->text();
        r.toKey = Label3[1]->text();
    }
    r.includeNotes = Check1->isChecked();
    r.monthNames = g.MonthNames;
    r.style.heading = {g.FontBold != 0, g.FontItalic != 0, g.FontUnderline != 0, g.FontColor};
    r.style.margins = {g.MarginLeft, g.MarginRight, g.MarginTop, g.MarginBottom};
    r.title = exporting::diaryTitle(g.DiaryPath);
    // shownKey is set whenever an entry is on show, whatever the range; shownRtf is set only when
    // there are unsaved changes or only the current entry is exported.
    if (!g.inNotepadMode() && !g.CurrentDateKey.isEmpty()) {
        r.shownKey = g.CurrentDateKey;
        // The entry on show goes out as the editor holds it, changes not yet saved included.
        if (g.EntryChanged || range == ExportRange::CurrentEntry)
            r.shownRtf = editor.TextRTF();
    }
    r.onlyShown = range == ExportRange::CurrentEntry;
    return r;
}

void frmExport::Command1_Click()
{
    // Guards against a second start while exportDiary is still running under processEvents.
    if (m_running)
        return;
    const int range = chosenRange();
    // An invalid date pair is rejected before the file dialog opens.
    if (range == ExportRange::Range &&
        print::rangeKind(Label3[0]->text(), Label3[1]->text()) == print::RangeKind::Invalid) {
        // The dialog stays open for the dates to be corrected.
        g.msg(QCoreApplication::translate("DiaryExport", exporting::InvalidDateRange));
        return;
    }
    const exporting::ExportFormat format = chosenFormat();
    FileDialogRequest file;
    file.title = tr("Export Diary");
    file.filter = exporting::formatFilter(format);
    file.defaultExt = exporting::formatExtension(format);
    // Defaults to the diary's base name with the format's extension, so "Holiday.vdy" with "md"
    // gives "Holiday.md".
    file.fileName = QFileInfo(g.DiaryFileName).completeBaseName() + QLatin1Char('.') + file.defaultExt;
    file.initialDir = QFileInfo(g.DiaryPath).absolutePath();
    file.overwritePrompt = true;
    const std::optional<QString> chosen = g.ui.saveFile(file);
    if (!chosen || chosen->isEmpty())
        return;  // no file: nothing is written and the dialog stays open

    exporting::ExportRequest r = request();
    r.target = *chosen;
    // Kept for lastTarget, which ExportCommands passes to exportSummary.
    m_target = *chosen;
    // While the export runs only Cancel acts.
    m_running = true;
    m_cancelled = false;
    // Command2 is left enabled so that Cancel can still act.
    for (QWidget* control : std::initializer_list<QWidget*>{Frame1, Frame2, Check1, Command1})
        control->setEnabled(false);
    // The callback runs per step, and a false return asks the export to stop.
    m_result =
        exporting::exportDiary(*g.DiaryDatabase, r, [this](int done, int total) { return progressStep(done, total); });
    m_running = false;

    // Every outcome closes the dialog. The caller checks lastResult().outcome, not the dialog's
    // result.
    switch (m_result.outcome) {
    case exporting::ExportOutcome::Written: done(QDialog::Accepted); break;
    case exporting::ExportOutcome::Cancelled: done(QDialog::Rejected); break;
    case exporting::ExportOutcome::Failed:
        //: %1 says what went wrong
        g.msg(tr("Error Exporting Diary: %1").arg(m_result.error), MsgButtons::Ok, MsgIcon::Exclamation);
        done(QDialog::Rejected);
        break;
    }
}

// Shows how far the export is and lets Cancel act between entries.
bool frmExport::progressStep(int done, int total)
{
    ProgressBar1->show();
    // std::max keeps the range non-empty when total is 0.
    ProgressBar1->setRange(0, std::max(1, total));
    ProgressBar1->setValue(done);
    emit progressed(done, total);
    // Lets a Cancel click reach reject during the export; the resulting flag is returned at once.
    QCoreApplication::processEvents();
    return !m_cancelled;
}

void frmExport::reject()
{
    if (m_running) {
        // The dialog stays open; Command1_Click closes it once exportDiary returns Cancelled.
        m_cancelled = true;
        return;
    }
    QDialog::reject();
}

}  // namespace velk
