#pragma once
// What the paragraph and tab stops dialogs share: a fixed dialog frame without control
// box, placed near the main window's lower left corner, and the measurement check.
#include <QDialog>

class QLineEdit;

namespace velk {

class DiaryGlobals;
class frmMain;

class ParagraphDialogBase : public QDialog {
    Q_OBJECT
public:
    // The check of a measurement text against this dialog's upper limit, in inches.
    // Answers 0 when it is accepted and 1 when it was refused, after the refusal's
    // message. `checkString` may be shortened (a trailing inch mark is dropped); the
    // box it was taken from is not touched.
    int CheckValid(QString& checkString);

protected:
    ParagraphDialogBase(DiaryGlobals& g, frmMain& m, int limitInches, int widthTwips, int heightTwips);

    // Checks the box's text into `checked`; on refusal the box's whole text is selected
    // and it gets the focus.
    bool checkBox(QLineEdit* box, QString& checked);
    // The fixed size was made for English captions: when a button's caption (a longer
    // language's) does not fit as the dialog first shows, it grows to what its layout needs.
    void showEvent(QShowEvent* event) override;

    DiaryGlobals& g;
    frmMain& m;

private:
    void placeNearMain(int widthTwips, int heightTwips);
    int m_limit;
    bool m_fitted = false;
};

}  // namespace velk
