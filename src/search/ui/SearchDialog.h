#pragma once
// What the find and replace dialogs share: a modeless dialog owned by the main window,
// placed near its lower left corner, with the text to find (filled from the editor's
// selection), the two match options shown from and written to the shared state, the
// "&Find Next" and "Cancel" buttons. Places and sizes are in twips.
#include <QDialog>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace velk {

class DiaryGlobals;
class RichTextBox;
class frmMain;

class SearchDialog : public QDialog {
    Q_OBJECT
public:
    QLabel* Label1 = nullptr;         // "Fi&nd What:"
    QLineEdit* Text1 = nullptr;       // the text to find
    QCheckBox* Check1 = nullptr;      // " Match &case"
    QCheckBox* Check2 = nullptr;      // " Match &whole word only"
    QPushButton* Command1 = nullptr;  // "&Find Next", the default button
    QPushButton* Command2 = nullptr;  // "Cancel" (Esc)

    // Closes the dialog for good (the next opening makes a new one).
    void Command2_Click();

protected:
    // The caption and frame of a fixed dialog, which an outer height includes.
    static constexpr int FrameTwips = 405;

    // heightTwips is the outer height the placement counts with; the client area is
    // that less the frame and caption.
    SearchDialog(DiaryGlobals& g, frmMain& m, const QString& objectName, const QString& caption, int widthTwips,
                 int heightTwips);

    // Places a child control in twips.
    void place(QWidget* w, int left, int top, int width, int height) const;
    // The labels' captions were measured in a narrower face: when one is wider than the
    // room before its text box, the boxes start after the widest caption and keep their
    // right edge.
    void fitLabels(const QList<QLabel*>& labels, const QList<QLineEdit*>& boxes) const;
    // The buttons' widths were made for English in a narrower face: when a caption (a
    // longer language's, or a wider face's) does not fit its button, the whole dialog
    // widens in proportion, keeping its arrangement. Call once every control is placed.
    void fitButtons();
    // Sets the outer height; the width stays.
    void setOuterHeight(int heightTwips);
    // The Text1 change rule: the buttons that need a text are enabled exactly while it
    // is not empty.
    virtual void Text1_Change();

    RichTextBox& editor() const;
    // The keyboard back to Text1, with the dialog the active window: showing a found
    // entry makes the main window active, and the next Enter must search again rather
    // than type into the entry.
    void focusFindText();

    void reject() override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

    DiaryGlobals& g;
    frmMain& m;

private:
    void showOptions();
    void placeNearMain();
    int m_widthTwips;
    int m_heightTwips;
};

}  // namespace velk
