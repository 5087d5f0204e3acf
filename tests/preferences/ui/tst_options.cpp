// The options dialog on the real widgets: its bindings, "&Apply", the font and colour
// choices, "Defa&ults", the password controls and what Apply changes at once.
#include "MainWindowFixture.h"
#include "editor/richtext/OleColor.h"
#include "navigation/ui/frmCal.h"
#include "preferences/ui/LanguageOptions.h"
#include "preferences/ui/frmOpt.h"
#include "store/engine/DbError.h"

#include <QGroupBox>
#include <QMenu>
#include <QRadioButton>
#include <QSpinBox>
#include <QtTest>

using namespace velk;
using namespace velk::test;

namespace {

// Opens the options from the View menu; step runs while the dialog is up.
void withOptions(MainWindowFixture& w, std::function<int(frmOpt&)> step)
{
    // The step is queued before the menu action fires so it is already waiting when the dialog
    // opens; whatever int it returns becomes the dialog's result. The dynamic_cast to a reference
    // throws std::bad_cast if the first dialog to come up is not the options dialog.
    w.ui.dialogStep([step](QDialog& d) { return step(dynamic_cast<frmOpt&>(d)); });
    w.f->mnuViewItem[ViewItem::Options]->trigger();
}

// The canned answer for the font dialog. 145 tenths shows as "14.5" in the sample, weight 700
// reads as bold, and red checks that the colour changes byte order when stored.
FontChoice serif14Bold()
{
    FontChoice c;
    c.face = QStringLiteral("Liberation Serif");
    c.sizeTenths = 145;
    c.weight = 700;
    c.italic = true;
    c.color = QColor(255, 0, 0);
    return c;
}

}  // namespace

// Each slot builds its own world, so no preference or window state carries over from one test to
// the next.
class tst_options : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { enterTestMode(); }
    void viewItem7_opensOptions_withApplyDisabled();
    void tickEnablesApply_applyWritesAndDisables_data();
    void tickEnablesApply_applyWritesAndDisables();
    void fontConfirmedThenCancel_changesNothing();
    void fontConfirmedThenOk_appliesIt_andShowsItInTheFormatBar();
    void confirmedColourEnablesApply_cancelledChangesNothing();
    void defaultsThenOk_givesSystemWindowColour();
    void passwordControls_followTheDiary();
    void passwordBox_setsAndRemovesAtOnce();
    void tipsCleared_showsDefaultTipAtOnce();
    void calendarOnTop_ownerFollowsTheBox();
    void idleLockMinutes_onlyWithAPassword_andApplied();
    void languageChoice_byItsOwnName_keptForTheNextStart();
};

void tst_options::viewItem7_opensOptions_withApplyDisabled()
{
    MainWorld w;
    // With CursorPos at 1 the dialog should load with "bottom of entry" (Option2) chosen.
    w.g.CursorPos = 1;
    bool applyEnabled = true, bottomChosen = false;
    QString miscTip;
    withOptions(w, [&](frmOpt& d) {
        // Filling the boxes on loading does not count as a change.
        applyEnabled = d.Command3->isEnabled();
        bottomChosen = d.Option2->isChecked();
        miscTip = d.TabStrip1->tabToolTip(2);
        return QDialog::Rejected;
    });
    QVERIFY(!applyEnabled);
    QVERIFY(bottomChosen);
    QCOMPARE(miscTip, QStringLiteral("Miscelaneous Options"));
    // The fixture records each dialog it shows, so the last call names the form and its caption.
    QCOMPARE(w.ui.calls().last().text, QStringLiteral("frmOpt"));
    QCOMPARE(w.ui.calls().last().title, QStringLiteral("Options"));
}

void tst_options::tickEnablesApply_applyWritesAndDisables_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("preference");
    QTest::addColumn<int>("after");
    // From the defaults: one click on each box, then what its preference holds.
    QTest::newRow("save positions") << "CheckSavePositions"
                                    << "SavePositions" << 0;
    QTest::newRow("backups") << "CheckBackups"
                             << "Backup" << 0;
    QTest::newRow("encrypt") << "CheckEncrypt"
                             << "Encrypt" << 0;
    QTest::newRow("auto save") << "CheckAutoSave"
                               << "AutoSave" << 1;
    QTest::newRow("confirm delete is inverse") << "CheckAutoDelete"
                                               << "AutoDelete" << 1;
    QTest::newRow("load") << "CheckLoad"
                          << "LoadAuto" << 0;
    QTest::newRow("tray") << "CheckTray"
                          << "MinTray" << 1;
    QTest::newRow("tips is inverse") << "CheckTip"
                                     << "NoTip" << 1;
    QTest::newRow("splash is inverse") << "CheckSplash"
                                       << "NoSplashScreen" << 1;
    QTest::newRow("bottom of entry") << "Option2"
                                     << "CursorPos" << 1;
}

void tst_options::tickEnablesApply_applyWritesAndDisables()
{
    QFETCH(QString, box);
    QFETCH(QString, preference);
    QFETCH(int, after);
    MainWorld w;
    const Preferences defaults;
    // Only the Preferences part of the world is overwritten, so each row starts from the defaults
    // and its expected "after" value is one click away from them.
    static_cast<Preferences&>(w.g) = defaults;
    auto value = [&w](const QString& name) -> int {
        const Preferences& p = w.g;
        const QHash<QString, qint16> values = {
            {QStringLiteral("SavePositions"), p.SavePositions},
            {QStringLiteral("Backup"), p.Backup},
            {QStringLiteral("Encrypt"), p.Encrypt},
            {QStringLiteral("AutoSave"), p.AutoSave},
            {QStringLiteral("AutoDelete"), p.AutoDelete},
            {QStringLiteral("LoadAuto"), p.LoadAuto},
            {QStringLiteral("MinTray"), p.MinTray},
            {QStringLiteral("NoTip"), p.NoTip},
            {QStringLiteral("NoSplashScreen"), p.NoSplashScreen},
            {QStringLiteral("CursorPos"), p.CursorPos},
        };
        // A name missing from the table gives -99 rather than 0, so a misspelt row fails instead
        // of matching a zero preference.
        return values.value(name, -99);
    };
    bool enabledByClick = false, disabledByApply = false;
    int afterApply = -1;
    withOptions(w, [&](frmOpt& d) {
        auto* button = d.findChild<QAbstractButton*>(box);
        // If the named box does not exist, the dialog is rejected untouched; enabledByClick stays
        // false and the first QVERIFY fails.
        if (!button)
            return int(QDialog::Rejected);
        // One click must turn Apply (Command3) on. Clicking Apply must write the preference at
        // once and turn Apply off again.
        button->click();
        enabledByClick = d.Command3->isEnabled();
        d.Command3->click();
        disabledByApply = !d.Command3->isEnabled();
        afterApply = value(preference);
        // The second comparison after the dialog closes proves that Cancel does not undo what
        // Apply already wrote.
        d.Command2->click();  // Cancel keeps what Apply wrote
        return d.result();
    });
    QVERIFY(enabledByClick);
    QVERIFY(disabledByApply);
    QCOMPARE(afterApply, after);
    QCOMPARE(value(preference), after);
}

void tst_options::fontConfirmedThenCancel_changesNothing()
{
    MainWorld w;
    const QString before = w.g.FontName;
    // The font dialog that Command5 opens takes this answer instead of waiting for a user.
    w.ui.fontAnswer(serif14Bold());
    bool applyStayedOff = false;
    QString sample;
    withOptions(w, [&](frmOpt& d) {
        d.Command5->click();
        // Confirming a font is expected to leave Apply off; only the sample text shows the choice.
        applyStayedOff = !d.Command3->isEnabled();
        sample = d.Text1->toPlainText();
        d.Command2->click();
        return d.result();
    });
    QVERIFY(applyStayedOff);
    // The sample reads "face, size" with the size in points from the tenths: 145 gives 14.5.
    QCOMPARE(sample, QStringLiteral("Liberation Serif, 14.5"));
    QCOMPARE(w.g.FontName, before);
    // The next opening starts from the default font again.
    withOptions(w, [&](frmOpt& d) {
        sample = d.Text1->toPlainText();
        return QDialog::Rejected;
    });
    // After a cancel, reopening shows the stored font, with the size cast to a whole number.
    QCOMPARE(sample, before + QStringLiteral(", ") + QString::number(int(w.g.FontSize)));
}

void tst_options::fontConfirmedThenOk_appliesIt_andShowsItInTheFormatBar()
{
    MainWorld w;
    w.ui.fontAnswer(serif14Bold());
    withOptions(w, [&](frmOpt& d) {
        d.Command5->click();
        d.Command1->click();
        return d.result();
    });
    QCOMPARE(w.g.FontName, QStringLiteral("Liberation Serif"));
    // The applied size is the whole-point value 14.0, and the format bar's size box shows "14".
    QCOMPARE(w.g.FontSize, 14.0f);
    // Bold is stored as -1 (true) from the font's weight of 700.
    QCOMPARE(w.g.FontBold, qint16(-1));
    QVERIFY(w.g.FontItalic != 0);
    // Red (255, 0, 0) is stored with red in the low byte, giving 0x0000FF.
    QCOMPARE(w.g.FontColor, 0x0000FF);
    // No diary open: the format bar shows the new default at once.
    QCOMPARE(w.f->Combo1->currentText(), QStringLiteral("Liberation Serif"));
    QCOMPARE(w.f->Combo2->currentText(), QStringLiteral("14"));
}

void tst_options::confirmedColourEnablesApply_cancelledChangesNothing()
{
    MainWorld w;
    w.g.BackColor = SystemWindowBackground;
    // The answers are used in order: the first Command6 click gets no colour (a cancel), and the
    // second gets 0x10, 0x20, 0x30.
    w.ui.colorAnswer(std::nullopt);
    w.ui.colorAnswer(QColor(0x10, 0x20, 0x30));
    bool offAfterCancel = false, onAfterConfirm = false;
    withOptions(w, [&](frmOpt& d) {
        d.Command6->click();
        // A cancelled colour dialog must leave Apply off and the sample on the system window
        // colour.
        offAfterCancel = !d.Command3->isEnabled() && d.sampleBackColor() == SystemWindowBackground;
        d.Command6->click();
        onAfterConfirm = d.Command3->isEnabled();
        d.Command1->click();
        return d.result();
    });
    QVERIFY(offAfterCancel);
    QVERIFY(onAfterConfirm);
    // The confirmed colour is stored with its bytes reversed: red 0x10, green 0x20 and blue 0x30
    // give 0x302010.
    QCOMPARE(w.g.BackColor, 0x302010);
}

void tst_options::defaultsThenOk_givesSystemWindowColour()
{
    DiaryWorld w;
    w.createAndOpen();
    // The non-default green is set both in the preferences and in the open editor, so the test can
    // see "Defa&ults" reset each of them.
    w.g.BackColor = 0x00FF00;
    w.f->MainText1->setBackColor(w.g.BackColor);
    withOptions(w, [&](frmOpt& d) {
        d.Command7->click();
        d.Command1->click();
        return d.result();
    });
    QCOMPARE(w.g.BackColor, SystemWindowBackground);
    // Applying with OK also repaints the open entry, not just the stored preference.
    QCOMPARE(w.f->MainText1->BackColor(), SystemWindowBackground);
}

void tst_options::passwordControls_followTheDiary()
{
    DiaryWorld w;
    bool noDiaryDisabled = false;
    withOptions(w, [&](frmOpt& d) {
        // With no diary open, the password box, Command4 and the lock box must all be disabled.
        noDiaryDisabled = !d.CheckPassword->isEnabled() && !d.Command4->isEnabled() && !d.CheckLock->isEnabled();
        return QDialog::Rejected;
    });
    QVERIFY(noDiaryDisabled);

    w.createAndOpen();
    QString caption;
    bool noPasswordState = false;
    withOptions(w, [&](frmOpt& d) {
        // The security frame is captioned with the open diary's file name, as "diary.mdb
        // Security".
        caption = d.Frame1->title();
        // An open diary without a password has the password box on but unticked, and everything
        // that needs a password disabled.
        noPasswordState = d.CheckPassword->isEnabled() && !d.CheckPassword->isChecked() && !d.Command4->isEnabled() &&
                          !d.CheckLock->isEnabled() && !d.Command3->isEnabled();
        return QDialog::Rejected;
    });
    QCOMPARE(caption, QStringLiteral("diary.mdb Security"));
    QVERIFY(noPasswordState);
}

void tst_options::passwordBox_setsAndRemovesAtOnce()
{
    DiaryWorld w;
    w.createAndOpen();
    // Ticking "&Password" asks for a first password in the change-password dialog.
    auto typeFirstPassword = [](QDialog& d) {
        auto& chng = dynamic_cast<frmChng&>(d);
        chng.Text2->setText(QStringLiteral("secret"));
        chng.Text3->setText(QStringLiteral("secret"));
        chng.Command1->click();
        return chng.result();
    };
    bool lockEnabled = false, lockWasOff = false, applyOff = false;
    withOptions(w, [&](frmOpt& d) {
        lockWasOff = !d.CheckLock->isEnabled();
        // The change-password dialog is opened from inside the options dialog, so its answer is
        // queued while the options step is running.
        w.ui.dialogStep(typeFirstPassword);
        d.CheckPassword->click();
        // Once the password is set, the lock box and Command4 are enabled. Setting it does not
        // enable Apply, because the change is already made.
        lockEnabled = d.CheckPassword->isChecked() && d.CheckLock->isEnabled() && d.Command4->isEnabled();
        applyOff = !d.Command3->isEnabled();
        d.Command2->click();  // Cancel: the password stays
        return d.result();
    });
    QVERIFY(lockWasOff);
    QVERIFY(lockEnabled);
    QVERIFY(applyOff);
    // The password is checked against the stored key, since matches() is used rather than
    // comparing text.
    QVERIFY(w.g.DiaryPassword.matches(QStringLiteral("secret")));

    // Clearing it removes the password without a question.
    const int callsBefore = int(w.ui.calls().size());
    bool lockOff = false;
    withOptions(w, [&](frmOpt& d) {
        d.CheckPassword->click();
        lockOff = !d.CheckPassword->isChecked() && !d.CheckLock->isEnabled();
        return QDialog::Rejected;
    });
    QVERIFY(lockOff);
    QVERIFY(w.g.DiaryPassword.isEmpty());
    // The count grows by exactly one, which shows that no confirmation dialog came up when the
    // password was removed.
    QCOMPARE(int(w.ui.calls().size()), callsBefore + 1);  // only the options dialog itself
    // The diary opens without a password now.
    w.g.DiaryRecordset.reset();
    w.g.DiaryDatabase.reset();
    // OpenDiaryFile reports failure by throwing DbError; the catch turns that into a test failure
    // that shows the error number.
    try {
        QVERIFY(store::OpenDiaryFile(w.path(), QString()).database);
    } catch (const store::DbError& e) {
        QFAIL(qPrintable(QStringLiteral("the diary did not open: %1").arg(e.number())));
    }
}

void tst_options::tipsCleared_showsDefaultTipAtOnce()
{
    MainWorld w;
    w.g.NoTip = 0;
    // The tip panel is given a non-default text first, so the test can see Apply replace it.
    StatusPanel* tip = w.f->StatusBar1->panel(QStringLiteral("VelkTip"));
    tip->setText(QStringLiteral("Remember to backup your diary!"));
    withOptions(w, [&](frmOpt& d) {
        d.CheckTip->click();
        d.Command1->click();
        return d.result();
    });
    QCOMPARE(w.g.NoTip, qint16(1));
    // Turning tips off puts the default help text in the panel straight away.
    QCOMPARE(tip->text(), QStringLiteral("For Help, press F1"));
}

void tst_options::calendarOnTop_ownerFollowsTheBox()
{
    MainWorld w;
    w.g.CalOnTop = 0;
    // The calendar starts unowned because CalOnTop is 0; each toggle below flips the box and
    // confirms with OK.
    frmCal& cal = CalendarWindow(w.g);
    QVERIFY(!cal.ownedByMain());
    auto toggle = [&w] {
        withOptions(w, [](frmOpt& d) {
            d.CheckCalOnTop->click();
            d.Command1->click();
            return d.result();
        });
    };
    toggle();
    QCOMPARE(w.g.CalOnTop, qint16(1));
    QVERIFY(cal.ownedByMain());
    toggle();
    QCOMPARE(w.g.CalOnTop, qint16(0));
    QVERIFY(!cal.ownedByMain());
}

void tst_options::idleLockMinutes_onlyWithAPassword_andApplied()
{
    DiaryWorld w;
    w.createAndOpen();
    bool offWithoutPassword = false;
    withOptions(w, [&](frmOpt& d) {
        // At 0 minutes the spin box shows its special text "Never" and stays disabled while the
        // diary has no password.
        offWithoutPassword = !d.SpinLockIdle->isEnabled() && d.SpinLockIdle->value() == 0 &&
                             d.SpinLockIdle->text() == QStringLiteral("Never");
        return QDialog::Rejected;
    });
    QVERIFY(offWithoutPassword);

    // The password is set on the database directly, and its key is copied to DiaryPassword so the
    // dialog sees a protected diary.
    w.g.DiaryDatabase->NewPassword(QString(), QStringLiteral("secret"));
    w.g.DiaryPassword = w.g.DiaryDatabase->Key();
    bool applyEnabled = false;
    withOptions(w, [&](frmOpt& d) {
        d.SpinLockIdle->setValue(15);
        // Changing the spin value counts as a change, so Apply turns on.
        applyEnabled = d.Command3->isEnabled();
        d.Command1->click();
        return d.result();
    });
    QVERIFY(applyEnabled);
    QCOMPARE(w.g.LockIdle, qint16(15));
}

// The program's language: the desktop's until chosen, each translation by its own name,
// and the choice only noted (it takes effect at the next start).
void tst_options::languageChoice_byItsOwnName_keptForTheNextStart()
{
    // A plain fixture with no diary is enough here, since the language choice does not depend on
    // one.
    MainWindowFixture w;
    QStringList names;
    withOptions(w, [&](frmOpt& d) {
        QComboBox* combo = d.FrameLanguage->ComboLanguage;
        for (int i = 0; i < combo->count(); ++i)
            names << combo->itemText(i);
        // Any unexpected starting state (not on "System language", or Apply already on) rejects
        // the dialog, and the Language comparison below then fails.
        if (combo->currentIndex() != 0 || d.Command3->isEnabled())
            return int(QDialog::Rejected);
        // The translation is found by its own name, and choosing it must enable Apply.
        combo->setCurrentIndex(combo->findText(QStringLiteral("Deutsch")));
        if (!d.Command3->isEnabled())
            return int(QDialog::Rejected);
        d.Command1->click();
        return int(QDialog::Accepted);
    });
    QCOMPARE(names, (QStringList{"System language", "English", "Deutsch", "Fran\u00e7ais"}));
    // The choice is stored as the language code "de", not as the display name.
    QCOMPARE(w.g.Language, QStringLiteral("de"));
    // Nothing on show changes before the next start.
    QCOMPARE(w.f->mnuFile->title(), QStringLiteral("&File"));
}

QTEST_MAIN(tst_options)
#include "tst_options.moc"
