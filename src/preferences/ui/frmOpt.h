#pragma once
// The options dialog: the preferences on three tabs, written back to the shared
// variables by OK and "&Apply" (never to the settings file, which is written at exit).
// The diary's password controls act on the open diary at once, whatever button closes
// the dialog.
#include "preferences/desktop/DesktopRules.h"

#include <QDialog>

class QCheckBox;
class QSpinBox;
class QLabel;
class QGroupBox;
class QPushButton;
class QRadioButton;
class QStackedWidget;
class QTabBar;
class QTextEdit;

namespace velk {

class DiaryGlobals;
class LanguageOptions;
class SpellingOptions;
class TemplateOptions;

class frmOpt : public QDialog {
    Q_OBJECT
public:
    explicit frmOpt(DiaryGlobals& g, QWidget* parent = nullptr);

    QTabBar* TabStrip1 = nullptr;
    QStackedWidget* panels = nullptr;  // Picture1_0 .. Picture1_2, one per tab

    // Display
    QGroupBox* FrameWindows = nullptr;
    QCheckBox* CheckSavePositions = nullptr;
    QCheckBox* CheckCalOnTop = nullptr;
    QRadioButton* Option1 = nullptr;           // "Default to &Top of Entry"
    QRadioButton* Option2 = nullptr;           // "Default to &Bottom of Entry"
    QTextEdit* Text1 = nullptr;                // the default font's sample
    QPushButton* Command5 = nullptr;           // "Change &Font"
    QPushButton* Command6 = nullptr;           // "Bac&kground"
    QPushButton* Command7 = nullptr;           // "Defa&ults"
    LanguageOptions* FrameLanguage = nullptr;  // the program's language, from the next start
    // Security
    QCheckBox* CheckBackups = nullptr;
    QCheckBox* CheckEncrypt = nullptr;
    QGroupBox* Frame1 = nullptr;  // the open diary's frame
    QCheckBox* CheckPassword = nullptr;
    QCheckBox* CheckLock = nullptr;
    QLabel* LabelFileKey = nullptr;  // what "Encrypt Diary" without a password is
    QLabel* LabelLockIdle = nullptr;
    QSpinBox* SpinLockIdle = nullptr;  // LockIdle, minutes; 0 "Never"
    QPushButton* Command4 = nullptr;   // "C&hange Password"
    // Miscellaneous
    QCheckBox* CheckAutoSave = nullptr;
    QCheckBox* CheckAutoDelete = nullptr;
    QCheckBox* CheckLoad = nullptr;
    QCheckBox* CheckTray = nullptr;
    QCheckBox* CheckTip = nullptr;
    QCheckBox* CheckSplash = nullptr;
    // Spelling (on the Miscellaneous tab)
    SpellingOptions* FrameSpelling = nullptr;
    TemplateOptions* FrameTemplate = nullptr;

    QPushButton* Command1 = nullptr;  // OK
    QPushButton* Command2 = nullptr;  // Cancel
    QPushButton* Command3 = nullptr;  // "&Apply"

    void TabStrip1_Click(int tab);  // 1..3
    void Command5_Click();
    void Command6_Click();
    void Command7_Click();
    void CheckPassword_Click();
    void Command4_Click();
    void Apply();
    void Command1_Click();

    // The sample's background as the program stores colours (a system colour or 0x00BBGGRR).
    qint32 sampleBackColor() const { return m_backColor; }
    bool fontChanged() const { return m_fontChanged; }

private:
    void buildDisplayTab(QWidget* panel);
    void buildSecurityTab(QWidget* panel);
    void buildMiscTab(QWidget* panel);
    void Form_Load();
    void showSample(const ChosenFont& font);
    void setSampleBackColor(qint32 color);
    void showPasswordState();
    OptionBoxes boxes() const;
    void enableApply();

    DiaryGlobals& g;
    ChosenFont m_font;  // the default font, or the one chosen since loading
    bool m_fontChanged = false;
    bool m_optionsLoading = false;
    qint32 m_backColor = 0;
};

}  // namespace velk
