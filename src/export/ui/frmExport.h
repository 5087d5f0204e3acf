#pragma once
// The export dialog (File ▸ Export...): the format, which entries (all, a range of dates
// chosen on the diary's entries as in the print dialog, or the entry on show), and
// whether the notes pages follow. OK asks for the file through the seams' save dialog,
// then writes it (export/DiaryExport.h) while a progress bar moves; Cancel stops a long
// export between two entries, and the target is left as it was.
#include "export/DiaryExport.h"

#include <QDialog>
#include <QStringList>
#include <array>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QScrollBar;

namespace velk {

class DiaryGlobals;
class RichTextBox;

// The range options, by Option1's index.
namespace ExportRange {
inline constexpr int All = 0;
inline constexpr int Range = 1;
inline constexpr int CurrentEntry = 2;
}  // namespace ExportRange

class frmExport : public QDialog {
    Q_OBJECT
public:
    // editor is the main window's MainText1, whose text is exported for the entry on show.
    frmExport(DiaryGlobals& g, RichTextBox& editor, QWidget* parent = nullptr);
    ~frmExport() override;

    QGroupBox* Frame1 = nullptr;  // "Format"
    QComboBox* Combo1 = nullptr;  // the formats, in exporting::AllFormats order
    QGroupBox* Frame2 = nullptr;  // "Export range"
    std::array<QRadioButton*, 3> Option1{};
    QLabel* Label5 = nullptr;         // "&from:"
    QLabel* Label4 = nullptr;         // "&to:"
    std::array<QLabel*, 2> Label3{};  // the from and to date keys
    std::array<QScrollBar*, 2> HScroll1{};
    QCheckBox* Check1 = nullptr;  // "Include the &Notes Pages"
    QProgressBar* ProgressBar1 = nullptr;
    QPushButton* Command1 = nullptr;  // OK
    QPushButton* Command2 = nullptr;  // Cancel

    void Option1_Click(int Index);
    void HScroll1_Change(int Index);
    void Command1_Click();

    int chosenRange() const;
    exporting::ExportFormat chosenFormat() const;
    bool exporting() const { return m_running; }
    // What the last OK wrote, cancelled or failed on.
    const exporting::ExportResult& lastResult() const { return m_result; }
    // The file the last OK wrote to.
    const QString& lastTarget() const { return m_target; }

signals:
    // Before each entry of a running export: how many are written, of how many.
    void progressed(int done, int total);

public slots:
    // Escape, the close box and Cancel: a running export stops; otherwise the dialog closes.
    void reject() override;

private:
    void buildControls();
    void loadRange();
    exporting::ExportRequest request() const;
    bool progressStep(int done, int total);

    DiaryGlobals& g;
    RichTextBox& editor;
    QStringList m_keys;  // the diary's date keys in order, which the bars step through
    bool m_running = false;
    bool m_cancelled = false;
    exporting::ExportResult m_result;
    QString m_target;
};

}  // namespace velk
