// Inserting the time and a text file, the status bar's colour square and the tips.
#include "MainWindowFixture.h"
#include "TestEnv.h"
#include "editor/ui/EditCommands.h"
#include "editor/ui/InsertCommands.h"
#include "editor/logic/TextFileReader.h"
#include "editor/ui/StatusBarCommands.h"
#include "controls/StatusBar.h"

#include <QAction>
#include <QFile>
#include <QRegularExpression>
#include <QTest>

using namespace velk;

namespace {

QString writeFile(const QTemporaryDir& dir, const QString& name, const QByteArray& bytes)
{
    // The bytes are written and the QFile is closed when it goes out of scope, so the data is on
    // disk before the path is returned.
    const QString path = dir.filePath(name);
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    f.write(bytes);
    return path;
}

StatusPanel* panel(test::EditingFixture& f, const char* key)
{
    // Finds a status bar panel by its key.
    return f.m().StatusBar1->panel(QLatin1String(key));
}

}  // namespace

class tst_insert_status : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { test::enterTestMode(); }

    void insertTime_replacesTheSelection_fromMenuButtonAndKey()
    {
        test::EditingFixture f;
        f.openDiary();
        // The fixture clock is fixed at 15:45:12, which the insert writes in 12-hour form as
        // "3:45:12 PM".
        f.clock.setTime(QTime(15, 45, 12));
        f.setText(QStringLiteral("at NOW."));
        // "NOW" runs from 3 to 6. Replacing it with the ten-character time leaves an empty
        // selection at 3 + 10 = 13.
        f.select(3, 3);
        f.window->insert.mnuInsertItem_Click(0);
        QCOMPARE(f.text().Text(), QStringLiteral("at 3:45:12 PM."));
        QCOMPARE(f.text().SelStart(), 13);
        QCOMPARE(f.text().SelLength(), 0);

        f.setText(QString());
        // The toolbar button and the menu item are enabled by hand, so each entry point is tested
        // apart from the availability rules.
        f.m().Toolbar1->setButtonEnabled(QStringLiteral("time"), true);
        f.m().Toolbar1->button(QStringLiteral("time"))->trigger();
        QCOMPARE(f.text().Text(), QStringLiteral("3:45:12 PM"));

        f.setText(QString());
        f.focusEditor();
        f.m().mnuInsertItem[0]->setEnabled(true);
        // Ctrl+D is sent to the editor and must reach the Insert Time command.
        QTest::keyClick(&f.text(), Qt::Key_D, Qt::ControlModifier);
        QCOMPARE(f.text().Text(), QStringLiteral("3:45:12 PM"));
    }

    void insertFile_asksWithTheTextFilterChosen()
    {
        test::EditingFixture f;
        f.openDiary();
        f.setText(QStringLiteral("keep"));
        f.select(1, 2);
        f.ui.openFileAnswer(std::nullopt);  // cancelled
        f.window->insert.mnuInsertItem_Click(1);
        // One call is recorded, the file dialog, and its request is checked field by field.
        QCOMPARE(f.ui.calls().size(), 1);
        const FileDialogRequest& r = f.ui.calls().first().file;
        QCOMPARE(r.title, QStringLiteral("Insert File"));
        QCOMPARE(r.filterIndex, 2);
        // Label and patterns in pairs; every file under "All File", the text and batch
        // extensions in any letter case (the dialog tells case apart, as the system does).
        const QStringList parts = r.filter.split(QLatin1Char('|'));
        QCOMPARE(parts.size(), 6);
        QCOMPARE(parts[0], QStringLiteral("All File (*.*)"));
        QCOMPARE(parts[2], QStringLiteral("Text Files (*.txt)"));
        QCOMPARE(parts[4], QStringLiteral("Batch Files (*.bat)"));
        // Each pattern list is split on ';', and each wildcard is turned into an anchored regular
        // expression. Such an expression is case-sensitive, so the patterns themselves must cover
        // each letter case.
        const auto matches = [](const QString& patterns, const QString& name) {
            for (const QString& p : patterns.split(QLatin1Char(';'))) {
                const QRegularExpression re(QRegularExpression::wildcardToRegularExpression(p));
                if (re.match(name).hasMatch())
                    return true;
            }
            return false;
        };
        // The "All File" pattern must also match names with no dot and names that start with a
        // dot.
        for (const char* name : {"README", "notes.txt", "run.BAT", ".profile"})
            QVERIFY2(matches(parts[1], QLatin1String(name)), name);
        for (const char* name : {"notes.txt", "NOTES.TXT", "Notes.Txt"})
            QVERIFY2(matches(parts[3], QLatin1String(name)), name);
        // A trailing extra extension, a batch file and a name with no extension must all fail the
        // text pattern.
        for (const char* name : {"notes.txt.bak", "run.bat", "README"})
            QVERIFY2(!matches(parts[3], QLatin1String(name)), name);
        for (const char* name : {"run.bat", "RUN.BAT"})
            QVERIFY2(matches(parts[5], QLatin1String(name)), name);
        QCOMPARE(r.defaultExt, QStringLiteral("TXT"));
        QVERIFY(r.fileMustExist);
        // Cancelling changes nothing.
        QCOMPARE(f.text().Text(), QStringLiteral("keep"));
        QCOMPARE(f.text().SelStart(), 1);
        QCOMPARE(f.text().SelLength(), 2);
    }

    void insertFile_readsTheText_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("result");
        // The selection "ee" of "keep" is replaced, so each result is "k" plus the file's text
        // plus "p", with CRLF turned into a bare newline.
        QTest::newRow("lines") << QByteArray("one\r\ntwo") << QStringLiteral("kone\ntwop");
        QTest::newRow("utf-8") << QByteArray("\xC2\xA9 caf\xC3\xA9") << QString::fromUtf8("k© cafép");
        // These bytes are not valid UTF-8, so they are read as Windows-1252, where 0x93 and 0x94
        // are curly quotes.
        QTest::newRow("windows-1252") << QByteArray("\xA9 caf\xE9 \x93q\x94") << QString::fromUtf8("k© café “q”p");
        // An empty file still removes the selected text.
        QTest::newRow("empty file") << QByteArray() << QStringLiteral("kp");
    }
    void insertFile_readsTheText()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, result);
        test::EditingFixture f;
        f.openDiary();
        f.setText(QStringLiteral("keep"));
        f.select(1, 2);
        const QString path = writeFile(f.dir, QStringLiteral("in.txt"), bytes);
        // The returned path has spaces padded around it, so the insert must trim it before opening
        // the file.
        f.ui.openFileAnswer(QStringLiteral("  ") + path + QStringLiteral(" "));
        f.window->insert.mnuInsertItem_Click(1);
        QVERIFY(f.ui.messages().isEmpty());
        QCOMPARE(f.text().Text(), result);
    }

    void insertFile_failures_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("missing file") << "missing";
        QTest::newRow("folder") << "folder";
        QTest::newRow("over 16 MB") << "big";
        QTest::newRow("device") << "device";
    }
    void insertFile_failures()
    {
        QFETCH(QString, kind);
        test::EditingFixture f;
        f.openDiary();
        f.setText(QStringLiteral("keep"));
        f.select(0, 4);
        QString path;
        if (kind == QLatin1String("missing")) {
            path = f.dir.filePath(QStringLiteral("gone.txt"));
        } else if (kind == QLatin1String("folder")) {
            path = f.dir.path();
        } else if (kind == QLatin1String("big")) {
            path = f.dir.filePath(QStringLiteral("big.txt"));
            QFile big(path);
            QVERIFY(big.open(QIODevice::WriteOnly));
            // A file one byte over MaxInsertFileBytes must be refused.
            QVERIFY(big.resize(MaxInsertFileBytes + 1));  // sparse: no disk space used
        } else {
            // A device file never ends, so it must be rejected rather than read.
            path = QStringLiteral("/dev/zero");
            if (!QFile::exists(path))
                QSKIP("no /dev/zero here");
        }
        f.ui.openFileAnswer(path);
        f.window->insert.mnuInsertItem_Click(1);
        // Each failure gives the same exclamation message and leaves the text and the full
        // four-character selection as they were.
        QCOMPARE(f.ui.lastMessage(), QStringLiteral("Error inserting file, please retry."));
        QCOMPARE(f.ui.messages().last().icon, MsgIcon::Exclamation);
        QCOMPARE(f.ui.messages().last().title, QStringLiteral("Velk Diary"));
        QCOMPARE(f.text().Text(), QStringLiteral("keep"));  // nothing inserted, selection kept
        QCOMPARE(f.text().SelLength(), 4);
    }

    void colorSquare_fourClicksComeBack_eachMarksTheEntry()
    {
        test::EditingFixture f;
        f.openDiary();
        f.m().show();
        StatusPanel* square = panel(f, "color");
        square->show();
        f.g.EntryColor = 2;
        // Starting from 2, clicks go 3, 0, 1, 2, a cycle of four that ends where it began. The
        // picture shown for each code is colorPicture(code + 1).
        const QList<int> expected{3, 0, 1, 2};
        for (int code : expected) {
            // The flag is cleared before each click so every click has to set it on its own.
            f.g.EntryChanged = false;
            QTest::mouseClick(square, Qt::LeftButton);
            QCOMPARE(int(f.g.EntryColor), code);
            QVERIFY(f.g.EntryChanged);
            QCOMPARE(square->picture().toImage(), StatusBar::colorPicture(code + 1).toImage());
        }
    }

    void otherPanels_changeNothing()
    {
        test::EditingFixture f;
        f.openDiary();
        f.g.EntryColor = 1;
        auto* status = &f.window->status;
        // Three panels are clicked by key and panels 5 to 7 by index. None of them may change the
        // entry colour or mark the entry changed.
        for (const char* key : {"created", "modified", "VelkTip"})
            status->StatusBar1_PanelClick(panel(f, key));
        for (int n = 5; n <= 7; ++n)
            status->StatusBar1_PanelClick(f.m().StatusBar1->panel(n));
        QCOMPARE(int(f.g.EntryColor), 1);
        QVERIFY(!f.g.EntryChanged);
    }

    void tips_rotate_andNoTipKeepsTheHelpText()
    {
        test::EditingFixture f;
        f.random = test::FixedRandom({4});  // the first draw gives tip 5
        auto* status = &f.window->status;
        StatusPanel* tip = panel(f, "VelkTip");

        // With the draw fixed, the first tick moves the stored index to 6 and shows the View-menu
        // tip.
        status->Timer2_Timer();
        QCOMPARE(int(f.g.TipIndex), 6);
        QCOMPARE(tip->text(), QStringLiteral("Options are located under the 'View' menu"));

        // Past 19 the stored index wraps round to 1.
        f.g.TipIndex = 19;
        status->Timer2_Timer();
        QCOMPARE(int(f.g.TipIndex), 1);
        QVERIFY(tip->text().startsWith(QStringLiteral("Visit '")));
        status->Timer2_Timer();
        QCOMPARE(tip->text(), QStringLiteral("Try using your right mouse button"));

        // While NoTip is set, the tick replaces whatever the panel shows, here the notepad text,
        // with the F1 help text and leaves the index at 2.
        f.g.NoTip = 1;
        tip->setText(QStringLiteral("NotePad Mode (Click on Notepad Icon to Return to Diary Mode)"));
        status->Timer2_Timer();
        QCOMPARE(tip->text(), QStringLiteral("For Help, press F1"));
        QCOMPARE(int(f.g.TipIndex), 2);  // the rotation waits where it was

        // Clearing NoTip lets the rotation go on from 2 to 3.
        f.g.NoTip = 0;
        status->Timer2_Timer();
        QCOMPARE(int(f.g.TipIndex), 3);
        QCOMPARE(tip->text(), QStringLiteral("Bug? Question? Comment?  Send feedback..."));
    }

    void tipTexts_areExact()
    {
        test::EditingFixture f;
        // The tip table is filled and then checked at fixed indices, for exact text.
        f.g.InitTipTexts();
        QCOMPARE(f.g.TipTexts[4], QStringLiteral("Velk Diary PRO will be available soon!!"));
        QCOMPARE(f.g.TipTexts[9], QStringLiteral("For Help, press F1"));
        QCOMPARE(f.g.TipTexts[10], QStringLiteral("Tab setings are under the 'Format' menu"));
        QCOMPARE(f.g.TipTexts[15], QStringLiteral("Looking for a new feature?  Send feedback..."));
        QCOMPARE(f.g.TipTexts[19], QStringLiteral("'Lock on Minimize' for extra security"));
        QVERIFY(f.g.TipTexts[1].endsWith(QLatin1Char('\'')));
    }
};

QTEST_MAIN(tst_insert_status)
#include "tst_insert_status.moc"
