// The print job of the print dialog: OK gathers the chosen entries, each under its date
// heading, into documents in RichTextBox1 and renders each document page by page onto
// the printer through the control's own layout, so the pages carry the editor's fonts,
// colours, alignment and indents within the page margins.
#include "controls/RichTextBox.h"
#include "printing/PageLayout.h"
#include "printing/PrintPlan.h"
#include "printing/ui/PrintDevice.h"
#include "printing/ui/frmPrint.h"
#include "store/diary/DiaryEntries.h"
#include "window/DiaryGlobals.h"
#include "window/frmMain.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <stdexcept>

namespace velk {

namespace {

// Marked in the dialog's context and translated where they are shown.
const char* const InvalidDateRange = QT_TRANSLATE_NOOP("velk::frmPrint", "Invalid Date Range");
const char* const ErrorPrinting = QT_TRANSLATE_NOOP("velk::frmPrint", "Error Printing Diary");

// A step of the job failed: the file could not be written, or the margins leave no room
// on the paper. The job ends in order and tells the user why.
struct PrintFailure : std::runtime_error {
    explicit PrintFailure(const QString& why) : std::runtime_error("print failure"), reason(why) {}
    QString reason;
};

// Asked when Cancel stops a job that has made pages already; No is the safe answer.
QString pagesMadeQuestion(int pages)
{
    return QCoreApplication::translate("velk::frmPrint", "Print the %n pages made so far?", nullptr, pages);
}

FileDialogRequest pdfFileDialog()
{
    FileDialogRequest request;
    request.title = QCoreApplication::translate("Printers", "Save as PDF");
    //: A file dialog's filter: pairs of a name and its patterns, all parted by "|". Translate
    //: only the names "PDF Files" and "All Files"; keep the patterns and the "|" as they are.
    request.filter = QCoreApplication::translate("velk::frmPrint", "PDF Files (*.pdf)|*.pdf|All Files (*.*)|*.*");
    request.defaultExt = QStringLiteral("pdf");
    request.overwritePrompt = true;
    return request;
}

}  // namespace

void frmPrint::Command1_Click()
{
    if (printing())
        return;
    const int range = chosenRange();
    if (range == PrintRange::Range &&
        print::rangeKind(Label3[0]->text(), Label3[1]->text()) == print::RangeKind::Invalid) {
        // The dialog stays open for the dates to be corrected.
        g.msg(tr(InvalidDateRange));
        return;
    }

    // A printer removed since the list was read is not printed to; the list now shows
    // what there is.
    const QString chosenPrinter = g.printers.current();
    if (!refreshPrinters(true)) {
        //: %1 is the printer's name
        g.msg(tr(ErrorPrinting) + QLatin1Char('\n') + tr("The printer %1 is no longer installed.").arg(chosenPrinter));
        return;
    }

    const QString printerName = g.printers.current();
    const bool toPdf = printerName == PdfTargetName;
    QString pdfPath;
    if (toPdf) {
        const std::optional<QString> chosen = g.ui.saveFile(pdfFileDialog());
        if (!chosen || chosen->isEmpty())
            return;  // no file: nothing is printed and the dialog stays open
        pdfPath = *chosen;
    }

    const JobSettings settings = g.printers.settings(printerName);
    m_device = std::make_unique<PrintDevice>(pdfPath, settings.paper, settings.orientation);
    // While the job runs only Cancel acts.
    for (QWidget* control : std::initializer_list<QWidget*>{Frame2, Frame1, Check1, Command1})
        control->setEnabled(false);

    std::optional<QString> failure;
    try {
        if (printChosen(range) && !RichTextBox1->Text().isEmpty())
            PrintRTF(*RichTextBox1);
    } catch (const PrintFailure& e) {
        failure = e.reason;
    } catch (const std::exception&) {
        // A diary failure: there is no print system's reason to add.
        failure = QString();
    }
    RichTextBox1->releaseFormatRange();
    RichTextBox1->setText(QString());

    // The final step: the job is ended whatever happened, then the dialog closes.
    if (failure)
        m_device->discard();
    else
        failure = finishJob(printerName, settings);
    m_device.reset();
    if (failure)
        g.msg(failure->isEmpty() ? tr(ErrorPrinting) : tr(ErrorPrinting) + QLatin1Char('\n') + *failure);
    else if (toPdf && !PrintCancelled && g.main)
        //: %1 is the name of the PDF file written
        g.main->showDone(tr("Printed to %1").arg(QFileInfo(pdfPath).fileName()));
    done(PrintCancelled ? QDialog::Rejected : QDialog::Accepted);
}

std::optional<QString> frmPrint::finishJob(const QString& printerName, const JobSettings& settings)
{
    // Cancel means "do not print": the pages made so far go to the printer only when
    // the user says so.
    if (PrintCancelled && m_device->pages() > 0 &&
        g.msg(pagesMadeQuestion(m_device->pages()), MsgButtons::YesNoDefaultNo, MsgIcon::Question) != MsgAnswer::Yes) {
        m_device->discard();
        return std::nullopt;
    }
    if (!m_device->endDoc())
        return m_device->failure();
    if (printerName == PdfTargetName || m_device->pages() == 0)
        return std::nullopt;
    const QString refused = g.printers.submit(printerName, m_device->file(), QStringLiteral("Velk Diary"), settings);
    if (!refused.isEmpty())
        return refused;
    return std::nullopt;
}

// Builds the documents of the chosen range; answers false when the job ended early
// (cancelled, or a single day already printed) and nothing is left to print.
bool frmPrint::printChosen(int range)
{
    switch (range) {
    case PrintRange::Selection:
        TopOfPage(g.CurrentDateKey);
        RichTextBox1->setSelRTF(editor.SelRTF());
        return true;
    case PrintRange::CurrentEntry:
        TopOfPage(g.CurrentDateKey);
        RichTextBox1->setSelRTF(editor.TextRTF());
        return true;
    case PrintRange::All:
        if (!m_entries)
            return true;
        m_entries->MoveFirst();
        while (!m_entries->Eof()) {
            if (cancelledBeforeNextEntry())
                return false;
            PrintOrAdd();
        }
        return true;
    case PrintRange::Range: return printRange(Label3[0]->text(), Label3[1]->text());
    default: return true;
    }
}

bool frmPrint::printRange(const QString& from, const QString& to)
{
    if (!m_entries)
        return true;
    m_entries->SetIndex(store::DateIndex);
    if (print::rangeKind(from, to) == print::RangeKind::OneDay) {
        if (from == g.CurrentDateKey) {
            TopOfPage(g.CurrentDateKey);
            RichTextBox1->setSelRTF(editor.TextRTF());
        } else {
            m_entries->Seek(QStringLiteral("="), from);
            if (m_entries->NoMatch())
                return false;
            TopOfPage(m_entries->FieldText(store::DiaryField::Date));
            RichTextBox1->setSelRTF(m_entries->FieldText(store::DiaryField::Text));
        }
        PrintRTF(*RichTextBox1);
        return false;
    }

    m_entries->Seek(QStringLiteral(">="), from);
    while (!m_entries->NoMatch() && !m_entries->Eof()) {
        if (cancelledBeforeNextEntry())
            return false;
        PrintOrAdd();
        if (m_entries->Eof()) {
            m_entries->MoveFirst();
            break;
        }
        if (print::pastRange(m_entries->FieldText(store::DiaryField::Date), to))
            break;
    }
    return true;
}

bool frmPrint::cancelledBeforeNextEntry()
{
    QCoreApplication::processEvents();
    return PrintCancelled == 1;
}

void frmPrint::PrintOrAdd()
{
    const QString dateKey = m_entries->FieldText(store::DiaryField::Date);
    const QString stored = m_entries->FieldText(store::DiaryField::Text);
    const bool separatePages = Check1->isChecked();
    if (!separatePages) {
        if (print::joinsDocument(stored.size(), RichTextBox1->TextRTF().size()))
            RichTextBox1->setSelStart(int(RichTextBox1->Text().size()));
        else if (!RichTextBox1->Text().isEmpty())
            PrintRTF(*RichTextBox1);
    }
    TopOfPage(dateKey);
    insertEntryText(dateKey, stored);
    if (separatePages)
        PrintRTF(*RichTextBox1);
    else
        RichTextBox1->setSelText(QStringLiteral("\n\n\n"));
    m_entries->MoveNext();
}

// The entry on show is printed as the editor holds it, changes not yet saved included.
void frmPrint::insertEntryText(const QString& dateKey, const QString& storedRtf)
{
    RichTextBox1->setSelRTF(dateKey == g.CurrentDateKey ? editor.TextRTF() : storedRtf);
}

void frmPrint::TopOfPage(const QString& DateInfo)
{
    //: The print dialog's title while a job runs: %1 is the date key of the entry (1997/01/05)
    setWindowTitle(tr("Spooling... %1").arg(DateInfo));
    RichTextBox& doc = *RichTextBox1;
    doc.setSelAlignment(0);
    doc.setSelBullet(0);
    doc.setSelHangingIndent(0);
    doc.setSelFontName(QStringLiteral("MS Sans Serif"));
    doc.setSelFontSize(10);
    doc.setSelBold(g.FontBold);
    doc.setSelColor(g.FontColor);
    doc.setSelItalic(g.FontItalic);
    doc.setSelUnderline(g.FontUnderline);
    doc.setSelText(print::dateHeading(DateInfo, g.MonthNames));
}

void frmPrint::PrintRTF(RichTextBox& RTF)
{
    if (!m_device->startPage())
        throw PrintFailure(m_device->failure());
    const print::Margins margins{g.MarginLeft, g.MarginRight, g.MarginTop, g.MarginBottom};
    const print::EdgeRect layout = print::layoutRectangle(margins, m_device->metrics());
    if (!layout.hasRoom())
        throw PrintFailure(tr("The page margins leave no room on the paper."));

    const int n = int(RTF.Text().size());
    int start = 0;
    for (;;) {
        const int next = RTF.formatRange(m_device->painter(), layout.toRect(), start, -1, true);
        if (next >= n)
            break;
        // Every page takes at least one line; a page that takes none would never end.
        if (next <= start)
            throw PrintFailure(tr("A line does not fit between the page margins."));
        start = next;
        m_device->endPage();
        if (!m_device->startPage())
            throw PrintFailure(m_device->failure());
    }
    m_device->endPage();
    RTF.setText(QString());
}

}  // namespace velk
