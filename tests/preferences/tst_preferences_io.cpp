// Loading the preferences at start and saving them at exit: defaults, conversions and
// their fallbacks, and the order and conditions of the writes.
#include "preferences/settings/PreferencesIO.h"
#include "preferences/settings/SettingKeys.h"

#include "TestEnv.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace velk;

using velk::test::bytesOf;
using velk::test::writeBytes;

namespace {

// "Section/Key: a | b" for each key whose stored form differs.
QString differences(const Preferences& a, const Preferences& b)
{
    QStringList out;
    // Walks the setting table and compares each key's stored text, so the message names only the
    // keys that would be saved differently.
    for (const SettingKey& key : SettingKeys) {
        const QString x = settingText(key, a), y = settingText(key, b);
        if (x != y)
            out << toQString(key.section) + u'/' + toQString(key.name) + QStringLiteral(": ") + x +
                       QStringLiteral(" | ") + y;
    }
    return out.join(QStringLiteral("; "));
}

// Every preference away from its default.
Preferences unusualPreferences()
{
    Preferences p;
    p.AutoSave = 1;
    p.AutoDelete = 1;
    p.NoSplashScreen = 1;
    p.NoTip = 1;
    p.CalOnTop = 0;
    p.MinTray = 1;
    p.Toolbar = 0;
    p.FormatBar = 0;
    p.NavBar = 1;
    p.StatBar = 0;
    p.Calendar = 0;
    p.ViewTree = 1;
    // TreeLeft -1 and FontBold -1 (at 497) check that negative flags keep their sign.
    p.TreeLeft = -1;
    p.Encrypt = 0;
    p.LockMin = 1;
    p.LoadAuto = 0;
    p.Backup = 0;
    p.BackColor = 0x00C0FFEE;
    p.CursorPos = 0;
    p.DismissedRevision = QStringLiteral("14");
    // The file key holds =, ; and #, which INI text can treat as separators or comment marks, so
    // it must be quoted or escaped to come back intact.
    p.FileKey = QStringLiteral("another key = ; #");
    p.VelkState = 2;
    p.SavePositions = 1;
    p.Top = -120;
    // Left at 32767 and CalTop at -32768 are the ends of the 16-bit range.
    p.Left = 32767;
    p.Height = 7200;
    p.Width = 11000;
    p.CalTop = -32768;
    p.CalLeft = 15;
    // Index 0 is left empty, since slots 1 to 4 are the ones stored. The paths hold INI-special
    // characters, non-ASCII letters, and leading and trailing blanks.
    p.RecentFiles = {QString(), QStringLiteral("/home/ann/My Diaries/a=b;c#d.mdb"),
                     QStringLiteral("C:\\Diaries\\Dagbók 日記.mdb"), QStringLiteral(" lead and trail "),
                     QStringLiteral("/tmp/x.mdb")};
    p.FontName = QStringLiteral("Times New Roman");
    p.FontSize = 10.5f;
    p.FontBold = -1;
    p.FontColor = 0x000000FF;
    // 255 is a flag value other than 0, 1 or -1, so the stored number must not be squeezed into a
    // boolean.
    p.FontItalic = 255;
    p.FontUnderline = 1;
    return p;
}

// The windows as the preferences describe them, so a save then load gives them back.
WindowSnapshot snapshotOf(const Preferences& p, int state)
{
    WindowSnapshot w;
    // The state comes from the caller, and the check marks come from the bar fields, so writing
    // the bars from the snapshot stores the same values.
    w.state = state;
    w.top = p.Top;
    w.left = p.Left;
    w.height = p.Height;
    w.width = p.Width;
    w.calTop = p.CalTop;
    w.calLeft = p.CalLeft;
    w.toolbarChecked = p.Toolbar != 0;
    w.formatBarChecked = p.FormatBar != 0;
    w.navBarChecked = p.NavBar != 0;
    w.statBarChecked = p.StatBar != 0;
    return w;
}

}  // namespace

class tst_PreferencesIO : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { test::enterTestMode(); }

    // Runs before every test function. Emplacing replaces the previous temporary folder, which is
    // removed, so each test starts with no file.
    void init()
    {
        dir_.emplace();
        QVERIFY(dir_->isValid());
        // The ini file lies in a subfolder that does not exist yet, so tests that write the file
        // by hand create that folder first.
        path_ = dir_->filePath(QStringLiteral("Velk Diary/Velk Diary.ini"));
    }

    void firstStart_givesEveryDefault()
    {
        SettingsStore store(path_);
        Preferences p;
        p.AutoSave = 7;  // overwritten by the load
        // 12000 is the screen width in twips, and the default width is that minus the default left
        // of 2910: 12000 - 2910 = 9090.
        loadPreferences(store, p, 12000);

        QCOMPARE(p.AutoSave, 0);
        QCOMPARE(p.AutoDelete, 0);
        QCOMPARE(p.NoSplashScreen, 0);
        QCOMPARE(p.NoTip, 0);
        QCOMPARE(p.CalOnTop, 1);
        QCOMPARE(p.MinTray, 0);
        QCOMPARE(p.Toolbar, 1);
        QCOMPARE(p.FormatBar, 1);
        QCOMPARE(p.NavBar, 0);
        QCOMPARE(p.StatBar, 1);
        QCOMPARE(p.Calendar, 1);
        QCOMPARE(p.ViewTree, 0);
        QCOMPARE(p.TreeLeft, 0);
        QCOMPARE(p.Encrypt, 1);
        QCOMPARE(p.LockMin, 0);
        QCOMPARE(p.LoadAuto, 1);
        QCOMPARE(p.Backup, 1);
        // 0x80000005 read as a signed 32-bit value is -2147483643, the number saved as text for
        // BackColor.
        QCOMPARE(p.BackColor, qint32(0x80000005u));
        QCOMPARE(p.CursorPos, 1);
        QCOMPARE(p.DismissedRevision, QStringLiteral("0"));
        QCOMPARE(p.FileKey, QStringLiteral("Velk Diary"));
        QCOMPARE(p.VelkState, 0);
        QCOMPARE(p.SavePositions, 1);
        QCOMPARE(p.Top, 500);
        QCOMPARE(p.Left, 2910);
        QCOMPARE(p.Height, 6000);
        QCOMPARE(p.Width, 9090);
        QCOMPARE(p.CalTop, 500);
        QCOMPARE(p.CalLeft, 0);
        for (int i = 1; i <= 4; ++i)
            QCOMPARE(p.RecentFiles[i], QString());
        QCOMPARE(p.FontName, QStringLiteral("MS Sans Serif"));
        QCOMPARE(p.FontSize, 10.0f);
        QCOMPARE(p.FontBold, 0);
        // Likewise, 0x80000008 becomes -2147483640.
        QCOMPARE(p.FontColor, qint32(0x80000008u));
        QCOMPARE(p.FontItalic, 0);
        QCOMPARE(p.FontUnderline, 0);

        // A new Preferences starts from the same table.
        QVERIFY2(Preferences() == p, qPrintable(differences(Preferences(), p)));
        // Loading alone never creates the file.
        QVERIFY(!QFile::exists(path_));
    }

    void defaultWidth_fillsScreenRightOfDefaultLeft_data()
    {
        QTest::addColumn<int>("screenWidthTwips");
        QTest::addColumn<int>("width");
        // The width is the screen width minus 2910, capped at 32767: 19200 gives 16290, 35677
        // gives exactly 32767, and 57600 would give 54690 and is capped.
        QTest::newRow("800 px") << 12000 << 9090;
        QTest::newRow("1280 px") << 19200 << 16290;
        QTest::newRow("2184 px, the largest that fits") << 35677 << 32767;
        QTest::newRow("3840 px, beyond 16 bits") << 57600 << 32767;
    }

    void defaultWidth_fillsScreenRightOfDefaultLeft()
    {
        QFETCH(int, screenWidthTwips);
        QFETCH(int, width);
        SettingsStore store(path_);
        Preferences p;
        loadPreferences(store, p, screenWidthTwips);
        QCOMPARE(int(p.Width), width);
        QCOMPARE(int(p.Left), 2910);
    }

    void everyKey_survivesSaveAndLoad()
    {
        const Preferences saved = unusualPreferences();
        {
            SettingsStore store(path_);
            QVERIFY(savePreferences(store, saved, snapshotOf(saved, 0)));
        }
        Preferences loaded;
        loadPreferences(SettingsStore(path_), loaded, 12000);
        loaded.VelkState = saved.VelkState;  // written from the window's state, 0 here
        QVERIFY2(loaded == saved, qPrintable(differences(loaded, saved)));
    }

    void savedFile_holdsValuesAsPlainText()
    {
        Preferences p;
        p.FontBold = -1;
        p.FontSize = 10.1f;
        p.DismissedRevision = QStringLiteral("14");
        {
            SettingsStore store(path_);
            QVERIFY(savePreferences(store, p, snapshotOf(p, 0)));
        }
        const QByteArray file = bytesOf(path_);
        for (const char* line :
             {"\nBackColor=-2147483643\n", "\nFontColor=-2147483640\n", "\nFontBold=-1\n", "\nFontSize=10.1\n",
              "\nPassword=14\n", "\nFileKey=Velk Diary\n", "\nFontName=MS Sans Serif\n", "\nWidth=9090\n",
              "\nToolbar=1\n", "\nFormatBar=1\n", "\nRecentFile1=\n"})
            QVERIFY2(file.contains(line), line);

        Preferences loaded;
        loadPreferences(SettingsStore(path_), loaded, 12000);
        QCOMPARE(loaded.DismissedRevision, QStringLiteral("14"));
        // The float read back must equal 10.1f exactly, not just be close to it.
        QCOMPARE(loaded.FontSize, 10.1f);
        QCOMPARE(loaded.FontBold, -1);
    }

    // Each float is written in the shortest text that reads back as the same float, so 1000000 has
    // no exponent and 8.1 no trailing digits.
    void singleSizes_areWrittenInShortestForm_data()
    {
        QTest::addColumn<float>("size");
        QTest::addColumn<QString>("text");
        QTest::newRow("whole") << 10.0f << "10";
        QTest::newRow("half") << 10.5f << "10.5";
        QTest::newRow("tenth") << 8.1f << "8.1";
        QTest::newRow("large") << 1000000.0f << "1000000";
        QTest::newRow("small") << 0.25f << "0.25";
    }

    void singleSizes_areWrittenInShortestForm()
    {
        QFETCH(float, size);
        QFETCH(QString, text);
        Preferences p;
        p.FontSize = size;
        SettingsStore store(path_);
        QVERIFY(savePreferences(store, p, snapshotOf(p, 0)));
        // Read from the same store straight after saving, with no reload from disk.
        QCOMPARE(store.readString(u"FontStyle", u"FontSize"), text);
        Preferences loaded;
        loadPreferences(store, loaded, 12000);
        QCOMPARE(loaded.FontSize, size);
    }

    void storedValue_convertsOrFallsBackToDefault_data()
    {
        QTest::addColumn<QString>("section");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("expected");  // the preference as written back

        QTest::newRow("16-bit text") << "Options"
                                     << "AutoSave"
                                     << "abc"
                                     << "0";
        QTest::newRow("16-bit empty") << "Options"
                                      << "CalOnTop"
                                      << ""
                                      << "1";
        // Loading does not clamp: a number outside the 16-bit range falls back to the default of
        // 500, unlike saving, which clamps.
        QTest::newRow("16-bit above range") << "Windows"
                                            << "Top"
                                            << "40000"
                                            << "500";
        QTest::newRow("16-bit below range") << "Windows"
                                            << "Top"
                                            << "-40000"
                                            << "500";
        // 32767.5 rounds to the even neighbour 32768, which is past the range, so the default is
        // used.
        QTest::newRow("16-bit rounds past range") << "Windows"
                                                  << "Top"
                                                  << "32767.5"
                                                  << "500";
        QTest::newRow("16-bit largest") << "Windows"
                                        << "Top"
                                        << "32767"
                                        << "32767";
        QTest::newRow("16-bit smallest") << "Windows"
                                         << "Top"
                                         << "-32768"
                                         << "-32768";
        QTest::newRow("16-bit exponent") << "Windows"
                                         << "Top"
                                         << "1e3"
                                         << "1000";
        QTest::newRow("16-bit rounds up") << "Windows"
                                          << "Top"
                                          << "2.6"
                                          << "3";
        // Halves round to even: 2.5 gives 2, 3.5 gives 4 and -2.5 gives -2.
        QTest::newRow("16-bit half to even down") << "Windows"
                                                  << "Top"
                                                  << "2.5"
                                                  << "2";
        QTest::newRow("16-bit half to even up") << "Windows"
                                                << "Top"
                                                << "3.5"
                                                << "4";
        QTest::newRow("16-bit negative half") << "Windows"
                                              << "Top"
                                              << "-2.5"
                                              << "-2";
        QTest::newRow("16-bit blanks around") << "Windows"
                                              << "Top"
                                              << " 700 "
                                              << "700";
        // Trailing letters, a thousands separator, infinity and hex notation are each rejected
        // whole, leaving the default.
        QTest::newRow("16-bit trailing junk") << "Windows"
                                              << "Top"
                                              << "700px"
                                              << "500";
        QTest::newRow("16-bit group separator") << "Windows"
                                                << "Top"
                                                << "1,000"
                                                << "500";
        QTest::newRow("16-bit infinity") << "Windows"
                                         << "Top"
                                         << "inf"
                                         << "500";
        QTest::newRow("16-bit hex") << "Windows"
                                    << "Top"
                                    << "0x10"
                                    << "500";
        // Width's default is computed from the screen width, so unreadable text gives 12000 - 2910
        // = 9090.
        QTest::newRow("computed width default") << "Windows"
                                                << "Width"
                                                << "wide"
                                                << "9090";
        QTest::newRow("flag minus one") << "FontStyle"
                                        << "FontBold"
                                        << "-1"
                                        << "-1";
        QTest::newRow("32-bit system colour") << "Options"
                                              << "BackColor"
                                              << "-2147483640"
                                              << "-2147483640";
        QTest::newRow("32-bit smallest") << "Options"
                                         << "BackColor"
                                         << "-2147483648"
                                         << "-2147483648";
        // 2147483653 does not fit in 32 bits, so BackColor falls back to its default, 0x80000005,
        // written as -2147483643.
        QTest::newRow("32-bit above range") << "Options"
                                            << "BackColor"
                                            << "2147483653"
                                            << "-2147483643";
        QTest::newRow("32-bit text") << "Options"
                                     << "BackColor"
                                     << "white"
                                     << "-2147483643";
        QTest::newRow("32-bit rounds") << "FontStyle"
                                       << "FontColor"
                                       << "254.7"
                                       << "255";
        QTest::newRow("single fraction") << "FontStyle"
                                         << "FontSize"
                                         << "12.5"
                                         << "12.5";
        QTest::newRow("single exponent") << "FontStyle"
                                         << "FontSize"
                                         << "1.2e1"
                                         << "12";
        QTest::newRow("single text") << "FontStyle"
                                     << "FontSize"
                                     << "big"
                                     << "10";
        QTest::newRow("single empty") << "FontStyle"
                                      << "FontSize"
                                      << ""
                                      << "10";
        // 1e39 is beyond the largest float, so FontSize falls back to 10.
        QTest::newRow("single beyond range") << "FontStyle"
                                             << "FontSize"
                                             << "1e39"
                                             << "10";
        QTest::newRow("single infinity") << "FontStyle"
                                         << "FontSize"
                                         << "inf"
                                         << "10";
        QTest::newRow("single NaN") << "FontStyle"
                                    << "FontSize"
                                    << "nan"
                                    << "10";
        QTest::newRow("single double sign") << "FontStyle"
                                            << "FontSize"
                                            << "+-3"
                                            << "10";
        // Blanks around text are trimmed.
        QTest::newRow("text kept") << "FontStyle"
                                   << "FontName"
                                   << "  Arial  "
                                   << "Arial";
        // An empty font name is kept as empty, while an empty file key (next row) is replaced by
        // the default "Velk Diary".
        QTest::newRow("empty text kept") << "FontStyle"
                                         << "FontName"
                                         << ""
                                         << "";
        QTest::newRow("empty file key is no key") << "Options"
                                                  << "FileKey"
                                                  << ""
                                                  << "Velk Diary";
        QTest::newRow("revision as text") << "Options"
                                          << "Password"
                                          << "14"
                                          << "14";
    }

    void storedValue_convertsOrFallsBackToDefault()
    {
        QFETCH(QString, section);
        QFETCH(QString, key);
        QFETCH(QString, stored);
        QFETCH(QString, expected);
        QDir().mkpath(QFileInfo(path_).absolutePath());
        // Writes a file holding only the one section and key, so every other preference loads at
        // its default.
        writeBytes(path_, ('[' + section + QStringLiteral("]\n") + key + u'=' + stored + u'\n').toUtf8());

        Preferences p;
        loadPreferences(SettingsStore(path_), p, 12000);
        // Looks the key up in the setting table. The QVERIFY guards the dereference below against
        // a name missing from the table.
        const SettingKey* entry = findSettingKey(section, key);
        QVERIFY(entry);
        QCOMPARE(settingText(*entry, p), expected);
    }

    void save_writesInOrderUnderItsConditions_data()
    {
        QTest::addColumn<int>("state");
        QTest::addColumn<int>("savePositions");
        QTest::addColumn<QStringList>("windowKeys");  // written after VelkState and SavePositions

        const QStringList main{"Windows/Top", "Windows/Left", "Windows/Height", "Windows/Width"};
        const QStringList cal{"Windows/CalTop", "Windows/CalLeft"};
        // State 0 writes both the main and the calendar positions, state 2 only the calendar ones,
        // and state 1 none. SavePositions must be exactly 1, since 2 writes no positions.
        QTest::newRow("normal") << 0 << 1 << main + cal;
        QTest::newRow("maximised") << 2 << 1 << cal;
        QTest::newRow("minimised") << 1 << 1 << QStringList();
        QTest::newRow("normal, positions not saved") << 0 << 0 << QStringList();
        QTest::newRow("maximised, positions not saved") << 2 << 0 << QStringList();
        QTest::newRow("SavePositions other than 1") << 0 << 2 << QStringList();
    }

    void save_writesInOrderUnderItsConditions()
    {
        QFETCH(int, state);
        QFETCH(int, savePositions);
        QFETCH(QStringList, windowKeys);
        Preferences p;
        p.SavePositions = qint16(savePositions);
        SettingsStore store(path_);
        QVERIFY(savePreferences(store, p, snapshotOf(p, state)));

        // writtenKeys keeps the order of the writes, so the whole sequence is compared: VelkState
        // and SavePositions first, then any positions, then the rest in a fixed order.
        const QStringList expected = QStringList{"Windows/VelkState", "Windows/SavePositions"} + windowKeys +
                                     QStringList{"Options/Toolbar",
                                                 "Options/FormatBar",
                                                 "Options/NavBar",
                                                 "Options/StatBar",
                                                 "Recent/RecentFile1",
                                                 "Recent/RecentFile2",
                                                 "Recent/RecentFile3",
                                                 "Recent/RecentFile4",
                                                 "Options/Password",
                                                 "Options/Calendar",
                                                 "Options/ViewTree",
                                                 "Options/TreeLeft",
                                                 "Options/NoSplashScreen",
                                                 "Options/NoTip",
                                                 "Options/AutoSave",
                                                 "Options/AutoDelete",
                                                 "Options/Encrypt",
                                                 "Options/LockMin",
                                                 "Options/LockIdle",
                                                 "Options/LoadAuto",
                                                 "Options/Backup",
                                                 "Options/MinTray",
                                                 "Options/CalOnTop",
                                                 "Options/CursorPos",
                                                 "Options/BackColor",
                                                 "Options/FileKey",
                                                 "Options/Language",
                                                 "FontStyle/FontName",
                                                 "FontStyle/FontSize",
                                                 "FontStyle/FontBold",
                                                 "FontStyle/FontColor",
                                                 "FontStyle/FontItalic",
                                                 "FontStyle/FontUnderline",
                                                 "Spelling/SpellLanguage",
                                                 "Spelling/SpellAsYouType",
                                                 "Template/StartWithTemplate"};
        QCOMPARE(store.writtenKeys(), expected);
        // VelkState is written from the snapshot's state, not from the preferences.
        QCOMPARE(store.readString(u"Windows", u"VelkState"), QString::number(state));
        QCOMPARE(store.readString(u"Windows", u"SavePositions"), QString::number(savePositions));
    }

    void normalSave_writesEveryKeyOfTheTable()
    {
        SettingsStore store(path_);
        QVERIFY(savePreferences(store, Preferences(), WindowSnapshot()));
        QStringList tableKeys;
        for (const SettingKey& key : SettingKeys)
            tableKeys << toQString(key.section) + u'/' + toQString(key.name);
        QStringList written = store.writtenKeys();
        // Both lists are sorted so only membership is compared; the order is checked by the test
        // above.
        tableKeys.sort();
        written.sort();
        QCOMPARE(written, tableKeys);
    }

    void positionsNotWritten_keepEarlierValues_data()
    {
        QTest::addColumn<int>("state");
        QTest::addColumn<int>("savePositions");
        QTest::addColumn<bool>("mainWritten");
        QTest::addColumn<bool>("calWritten");
        QTest::newRow("maximised") << 2 << 1 << false << true;
        QTest::newRow("minimised") << 1 << 1 << false << false;
        QTest::newRow("positions not saved") << 0 << 0 << false << false;
        QTest::newRow("normal") << 0 << 1 << true << true;
    }

    void positionsNotWritten_keepEarlierValues()
    {
        QFETCH(int, state);
        QFETCH(int, savePositions);
        QFETCH(bool, mainWritten);
        QFETCH(bool, calWritten);
        QDir().mkpath(QFileInfo(path_).absolutePath());
        // Earlier values 11 to 16 are already in the file, so a key that is not written still
        // reads back as its old value.
        writeBytes(path_, "[Windows]\nTop=11\nLeft=12\nHeight=13\nWidth=14\nCalTop=15\nCalLeft=16\n");

        Preferences p;
        loadPreferences(SettingsStore(path_), p, 12000);
        p.SavePositions = qint16(savePositions);
        WindowSnapshot w = snapshotOf(p, state);
        // The snapshot is moved to 1001 to 1006, so each reloaded value shows whether its key was
        // written.
        w.top = 1001, w.left = 1002, w.height = 1003, w.width = 1004, w.calTop = 1005, w.calLeft = 1006;
        {
            SettingsStore store(path_);
            QVERIFY(savePreferences(store, p, w));
        }

        Preferences next;
        loadPreferences(SettingsStore(path_), next, 12000);
        QCOMPARE(next.VelkState, state);
        QCOMPARE(next.SavePositions, savePositions);
        QCOMPARE(next.Top, mainWritten ? 1001 : 11);
        QCOMPARE(next.Left, mainWritten ? 1002 : 12);
        QCOMPARE(next.Height, mainWritten ? 1003 : 13);
        QCOMPARE(next.Width, mainWritten ? 1004 : 14);
        QCOMPARE(next.CalTop, calWritten ? 1005 : 15);
        QCOMPARE(next.CalLeft, calWritten ? 1006 : 16);
    }

    // The bars are saved from the snapshot's check marks, not from the preference fields, so each
    // bar here is saved opposite to its field except FormatBar.
    void bars_areWrittenFromCheckMarks()
    {
        Preferences p;  // Toolbar 1, FormatBar 1, NavBar 0, StatBar 1
        WindowSnapshot w = snapshotOf(p, 0);
        w.toolbarChecked = false;
        w.formatBarChecked = true;
        w.navBarChecked = true;
        w.statBarChecked = false;
        SettingsStore store(path_);
        QVERIFY(savePreferences(store, p, w));
        Preferences next;
        loadPreferences(store, next, 12000);
        QCOMPARE(next.Toolbar, 0);
        QCOMPARE(next.FormatBar, 1);
        QCOMPARE(next.NavBar, 1);
        QCOMPARE(next.StatBar, 0);
    }

    void positionBeyond16Bits_isClampedOnSave_data()
    {
        QTest::addColumn<int>("position");
        QTest::addColumn<QString>("stored");
        // Saving clamps into the 16-bit range: 40000 gives 32767, -50000 gives -32768, and the int
        // maximum still gives 32767.
        QTest::newRow("far right") << 40000 << "32767";
        QTest::newRow("far left") << -50000 << "-32768";
        QTest::newRow("beyond 32 bits") << std::numeric_limits<int>::max() << "32767";
        QTest::newRow("in range") << -1500 << "-1500";
    }

    void positionBeyond16Bits_isClampedOnSave()
    {
        QFETCH(int, position);
        QFETCH(QString, stored);
        Preferences p;
        WindowSnapshot w = snapshotOf(p, 0);
        w.left = position;
        w.width = position;
        w.calTop = position;
        SettingsStore store(path_);
        QVERIFY(savePreferences(store, p, w));
        QCOMPARE(store.readString(u"Windows", u"Left"), stored);
        QCOMPARE(store.readString(u"Windows", u"Width"), stored);
        QCOMPARE(store.readString(u"Windows", u"CalTop"), stored);
        Preferences next;
        loadPreferences(store, next, 12000);
        // The clamped value then loads back unchanged, since it is within the 16-bit range.
        QCOMPARE(QString::number(next.Left), stored);
    }

    void readAndWrittenSpellings_areOneValue()
    {
        QDir().mkpath(QFileInfo(path_).absolutePath());
        // The keys are spelled ToolBar and Formatbar, yet they load into Toolbar and FormatBar.
        writeBytes(path_, "[Options]\nToolBar=0\nFormatbar=0\n");
        Preferences p;
        loadPreferences(SettingsStore(path_), p, 12000);
        QCOMPARE(p.Toolbar, 0);
        QCOMPARE(p.FormatBar, 0);
        {
            SettingsStore store(path_);
            QVERIFY(savePreferences(store, p, snapshotOf(p, 0)));
        }
        const QByteArray file = bytesOf(path_);
        // Counting in lower case treats both spellings as one key, so the save must leave exactly
        // one line for each, spelled Toolbar and FormatBar as at 1025.
        QCOMPARE(file.toLower().count("\ntoolbar="), 1);
        QCOMPARE(file.toLower().count("\nformatbar="), 1);
        QVERIFY(file.contains("\nToolbar=0\n"));
        QVERIFY(file.contains("\nFormatBar=0\n"));
    }

    void failedSave_isReported()
    {
        // "blocker" is an ordinary file, so the folder the ini path needs cannot be made and the
        // save must return false.
        writeBytes(dir_->filePath(QStringLiteral("blocker")), "x");
        SettingsStore store(dir_->filePath(QStringLiteral("blocker/Velk Diary.ini")));
        QVERIFY(!savePreferences(store, Preferences(), WindowSnapshot()));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("could not be written")));
    }

private:
    // Held in an optional so that init can make a fresh folder for each test function.
    std::optional<QTemporaryDir> dir_;
    // The ini path inside the current temporary folder, set by init.
    QString path_;
};

QTEST_GUILESS_MAIN(tst_PreferencesIO)
#include "tst_preferences_io.moc"
