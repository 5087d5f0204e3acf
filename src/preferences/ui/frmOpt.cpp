/*
 * Builds the modal options dialog, with a QTabBar driving a QStackedWidget of three panels, and
 * then fills the controls from the globals in Form_Load. The controls and the members m_font,
 * m_backColor and m_fontChanged hold the pending choices, and only Apply writes them back, whether
 * from the Apply button or from OK before it accepts; Cancel simply rejects. The password check
 * box and the change button act on the diary at once instead. Change signals enable the Apply
 * button, which Form_Load and Apply disable again; m_optionsLoading keeps handlers quiet while the
 * boxes are being set.
 */
#include "preferences/ui/frmOpt.h"

#include "controls/CentreOnScreen.h"
#include "editor/logic/TipRotation.h"
#include "editor/richtext/OleColor.h"
#include "navigation/ui/frmCal.h"
#include "preferences/ui/LanguageOptions.h"
#include "preferences/ui/SpellingOptions.h"
#include "preferences/ui/TemplateOptions.h"
#include "store/engine/DbError.h"
#include "store/ui/frmChng.h"
#include "window/DiaryGlobals.h"
#include "window/frmMain.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QLabel>
#include <QRadioButton>
#include <QSpinBox>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QTabBar>
#include <QTextEdit>
#include <QVBoxLayout>

namespace velk {

namespace {

// Sets the object name and hands back the same pointer, so a widget can be created, named and
// stored in one expression.
template <typename T>
T* named(T* widget, const char* name)
{
    widget->setObjectName(QLatin1String(name));
    return widget;
}

// The captions are marked at the call sites in the dialog's context.
QCheckBox* checkBox(const char* name, const char* caption)
{
    // The context string is the one tr() uses inside velk::frmOpt, so captions marked with
    // QT_TR_NOOP at the call sites are found under the dialog's translations.
    return named(new QCheckBox(QCoreApplication::translate("velk::frmOpt", caption)), name);
}

QPushButton* button(const char* name, const char* caption)
{
    return named(new QPushButton(QCoreApplication::translate("velk::frmOpt", caption)), name);
}

// Converts the stored default font to the dialog's form: a size of 10 becomes 100 tenths, and the
// bold flag becomes weight 600 or 400, which showSample reads back as bold or normal.
ChosenFont defaultFont(const Preferences& p)
{
    ChosenFont f;
    f.face = p.FontName;
    // int() drops any fraction before scaling, so a size of 10.5 would become 100, not 105.
    f.sizeTenths = int(p.FontSize) * 10;
    f.weight = p.FontBold != 0 ? 600 : 400;
    f.italic = p.FontItalic != 0;
    f.underline = p.FontUnderline != 0;
    f.color = p.FontColor;
    return f;
}

}  // namespace

frmOpt::frmOpt(DiaryGlobals& globals, QWidget* parent) : QDialog(parent), g(globals)
{
    setObjectName(QStringLiteral("frmOpt"));
    setWindowTitle(tr("Options"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setModal(true);

    // Tool tips are set by index, so they follow the order in which the tabs are added.
    TabStrip1 = named(new QTabBar(this), "TabStrip1");
    TabStrip1->addTab(tr("Display"));
    TabStrip1->setTabToolTip(0, tr("Display Options"));
    TabStrip1->addTab(tr("Security"));
    TabStrip1->setTabToolTip(1, tr("Security Options"));
    TabStrip1->addTab(tr("Miscellaneous"));
    TabStrip1->setTabToolTip(2, tr("Miscelaneous Options"));
    TabStrip1->setExpanding(false);

    // Panel i sits at stack index i, matching tab i, which TabStrip1_Click relies on.
    panels = named(new QStackedWidget(this), "Picture1");
    QWidget* panel[3];
    for (int i = 0; i < 3; ++i) {
        panel[i] = new QWidget;
        panel[i]->setObjectName(QStringLiteral("Picture1_%1").arg(i));
        panels->addWidget(panel[i]);
    }
    panels->setFrameShape(QFrame::StyledPanel);
    buildDisplayTab(panel[0]);
    buildSecurityTab(panel[1]);
    buildMiscTab(panel[2]);

    Command1 = button("Command1", QT_TR_NOOP("OK"));
    Command1->setDefault(true);
    Command2 = button("Command2", QT_TR_NOOP("Cancel"));
    Command3 = button("Command3", QT_TR_NOOP("&Apply"));

    auto* bottom = new QHBoxLayout;
    bottom->addStretch();
    bottom->addWidget(Command1);
    bottom->addWidget(Command2);
    bottom->addWidget(Command3);
    auto* outer = new QVBoxLayout(this);
    outer->setSpacing(0);
    outer->addWidget(TabStrip1);
    outer->addWidget(panels);
    outer->addSpacing(8);
    outer->addLayout(bottom);

    // Every connection comes after the three builders, because the member pointers stay null until
    // those builders have run. TabStrip1_Click takes a 1-based tab number, hence i + 1.
    connect(TabStrip1, &QTabBar::currentChanged, this, [this](int i) { TabStrip1_Click(i + 1); });
    connect(Command5, &QPushButton::clicked, this, &frmOpt::Command5_Click);
    connect(Command6, &QPushButton::clicked, this, &frmOpt::Command6_Click);
    connect(Command7, &QPushButton::clicked, this, &frmOpt::Command7_Click);
    connect(CheckPassword, &QCheckBox::clicked, this, &frmOpt::CheckPassword_Click);
    connect(Command4, &QPushButton::clicked, this, &frmOpt::Command4_Click);
    connect(Command1, &QPushButton::clicked, this, &frmOpt::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &QDialog::reject);
    connect(Command3, &QPushButton::clicked, this, &frmOpt::Apply);
    for (QCheckBox* box : {CheckSavePositions, CheckCalOnTop, CheckBackups, CheckEncrypt, CheckLock, CheckAutoSave,
                           CheckAutoDelete, CheckLoad, CheckTray, CheckTip, CheckSplash})
        connect(box, &QCheckBox::clicked, this, &frmOpt::enableApply);
    for (QRadioButton* option : {Option1, Option2})
        connect(option, &QRadioButton::clicked, this, &frmOpt::enableApply);
    // Unlike clicked, valueChanged also fires when the value is set from code, which is why this
    // handler needs the loading guard.
    connect(SpinLockIdle, &QSpinBox::valueChanged, this, [this] {
        if (!m_optionsLoading)
            enableApply();
    });

    // Runs last, once every widget and connection exists.
    Form_Load();
}

void frmOpt::buildDisplayTab(QWidget* panel)
{
    //: The group of the program's windows (main window and calendar)
    FrameWindows = named(new QGroupBox(tr("Windows")), "Frame2");
    CheckSavePositions = checkBox("CheckSavePositions", QT_TR_NOOP("&Save Window Positions"));
    CheckCalOnTop = checkBox("CheckCalOnTop", QT_TR_NOOP("&Calendar always on top"));
    auto* windows = new QVBoxLayout(FrameWindows);
    windows->addWidget(CheckSavePositions);
    windows->addWidget(CheckCalOnTop);

    //: The group that says where the text cursor goes in an entry that is shown
    auto* cursor = named(new QGroupBox(tr("Cursor")), "Frame3");
    Option1 = named(new QRadioButton(tr("Default to &Top of Entry")), "Option1");
    Option2 = named(new QRadioButton(tr("Default to &Bottom of Entry")), "Option2");
    auto* cursorLayout = new QVBoxLayout(cursor);
    cursorLayout->addWidget(Option1);
    cursorLayout->addWidget(Option2);

    auto* font = named(new QGroupBox(tr("Default Font")), "Frame4");
    Text1 = named(new QTextEdit, "Text1");
    Text1->setReadOnly(true);
    Text1->setFixedHeight(60);
    Text1->setAutoFillBackground(true);
    Command5 = button("Command5", QT_TR_NOOP("Change &Font"));
    Command6 = button("Command6", QT_TR_NOOP("Bac&kground"));
    Command7 = button("Command7", QT_TR_NOOP("Defa&ults"));
    auto* fontButtons = new QVBoxLayout;
    fontButtons->addWidget(Command5);
    fontButtons->addWidget(Command6);
    fontButtons->addWidget(Command7);
    auto* fontLayout = new QHBoxLayout(font);
    fontLayout->addWidget(Text1, 1);
    fontLayout->addLayout(fontButtons);

    auto* top = new QHBoxLayout;
    top->addWidget(FrameWindows);
    top->addWidget(cursor);
    // Created without a parent; adding it to the panel's layout below gives it one.
    FrameLanguage = new LanguageOptions(g);
    connect(FrameLanguage, &LanguageOptions::changed, this, &frmOpt::enableApply);

    auto* layout = new QVBoxLayout(panel);
    layout->addLayout(top);
    layout->addWidget(font);
    layout->addWidget(FrameLanguage);
    layout->addStretch();
}

void frmOpt::buildSecurityTab(QWidget* panel)
{
    auto* global = named(new QGroupBox(tr("Global Security")), "Frame5");
    CheckBackups = checkBox("CheckBackups", QT_TR_NOOP("&Create Backup Files"));
    CheckEncrypt = checkBox("CheckEncrypt", QT_TR_NOOP("&Encrypt Diary   (when creating or compacting)"));
    // Said plainly: the file key is written in the settings and in the README, so it
    // only keeps other programs from reading the file casually.
    LabelFileKey = named(new QLabel(tr("Without a password the diary is encrypted with the file key, which is no "
                                       "secret: it keeps other programs from reading the file casually. "
                                       "Only a password protects the diary.")),
                         "LabelFileKey");
    LabelFileKey->setWordWrap(true);
    LabelFileKey->setIndent(20);
    auto* globalLayout = new QVBoxLayout(global);
    globalLayout->addWidget(CheckBackups);
    globalLayout->addWidget(CheckEncrypt);
    globalLayout->addWidget(LabelFileKey);

    Frame1 = named(new QGroupBox(tr("Diary Security")), "Frame1");
    CheckPassword = checkBox("CheckPassword", QT_TR_NOOP("&Password"));
    CheckLock = checkBox("CheckLock", QT_TR_NOOP("&Lock on Minimize"));
    Command4 = button("Command4", QT_TR_NOOP("C&hange Password"));
    SpinLockIdle = named(new QSpinBox, "SpinLockIdle");
    // 0 is allowed and is shown as "Never" through the special value text.
    SpinLockIdle->setRange(0, MaxLockIdleMinutes);
    //: After the number of idle minutes, with its leading space
    SpinLockIdle->setSuffix(tr(" min"));
    //: An idle time of 0 minutes: the diary never locks when idle
    SpinLockIdle->setSpecialValueText(tr("Never"));
    LabelLockIdle = named(new QLabel(tr("Lock when &idle for:")), "LabelLockIdle");
    // The buddy makes the &i mnemonic move focus to the spin box.
    LabelLockIdle->setBuddy(SpinLockIdle);
    auto* diaryLayout = new QGridLayout(Frame1);
    diaryLayout->addWidget(CheckPassword, 0, 0);
    diaryLayout->addWidget(Command4, 0, 1);
    diaryLayout->addWidget(CheckLock, 1, 0);
    diaryLayout->addWidget(LabelLockIdle, 2, 0);
    diaryLayout->addWidget(SpinLockIdle, 2, 1);

    auto* layout = new QVBoxLayout(panel);
    layout->addWidget(global);
    layout->addWidget(Frame1);
    layout->addStretch();
}

void frmOpt::buildMiscTab(QWidget* panel)
{
    CheckAutoSave = checkBox("CheckAutoSave", QT_TR_NOOP("Automatically Save &Diary Entries"));
    CheckAutoDelete = checkBox("CheckAutoDelete", QT_TR_NOOP("&Confirm to Delete Diary Enrty"));
    CheckLoad = checkBox("CheckLoad", QT_TR_NOOP("Automatically &Load Previous Diary"));
    CheckTray = checkBox("CheckTray", QT_TR_NOOP("&Minimize to System Tray"));
    CheckTip = checkBox("CheckTip", QT_TR_NOOP("Show &Tips on Status Bar"));
    CheckSplash = checkBox("CheckSplash", QT_TR_NOOP("&Show Splashscreen at Startup"));
    auto* frame = named(new QGroupBox, "Frame6");
    auto* inner = new QVBoxLayout(frame);
    for (QCheckBox* box : {CheckAutoSave, CheckAutoDelete, CheckLoad, CheckTray, CheckTip, CheckSplash})
        inner->addWidget(box);
    auto* layout = new QVBoxLayout(panel);
    layout->addWidget(frame);

    // Spelling: a block of its own.
    FrameSpelling = new SpellingOptions(g);
    layout->addWidget(FrameSpelling);
    connect(FrameSpelling, &SpellingOptions::changed, this, &frmOpt::enableApply);
    FrameTemplate = new TemplateOptions(g);
    layout->addWidget(FrameTemplate);
    connect(FrameTemplate, &TemplateOptions::changed, this, &frmOpt::enableApply);
    layout->addStretch();
}

void frmOpt::Form_Load()
{
    // The dialog always opens on the Display tab.
    TabStrip1_Click(1);
    m_fontChanged = false;
    m_font = defaultFont(g);
    showSample(m_font);
    setSampleBackColor(g.BackColor);

    // The same OptionBoxes struct comes back out through boxes() and goes to applyOptionBoxes in
    // Apply.
    const OptionBoxes b = optionBoxesFrom(g);
    CheckSavePositions->setChecked(b.savePositions);
    CheckCalOnTop->setChecked(b.calOnTop);
    CheckBackups->setChecked(b.backups);
    CheckEncrypt->setChecked(b.encrypt);
    CheckLock->setChecked(b.lockMin);
    SpinLockIdle->setValue(b.lockIdleMinutes);
    CheckAutoSave->setChecked(b.autoSave);
    CheckAutoDelete->setChecked(b.confirmDelete);
    CheckLoad->setChecked(b.loadAuto);
    CheckTray->setChecked(b.minTray);
    CheckTip->setChecked(b.showTips);
    CheckSplash->setChecked(b.showSplash);

    // While this is set, CheckPassword_Click and the spin box handler do nothing, so setting the
    // controls below neither acts on the diary nor enables Apply.
    m_optionsLoading = true;
    if (!g.DiaryPath.isEmpty())
        //: %1 is the open diary's file name
        Frame1->setTitle(tr("%1 Security").arg(g.DiaryFileName));
    else
        CheckPassword->setEnabled(false);
    showPasswordState();

    (b.cursorBottom ? Option2 : Option1)->setChecked(true);
    // Disabled after all the controls are set, so the dialog opens with nothing pending.
    Command3->setEnabled(false);
    m_optionsLoading = false;
    // Sized after the content is in place, including the security frame's title, and then frozen.
    adjustSize();
    setFixedSize(sizeHint());
    CentreOnScreen(*this);
}

void frmOpt::TabStrip1_Click(int tab)
{
    // Tab numbers run from 1 to the panel count, here 3; 0 or 4 is ignored.
    if (tab < 1 || tab > panels->count())
        return;
    // Without the blocker, setCurrentIndex would emit currentChanged and call back into this
    // method.
    const QSignalBlocker block(TabStrip1);
    TabStrip1->setCurrentIndex(tab - 1);
    panels->setCurrentIndex(tab - 1);
}

void frmOpt::showSample(const ChosenFont& font)
{
    Text1->setPlainText(fontSampleText(font.face, font.sizeTenths));
    QFont shown(font.face);
    shown.setPointSizeF(font.sizeTenths / 10.0);
    // The line between bold and normal sits at 501, so 600 shows bold and 400 does not.
    shown.setBold(font.weight >= 501);
    shown.setItalic(font.italic);
    shown.setUnderline(font.underline);
    Text1->setFont(shown);
    QPalette palette = Text1->palette();
    palette.setColor(QPalette::Text, colorFromOle(font.color, palette));
    Text1->setPalette(palette);
}

void frmOpt::setSampleBackColor(qint32 color)
{
    // Kept as an OLE value, and copied to g.BackColor only in Apply.
    m_backColor = color;
    QPalette palette = Text1->palette();
    palette.setColor(QPalette::Base, colorFromOle(color, QGuiApplication::palette()));
    Text1->setPalette(palette);
}

void frmOpt::enableApply()
{
    Command3->setEnabled(true);
}

void frmOpt::Command5_Click()
{
    // Seeds the font chooser with the pending font, its colour converted from OLE form to a
    // QColor.
    FontChoice initial;
    initial.face = m_font.face;
    initial.sizeTenths = m_font.sizeTenths;
    initial.weight = m_font.weight;
    initial.italic = m_font.italic;
    initial.underline = m_font.underline;
    initial.color = colorFromOle(m_font.color);
    const std::optional<FontChoice> chosen = g.ui.chooseFont(initial);
    // A cancelled chooser, or one that returns no face, leaves the pending font and m_fontChanged
    // as they were.
    if (!chosen || chosen->face.isEmpty())
        return;
    m_fontChanged = true;
    m_font.face = chosen->face;
    m_font.sizeTenths = chosen->sizeTenths;
    m_font.weight = chosen->weight;
    m_font.italic = chosen->italic;
    m_font.underline = chosen->underline;
    // An invalid colour from the chooser keeps the previous colour.
    m_font.color = chosen->color.isValid() ? oleFromColor(chosen->color) : m_font.color;
    showSample(m_font);
}

void frmOpt::Command6_Click()
{
    // The chooser starts from an invalid colour, not from the current background; cancelling, or
    // getting an invalid colour back, changes nothing.
    const std::optional<QColor> chosen = g.ui.chooseColor(QColor());
    if (!chosen || !chosen->isValid())
        return;
    setSampleBackColor(oleFromColor(*chosen));
    enableApply();
}

void frmOpt::Command7_Click()
{
    // Resets only the background to the system window colour; the font is left as it is.
    setSampleBackColor(SystemWindowBackground);
}

OptionBoxes frmOpt::boxes() const
{
    OptionBoxes b;
    b.savePositions = CheckSavePositions->isChecked();
    b.calOnTop = CheckCalOnTop->isChecked();
    // After Form_Load one of the two radio buttons is always checked, so "not Option1" means
    // Option2.
    b.cursorBottom = !Option1->isChecked();
    b.backups = CheckBackups->isChecked();
    b.encrypt = CheckEncrypt->isChecked();
    b.lockMin = CheckLock->isChecked();
    b.lockIdleMinutes = SpinLockIdle->value();
    b.autoSave = CheckAutoSave->isChecked();
    b.confirmDelete = CheckAutoDelete->isChecked();
    b.loadAuto = CheckLoad->isChecked();
    b.minTray = CheckTray->isChecked();
    b.showTips = CheckTip->isChecked();
    b.showSplash = CheckSplash->isChecked();
    return b;
}

void frmOpt::Apply()
{
    frmMain* main = g.main;
    // m_fontChanged is not cleared here, so a later Apply passes the same font on again.
    if (m_fontChanged)
        applyChosenFont(m_font, g);
    // With no diary open, the toolbar's font boxes show the new default. Their signals are blocked
    // so that setting the text does not fire their change handlers.
    if (g.DiaryPath.isEmpty() && main) {
        const QSignalBlocker b1(main->Combo1), b2(main->Combo2);
        main->Combo1->setEditText(g.FontName);
        main->Combo2->setEditText(QString::number(int(g.FontSize)));
    }
    g.BackColor = m_backColor;
    // The new background reaches the text only while a diary is open.
    if (!g.DiaryPath.isEmpty() && main)
        main->MainText1->setBackColor(g.BackColor);

    const OptionBoxes b = boxes();
    applyOptionBoxes(b, g);
    // The spelling signal goes out only when FrameSpelling reports a change.
    if (FrameSpelling->apply())
        emit g.SpellingPreferencesChanged();
    FrameTemplate->apply();
    FrameLanguage->apply();
    Command3->setEnabled(false);

    // The calendar's on-top state is reapplied only when the new 0 or 1 differs from g.CalOnTop.
    const qint16 calOnTop = b.calOnTop ? 1 : 0;
    if (calOnTop != g.CalOnTop) {
        g.CalOnTop = calOnTop;
        ApplyCalendarOnTop(g);
    }

    // With tips turned off (NoTip 1), the tip panel goes back to DefaultTip unless it already
    // shows it.
    if (g.NoTip == 1 && main) {
        if (StatusPanel* tip = main->StatusBar1->panel(QStringLiteral("VelkTip")); tip && tip->text() != DefaultTip)
            tip->setText(DefaultTip);
    }
}

void frmOpt::Command1_Click()
{
    // OK writes exactly what Apply writes, then closes.
    Apply();
    accept();
}

void frmOpt::showPasswordState()
{
    // Changing the password, locking on minimise and the idle lock all depend on a password, so
    // their controls are enabled only when one is set.
    const bool hasPassword = !g.DiaryPassword.isEmpty();
    CheckPassword->setChecked(hasPassword);
    Command4->setEnabled(hasPassword);
    CheckLock->setEnabled(hasPassword);
    SpinLockIdle->setEnabled(hasPassword);
    LabelLockIdle->setEnabled(hasPassword);
}

void frmOpt::CheckPassword_Click()
{
    // Ignored while Form_Load sets the controls.
    if (m_optionsLoading)
        return;
    // A click while a password is set means removing it, whatever the box now shows: the password
    // changes from the current one to an empty one, and the stored password is taken back from the
    // database's Key(). With no database open nothing changes, and showPasswordState puts the tick
    // back.
    if (!g.DiaryPassword.isEmpty()) {
        if (g.DiaryDatabase) {
            try {
                g.DiaryDatabase->NewPassword(g.DiaryPassword, QString());
                g.DiaryPassword = g.DiaryDatabase->Key();
            } catch (const store::DbError&) {
                // The diary keeps its password; the box below says so.
                g.msg(tr("Error Changing Password"));
            }
        }
    } else if (CheckPassword->isChecked()) {
        // Setting a new password goes through frmChng; if that is cancelled, showPasswordState
        // clears the tick again.
        frmChng change(g, this);
        g.ui.exec(change);
    }
    // The box is rebuilt from g.DiaryPassword rather than from the click, so the tick shows
    // whether a password really exists.
    showPasswordState();
}

void frmOpt::Command4_Click()
{
    // Reachable only while a password exists, since showPasswordState disables this button
    // otherwise.
    frmChng change(g, this);
    g.ui.exec(change);
    showPasswordState();
}

}  // namespace velk
