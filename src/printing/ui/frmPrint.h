#pragma once
// The print dialog: the printer, its properties and the page margins, and what to print
// (the editor's selection, the entry on show, every entry, or a range of dates). OK runs
// the print job (frmPrintJob.cpp), which builds documents in the hidden RichTextBox1 and
// renders them page by page through the control's own layout.
//
// The dialog walks the diary's entries on a recordset of its own in date order, so the
// diary's recordset and the entry on show are never moved.
#include "platform/Printers.h"
#include "store/engine/Recordset.h"

#include <QDialog>
#include <array>
#include <memory>
#include <optional>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QScrollBar;
class QTimer;

namespace velk {

class DiaryGlobals;
class PrintDevice;
class RichTextBox;

// The range options, by Option1's index.
namespace PrintRange {
inline constexpr int Selection = 0;
inline constexpr int CurrentEntry = 1;
inline constexpr int All = 2;
inline constexpr int Range = 3;
}  // namespace PrintRange

class frmPrint : public QDialog {
    Q_OBJECT
public:
    // editor is the main window's MainText1, whose selection or whole text can be printed.
    frmPrint(DiaryGlobals& g, RichTextBox& editor, QWidget* parent = nullptr);
    ~frmPrint() override;

    QGroupBox* Frame2 = nullptr;  // "Printer"
    QLabel* Label1 = nullptr;
    QComboBox* Combo1 = nullptr;  // the printers
    QLabel* Label6 = nullptr;
    QLabel* Label7 = nullptr;
    QLabel* Label8 = nullptr;
    QLabel* Label9 = nullptr;  // driver
    QLabel* Label10 = nullptr;
    QLabel* Label11 = nullptr;  // port
    QLabel* Label12 = nullptr;
    QLabel* Label13 = nullptr;        // always empty
    QPushButton* Command3 = nullptr;  // "&Properties"
    QPushButton* Command4 = nullptr;  // "Page Set&up"
    QGroupBox* Frame1 = nullptr;      // "Print range"
    std::array<QRadioButton*, 4> Option1{};
    QLabel* Label5 = nullptr;         // "&from:"
    QLabel* Label4 = nullptr;         // "&to:"
    std::array<QLabel*, 2> Label3{};  // the from and to date keys
    std::array<QScrollBar*, 2> HScroll1{};
    QCheckBox* Check1 = nullptr;          // "Seperate Page for &Each Entry"
    QPushButton* Command1 = nullptr;      // OK
    QPushButton* Command2 = nullptr;      // Cancel
    RichTextBox* RichTextBox1 = nullptr;  // never shown: the document under construction

    int PrintCancelled = 0;

    void Combo1_Click();
    void Option1_Click(int Index);
    void HScroll1_Change(int Index);
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void Command4_Click();

    // The print job's steps (frmPrintJob.cpp).
    void TopOfPage(const QString& DateInfo);
    void PrintOrAdd();
    void PrintRTF(RichTextBox& RTF);

    int chosenRange() const;
    // Reads the printer list again when the print system reports a change (and when
    // `always`). The name never stays blank: when the current printer has gone, the
    // system's default one (or the PDF target) is chosen. False when that happened.
    bool refreshPrinters(bool always = false);
    bool printing() const { return m_device != nullptr; }

public slots:
    // Escape and the close box act as Cancel.
    void reject() override;

private:
    void buildControls();
    void loadRange();
    // The steps of OK for each range option; false when the job was cancelled.
    bool printChosen(int range);
    bool printRange(const QString& from, const QString& to);
    void insertEntryText(const QString& dateKey, const QString& storedRtf);
    // Lets Cancel act between entries; true when it was pressed.
    bool cancelledBeforeNextEntry();
    // Ends the job: hands it to the printer, or drops it when Cancel was pressed and the
    // user keeps the pages made so far from the printer. Answers the reason of a failure.
    std::optional<QString> finishJob(const QString& printerName, const JobSettings& settings);

    DiaryGlobals& g;
    RichTextBox& editor;
    std::unique_ptr<store::Recordset> m_entries;  // the Diary table in date order
    int m_entryCount = 0;
    std::unique_ptr<PrintDevice> m_device;  // while a job runs
    QList<PrinterInfo> m_printers;          // as Combo1 lists them
    QTimer* m_printerWatch = nullptr;       // asks the print system for changes
};

}  // namespace velk
