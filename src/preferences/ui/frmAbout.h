#pragma once
// The about box: the version, the home page and the support address, each with a
// button that hands it to the desktop.
#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

namespace velk {

class DiaryGlobals;

class frmAbout : public QDialog {
    Q_OBJECT
public:
    explicit frmAbout(DiaryGlobals& g, QWidget* parent = nullptr);

    QLabel* Picture1 = nullptr;
    QLabel* Picture2 = nullptr;
    QLabel* Label1 = nullptr;         // the version line
    QLabel* Label2 = nullptr;         // "A Diary / Journal with Calendar"
    QLineEdit* Text1 = nullptr;       // the home page
    QLineEdit* Text2 = nullptr;       // the support address
    QPushButton* Command1 = nullptr;  // "&View"
    QPushButton* Command2 = nullptr;  // "&Email"
    QPushButton* Command3 = nullptr;  // OK

    // Opens the about topic in a help window owned by the box, so that it can be used
    // while the box waits.
    void Picture1_Click();
    void Command1_Click();
    void Command2_Click();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    DiaryGlobals& g;
};

}  // namespace velk
