// The settings file: where it lives, names without regard to case, values as plain text
// that survive a round trip, atomic writes.
#include "preferences/settings/SettingsStore.h"

#include "TestEnv.h"

#include <QDirIterator>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using velk::SettingsStore;

using velk::test::bytesOf;
using velk::test::writeBytes;

namespace {

// Every file below a folder, relative to it.
QStringList filesUnder(const QString& dir)
{
    // The Hidden and System flags make dot-files and other hidden leftovers show up too, so a
    // stray lock or work file cannot slip past the checks that expect exactly one file.
    QStringList files;
    QDirIterator it(dir, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << it.next().mid(dir.size() + 1);
    // Sorted so that a list can be compared without depending on the order the iterator happens to
    // visit the files in.
    files.sort();
    return files;
}

// Lines of the file that hold the key under any case.
int linesForKey(const QByteArray& file, const QByteArray& key)
{
    int n = 0;
    for (const QByteArray& line : file.split('\n')) {
        // Both sides are lowered and the '=' is part of the match, so key "ToolBar" counts
        // "toolbar=1" but not "ToolBarX=1". Lines are not trimmed, and lines from every section
        // count.
        if (line.toLower().startsWith(key.toLower() + '='))
            ++n;
    }
    return n;
}

}  // namespace

class tst_SettingsStore : public QObject {
    Q_OBJECT

private slots:
    // Runs once before any slot; defaultPath_followsXdgConfigHome_andWritesNowhereElse turns test
    // mode off for a while and calls this again to restore it.
    void initTestCase() { velk::test::enterTestMode(); }

    void init()
    {
        // Replacing the optional destroys the previous temporary folder and its contents, so every
        // slot starts in an empty folder where path_ does not exist yet.
        dir_.emplace();
        QVERIFY(dir_->isValid());
        path_ = dir_->filePath(QStringLiteral("Velk Diary.ini"));
    }

    void defaultPath_followsXdgConfigHome_andWritesNowhereElse()
    {
        QTemporaryDir config;
        const QByteArray oldXdg = qgetenv("XDG_CONFIG_HOME");
        // With test mode on, QStandardPaths ignores XDG_CONFIG_HOME, so it is switched off for the
        // variable to steer where the store puts its file.
        QStandardPaths::setTestModeEnabled(false);
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(config.path()));
        const QString path = SettingsStore::defaultFilePath();
        {
            SettingsStore store;
            QCOMPARE(store.filePath(), path);
            QVERIFY(store.writeString(QStringLiteral("Options"), QStringLiteral("AutoSave"), QStringLiteral("1")));
            QVERIFY(store.sync());
        }
        // The environment and test mode are restored before any QCOMPARE, because a failing
        // compare returns from the slot at once and would leave them changed for later tests.
        qputenv("XDG_CONFIG_HOME", oldXdg);
        velk::test::enterTestMode();

        QCOMPARE(path, config.path() + QStringLiteral("/Velk Diary/Velk Diary.ini"));
        // Exactly one file under the config folder shows that nothing else, such as a work copy,
        // was left beside the settings file.
        QCOMPARE(filesUnder(config.path()), QStringList{QStringLiteral("Velk Diary/Velk Diary.ini")});
    }

    void missingFile_readsDefaults_andCreatesNothing()
    {
        // The "sub" folder does not exist; reading from a store placed there must not create it or
        // the file.
        const QString path = dir_->filePath(QStringLiteral("sub/Velk Diary.ini"));
        {
            SettingsStore store(path);
            QCOMPARE(store.readString(u"Options", u"AutoSave", QStringLiteral("0")), QStringLiteral("0"));
            // With no default given, a missing value reads as a null QString.
            QCOMPARE(store.readString(u"Recent", u"RecentFile1"), QString());
        }
        QVERIFY(filesUnder(dir_->path()).isEmpty());
    }

    // Each row writes the key in one spelling and reads it in another. The last row also spells
    // the section differently from the "Options" used for reading.
    void keyCaseForms_holdOneValue_data()
    {
        QTest::addColumn<QString>("section");
        QTest::addColumn<QString>("storedAs");
        QTest::addColumn<QString>("readAs");
        QTest::newRow("ToolBar/Toolbar") << "Options"
                                         << "ToolBar"
                                         << "Toolbar";
        QTest::newRow("Toolbar/ToolBar") << "Options"
                                         << "Toolbar"
                                         << "ToolBar";
        QTest::newRow("Formatbar/FormatBar") << "Options"
                                             << "Formatbar"
                                             << "FormatBar";
        QTest::newRow("FormatBar/Formatbar") << "Options"
                                             << "FormatBar"
                                             << "Formatbar";
        QTest::newRow("section case") << "OPTIONS"
                                      << "navbar"
                                      << "NavBar";
    }

    void keyCaseForms_holdOneValue()
    {
        QFETCH(QString, section);
        QFETCH(QString, storedAs);
        QFETCH(QString, readAs);
        writeBytes(path_, QByteArray("[") + section.toUtf8() + "]\n" + storedAs.toUtf8() + "=0\n");
        {
            SettingsStore store(path_);
            // The default "1" differs from the stored "0", so getting "0" back proves the value
            // was found despite the difference in case.
            QCOMPARE(store.readString(u"Options", readAs, QStringLiteral("1")), QStringLiteral("0"));
            QVERIFY(store.writeString(QStringLiteral("Options"), readAs, QStringLiteral("1")));
            QVERIFY(store.sync());
        }
        const QByteArray file = bytesOf(path_);
        // Exactly one line for the key under any case means the write replaced the old line rather
        // than adding a second one.
        QCOMPARE(linesForKey(file, storedAs.toUtf8()), 1);
        // The new line is spelled as readAs, so after a write the key takes the spelling used in
        // that write.
        QVERIFY2(file.contains('\n' + readAs.toUtf8() + "=1\n"), file.constData());
        // A section written as "OPTIONS" must not be duplicated by a write to "Options".
        QCOMPARE(file.toLower().count("[options]"), 1);
        SettingsStore again(path_);
        // A fresh store, read with a lowercase section and the first spelling of the key, still
        // finds the value just written.
        QCOMPARE(again.readString(u"options", storedAs, QStringLiteral("0")), QStringLiteral("1"));
    }

    void handWrittenFile_isReadLeniently()
    {
        // Mixes CRLF line ends, leading bytes before the first comment, ';' and '#' comments,
        // blanks around key and value, a line without '=', a key before any section, a key given
        // twice in different case, and a quoted value.
        writeBytes(path_,
                   "\xEF\xBB\xBF; written by hand\r\n"
                   "stray=outside any section\r\n"
                   "[Options]\r\n"
                   "  AutoSave = 1  \r\n"
                   "# a comment\r\n"
                   "noequals\r\n"
                   "TOOLBAR=0\r\n"
                   "toolbar=1\r\n"
                   "[Recent]\r\n"
                   "RecentFile1=\"/quoted path\"\r\n");
        SettingsStore store(path_);
        QCOMPARE(store.readString(u"Options", u"AutoSave"), QStringLiteral("1"));
        QCOMPARE(store.readString(u"Options", u"ToolBar"), QStringLiteral("1"));  // the later one wins
        // A key that sits before any section header does not belong to Options, so the default
        // comes back.
        QCOMPARE(store.readString(u"Options", u"stray", QStringLiteral("none")), QStringLiteral("none"));
        // The surrounding double quotes are stripped when the value is read.
        QCOMPARE(store.readString(u"Recent", u"RecentFile1"), QStringLiteral("/quoted path"));
    }

    void binaryFile_readsAsAbsentValues()
    {
        QByteArray junk;
        for (int i = 0; i < 4096; ++i)
            junk.append(char((i * 7919) % 256));
        writeBytes(path_, QByteArray("\0\xff\xfe[Options\n=\n[]\n") + junk);
        SettingsStore store(path_);
        // Content that cannot be parsed reads as absent, so the default is returned.
        QCOMPARE(store.readString(u"Options", u"AutoSave", QStringLiteral("0")), QStringLiteral("0"));
        // Writing still works over such a file, and after sync a fresh store reads the new value
        // back from disk.
        QVERIFY(store.writeString(QStringLiteral("Options"), QStringLiteral("AutoSave"), QStringLiteral("1")));
        QVERIFY(store.sync());
        QCOMPARE(SettingsStore(path_).readString(u"Options", u"AutoSave"), QStringLiteral("1"));
    }

    // Each row holds text that a line of the form key=value could otherwise lose or misread. The
    // writer must encode it so that the reader gets it back exactly. This includes blanks and
    // quotes, which the lenient reader above trims or strips from hand-written lines.
    void textValues_surviveRoundTrip_data()
    {
        QTest::addColumn<QString>("value");
        QTest::newRow("empty") << QString();
        QTest::newRow("spaces") << QStringLiteral("/home/ann/My Diaries/2024 diary.mdb");
        QTest::newRow("equals semicolon hash") << QStringLiteral("/d/a=b;c#d [e].mdb");
        QTest::newRow("leading comment chars") << QStringLiteral(";#=[x]");
        QTest::newRow("backslashes") << QStringLiteral("C:\\Users\\Ann\\diary.mdb\\");
        QTest::newRow("escape look-alikes") << QStringLiteral("a\\nb\\\"c\\u0041");
        QTest::newRow("non-ASCII") << QStringLiteral("/home/åsa/Dagbók — 日記 🙂.mdb");
        QTest::newRow("outer blanks") << QStringLiteral("  padded  ");
        QTest::newRow("only blanks") << QStringLiteral("   ");
        QTest::newRow("quotes") << QStringLiteral("\"quoted\"");
        QTest::newRow("lone quote") << QStringLiteral("\"");
        QTest::newRow("inner quote") << QStringLiteral("it\"s");
        QTest::newRow("line breaks") << QStringLiteral("one\ntwo\r\nthree");
        QTest::newRow("control chars") << QStringLiteral("tab\there\x01\x7f");
    }

    void textValues_surviveRoundTrip()
    {
        QFETCH(QString, value);
        {
            SettingsStore store(path_);
            QVERIFY(store.writeString(QStringLiteral("Recent"), QStringLiteral("RecentFile1"), value));
            // A second key written after the first shows that an odd value, such as one with line
            // breaks, does not spill into the next entry.
            QVERIFY(store.writeString(QStringLiteral("Recent"), QStringLiteral("RecentFile2"), QStringLiteral("next")));
        }  // the destructor writes
        // A new store reads from disk, so this checks what the destructor wrote.
        SettingsStore store(path_);
        // The default "absent" tells an empty stored value apart from one that was never found.
        QCOMPARE(store.readString(u"Recent", u"RecentFile1", QStringLiteral("absent")), value);
        QCOMPARE(store.readString(u"Recent", u"RecentFile2"), QStringLiteral("next"));
    }

    void plainValues_areWrittenAsPlainText()
    {
        {
            SettingsStore store(path_);
            store.writeString(QStringLiteral("Options"), QStringLiteral("BackColor"), QStringLiteral("-2147483643"));
            store.writeString(QStringLiteral("Recent"), QStringLiteral("RecentFile1"),
                              QStringLiteral("C:\\My Diaries\\a=b;#åsa.mdb"));
            QVERIFY(store.sync());
        }
        // The expected bytes fix the layout: LF line ends, a blank line between sections, and
        // values with '=', ';', '#' and backslashes written raw.
        QCOMPARE(
            QString::fromUtf8(bytesOf(path_)),
            QStringLiteral("[Options]\nBackColor=-2147483643\n\n[Recent]\nRecentFile1=C:\\My Diaries\\a=b;#åsa.mdb\n"));
    }

    void unknownKeysAndSections_areKept()
    {
        writeBytes(path_, "[Other]\nFoo=bar\n[Options]\nFuture=7\nAutoSave=0\n");
        {
            SettingsStore store(path_);
            store.writeString(QStringLiteral("Options"), QStringLiteral("AutoSave"), QStringLiteral("1"));
            store.writeString(QStringLiteral("FontStyle"), QStringLiteral("FontName"), QStringLiteral("Arial"));
            QVERIFY(store.sync());
        }
        // Unknown sections and keys keep their place and order. An existing key is updated in
        // place, a new section goes at the end, and each section after the first is preceded by a
        // blank line.
        QCOMPARE(bytesOf(path_),
                 QByteArray("[Other]\nFoo=bar\n\n[Options]\nFuture=7\nAutoSave=1\n\n[FontStyle]\nFontName=Arial\n"));
    }

    // Each row holds a section or key that, once written, would read back as something else or not
    // at all.
    void namesTheFileCannotHold_areRefused_data()
    {
        QTest::addColumn<QString>("section");
        QTest::addColumn<QString>("key");
        QTest::newRow("empty key") << "Options"
                                   << "";
        QTest::newRow("equals in key") << "Options"
                                       << "a=b";
        QTest::newRow("line break in key") << "Options"
                                           << "a\nb";
        QTest::newRow("key like a section") << "Options"
                                            << "[x";
        QTest::newRow("key like a comment") << "Options"
                                            << ";x";
        QTest::newRow("blank around key") << "Options"
                                          << " x";
        QTest::newRow("bracket in section") << "Opt]ions"
                                            << "x";
        QTest::newRow("empty section") << ""
                                       << "x";
    }

    void namesTheFileCannotHold_areRefused()
    {
        QFETCH(QString, section);
        QFETCH(QString, key);
        SettingsStore store(path_);
        // A refused write returns false and must leave no pending write and no recorded key
        // behind.
        QVERIFY(!store.writeString(section, key, QStringLiteral("v")));
        QVERIFY(!store.hasPendingWrites());
        QVERIFY(store.writtenKeys().isEmpty());
    }

    void sync_replacesFileWhole_leavingNoWorkFiles()
    {
        writeBytes(path_, "[Options]\nAutoSave=0\n");
        SettingsStore store(path_);
        store.writeString(QStringLiteral("Options"), QStringLiteral("AutoSave"), QStringLiteral("1"));
        // Writes are held in memory; the file on disk is unchanged until sync.
        QCOMPARE(bytesOf(path_), QByteArray("[Options]\nAutoSave=0\n"));  // nothing on disk before sync
        QVERIFY(store.sync());
        QCOMPARE(bytesOf(path_), QByteArray("[Options]\nAutoSave=1\n"));
        // Only the settings file remains afterwards, so any work file used to replace it whole is
        // gone.
        QCOMPARE(filesUnder(dir_->path()), QStringList{QStringLiteral("Velk Diary.ini")});
        // writtenKeys names each written value as "section/key".
        QCOMPARE(store.writtenKeys(), QStringList{QStringLiteral("Options/AutoSave")});
    }

    void sync_toUnwritablePlace_reportsFailure()
    {
        // The folder the file should go in is a plain file.
        writeBytes(dir_->filePath(QStringLiteral("blocker")), "x");
        // The file's folder is an existing plain file, so the folder can never be created and the
        // write must fail.
        SettingsStore store(dir_->filePath(QStringLiteral("blocker/Velk Diary.ini")));
        store.writeString(QStringLiteral("Options"), QStringLiteral("AutoSave"), QStringLiteral("1"));
        QVERIFY(!store.sync());
        // After a failed sync the write stays pending, and the blocking file keeps its content.
        QVERIFY(store.hasPendingWrites());
        QCOMPARE(bytesOf(dir_->filePath(QStringLiteral("blocker"))), QByteArray("x"));
        // The matching warning has to come after this line. The only step left in the slot is
        // destroying the store while its write is still pending.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("could not be written")));
    }

private:
    // Held in an optional so that init can replace it with a fresh temporary folder before every
    // slot.
    std::optional<QTemporaryDir> dir_;
    // The settings file inside dir_, reset by init; its name contains a space.
    QString path_;
};

// Runs without a widget application, since these tests need no windows.
QTEST_GUILESS_MAIN(tst_SettingsStore)
#include "tst_settings_store.moc"
