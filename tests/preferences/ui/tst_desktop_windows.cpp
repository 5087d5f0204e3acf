// The release notes and the splash at start, the about box, the Help menu and the
// help pages that every control's What's This text leads to.
#include "MainWindowFixture.h"
#include "controls/CentreOnScreen.h"
#include "preferences/desktop/HelpTopics.h"
#include "preferences/ui/HelpCommands.h"
#include "preferences/ui/HelpWindow.h"
#include "preferences/ui/frmAbout.h"
#include "preferences/ui/frmOpt.h"
#include "preferences/ui/frmSplash.h"
#include "preferences/ui/frmWarn.h"
#include "shell/StartupSteps.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QLineEdit>
#include <QTextBrowser>
#include <QToolButton>
#include <QtTest>

using namespace velk;
using namespace velk::test;

namespace {

// The returned step ticks the dismiss box only when asked to, then presses OK and hands back the
// dialog's result to the scripted interaction.
ScriptedInteraction::DialogStep pressNotesOk(bool dismiss)
{
    return [dismiss](QDialog& d) {
        // A reference dynamic_cast throws std::bad_cast if the scripted dialog is not a frmWarn.
        auto& notes = dynamic_cast<frmWarn&>(d);
        if (dismiss)
            notes.Check1->click();
        notes.Command1->click();
        return notes.result();
    };
}

int dialogCount(const ScriptedInteraction& ui, const QString& name)
{
    int n = 0;
    for (const RecordedCall& c : ui.calls())
        n += c.kind == QLatin1String("dialog") && c.text == name;
    return n;
}

// The help link of a What's This text.
int topicOfText(const QString& whatsThis)
{
    // Returns 0 when the text has no link. Six is the length of href=", so the link is read from
    // just after it up to the next double quote.
    const int at = whatsThis.indexOf(QLatin1String("href=\""));
    if (at < 0)
        return 0;
    const int end = whatsThis.indexOf(QLatin1Char('"'), at + 6);
    return helpTopicFromLink(whatsThis.mid(at + 6, end - at - 6));
}

}  // namespace

class tst_desktop_windows : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { enterTestMode(); }
    void releaseNotes_shownUntilDismissedForThisRevision();
    void releaseNotes_holdTheirContent();
    void tallDialog_fitsASmallScreen_withItsButtonsInReach();
    void splash_notShownWithNoSplashScreen();
    void splash_closesOnClick_andAfter4000ms();
    void helpMenu_aboutBox_andItsAddresses();
    void everyHelpTopicExists();
    void everyControlHasWhatsThis_leadingToAnExistingTopic();
    void helpWindow_searchFindsOtherPages_andGoesBack();
    void f1OnAControl_showsItsWhatsThis();
};

void tst_desktop_windows::releaseNotes_shownUntilDismissedForThisRevision()
{
    // Starting with revision "0" stored, the notes are due. The first showing closes without
    // ticking the box, so the stored revision stays "0".
    MainWorld w;
    w.g.DismissedRevision = QStringLiteral("0");
    w.ui.dialogStep(pressNotesOk(false));
    ShowReleaseNotesIfDue(w.g);
    QCOMPARE(dialogCount(w.ui, QStringLiteral("frmWarn")), 1);
    QCOMPARE(w.ui.calls().last().title, QStringLiteral("Velk Diary Release Notes"));
    QCOMPARE(w.g.DismissedRevision, QStringLiteral("0"));

    // Ticking the box before OK stores the current revision "14". A third call then shows nothing,
    // and the dialog count stays at 2.
    w.ui.dialogStep(pressNotesOk(true));
    ShowReleaseNotesIfDue(w.g);
    QCOMPARE(dialogCount(w.ui, QStringLiteral("frmWarn")), 2);
    QCOMPARE(w.g.DismissedRevision, QStringLiteral("14"));

    ShowReleaseNotesIfDue(w.g);
    QCOMPARE(dialogCount(w.ui, QStringLiteral("frmWarn")), 2);
}

void tst_desktop_windows::releaseNotes_holdTheirContent()
{
    MainWorld w;
    // Built directly without being shown, so its widgets can be read as they come from the
    // constructor.
    frmWarn notes(w.g);
    const QString text = notes.RichTextBox1->toPlainText();
    QVERIFY(text.contains(QLatin1String("Important Changes with this version:")));
    QVERIFY(text.contains(QLatin1String("New features with this version:")));
    QVERIFY(text.contains(QLatin1String("'Compact Database'")));
    QCOMPARE(notes.Label1->text(), QStringLiteral("Important"));
    QCOMPARE(notes.Check1->text(), QStringLiteral("&Don't show this warning again"));
}

void tst_desktop_windows::splash_notShownWithNoSplashScreen()
{
    MainWorld w;
    // A nonzero NoSplashScreen stops the splash; with 0 it appears. CloseSplash keeps it from
    // outliving this test.
    w.g.NoSplashScreen = 1;
    ShowSplashIfWanted(w.g);
    QVERIFY(!CurrentSplash());
    w.g.NoSplashScreen = 0;
    ShowSplashIfWanted(w.g);
    QVERIFY(CurrentSplash());
    CloseSplash();
}

void tst_desktop_windows::splash_closesOnClick_andAfter4000ms()
{
    MainWorld w;
    frmSplash* splash = ShowSplash(w.f);
    QVERIFY(splash->isVisible());
    QCOMPARE(splash->Timer1->interval(), 4000);
    QVERIFY(splash->Timer1->isActive());
    QCOMPARE(splash->size(), QSize(467, 205));
    // Clicking the picture closes the splash and stops its timer.
    QTest::mouseClick(splash->Picture1, Qt::LeftButton);
    QVERIFY(!CurrentSplash());
    QVERIFY(!splash->Timer1->isActive());

    splash = ShowSplash(w.f);
    // The timer slot is called directly instead of waiting 4000 ms. The QPointer turns null once
    // the splash is deleted, and QTRY_VERIFY keeps the event loop running in case the deletion is
    // deferred.
    QPointer<frmSplash> watched = splash;
    splash->Timer1_Timer();
    QVERIFY(!CurrentSplash());
    QTRY_VERIFY(watched.isNull());
}

void tst_desktop_windows::helpMenu_aboutBox_andItsAddresses()
{
    MainWorld w;
    QString home, support, version;
    // The step copies the two addresses and the version label, then closes the box with Command3.
    w.ui.dialogStep([&](QDialog& d) {
        auto& about = dynamic_cast<frmAbout&>(d);
        home = about.Text1->text();
        support = about.Text2->text();
        version = about.Label1->text();
        about.Command3->click();
        return about.result();
    });
    w.f->mnuHelpItem[HelpItem::About]->trigger();
    QCOMPARE(dialogCount(w.ui, QStringLiteral("frmAbout")), 1);
    QCOMPARE(w.ui.calls().last().title, QStringLiteral("About Velk Diary"));
    QCOMPARE(home, HomePageAddress);
    QCOMPARE(support, SupportAddress);
    QVERIFY(version.contains(QLatin1String("1.15")));
    // The first tip names the same home page.
    w.g.InitTipTexts();
    QVERIFY(w.g.TipTexts[1].contains(HomePageAddress));
}

void tst_desktop_windows::everyHelpTopicExists()
{
    // Besides checking that the About topic is listed, every listed topic must have its page file
    // on disk.
    QVERIFY(findHelpTopic(AboutTopic));
    for (const HelpTopic& t : helpTopics())
        QVERIFY2(QFile::exists(helpPagePath(t.id)), qPrintable(t.page));
}

void tst_desktop_windows::everyControlHasWhatsThis_leadingToAnExistingTopic()
{
    DiaryWorld w;
    frmOpt options(w.g);
    frmAbout about(w.g);
    frmWarn notes(w.g);
    frmPass pass(w.g);
    frmChng change(w.g);
    // The main window and five dialogs get their What's This texts first. Then every named widget
    // and every action that is not a separator is checked in each of them.
    for (QWidget* window : std::initializer_list<QWidget*>{w.f, &options, &about, &notes, &pass, &change}) {
        HelpCommands::giveWhatsThis(*window);
        QList<QObject*> controls;
        for (QWidget* c : window->findChildren<QWidget*>())
            controls << c;
        for (QAction* a : window->findChildren<QAction*>())
            if (!a->isSeparator())
                controls << a;
        for (QObject* c : controls) {
            // Unnamed objects and Qt's own qt_ children are skipped, since giveWhatsThis cannot be
            // expected to cover them.
            if (c->objectName().isEmpty() || c->objectName().startsWith(QLatin1String("qt_")))
                continue;
            const QString text = c->property("whatsThis").toString();
            const QString where = window->objectName() + QLatin1Char('/') + c->objectName();
            QVERIFY2(!text.isEmpty(), qPrintable(where));
            const int topic = topicOfText(text);
            QVERIFY2(QFile::exists(helpPagePath(topic)), qPrintable(where));
        }
    }
    // The About picture's link must lead to the About topic itself.
    QCOMPARE(topicOfText(about.Picture1->whatsThis()), AboutTopic);
}

// The release notes at twice the size of the screen (as at 2x on a 640x512 screen): the
// window is cut to the screen's free area, frame included, and its text scrolls while the
// check box and OK stay on the screen.
void tst_desktop_windows::tallDialog_fitsASmallScreen_withItsButtonsInReach()
{
    MainWorld w;
    frmWarn notes(w.g, w.f);
    const QRect free = notes.screen()->availableGeometry();
    // The window is made 7/4 as wide and twice as tall as the free area; for 640x512 that is
    // 1120x1024.
    notes.resize(free.width() * 7 / 4, free.height() * 2);
    CentreOnScreen(notes);
    notes.show();
    QVERIFY(QTest::qWaitForWindowExposed(&notes));
    // QTRY waits because the window system may apply the final geometry only after the window
    // appears.
    QTRY_VERIFY2(free.contains(notes.frameGeometry()), qPrintable(QStringLiteral("%1,%2 %3x%4")
                                                                      .arg(notes.frameGeometry().x())
                                                                      .arg(notes.frameGeometry().y())
                                                                      .arg(notes.frameGeometry().width())
                                                                      .arg(notes.frameGeometry().height())));
    for (QWidget* control : {static_cast<QWidget*>(notes.Command1), static_cast<QWidget*>(notes.Check1)}) {
        // The control's own rectangle is mapped to screen coordinates, so it can be compared with
        // the screen's free area.
        const QRect onScreen(control->mapToGlobal(QPoint(0, 0)), control->size());
        QVERIFY2(free.contains(onScreen), qPrintable(control->objectName()));
    }
    // Shrinking the window must still leave the text area some height.
    QVERIFY(notes.RichTextBox1->height() > 0);
}

void tst_desktop_windows::helpWindow_searchFindsOtherPages_andGoesBack()
{
    MainWorld w;
    HelpWindow& help = w.window->help.helpWindow();
    // Help Topics opens at the contents page. A search that hits moves to topic 210, and Back
    // returns to the contents. A search with no hit returns false.
    w.f->mnuHelpItem[HelpItem::HelpTopics]->trigger();
    QCOMPARE(help.currentTopic(), ContentsTopic);
    QVERIFY(help.search(QStringLiteral("forgotten password")));
    QCOMPARE(help.currentTopic(), 210);
    QVERIFY(help.backButton->isEnabled());
    help.backButton->click();
    QCOMPARE(help.currentTopic(), ContentsTopic);
    QVERIFY(!help.search(QStringLiteral("no page says xyzzy")));

    // Typed into the search box: a miss is said, and goes with the next search.
    help.show();
    QVERIFY(QTest::qWaitForWindowExposed(&help));
    // Return in the search box runs the search. A miss is shown as "Not found", typing clears that
    // line, and a hit leaves it empty.
    help.searchBox->setText(QStringLiteral("xyzzy"));
    QTest::keyClick(help.searchBox, Qt::Key_Return);
    QCOMPARE(help.searchResult->text(), QStringLiteral("Not found: \"xyzzy\""));
    help.searchBox->clear();
    QTest::keyClicks(help.searchBox, QStringLiteral("password"));
    QVERIFY(help.searchResult->text().isEmpty());
    QTest::keyClick(help.searchBox, Qt::Key_Return);
    QVERIFY(help.searchResult->text().isEmpty());

    // Escape closes the window, wherever the keyboard is in it.
    QTest::keyClick(help.browser, Qt::Key_Escape);
    QVERIFY(!help.isVisible());
}

void tst_desktop_windows::f1OnAControl_showsItsWhatsThis()
{
    EditingFixture w;
    w.openDiary();
    w.focusEditor();
    // F1 on the editor must bring up Qt's What's This popup, whose internal class is QWhatsThat,
    // and must not open the help window.
    QTest::keyClick(w.f->MainText1, Qt::Key_F1);
    auto whatsThisShown = [] {
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top->isVisible() && qstrcmp(top->metaObject()->className(), "QWhatsThat") == 0)
                return true;
        return false;
    };
    QTRY_VERIFY(whatsThisShown());
    for (QWidget* top : QApplication::topLevelWidgets())
        QVERIFY(!(top->objectName() == QLatin1String("HelpWindow") && top->isVisible()));
}

// Needs a full application because these tests show real windows.
QTEST_MAIN(tst_desktop_windows)
#include "tst_desktop_windows.moc"
