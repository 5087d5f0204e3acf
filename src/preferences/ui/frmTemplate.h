#pragma once
// The template's small editor: rich text with bold, italic and underline (the keys
// Ctrl+B, Ctrl+I and Ctrl+U too), and what "{date}" turns into. Pasting keeps the
// formatting, so a page set up in the main editor can be copied in whole.
#include <QDialog>

class QLabel;
class QPushButton;
class QToolButton;

namespace velk {

class RichTextBox;
struct Preferences;

class frmTemplate : public QDialog {
    Q_OBJECT
public:
    // rtf: the template as it is (empty for none); a new one starts in the default font
    // of the preferences, as a new entry does.
    frmTemplate(const QString& rtf, const Preferences& prefs, QWidget* parent = nullptr);

    // The template as written; empty when the editor is empty.
    QString templateRtf() const;

    RichTextBox* TextTemplate = nullptr;
    QToolButton* CommandBold = nullptr;
    QToolButton* CommandItalic = nullptr;
    QToolButton* CommandUnderline = nullptr;
    QLabel* LabelFields = nullptr;
    QPushButton* CommandOK = nullptr;
    QPushButton* CommandCancel = nullptr;

private:
    void showSelectionFormat();
};

}  // namespace velk
