// The rules behind the options dialog, the tray tip and the release notes.
#include "preferences/desktop/DesktopRules.h"
#include "preferences/desktop/HelpTopics.h"

#include <QtTest>

using namespace velk;

// The slots are declared here and defined below, and QTest runs them in this order.
class tst_desktop_rules : public QObject {
    Q_OBJECT
private slots:
    void inverseBoxes_readAndWriteTheOpposite();
    void everyBoxRoundTrips();
    void chosenFont_boldAboveWeight500_wholePoints_data();
    void chosenFont_boldAboveWeight500_wholePoints();
    void fontSampleText_showsHalfPoints();
    void trayTip_cutTo63();
    void releaseNotesDue_data();
    void releaseNotesDue();
    void helpLinks_roundTrip_andUnknownControlsFallBack();
};

// Three boxes are the inverse of their stored fields: AutoDelete 0 reads as confirmDelete ticked,
// and NoTip 1 reads as showTips clear. Writing back inverts again, so clearing confirmDelete
// stores AutoDelete 1.
void tst_desktop_rules::inverseBoxes_readAndWriteTheOpposite()
{
    Preferences p;
    p.AutoDelete = 0;
    p.NoTip = 1;
    p.NoSplashScreen = 0;
    OptionBoxes b = optionBoxesFrom(p);
    QVERIFY(b.confirmDelete);
    QVERIFY(!b.showTips);
    QVERIFY(b.showSplash);

    b.confirmDelete = false;
    b.showTips = true;
    b.showSplash = false;
    applyOptionBoxes(b, p);
    // The expected values are cast to qint16 so QCOMPARE compares them at the fields' own type.
    QCOMPARE(p.AutoDelete, qint16(1));
    QCOMPARE(p.NoTip, qint16(0));
    QCOMPARE(p.NoSplashScreen, qint16(1));
}

void tst_desktop_rules::everyBoxRoundTrips()
{
    // Every box ticked and every box clear come back as they went, CalOnTop aside
    // (the dialog applies it with the calendar's owner).
    for (bool on : {true, false}) {
        OptionBoxes b;
        // The chained assignment gives every listed box the same value. calOnTop is not among them
        // and keeps its default.
        b.savePositions = b.cursorBottom = b.backups = b.encrypt = b.lockMin = b.autoSave = b.confirmDelete =
            b.loadAuto = b.minTray = b.showTips = b.showSplash = on;
        Preferences p;
        applyOptionBoxes(b, p);
        OptionBoxes back = optionBoxesFrom(p);
        back.calOnTop = b.calOnTop;
        QCOMPARE(back, b);
    }
}

// Weight above 500 gives FontBold -1, and 500 or below gives 0. The size is kept in whole points:
// 105 tenths (10.5) stores 10.0 and 145 tenths (14.5) stores 14.0.
void tst_desktop_rules::chosenFont_boldAboveWeight500_wholePoints_data()
{
    QTest::addColumn<int>("weight");
    QTest::addColumn<int>("sizeTenths");
    QTest::addColumn<int>("bold");
    QTest::addColumn<float>("size");
    QTest::newRow("normal") << 400 << 100 << 0 << 10.0f;
    QTest::newRow("500 is not bold") << 500 << 105 << 0 << 10.0f;
    QTest::newRow("501 is bold") << 501 << 145 << -1 << 14.0f;
    QTest::newRow("bold") << 700 << 120 << -1 << 12.0f;
}

void tst_desktop_rules::chosenFont_boldAboveWeight500_wholePoints()
{
    QFETCH(int, weight);
    QFETCH(int, sizeTenths);
    QFETCH(int, bold);
    QFETCH(float, size);
    Preferences p;
    // The values are, in order, font name, size in tenths of a point, weight, italic on, underline
    // off and colour, matching the checks that follow.
    applyChosenFont({QStringLiteral("Liberation Serif"), sizeTenths, weight, true, false, 0x0000FF}, p);
    QCOMPARE(p.FontName, QStringLiteral("Liberation Serif"));
    QCOMPARE(p.FontBold, qint16(bold));
    QCOMPARE(p.FontSize, size);
    // Only checked for being non-zero, since any non-zero value counts as italic.
    QVERIFY(p.FontItalic != 0);
    QCOMPARE(p.FontUnderline, qint16(0));
    QCOMPARE(p.FontColor, 0x0000FF);
}

void tst_desktop_rules::fontSampleText_showsHalfPoints()
{
    // Tenths are shown with one decimal only when there is a fraction: 105 gives "10.5" and 100
    // gives "10".
    QCOMPARE(fontSampleText(QStringLiteral("Arial"), 105), QStringLiteral("Arial, 10.5"));
    QCOMPARE(fontSampleText(QStringLiteral("MS Sans Serif"), 100), QStringLiteral("MS Sans Serif, 10"));
}

void tst_desktop_rules::trayTip_cutTo63()
{
    // The prefix has 19 characters, and with 80 x's and ".mdb" the caption is 103 long, so the tip
    // must be its first 63 characters.
    const QString caption =
        QStringLiteral("Velk Diary v1.15 - ") + QString(80, QLatin1Char('x')) + QStringLiteral(".mdb");
    QCOMPARE(trayTip(caption).size(), 63);
    QVERIFY(caption.startsWith(trayTip(caption)));
    // A caption already within the limit comes back unchanged.
    QCOMPARE(trayTip(QStringLiteral("Velk Diary v1.15")), QStringLiteral("Velk Diary v1.15"));
}

void tst_desktop_rules::releaseNotesDue_data()
{
    QTest::addColumn<QString>("dismissed");
    QTest::addColumn<bool>("due");
    // Only a stored revision equal to the current one (14 below) stops the notes. Zero, an older
    // number, empty text or text that is not a number all leave them due.
    QTest::newRow("never dismissed") << QStringLiteral("0") << true;
    QTest::newRow("this revision") << QStringLiteral("14") << false;
    QTest::newRow("an older revision") << QStringLiteral("13") << true;
    QTest::newRow("empty") << QString() << true;
    QTest::newRow("not a number") << QStringLiteral("secret") << true;
}

void tst_desktop_rules::releaseNotesDue()
{
    QFETCH(QString, dismissed);
    QFETCH(bool, due);
    // The velk:: qualifier is needed because the slot's own name hides the free function inside
    // the member.
    QCOMPARE(velk::releaseNotesDue(dismissed, 14), due);
}

void tst_desktop_rules::helpLinks_roundTrip_andUnknownControlsFallBack()
{
    QCOMPARE(helpTopicFromLink(helpTopicLink(AboutTopic)), AboutTopic);
    // A link that is not a help-topic link gives topic 0.
    QCOMPARE(helpTopicFromLink(QStringLiteral("https://example.org")), 0);
    QCOMPARE(helpTopicOf(QStringLiteral("frmOpt"), QStringLiteral("CheckTray")), 220);
    // A control with no topic of its own falls back to its form's topic, 200 for frmOpt, and an
    // unknown form falls back to the contents topic.
    QCOMPARE(helpTopicOf(QStringLiteral("frmOpt"), QStringLiteral("Unknown")), 200);
    QCOMPARE(helpTopicOf(QStringLiteral("frmMain"), QStringLiteral("mnuFileItem_4")), 20);
    QCOMPARE(helpTopicOf(QStringLiteral("frmNobody"), QStringLiteral("x")), ContentsTopic);
    QVERIFY(findHelpTopic(AboutTopic));
}

QTEST_GUILESS_MAIN(tst_desktop_rules)
#include "tst_desktop_rules.moc"
