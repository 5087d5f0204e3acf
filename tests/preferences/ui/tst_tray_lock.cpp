// Minimising and restoring the main window: the tray (through the handler's model of
// it, present or absent), the calendar hidden with the window, the lock and its prompt.
#include "MainWindowFixture.h"
#include "navigation/ui/frmCal.h"
#include "preferences/desktop/DesktopRules.h"
#include "preferences/settings/PreferencesIO.h"
#include "preferences/ui/TrayAndLock.h"
#include "preferences/ui/frmSplash.h"
#include "search/ui/frmFind.h"
#include "search/ui/frmRep.h"
#include "store/diary/DiaryFile.h"
#include "store/ui/frmPass.h"

#include <QMenu>
#include <QProcess>
#include <QSignalSpy>
#include <QtTest>

using namespace velk;
using namespace velk::test;

namespace {

struct TrayWorld : DiaryWorld {
    // The tray handler belongs to the window under test; the helpers below drive it directly
    // instead of a real desktop tray.
    TrayAndLock& tray() { return window->tray; }
    void withTray(bool present)
    {
        // Replacing trayAvailable decides whether a tray exists, so both the tray and no-tray
        // paths can run on any desktop.
        tray().trayAvailable = [present] { return present; };
    }
    void showWindow()
    {
        f->show();
        // QVERIFY inside a void helper only returns from the helper on failure; the calling test
        // still goes on.
        QVERIFY(QTest::qWaitForWindowExposed(f));
    }
    // Only the minimised flag is added or removed, so other state bits such as maximised are kept.
    void minimise() { f->setWindowState(f->windowState() | Qt::WindowMinimized); }
    void restore() { f->setWindowState(f->windowState() & ~Qt::WindowMinimized); }
    // Checks for null first, since the calendar window may never have been created.
    bool calendarShown() const { return g.cal && g.cal->isVisible(); }
    int dialogsShown() const
    {
        int n = 0;
        for (const RecordedCall& c : ui.calls())
            n += c.kind == QLatin1String("dialog");
        return n;
    }
    // An open diary with a password, and the calendar on show.
    void openProtected()
    {
        createAndOpen();
        // The password goes from none to "secret", and its key is kept in DiaryPassword so the
        // lock treats the diary as protected.
        g.DiaryDatabase->NewPassword(QString(), QStringLiteral("secret"));
        g.DiaryPassword = g.DiaryDatabase->Key();
        // Calendar set to 1 marks the calendar as wanted, so a restore should bring it back.
        g.Calendar = 1;
        CalendarWindow(g).show();
    }
};

}  // namespace

class tst_tray_lock : public QObject {
    Q_OBJECT
    // A private bus stands in for both the session and the system bus, so the desktop's
    // lock signals can be sent as the screen saver and logind send them.
    QProcess m_bus;
    // Stays empty if dbus-daemon did not start or print its address in time, and the
    // desktop-signal test then skips.
    QByteArray m_busAddress;

private slots:
    void initTestCase()
    {
        // --print-address=1 writes the bus address to standard output, and the first line read is
        // taken as that address.
        m_bus.start(QStringLiteral("dbus-daemon"), {QStringLiteral("--session"), QStringLiteral("--nofork"),
                                                    QStringLiteral("--print-address=1")});
        if (m_bus.waitForStarted(5000) && m_bus.waitForReadyRead(5000)) {
            m_busAddress = m_bus.readLine().trimmed();
            qputenv("DBUS_SESSION_BUS_ADDRESS", m_busAddress);
            // One daemon serves as both buses, so dbus-send with --session or --system reaches the
            // same watcher.
            qputenv("DBUS_SYSTEM_BUS_ADDRESS", m_busAddress);
        }
        enterTestMode();
    }
    void cleanupTestCase()
    {
        // The daemon is killed and waited for, so the test run leaves no process behind.
        m_bus.kill();
        m_bus.waitForFinished();
    }
    void minimiseWithMinTray_data();
    void minimiseWithMinTray();
    void minimiseWithoutMinTray_staysInTaskBar();
    void doubleClickRestores_andShowsCalendar();
    void trayMenu_exitIsDefault_andStoresMinimisedState();
    void minimiseToTray_closesSplash();
    void lock_wrongPasswordKeepsPrompt_rightOneShowsWindow();
    void lock_cancelGoesBackToMinimised();
    void noLockWithoutPassword();
    void whileLocked_nothingOfTheDiaryShows();
    void lock_hidesReplaceWindow_whichActsOnNothing();
    void lock_wrongPassword_costsAGrowingPause();
    void idleLock_data();
    void idleLock();
    void screenSaver_locksTheDiary();
    void desktopLockSignal_locksTheDiary_data();
    void desktopLockSignal_locksTheDiary();
    void handOver_waitsUntilUnlocked();
};

void tst_tray_lock::minimiseWithMinTray_data()
{
    QTest::addColumn<bool>("trayPresent");
    QTest::newRow("tray") << true;
    QTest::newRow("no tray") << false;
}

void tst_tray_lock::minimiseWithMinTray()
{
    QFETCH(bool, trayPresent);
    TrayWorld w;
    w.withTray(trayPresent);
    w.createAndOpen();
    w.g.Calendar = 1;
    CalendarWindow(w.g).show();
    w.g.MinTray = 1;
    // The caption is 19 + 70 + 4 = 93 characters, longer than the tray tip allows, so the tip must
    // be cut to its first 63.
    const QString caption =
        QStringLiteral("Velk Diary v1.15 - ") + QString(70, QLatin1Char('d')) + QStringLiteral(".mdb");
    w.f->setWindowTitle(caption);
    w.showWindow();

    w.minimise();
    QVERIFY(!w.calendarShown());
    if (trayPresent) {
        // With a tray, minimising hides the window entirely and the tray icon is the only way
        // back.
        QVERIFY(!w.f->isVisible());
        QVERIFY(w.tray().trayIconShown());
        QCOMPARE(w.tray().trayIconTip(), caption.left(63));
    } else {
        // Hidden with no tray to bring it back, the window would be lost: it stays in
        // the task bar and the tip panel says why.
        QVERIFY(w.f->isVisible());
        QVERIFY(w.f->isMinimized());
        QVERIFY(!w.tray().trayIconShown());
        QCOMPARE(w.panelText("VelkTip"), TrayAndLock::noTrayNote());
    }
}

void tst_tray_lock::minimiseWithoutMinTray_staysInTaskBar()
{
    TrayWorld w;
    w.withTray(true);
    w.g.MinTray = 0;
    w.showWindow();
    w.minimise();
    QVERIFY(w.f->isVisible());
    QVERIFY(!w.tray().trayIconShown());
}

void tst_tray_lock::doubleClickRestores_andShowsCalendar()
{
    TrayWorld w;
    w.withTray(true);
    w.createAndOpen();
    w.g.Calendar = 1;
    w.g.MinTray = 1;
    w.showWindow();
    w.minimise();
    QVERIFY(!w.f->isVisible());

    // Mouse moves and single clicks on the icon do nothing.
    w.tray().TrayIcon_Activated(QSystemTrayIcon::Trigger);
    QVERIFY(!w.f->isVisible());
    QVERIFY(w.tray().trayIconShown());

    w.tray().TrayIcon_Activated(QSystemTrayIcon::DoubleClick);
    QVERIFY(!w.tray().trayIconShown());
    QVERIFY(w.f->isVisible());
    QVERIFY(!w.f->isMinimized());
    QVERIFY(w.calendarShown());
}

void tst_tray_lock::trayMenu_exitIsDefault_andStoresMinimisedState()
{
    TrayWorld w;
    w.withTray(true);
    w.g.MinTray = 1;
    // Exit is the tray menu's default action, so it is what activating the menu's default does.
    QCOMPARE(w.f->mnuSysTray->defaultAction(), w.f->mnuSysTrayItem[SysTrayItem::Exit]);
    QCOMPARE(w.f->mnuSysTrayItem[SysTrayItem::Restore]->text(), QStringLiteral("&Restore"));
    QVERIFY(w.f->mnuSysTrayItem[1]->isSeparator());

    w.showWindow();
    w.minimise();
    // The spy shows that Exit goes through the main form's Unload exactly once.
    QSignalSpy unload(w.f, &frmMain::Unload);
    w.f->mnuSysTrayItem[SysTrayItem::Exit]->trigger();
    QCOMPARE(unload.count(), 1);
    QVERIFY(!w.tray().trayIconShown());
    // The exit wrote the settings with the window minimised.
    const SettingsStore store;
    Preferences stored;
    // The settings are read back from the store, which shows that the minimised state was written
    // at exit time.
    loadPreferences(store, stored, 12000);
    QCOMPARE(stored.VelkState, qint16(1));
}

void tst_tray_lock::minimiseToTray_closesSplash()
{
    TrayWorld w;
    w.withTray(true);
    w.g.MinTray = 1;
    w.showWindow();
    // The splash is shown after the main window, and minimising to the tray must close it.
    ShowSplash(w.f);
    QVERIFY(CurrentSplash());
    w.minimise();
    QVERIFY(!CurrentSplash());
}

void tst_tray_lock::lock_wrongPasswordKeepsPrompt_rightOneShowsWindow()
{
    TrayWorld w;
    w.withTray(true);
    w.openProtected();
    // LockMin set to 1 makes minimising lock a protected diary, which is why DiaryLocked is
    // already true here.
    w.g.LockMin = 1;
    w.showWindow();
    w.minimise();
    QVERIFY(w.g.DiaryLocked);
    QVERIFY(!w.calendarShown());

    bool mainHidden = false, keptOpen = false, emptied = false;
    QString caption;
    w.ui.dialogStep([&](QDialog& d) {
        auto& pass = dynamic_cast<frmPass&>(d);
        // While the password prompt is up, the main window is hidden rather than shown minimised.
        mainHidden = !w.f->isVisible();
        caption = pass.windowTitle();
        pass.Text1->setText(QStringLiteral("wrong"));
        pass.Command1->click();
        // A wrong password neither accepts the prompt nor unlocks the diary, and it empties the
        // box.
        keptOpen = pass.result() != QDialog::Accepted && w.g.DiaryLocked;
        emptied = pass.Text1->text().isEmpty();
        // A wrong password costs a pause before the box takes the next one.
        (void)QTest::qWaitFor([&] { return pass.Text1->isEnabled(); }, 5000);
        pass.Text1->setText(QStringLiteral("secret"));
        pass.Command1->click();
        return pass.result();
    });
    // The restore raises the prompt; the queued step above answers it before the checks run.
    w.restore();
    QVERIFY(mainHidden);
    QCOMPARE(caption, QStringLiteral("Password Entry - diary.mdb"));
    QVERIFY(keptOpen);
    QVERIFY(emptied);
    QVERIFY(!w.g.DiaryLocked);
    QVERIFY(w.f->isVisible());
    QVERIFY(!w.f->isMinimized());
    QVERIFY(w.f->client()->isVisible());
    QVERIFY(w.calendarShown());
}

void tst_tray_lock::lock_cancelGoesBackToMinimised()
{
    TrayWorld w;
    w.withTray(true);
    w.openProtected();
    w.g.LockMin = 1;
    w.g.MinTray = 1;
    w.showWindow();
    w.minimise();
    QVERIFY(w.tray().trayIconShown());

    w.ui.dialogStep([](QDialog& d) {
        auto& pass = dynamic_cast<frmPass&>(d);
        pass.Command2->click();
        return pass.result();
    });
    w.tray().TrayIcon_Activated(QSystemTrayIcon::DoubleClick);
    // Cancelling the prompt must not raise a second one, so exactly one dialog is recorded.
    QCOMPARE(w.dialogsShown(), 1);
    QVERIFY(w.g.DiaryLocked);
    QVERIFY(w.f->isMinimized());
    // Back to the tray with a new icon, and shown minimised in the task bar.
    QVERIFY(w.tray().trayIconShown());
    QVERIFY(w.f->isVisible());
    // The window is back in the task bar but its client area stays hidden while the diary is
    // locked.
    QVERIFY(!w.f->client()->isVisible());
    QVERIFY(!w.calendarShown());
}

void tst_tray_lock::noLockWithoutPassword()
{
    TrayWorld w;
    w.withTray(true);
    w.createAndOpen();
    w.g.LockMin = 1;
    w.showWindow();
    w.minimise();
    // Without a password LockMin has no effect, and restoring raises no prompt.
    QVERIFY(!w.g.DiaryLocked);
    w.restore();
    QCOMPARE(w.dialogsShown(), 0);
    QVERIFY(w.f->isVisible());
    QVERIFY(!w.f->isMinimized());
}

void tst_tray_lock::whileLocked_nothingOfTheDiaryShows()
{
    TrayWorld w;
    w.withTray(false);
    w.openProtected();
    w.g.LockMin = 1;
    w.showWindow();
    w.minimise();
    QVERIFY(w.g.DiaryLocked);
    QVERIFY(!w.f->client()->isVisible());
    // The poll keeps the calendar hidden while locked.
    w.g.cal->show();
    QTRY_VERIFY(!w.calendarShown());
}

void tst_tray_lock::lock_hidesReplaceWindow_whichActsOnNothing()
{
    TrayWorld w;
    w.withTray(false);
    w.openProtected();
    w.showWindow();
    w.f->MainText1->setText(QStringLiteral("the cat sat"));
    frmRep& rep = w.window->search.showReplace();
    QTRY_VERIFY(rep.isVisible());
    rep.Text1->setText(QStringLiteral("cat"));
    rep.Text2->setText(QStringLiteral("dog"));
    frmFind& find = w.window->search.showFind();
    QTRY_VERIFY(find.isVisible());

    // LockDiary is called directly; it minimises the window and hides the find and replace windows
    // along with the client area.
    w.tray().LockDiary();
    QVERIFY(w.g.DiaryLocked);
    QVERIFY(w.f->isMinimized());
    QVERIFY(!w.f->client()->isVisible());
    QVERIFY(!rep.isVisible());
    QVERIFY(!find.isVisible());
    // Reached by code all the same, it neither finds nor changes anything.
    const int messages = int(w.ui.calls().size());
    // The handlers are called in code, bypassing the hidden buttons. The text must stay "the cat
    // sat" and no message may be recorded.
    rep.Command4_Click();
    rep.Command1_Click();
    find.Command1_Click();
    QCOMPARE(w.f->MainText1->Text().trimmed(), QStringLiteral("the cat sat"));
    QCOMPARE(int(w.ui.calls().size()), messages);

    w.ui.dialogStep(typePassword(QStringLiteral("secret")));
    w.restore();
    QVERIFY(!w.g.DiaryLocked);
    QVERIFY(w.f->client()->isVisible());
    // After unlocking, both windows come back, and Command4 now replaces "cat" with "dog" using
    // the text typed before the lock.
    QTRY_VERIFY(rep.isVisible());
    QTRY_VERIFY(find.isVisible());
    rep.Command4_Click();
    QCOMPARE(w.f->MainText1->Text().trimmed(), QStringLiteral("the dog sat"));
}

void tst_tray_lock::lock_wrongPassword_costsAGrowingPause()
{
    QCOMPARE(UnlockDelayMs(0), 0);
    QCOMPARE(UnlockDelayMs(1), 500);
    QCOMPARE(UnlockDelayMs(2), 1000);
    QCOMPARE(UnlockDelayMs(5), 8000);
    // The pause grows with each failure and stops at 8000 ms from five failures on, as the row for
    // 50 shows.
    QCOMPARE(UnlockDelayMs(50), 8000);

    TrayWorld w;
    w.withTray(false);
    w.openProtected();
    w.showWindow();
    w.tray().LockDiary();
    bool refusedInput = false, tookInputAgain = false;
    w.ui.dialogStep([&](QDialog& d) {
        auto& pass = dynamic_cast<frmPass&>(d);
        pass.Text1->setText(QStringLiteral("guess"));
        pass.Command1->click();
        // Straight after a wrong guess, both the box and OK are disabled until the pause ends.
        refusedInput = !pass.Text1->isEnabled() && !pass.Command1->isEnabled();
        tookInputAgain = QTest::qWaitFor([&] { return pass.Text1->isEnabled(); }, 5000);
        pass.Command2->click();
        return pass.result();
    });
    w.restore();
    QVERIFY(refusedInput);
    QVERIFY(tookInputAgain);
    // One failed guess is counted, and cancelling leaves the diary locked.
    QCOMPARE(w.g.UnlockFailures, 1);
    QVERIFY(w.g.DiaryLocked);
}

void tst_tray_lock::idleLock_data()
{
    QTest::addColumn<bool>("password");
    QTest::addColumn<int>("lockIdle");
    QTest::addColumn<int>("idleMinutes");
    QTest::addColumn<bool>("locked");
    QTest::newRow("idle long enough") << true << 5 << 5 << true;
    QTest::newRow("not yet") << true << 5 << 4 << false;
    // A LockIdle of 0 means off: even 600 idle minutes do not lock.
    QTest::newRow("off by default") << true << 0 << 600 << false;
    // Without a password, idle time never locks.
    QTest::newRow("no password") << false << 5 << 600 << false;
}

void tst_tray_lock::idleLock()
{
    QFETCH(bool, password);
    QFETCH(int, lockIdle);
    QFETCH(int, idleMinutes);
    QFETCH(bool, locked);
    TrayWorld w;
    w.withTray(false);
    if (password)
        w.openProtected();
    else
        w.createAndOpen();
    w.showWindow();
    // The default LockIdle is 0, so idle locking is off unless the user chooses a time.
    QCOMPARE(Preferences().LockIdle, qint16(0));
    w.g.LockIdle = qint16(lockIdle);
    // The idle clock is replaced with a fixed value: 5 minutes reads as 5 x 60 x 1000 = 300000 ms.
    w.window->autoLock.idleMilliseconds = [idleMinutes] { return qint64(idleMinutes) * 60 * 1000; };
    // checkIdle is called directly, so the result does not wait on a timer; a lock also minimises
    // the window.
    w.window->autoLock.checkIdle();
    QCOMPARE(w.g.DiaryLocked, locked);
    QCOMPARE(w.f->isMinimized(), locked);
}

void tst_tray_lock::screenSaver_locksTheDiary()
{
    TrayWorld w;
    w.withTray(false);
    w.openProtected();
    w.showWindow();
    // Only the screen saver becoming active locks the diary; the false call must leave it open.
    w.window->autoLock.screenSaverActiveChanged(false);
    QVERIFY(!w.g.DiaryLocked);
    w.window->autoLock.screenSaverActiveChanged(true);
    QVERIFY(w.g.DiaryLocked);
    QVERIFY(!w.f->client()->isVisible());
}

void tst_tray_lock::desktopLockSignal_locksTheDiary_data()
{
    QTest::addColumn<QByteArray>("sessionId");  // this login session, as logind numbers it
    QTest::addColumn<QString>("bus");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("signal");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("locks");
    const QString login1 = QStringLiteral("org.freedesktop.login1.Session.Lock");
    QTest::newRow("screen saver") << QByteArray() << "--session" << "/org/freedesktop/ScreenSaver"
                                  << "org.freedesktop.ScreenSaver.ActiveChanged" << QStringList{"boolean:true"} << true;
    QTest::newRow("screen saver ends") << QByteArray() << "--session" << "/org/freedesktop/ScreenSaver"
                                       << "org.freedesktop.ScreenSaver.ActiveChanged" << QStringList{"boolean:false"}
                                       << false;
    QTest::newRow("GNOME screen saver") << QByteArray() << "--session" << "/org/gnome/ScreenSaver"
                                        << "org.gnome.ScreenSaver.ActiveChanged" << QStringList{"boolean:true"} << true;
    // Logind's signal locks the diary only when its session path is this login's, which
    // XDG_SESSION_ID gives. The "another session" row sends a different path with the same id and
    // must not lock.
    QTest::newRow("logind, session 2") << QByteArray("2") << "--system" << "/org/freedesktop/login1/session/_32"
                                       << login1 << QStringList() << true;
    QTest::newRow("logind, session c7") << QByteArray("c7") << "--system" << "/org/freedesktop/login1/session/c7"
                                        << login1 << QStringList() << true;
    QTest::newRow("logind, another session") << QByteArray("2") << "--system"
                                             << "/org/freedesktop/login1/session/_33" << login1 << QStringList()
                                             << false;
}

void tst_tray_lock::desktopLockSignal_locksTheDiary()
{
    QFETCH(QByteArray, sessionId);
    QFETCH(QString, bus);
    QFETCH(QString, path);
    QFETCH(QString, signal);
    QFETCH(QStringList, arguments);
    QFETCH(bool, locks);
    // Without a private bus the signal could only go to the real desktop, so the test is skipped
    // instead.
    if (m_busAddress.isEmpty())
        QSKIP("dbus-daemon is not installed");
    // Set before the world is built so the watcher reads this session's id when it subscribes.
    qputenv("XDG_SESSION_ID", sessionId);
    TrayWorld w;
    w.withTray(false);
    w.openProtected();
    w.showWindow();
    QCoreApplication::processEvents();  // the watch starts once the window has painted
    // dbus-send must exit with 0; otherwise the signal never left and the lock checks would mean
    // nothing.
    QCOMPARE(QProcess::execute(QStringLiteral("dbus-send"), QStringList{bus, QStringLiteral("--type=signal"), path,
                                                                        signal} + arguments),
             0);
    if (locks) {
        QTRY_VERIFY(w.g.DiaryLocked);
        QVERIFY(!w.f->client()->isVisible());
    } else {
        // A signal that should not lock is given 300 ms to act on wrongly before the diary is
        // checked.
        QTest::qWait(300);
        QVERIFY(!w.g.DiaryLocked);
    }
    qunsetenv("XDG_SESSION_ID");
}

void tst_tray_lock::handOver_waitsUntilUnlocked()
{
    TrayWorld w;
    w.withTray(false);
    w.g.AutoSave = 1;
    const QString other = w.path(QStringLiteral("other.mdb"));
    store::CreateDiaryFile(other, false);
    w.openProtected();
    // DiaryPath is set to the open diary so the test can see it change when the handed file opens.
    w.g.DiaryPath = w.path();
    w.showWindow();
    w.tray().LockDiary();

    // The prompt the hand-over brings up is cancelled: the diary stays locked and the
    // handed file waits.
    w.ui.dialogStep([](QDialog& d) {
        auto& pass = dynamic_cast<frmPass&>(d);
        pass.Command2->click();
        return pass.result();
    });
    // Handing over a file while locked brings up the password prompt. Once cancelled, the diary
    // stays locked and the current file stays open.
    w.window->handedOver.open(other);
    QVERIFY(w.g.DiaryLocked);
    QCoreApplication::processEvents();
    QCOMPARE(w.g.DiaryPath, w.path());

    w.ui.dialogStep(typePassword(QStringLiteral("secret")));
    w.restore();
    QVERIFY(!w.g.DiaryLocked);
    // The handed file opens only after the unlock and later in the event loop, so QTRY_COMPARE
    // waits for the path to change.
    QTRY_COMPARE(w.g.DiaryPath, other);
}

QTEST_MAIN(tst_tray_lock)
#include "tst_tray_lock.moc"
