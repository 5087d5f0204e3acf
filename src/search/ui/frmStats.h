#pragma once
// View > "Statistics": the figures of the diary as text (entries, words and characters in
// all and this year, days written this year, the current and the longest run, the average
// words per entry) over a chart of the words of each month. "&Copy" puts the figures on the
// clipboard as text, the words of every month included.
#include <QWidget>

class QPlainTextEdit;
class QPushButton;

namespace velk {

class DiaryGlobals;
class WordsChart;
class frmMain;

class frmStats : public QWidget {
    Q_OBJECT
public:
    frmStats(DiaryGlobals& g, frmMain& m);

    QPlainTextEdit* Text1 = nullptr;  // the figures
    WordsChart* Picture1 = nullptr;   // words per month
    QPushButton* Command1 = nullptr;  // "&Copy"
    QPushButton* Command2 = nullptr;  // "Close"

    // Counts the open diary as it is stored and shows the window.
    void showFigures();
    // The figures as the clipboard gets them.
    QString text() const { return m_text; }

private:
    DiaryGlobals& g;
    frmMain& m;
    QString m_text;
};

}  // namespace velk
