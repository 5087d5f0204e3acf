// The editor's rules that need no widget: measurement texts, the shortcut table, the tip
// rotation, byte texts and reading a file to insert.
#include "FixedClock.h"
#include "TestEnv.h"
#include "editor/logic/ByteText.h"
#include "editor/logic/DialogPlacement.h"
#include "editor/logic/FormatRules.h"
#include "editor/logic/KeyRules.h"
#include "editor/logic/Measurement.h"
#include "editor/logic/TextFileReader.h"
#include "editor/logic/TipRotation.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace velk;

// None of these tests opens a widget, which is why the file ends with QTEST_GUILESS_MAIN.
class tst_editlogic : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { test::enterTestMode(); }

    // --- measurements -------------------------------------------------------------

    void shownForm_data()
    {
        QTest::addColumn<int>("twips");
        QTest::addColumn<QString>("shown");
        QTest::newRow("half inch") << 720 << QStringLiteral("0.5\"");
        QTest::newRow("one inch") << 1440 << QStringLiteral("1\"");
        QTest::newRow("zero") << 0 << QStringLiteral("0\"");
        // 360 twips is 0.25 inch, and dropping past the tenths gives 0.2. At 1440 twips to the
        // inch, 143 twips is 0.099 inch and shows as 0.
        QTest::newRow("fifth") << 360 << QStringLiteral("0.2\"");
        QTest::newRow("cut tenths") << 1728 << QStringLiteral("1.2\"");
        QTest::newRow("below a tenth") << 143 << QStringLiteral("0\"");
        QTest::newRow("negative") << -576 << QStringLiteral("-0.4\"");
        // -100 twips is about -0.069 inch and shows as -0.1, so tenths are taken downwards, not
        // toward zero. Positive values also go down, as 360 showed.
        QTest::newRow("negative rounds down") << -100 << QStringLiteral("-0.1\"");
    }
    void shownForm()
    {
        QFETCH(int, twips);
        QFETCH(QString, shown);
        QCOMPARE(measure::shownForm(twips), shown);
    }

    // One row per text typed into a box: the verdict under each limit and the applied
    // length when accepted.
    void checkAndApply_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("limit");
        QTest::addColumn<int>("verdict");
        QTest::addColumn<int>("twips");
        const int ok = int(measure::Verdict::Accepted);
        const int bad = int(measure::Verdict::NotValid);
        const int range = int(measure::Verdict::OutOfRange);
        // The applied length is the shown tenths times 1440: 0.5 gives 720, and 1.27 is first cut
        // to 1.2 and gives 1728.
        QTest::newRow("0.5 with mark") << QStringLiteral("0.5\"") << 4 << ok << 720;
        QTest::newRow("0.5 without mark") << QStringLiteral("0.5") << 4 << ok << 720;
        QTest::newRow("1.27 cut to tenths") << QStringLiteral("1.27") << 4 << ok << 1728;
        // 4.5 still passes a limit of 4 and is applied in full as 4.5 × 1440 = 6480, while 4.6 is
        // out of range. On the negative side -0.4 passes and -0.6 does not.
        QTest::newRow("4.5 rounds to 4") << QStringLiteral("4.5") << 4 << ok << 6480;
        QTest::newRow("4.6 too large") << QStringLiteral("4.6") << 4 << range << 0;
        QTest::newRow("-0.4 accepted") << QStringLiteral("-0.4") << 4 << ok << -576;
        QTest::newRow("-0.6 refused") << QStringLiteral("-0.6") << 4 << range << 0;
        QTest::newRow("8.5 tabs") << QStringLiteral("8.5") << 8 << ok << 12240;
        QTest::newRow("8.6 tabs") << QStringLiteral("8.6") << 8 << range << 0;
        // A comma, a second inch mark or a leading blank makes the text not valid. Empty text, a
        // mark alone and a minus alone are accepted as 0.
        QTest::newRow("comma") << QStringLiteral("1,5") << 4 << bad << 0;
        QTest::newRow("empty") << QString() << 4 << ok << 0;
        QTest::newRow("mark alone") << QStringLiteral("\"") << 4 << ok << 0;
        QTest::newRow("two marks") << QStringLiteral("1\"\"") << 4 << bad << 0;
        QTest::newRow("blank") << QStringLiteral(" 1") << 4 << bad << 0;
        // Reading stops at a second point or at a minus after the first character, and the rest is
        // ignored: "1.2.9" applies 1.2 and "2-1" applies 2.
        QTest::newRow("second point stops") << QStringLiteral("1.2.9") << 4 << ok << 1728;
        QTest::newRow("minus inside stops") << QStringLiteral("2-1") << 4 << ok << 2880;
        QTest::newRow("minus alone") << QStringLiteral("-") << 4 << ok << 0;
        QTest::newRow("point first") << QStringLiteral(".5") << 4 << ok << 720;
        // A number too long for any integer is refused as out of range instead of wrapping.
        QTest::newRow("huge number") << QStringLiteral("99999999999999999999999999999999") << 8 << range << 0;
        // -0.45 goes down to -0.5, so it applies -720 and still passes.
        QTest::newRow("-0.45 rounds down") << QStringLiteral("-0.45") << 4 << ok << -720;
    }
    void checkAndApply()
    {
        QFETCH(QString, text);
        QFETCH(int, limit);
        QFETCH(int, verdict);
        QFETCH(int, twips);
        const QString typed = text;
        // check takes the text by reference, so it gets a copy of its own, and the applied length
        // is read from that checked copy.
        QString checked = text;
        QCOMPARE(int(measure::check(checked, limit)), verdict);
        QCOMPARE(text, typed);  // the caller's text is untouched
        if (verdict == int(measure::Verdict::Accepted))
            QCOMPARE(measure::appliedTwips(checked), twips);
    }

    void messages_areExact()
    {
        QCOMPARE(measure::notValidMessage(), QStringLiteral("This is not a valid measurement."));
        QCOMPARE(measure::outOfRangeMessage(4), QStringLiteral("The measurement must be between 0\" and 4\"."));
        QCOMPARE(measure::outOfRangeMessage(8), QStringLiteral("The measurement must be between 0\" and 8\"."));
    }

    void shortForm_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("entry");
        // The short form drops a leading zero and a trailing ".0": 0.5 becomes .5", -0.5 becomes
        // -.5" and 2.0 becomes 2". 1.27 is first cut to tenths and gives 1.2".
        QTest::newRow("half") << QStringLiteral("0.5") << QStringLiteral(".5\"");
        QTest::newRow("minus half") << QStringLiteral("-0.5") << QStringLiteral("-.5\"");
        QTest::newRow("zero") << QStringLiteral("0") << QStringLiteral("0\"");
        QTest::newRow("one and a half") << QStringLiteral("1.5\"") << QStringLiteral("1.5\"");
        QTest::newRow("two") << QStringLiteral("2.0") << QStringLiteral("2\"");
        QTest::newRow("cut") << QStringLiteral("1.27") << QStringLiteral("1.2\"");
    }
    void shortForm()
    {
        QFETCH(QString, typed);
        QFETCH(QString, entry);
        QCOMPARE(measure::shortForm(measure::appliedTenths(typed)), entry);
    }

    void placement_staysInsideTheScreen_data()
    {
        QTest::addColumn<QRect>("mainWindow");
        QTest::addColumn<QPoint>("expected");
        const QSize dialog(4140, 2685);
        // The dialog goes 500 in from the main window's left edge, with its bottom 500 above the
        // main window's bottom: y = 500 + 6000 - 2685 - 500 = 3315.
        QTest::newRow("near lower left") << QRect(2910, 500, 9090, 6000) << QPoint(3410, 500 + 6000 - 2685 - 500);
        // A position past an edge of the 19200 × 14400 screen is pulled back to 500 inside it. A
        // main window at y 14000 gives y = 14400 - 2685 - 500 = 11215.
        QTest::newRow("main off the bottom") << QRect(0, 14000, 9090, 6000) << QPoint(500, 14400 - 2685 - 500);
        QTest::newRow("main off the right") << QRect(20000, 0, 9090, 6000) << QPoint(19200 - 4140 - 500, 2815);
        // From (-3000, -5000) the computed corner (-2500, -6185) is pulled back to (500, 500).
        QTest::newRow("main small at the top") << QRect(-3000, -5000, 2000, 2000) << QPoint(500, 500);
    }
    void placement_staysInsideTheScreen()
    {
        QFETCH(QRect, mainWindow);
        QFETCH(QPoint, expected);
        QCOMPARE(placeNearMainWindow(mainWindow, QSize(4140, 2685), QSize(19200, 14400)), expected);
    }

    // --- shortcut table -----------------------------------------------------------

    void keyRules_data()
    {
        using keys::KeyCommand;
        QTest::addColumn<int>("keyCode");
        QTest::addColumn<int>("shift");
        QTest::addColumn<int>("command");
        // The shift value has bit 1 for Shift, 2 for Ctrl and 4 for Alt, as shiftState_isExactBits
        // shows. A rule matches only its exact state, so Ctrl+Shift+B finds nothing although
        // Ctrl+B is Bold.
        QTest::newRow("Ctrl+B bold") << int('B') << 2 << int(KeyCommand::Bold);
        QTest::newRow("Ctrl+Shift+B nothing") << int('B') << 3 << int(KeyCommand::None);
        QTest::newRow("Ctrl+Shift+Z default font") << int('Z') << 3 << int(KeyCommand::DefaultFont);
        QTest::newRow("Ctrl+Z undo") << int('Z') << 2 << int(KeyCommand::Undo);
        QTest::newRow("Ctrl+Alt+Z nothing") << int('Z') << 6 << int(KeyCommand::None);
        QTest::newRow("Ctrl+[") << keys::KeyBracketLeft << 2 << int(KeyCommand::SizeDown);
        QTest::newRow("Ctrl+]") << keys::KeyBracketRight << 2 << int(KeyCommand::SizeUp);
        QTest::newRow("Shift+F10") << keys::KeyF10 << 1 << int(KeyCommand::EditMenuPopup);
        QTest::newRow("F10 alone") << keys::KeyF10 << 0 << int(KeyCommand::None);
        QTest::newRow("Ctrl+Alt+C") << int('C') << 6 << int(KeyCommand::Copyright);
        QTest::newRow("Ctrl+Alt+R") << int('R') << 6 << int(KeyCommand::Registered);
        QTest::newRow("Ctrl+Shift+Alt+C nothing") << int('C') << 7 << int(KeyCommand::None);
        QTest::newRow("Ctrl+K not a rule") << int('K') << 2 << int(KeyCommand::None);
        QTest::newRow("Ctrl+D left to the menu") << int('D') << 2 << int(KeyCommand::None);
    }
    void keyRules()
    {
        QFETCH(int, keyCode);
        QFETCH(int, shift);
        QFETCH(int, command);
        QCOMPARE(int(keys::commandFor(keyCode, shift)), command);
    }

    void keyCodes_data()
    {
        QTest::addColumn<int>("qtKey");
        QTest::addColumn<uint>("scanCode");
        QTest::addColumn<int>("code");
        QTest::newRow("letter") << int(Qt::Key_B) << 0u << 66;
        QTest::newRow("F10") << int(Qt::Key_F10) << 0u << 121;
        QTest::newRow("[") << int(Qt::Key_BracketLeft) << 0u << 219;
        QTest::newRow("]") << int(Qt::Key_BracketRight) << 0u << 221;
        // Shifted braces give the same codes as the bracket keys, 219 and 221.
        QTest::newRow("{ with Shift") << int(Qt::Key_BraceLeft) << 0u << 219;
        QTest::newRow("} with Shift") << int(Qt::Key_BraceRight) << 0u << 221;
        // With scan code 34 or 35 the code is 219 or 221, whatever character the layout puts on
        // that key.
        QTest::newRow("[ position, other layout") << int(Qt::Key_Udiaeresis) << 34u << 219;
        QTest::newRow("] position, other layout") << int(Qt::Key_Plus) << 35u << 221;
    }
    void keyCodes()
    {
        QFETCH(int, qtKey);
        QFETCH(uint, scanCode);
        QFETCH(int, code);
        QCOMPARE(keys::virtualKeyCode(qtKey, scanCode), code);
    }

    void shiftState_isExactBits()
    {
        QCOMPARE(keys::shiftStateOf(Qt::ControlModifier | Qt::ShiftModifier), 3);
        QCOMPARE(keys::shiftStateOf(Qt::AltModifier), 4);
        // The keypad modifier adds no bit: Ctrl+Alt+keypad gives 6, the same as Ctrl+Alt.
        QCOMPARE(keys::shiftStateOf(Qt::ControlModifier | Qt::AltModifier | Qt::KeypadModifier), 6);
    }

    // --- toggles, tips, colours ---------------------------------------------------

    void toggle_keepsMixed()
    {
        constexpr int mixed = -99;
        // Any value other than 0 and the mixed marker toggles to 0. The mixed marker stays as it
        // is.
        QCOMPARE(toggledValue(-1, mixed), 0);
        QCOMPARE(toggledValue(0, mixed), 1);
        QCOMPARE(toggledValue(1, mixed), 0);
        QCOMPARE(toggledValue(mixed, mixed), mixed);
    }

    void sizeList_showsWholePart()
    {
        // The size list shows only the whole part, so 10.5 is listed as 10.
        QCOMPARE(sizeListText(10.5), QStringLiteral("10"));
        QCOMPARE(sizeListText(11.0), QStringLiteral("11"));
    }

    void tips_afterNineteenComesOne()
    {
        test::FixedRandom random({5});
        // The step past the last tip, 19, wraps to 1.
        QCOMPARE(nextTipIndex(19, random), 1);
        QCOMPARE(nextTipIndex(1, random), 2);
        // The first tip is drawn (1 to 19) and stepped on once.
        QCOMPARE(nextTipIndex(0, random), 7);
        test::FixedRandom last({18});
        // A source value of 5 ends at 7 and 18 ends at 1 after the wrap, so the drawn tip is one
        // above the source value before the step.
        QCOMPARE(nextTipIndex(0, last), 1);
    }

    void colorCycle_fourStepsComeBack()
    {
        int code = 2;
        for (int i = 0; i < 4; ++i)
            code = nextEntryColor(code);
        QCOMPARE(code, 2);
        // 3 goes to 0, and four steps from 2 come back to 2, so the codes form a ring.
        QCOMPARE(nextEntryColor(3), 0);
    }

    // --- byte texts ---------------------------------------------------------------

    void stringToBytes_padsAndCuts()
    {
        QByteArray face;
        StringToBytes(QStringLiteral("Arial"), 31, face);
        // A field length of 31 gives 32 bytes: "Arial" followed by 27 zero bytes.
        QCOMPARE(face.size(), 32);
        QCOMPARE(face.left(5), QByteArray("Arial"));
        QVERIFY(face.mid(5).count('\0') == 27);
        QCOMPARE(StringFromBytes(face), QStringLiteral("Arial"));

        // Leftovers of a longer name are cleared.
        StringToBytes(QStringLiteral("Ab"), 31, face);
        // StringFromBytes stops at the first zero byte, so the padding must overwrite the rest of
        // "Arial".
        QCOMPARE(StringFromBytes(face), QStringLiteral("Ab"));

        // A name longer than the field is cut to what fits, never past its end.
        const QString longName(40, QLatin1Char('x'));
        StringToBytes(longName, 31, face);
        QCOMPARE(face.size(), 32);
        // A long name fills all 32 bytes with no zero byte left, and StringFromBytes still stops
        // at the array's end.
        QCOMPARE(StringFromBytes(face), QString(32, QLatin1Char('x')));

        // A cut never splits a character.
        StringToBytes(QString(3, QChar(0x00E9)), 4, face);  // é is two bytes
        // Five bytes hold two é of two bytes each, and the fifth byte is not half of a third é.
        QCOMPARE(StringFromBytes(face.first(5)), QString(2, QChar(0x00E9)));
    }

    void windows1252_roundTrips()
    {
        const QByteArray bytes("\x80\x93quote\x94 \xA9\xAE", 11);
        const QString text = fromWindows1252(bytes);
        QCOMPARE(text, QString::fromUtf8("€“quote” ©®"));
        QCOMPARE(toWindows1252(text), bytes);
        // A character with no Windows-1252 byte is written as "?".
        QCOMPARE(toWindows1252(QStringLiteral("\u4e2d")), QByteArray("?"));
    }

    // --- reading a file to insert -------------------------------------------------

    void readFile_cases_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("text");
        QTest::newRow("ascii with CRLF") << QByteArray("one\r\ntwo\r\n") << QStringLiteral("one\r\ntwo\r\n");
        QTest::newRow("utf-8") << QByteArray("caf\xC3\xA9 \xE2\x82\xAC") << QString::fromUtf8("café €");
        // A UTF-8 byte-order mark is dropped from the text.
        QTest::newRow("utf-8 with mark") << QByteArray("\xEF\xBB\xBFhi") << QStringLiteral("hi");
        // These bytes are not valid UTF-8, so they are read as Windows-1252, where E9 is é and 80
        // is €.
        QTest::newRow("windows-1252") << QByteArray("caf\xE9 \x80") << QString::fromUtf8("café €");
        // An empty file still gives a value, an empty string, not a refusal.
        QTest::newRow("empty") << QByteArray() << QString();
    }
    void readFile_cases()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, text);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("in.txt"));
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        f.close();
        const auto read = readTextFileForInsert(path);
        QVERIFY(read.has_value());
        QCOMPARE(*read, text);
    }

    void readFile_refusesWhatIsNoSmallRegularFile()
    {
        QTemporaryDir dir;
        QVERIFY(!readTextFileForInsert(dir.filePath(QStringLiteral("missing.txt"))).has_value());
        QVERIFY(!readTextFileForInsert(dir.path()).has_value());
        QVERIFY(!readTextFileForInsert(QString()).has_value());
        // /dev/zero is not a regular file and never ends, so it must be refused without being
        // read.
        if (QFile::exists(QStringLiteral("/dev/zero")))
            QVERIFY(!readTextFileForInsert(QStringLiteral("/dev/zero")).has_value());

        // A sparse file just over the limit costs no disk space.
        QFile big(dir.filePath(QStringLiteral("big.txt")));
        QVERIFY(big.open(QIODevice::WriteOnly));
        QVERIFY(big.resize(MaxInsertFileBytes + 1));
        big.close();
        QVERIFY(!readTextFileForInsert(big.fileName()).has_value());
        // The limit is inclusive: exactly MaxInsertFileBytes is read, and each zero byte becomes
        // one character, so the text length equals the byte count.
        QVERIFY(big.resize(MaxInsertFileBytes));
        QCOMPARE(readTextFileForInsert(big.fileName())->size(), MaxInsertFileBytes);
    }
};

QTEST_GUILESS_MAIN(tst_editlogic)
#include "tst_editlogic.moc"
