#pragma once
// The Import dialog: which program the entries come from (cboFormat) and where its files
// are (txtSource, chosen with cmdBrowse through Interaction: a folder for RedNotebook and
// dated files, a file otherwise); "&Import" (cmdOK) accepts, Cancel (cmdCancel) rejects.
#include "import/ImportTypes.h"

#include <QDialog>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace velk {

class DiaryGlobals;

class frmImport : public QDialog {
    Q_OBJECT
public:
    explicit frmImport(DiaryGlobals& g, QWidget* parent = nullptr);

    QComboBox* cboFormat = nullptr;
    QLineEdit* txtSource = nullptr;
    QLabel* lblHint = nullptr;
    QPushButton* cmdBrowse = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;

    import::ImportFormat format() const;
    QString source() const;

    void cmdBrowse_Click();

private:
    void updateHint();
    DiaryGlobals& g;
};

// The question asked once per import when dates clash: append below the existing entry
// (optAppend, the default), skip those dates (optSkip), or replace them (optReplace).
class frmImportClash : public QDialog {
    Q_OBJECT
public:
    frmImportClash(int clashes, QWidget* parent = nullptr);
    QRadioButton* optAppend = nullptr;
    QRadioButton* optSkip = nullptr;
    QRadioButton* optReplace = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;
    import::ClashRule rule() const;
};

}  // namespace velk
