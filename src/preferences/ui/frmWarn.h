#pragma once
// The release notes, shown at start until the user dismisses them for this revision.
#include <QDialog>

class QCheckBox;
class QLabel;
class QPushButton;
class QTextBrowser;

namespace velk {

class DiaryGlobals;

class frmWarn : public QDialog {
    Q_OBJECT
public:
    explicit frmWarn(DiaryGlobals& g, QWidget* parent = nullptr);

    QLabel* Label1 = nullptr;              // "Important"
    QTextBrowser* RichTextBox1 = nullptr;  // the notes
    QCheckBox* Check1 = nullptr;           // "&Don't show this warning again"
    QPushButton* Command1 = nullptr;       // OK

    void Command1_Click();

    // The notes as the window shows them (a rich text document among the resources).
    static QString releaseNotesHtml();

public slots:
    // Escape and the close box end the window as OK does, for there is no other way out.
    void reject() override;

private:
    DiaryGlobals& g;
};

}  // namespace velk
