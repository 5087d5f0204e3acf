// The program as a real process, killed or asked to end while typed words wait unsaved:
// after SIGKILL the next open offers them (on a date, on the notes page, in a diary
// with a password, where the file's bytes never hold them in the clear); SIGTERM ends
// it in order, saving with AutoSave 1 and keeping the record with AutoSave 0.
#include "MainWindowFixture.h"
#include "navigation/ui/NotepadMode.h"
#include "store/diary/Recovery.h"

#include <QProcess>
#include <QTest>

#include <csignal>

using namespace velk;
using velk::test::FilesWorld;

namespace {

const QString Password = QStringLiteral("s3cret");

// One run of the typing program as a separate process, so SIGKILL and SIGTERM reach a real program
// and not this test.
struct Child {
    QProcess process;
    // Filled from the child's "ready" line. The date key comes from the child's clock, not this
    // test's.
    QString page;  // where the words went: a date key of the child's clock, or NotePad

    // Starts the child on the diary and waits until it says the record holds the words.
    bool typeInto(const QString& diary, const QString& where, int autoSave, const QString& words,
                  const QString& password, const QString& home)
    {
        // The offscreen platform lets the child run without a display. HOME and XDG_CONFIG_HOME
        // point into the test's folder, so the settings the child reads and writes stay out of the
        // user's own.
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("HOME"), home);
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), home + QStringLiteral("/config"));
        process.setProcessEnvironment(env);
        // The child's stderr shows in the test's output, while its stdout stays free for the ready
        // line read below.
        process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        // The child takes its arguments by position: the diary, the page, the AutoSave value and
        // the words, then the password only when there is one.
        QStringList args{diary, where, QString::number(autoSave), words};
        if (!password.isEmpty())
            args << password;
        process.start(QStringLiteral(TYPING_CHILD), args);
        if (!process.waitForStarted(10000))
            return false;
        // Waits for a whole line. It gives up if the child exits first, or if 30 seconds pass with
        // nothing new to read.
        while (!process.canReadLine()) {
            if (process.state() != QProcess::Running || !process.waitForReadyRead(30000))
                return false;
        }
        // The line must be exactly two words, as in "ready NotePad", which sets page to NotePad.
        // Anything else counts as a failed start.
        const QList<QByteArray> said = process.readLine().trimmed().split(' ');
        if (said.size() != 2 || said[0] != "ready")
            return false;
        page = QString::fromUtf8(said[1]);
        return true;
    }

    // Ends the child with sig; its exit code when it ended on its own, -1 when the signal killed it.
    int end(int sig)
    {
        ::kill(pid_t(process.processId()), sig);
        // Returns -2 for a child that did not end within 30 seconds, so the test can tell that
        // apart from a child the signal killed (-1).
        if (!process.waitForFinished(30000))
            return -2;
        // A process ended by a signal it did not handle reports a crash exit. SIGKILL cannot be
        // caught, so it always gives -1 here.
        return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    }
};

}  // namespace

class tst_orderly_end : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { test::enterTestMode(); }

    void killedWhileTyping_nextOpenOffersTheWords_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("password");
        QTest::addColumn<bool>("restore");
        QTest::newRow("date, Yes") << QStringLiteral("date") << QString() << true;
        QTest::newRow("date, No") << QStringLiteral("date") << QString() << false;
        QTest::newRow("notes, Yes") << QStringLiteral("notes") << QString() << true;
        QTest::newRow("notes, No") << QStringLiteral("notes") << QString() << false;
        QTest::newRow("password, Yes") << QStringLiteral("date") << Password << true;
        QTest::newRow("password, No") << QStringLiteral("date") << Password << false;
    }
    void killedWhileTyping_nextOpenOffersTheWords()
    {
        QFETCH(QString, page);
        QFETCH(QString, password);
        QFETCH(bool, restore);
        FilesWorld w;
        const QString diary = w.path(QStringLiteral("a.mdb"));
        test::makeDiary(diary, {{QStringLiteral("2026/12/01"), QStringLiteral("older")}}, !password.isEmpty(),
                        password);
        const QString words = QStringLiteral("zanzibarquokka");

        Child child;
        QVERIFY(child.typeInto(diary, page, 0, words, password, w.path(QStringLiteral("home"))));
        // SIGKILL leaves the child no chance to save, so the words survive only in the record it
        // had written.
        QCOMPARE(child.end(SIGKILL), -1);
        // In a diary with a password, the raw bytes of the file must not hold the words in
        // Latin-1.
        if (!password.isEmpty())
            QVERIFY(!test::bytesOf(diary).contains(words.toLatin1()));

        // The password step is scripted before the open, because the open asks for the password
        // before it asks about restoring.
        if (!password.isEmpty())
            w.ui.dialogStep(test::typePassword(password));
        w.ui.answer(restore ? MsgAnswer::Yes : MsgAnswer::No);
        w.open(diary);
        QVERIFY(w.isOpen());
        // The only box is the restore question, and it names the page the child used.
        QCOMPARE(w.ui.messages().size(), 1);
        QVERIFY(w.ui.lastMessage().startsWith(QStringLiteral("Restore the unsaved changes to ") + child.page));
        if (restore) {
            QCOMPARE(w.g.inNotepadMode(), page == QLatin1String("notes"));
            QVERIFY(w.shown().contains(words));
            QVERIFY(w.g.EntryChanged);
            // Restored words count as changed, so a Save must store them on the child's page or on
            // the first notes page.
            w.click(FileItem::Save);
            const bool stored = page == QLatin1String("notes")
                                    ? test::notesPages(*w.g.DiaryDatabase).first().contains(words)
                                    : w.storedEntry(child.page)->contains(words);
            QVERIFY(stored);
        } else {
            QVERIFY(!w.shown().contains(words));
            // Answering No removes the record, so reopening the diary after a Close asks nothing.
            QVERIFY(!store::HasRecovery(*w.g.DiaryDatabase));
            w.click(FileItem::Close);
            w.ui.clear();
            if (!password.isEmpty())
                w.ui.dialogStep(test::typePassword(password));
            w.open(diary);
            QVERIFY(w.ui.messages().isEmpty());
        }
        // Even after a restore and a save, the closed file still does not hold the words in the
        // clear.
        if (!password.isEmpty()) {
            w.click(FileItem::Close);
            QVERIFY(!test::bytesOf(diary).contains(words.toLatin1()));
        }
    }

    void sigterm_endsInOrder_data()
    {
        QTest::addColumn<int>("autoSave");
        QTest::newRow("AutoSave 1 saves") << 1;
        QTest::newRow("AutoSave 0 keeps the record") << 0;
    }
    void sigterm_endsInOrder()
    {
        QFETCH(int, autoSave);
        FilesWorld w;
        const QString diary = w.path(QStringLiteral("a.mdb"));
        test::makeDiary(diary, {{QStringLiteral("2026/12/01"), QStringLiteral("older")}});
        const QString words = QStringLiteral("words before the end");

        Child child;
        QVERIFY(
            child.typeInto(diary, QStringLiteral("date"), autoSave, words, QString(), w.path(QStringLiteral("home"))));
        // On SIGTERM the child ends on its own with exit code 0, not by the signal.
        QCOMPARE(child.end(SIGTERM), 0);

        // With AutoSave 1 the words are stored and no record remains. With AutoSave 0 nothing is
        // stored and the record is kept.
        const bool saved = test::storedText(diary, child.page).contains(words);
        QCOMPARE(saved, autoSave == 1);
        store::OpenedDiary d = store::OpenDiaryFile(diary, QString());
        QCOMPARE(store::HasRecovery(*d.database), autoSave == 0);
    }
};

QTEST_MAIN(tst_orderly_end)
#include "tst_orderly_end.moc"
