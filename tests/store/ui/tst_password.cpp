// The password dialog when a protected diary is opened and in lock mode, and the
// change-password dialog's checks, on the real dialogs with the engine underneath.
#include "MainWindowFixture.h"

#include <QAction>
#include <QDir>
#include <QFile>

using namespace velk;
using namespace velk::test;

namespace {

// Opens the diary as the File menu does, with the password dialog run by step.
void openWith(FilesWorld& w, const QString& diary, ScriptedInteraction::DialogStep step)
{
    // The step must be queued before open() raises the password dialog, because that dialog takes
    // the waiting step as its script.
    w.ui.dialogStep(std::move(step));
    w.open(diary);
}

}  // namespace

// Each slot builds its own FilesWorld and creates its diaries under w.path, so no test relies on
// files or state left by another.
class tst_password : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // QtTest runs initTestCase once, before the first slot, so every test below already runs in
    // test mode.
    void initTestCase() { enterTestMode(); }

    void protectedDiary_rightPassword_opens()
    {
        FilesWorld w;
        const QString diary = w.path(QStringLiteral("locked.mdb"));
        // The diary is created with the password "abcd", so opening it must go through the
        // password dialog.
        makeDiary(diary, {{Today, QStringLiteral("secret")}}, false, QStringLiteral("abcd"));
        QString caption;
        // The caption is captured inside the step, while the dialog is still up, and is compared
        // only after open() returns.
        openWith(w, diary, [&caption](QDialog& d) {
            caption = d.windowTitle();
            return typePassword(QStringLiteral("abcd"))(d);
        });
        // The caption shows only the file's name, locked.mdb, and not the folder that w.path added
        // in front of it.
        QCOMPARE(caption, QStringLiteral("Password Entry - locked.mdb"));
        QVERIFY(w.isOpen());
        // The password the program holds is checked through matches() and is never read out as
        // text.
        QVERIFY(w.g.DiaryPassword.matches(QStringLiteral("abcd")));
        QVERIFY(w.f->MainText1->toPlainText().contains(QStringLiteral("secret")));
        // A right password on the first try raises no message box at all.
        QVERIFY(w.ui.messages().isEmpty());
    }

    void protectedDiary_wrongPassword_emptiesBoxForAnotherTry()
    {
        FilesWorld w;
        const QString diary = w.path(QStringLiteral("locked.mdb"));
        makeDiary(diary, {}, false, QStringLiteral("abcd"));
        bool emptiedAfterWrongOne = false;
        bool stayedOpen = false;
        openWith(w, diary, [&](QDialog& d) {
            auto& pass = dynamic_cast<frmPass&>(d);
            pass.Text1->setText(QStringLiteral("wrong"));
            // Within a single run of the dialog, the first click sends a wrong password and the
            // second sends the right one.
            pass.Command1->click();
            emptiedAfterWrongOne = pass.Text1->text().isEmpty();
            // A result() of 0 together with a null DiaryDatabase shows that the wrong password
            // neither closed the dialog nor opened the file.
            stayedOpen = pass.result() == 0 && !w.g.DiaryDatabase;
            pass.Text1->setText(QStringLiteral("abcd"));
            pass.Command1->click();
            // The result after the second, right click is returned as the outcome of the whole
            // dialog.
            return pass.result();
        });
        QVERIFY(emptiedAfterWrongOne);
        QVERIFY(stayedOpen);
        QVERIFY(w.isOpen());
        QVERIFY(w.ui.messages().isEmpty());
    }

    // The two rows cover clicking Cancel and a dialog that is only dismissed. Both end as
    // Rejected.
    void protectedDiary_cancel_leavesStateZero_data()
    {
        QTest::addColumn<bool>("pressCancel");
        QTest::newRow("Cancel button") << true;
        QTest::newRow("dialog dismissed") << false;
    }

    void protectedDiary_cancel_leavesStateZero()
    {
        QFETCH(bool, pressCancel);
        FilesWorld w;
        const QString other = w.path(QStringLiteral("other.mdb"));
        const QString diary = w.path(QStringLiteral("locked.mdb"));
        makeDiary(other, {});
        makeDiary(diary, {}, false, QStringLiteral("abcd"));
        // Another diary is opened first. This shows that a cancelled opening ends in state zero
        // and does not fall back to the diary that was open before.
        w.open(other);
        openWith(w, diary, [pressCancel](QDialog& d) {
            if (pressCancel)
                dynamic_cast<frmPass&>(d).Command2->click();
            // Both rows return Rejected, and only the first row also clicks Command2.
            return int(QDialog::Rejected);
        });
        QVERIFY(w.inStateZero());
        // With no diary open, the window title is the bare program title with no file name.
        QCOMPARE(w.f->windowTitle(), QStringLiteral("Velk Diary v1.15"));
        QVERIFY(w.ui.messages().isEmpty());
    }

    void rightPasswordWithDisable_removesThePassword()
    {
        FilesWorld w;
        const QString diary = w.path(QStringLiteral("locked.mdb"));
        makeDiary(diary, {{Today, QStringLiteral("secret")}}, false, QStringLiteral("abcd"));
        // The true argument goes with the disable choice named in the test. After the right
        // password it leaves the program holding no password.
        openWith(w, diary, typePassword(QStringLiteral("abcd"), true));
        QVERIFY(w.isOpen());
        QVERIFY(w.g.DiaryPassword.isEmpty());
        w.click(FileItem::Close);
        // The next opening needs none.
        QVERIFY(storedText(diary, Today).contains(QStringLiteral("secret")));
        w.open(diary);
        QVERIFY(w.isOpen());
        // The last recorded UI call is the opening itself, so no password dialog followed it.
        QCOMPARE(w.ui.calls().last().kind, QStringLiteral("open"));
    }

    void changePasswordBox_opensChangeDialogAfterOpening()
    {
        FilesWorld w;
        const QString diary = w.path(QStringLiteral("locked.mdb"));
        makeDiary(diary, {{Today, QStringLiteral("secret")}}, false, QStringLiteral("abcd"));
        // The steps are used in the order they were queued: this one serves the password dialog,
        // and the next serves the change dialog that Check2 asks for.
        w.ui.dialogStep([](QDialog& d) {
            auto& pass = dynamic_cast<frmPass&>(d);
            pass.Text1->setText(QStringLiteral("abcd"));
            pass.Check2->click();
            pass.Command1->click();
            return pass.result();
        });
        w.ui.dialogStep([](QDialog& d) {
            auto& change = dynamic_cast<frmChng&>(d);
            change.Text1->setText(QStringLiteral("abcd"));
            // The new password has six characters and is typed the same way twice, so it passes
            // both the length check and the match check.
            change.Text2->setText(QStringLiteral("efghij"));
            change.Text3->setText(QStringLiteral("efghij"));
            change.Command1->click();
            return change.result();
        });
        w.open(diary);
        QVERIFY(w.isOpen());
        QVERIFY(w.g.DiaryPassword.matches(QStringLiteral("efghij")));
        w.click(FileItem::Close);
        // Once the diary is closed, it reads back with the new password, "efghij", and not with
        // "abcd".
        QVERIFY(storedText(diary, Today, QStringLiteral("efghij")).contains(QStringLiteral("secret")));
    }

    void passwordDialog_enablingFollowsTextAndDisableBox()
    {
        FilesWorld w;
        w.g.DiaryFileName = QStringLiteral("x.mdb");
        // The dialog is built and never run, so its enabling rules are tested by setting text and
        // clicking without any event loop.
        frmPass pass(w.g);
        QCOMPARE(pass.objectName(), QStringLiteral("frmPass"));
        // With the box empty, both check boxes start out disabled.
        QVERIFY(!pass.Check1->isEnabled());
        QVERIFY(!pass.Check2->isEnabled());
        QCOMPARE(pass.Text1->echoMode(), QLineEdit::Password);
        // The box accepts more than the longest allowed password, so an over-long entry reaches
        // the length check and is not cut silently.
        QVERIFY(pass.Text1->maxLength() > MaxPasswordLength);
        // Command1 is the default button, so pressing Enter in the box submits the password.
        QVERIFY(pass.Command1->isDefault());
        pass.Text1->setText(QStringLiteral("a"));
        QVERIFY(pass.Command1->isEnabled());
        QVERIFY(pass.Check1->isEnabled());
        QVERIFY(pass.Check2->isEnabled());
        // Ticking Check1 disables Check2, and unticking it enables Check2 again. The two choices
        // are never offered together.
        pass.Check1->click();
        QVERIFY(!pass.Check2->isEnabled());
        pass.Check1->click();
        QVERIFY(pass.Check2->isEnabled());
        pass.Check1->click();
        // Check1 is ticked again at this point, so Check2 stays disabled after the text changes as
        // well.
        pass.Text1->setText(QStringLiteral("ab"));
        QVERIFY(!pass.Check2->isEnabled());
        // Emptying the box disables Command1 and Check1 again.
        pass.Text1->clear();
        QVERIFY(!pass.Command1->isEnabled());
        QVERIFY(!pass.Check1->isEnabled());
    }

    void lockMode_unlocksOnlyWithThePassword()
    {
        FilesWorld w;
        const QString diary = w.path(QStringLiteral("locked.mdb"));
        makeDiary(diary, {}, false, QStringLiteral("abcd"));
        openWith(w, diary, typePassword(QStringLiteral("abcd")));
        QVERIFY(w.isOpen());
        // DiaryLocked is set by hand, so each frmPass below works in lock mode over a diary that
        // is already open.
        w.g.DiaryLocked = true;

        frmPass wrong(w.g);
        wrong.Text1->setText(QStringLiteral("abce"));
        wrong.Command1->click();
        // In lock mode a wrong password empties the box, keeps the lock and shows no message, just
        // as a wrong password does when opening.
        QVERIFY(wrong.Text1->text().isEmpty());
        QVERIFY(w.g.DiaryLocked);
        QVERIFY(w.ui.messages().isEmpty());

        frmPass cancelled(w.g);
        // Cancel in lock mode does not close the diary, unlike Cancel when opening.
        cancelled.Command2->click();
        QVERIFY(w.g.DiaryLocked);
        QVERIFY(w.isOpen());  // Cancel while locked keeps the diary and the lock

        frmPass right(w.g);
        right.Text1->setText(QStringLiteral("abcd"));
        right.Command1->click();
        // Only the right password clears DiaryLocked and accepts the dialog.
        QVERIFY(!w.g.DiaryLocked);
        QCOMPARE(right.result(), int(QDialog::Accepted));
        QVERIFY(w.isOpen());
    }

    void changeDialog_checks_data()
    {
        // The columns are: the diary's password at creation, what is typed as the old password,
        // the new password, its retyping, the expected message ("" for none), and the password
        // held afterwards.
        QTest::addColumn<QString>("current");
        QTest::addColumn<QString>("oldTyped");
        QTest::addColumn<QString>("newTyped");
        QTest::addColumn<QString>("retyped");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("after");
        QTest::newRow("first password") << ""
                                        << ""
                                        << "abcd"
                                        << "abcd"
                                        << ""
                                        << "abcd";
        QTest::newRow("first, 16 characters") << ""
                                              << ""
                                              << "abcdefghijklmnop"
                                              << "abcdefghijklmnop"
                                              << ""
                                              << "abcdefghijklmnop";
        // The forty-character password is longer than the sixteen-character prefix tried in the
        // test at the end of this file.
        const QString forty = QStringLiteral("correct horse battery staple, and more!!");
        // 1025 is one character more than the 1024-character row below, which is accepted.
        // Together the two rows bracket the upper limit.
        const QString tooLong(1025, QLatin1Char('x'));
        QTest::newRow("first, 40 characters kept whole") << ""
                                                         << "" << forty << forty << "" << forty;
        QTest::newRow("first, 1024 characters")
            << ""
            << "" << QString(1024, QLatin1Char('y')) << QString(1024, QLatin1Char('y')) << ""
            << QString(1024, QLatin1Char('y'));
        QTest::newRow("first, 1025 characters refused, not cut")
            << ""
            << "" << tooLong << tooLong << PasswordLengthMessage << "";
        // Three characters are refused while "abcd" is accepted, so four is the shortest length
        // that passes.
        QTest::newRow("first, 3 characters") << ""
                                             << ""
                                             << "abc"
                                             << "abc" << PasswordLengthMessage << "";
        QTest::newRow("first, mismatch") << ""
                                         << ""
                                         << "abcd"
                                         << "abce"
                                         << "New Password did not match"
                                         << "";
        QTest::newRow("change") << "abcd"
                                << "abcd"
                                << "wxyz1"
                                << "wxyz1"
                                << ""
                                << "wxyz1";
        // A failed change leaves the old password in place ("abcd"). A failed first password
        // leaves none ("").
        QTest::newRow("change, wrong old") << "abcd"
                                           << "abce"
                                           << "wxyz"
                                           << "wxyz"
                                           << "Old Password is incorrect"
                                           << "abcd";
        QTest::newRow("change, mismatch") << "abcd"
                                          << "abcd"
                                          << "wxyz"
                                          << "wxyy"
                                          << "New Password did not match"
                                          << "abcd";
        QTest::newRow("change, 3 characters") << "abcd"
                                              << "abcd"
                                              << "xyz"
                                              << "xyz" << PasswordLengthMessage << "abcd";
        QTest::newRow("change to 40 characters") << "abcd"
                                                 << "abcd" << forty << forty << "" << forty;
    }

    void changeDialog_checks()
    {
        QFETCH(QString, current);
        QFETCH(QString, oldTyped);
        QFETCH(QString, newTyped);
        QFETCH(QString, retyped);
        QFETCH(QString, message);
        QFETCH(QString, after);
        FilesWorld w;
        const QString diary = w.path(QStringLiteral("d.mdb"));
        // With an empty current, the diary is made without a password, and it is opened directly
        // with no dialog step.
        makeDiary(diary, {{Today, QStringLiteral("words")}}, true, current);
        if (current.isEmpty())
            w.open(diary);
        else
            openWith(w, diary, typePassword(current));
        QVERIFY(w.isOpen());
        // The recorded UI is cleared here, so lastMessage below reflects only the change dialog.
        w.ui.clear();

        frmChng change(w.g);
        QCOMPARE(change.windowTitle(), QStringLiteral("Change Password - d.mdb"));
        // The old-password box is visible only when the diary already has a password.
        QCOMPARE(change.Text1->isVisibleTo(&change), !current.isEmpty());
        QVERIFY(!change.Command1->isEnabled());
        // The boxes take more than the longest password allowed: nothing is cut unseen.
        for (QLineEdit* box : {change.Text1, change.Text2, change.Text3})
            QVERIFY(box->maxLength() > MaxPasswordLength);
        change.Text1->setText(oldTyped);
        change.Text2->setText(newTyped);
        // Command1 stays disabled until the retype box, Text3, holds text, even when the other
        // boxes are filled.
        QVERIFY(!change.Command1->isEnabled());
        change.Text3->setText(retyped);
        QVERIFY(change.Command1->isEnabled());
        change.Command1->click();

        // An empty expected message means no message box was shown.
        QCOMPARE(w.ui.lastMessage(), message);
        QVERIFY(w.g.DiaryPassword.matches(after));
        // With no message, the dialog is accepted. On failure, both new-password boxes are emptied
        // for another try.
        if (message.isEmpty()) {
            QCOMPARE(change.result(), int(QDialog::Accepted));
        } else {
            QCOMPARE(w.ui.messages().last().icon, MsgIcon::Information);
            QVERIFY(change.Text2->text().isEmpty());
            QVERIFY(change.Text3->text().isEmpty());
            // In the first-password rows oldTyped is always empty, so only the change rows show
            // that a failure also empties the old box.
            QCOMPARE(change.Text1->text().isEmpty(), !current.isEmpty() || oldTyped.isEmpty());
        }
        // The file opens with the password the program now holds, and only with it.
        w.click(FileItem::Close);
        // For a failed first password, after is empty, so the file must still open with no
        // password.
        QVERIFY(storedText(diary, Today, after).contains(QStringLiteral("words")));
    }

    // A first password that the engine cannot write (here the work file's name is taken,
    // as a full disk would stop it) is reported; the dialog stays for another try.
    void firstPassword_failing_isReported()
    {
        FilesWorld w;
        const QString diary = w.path(QStringLiteral("d.mdb"));
        makeDiary(diary, {{Today, QStringLiteral("words")}});
        w.open(diary);
        // A folder is made under the work file's name, so the engine cannot create that file.
        QVERIFY(QDir().mkpath(diary + QStringLiteral(".velk-rekey")));
        w.ui.clear();

        frmChng change(w.g);
        change.Text2->setText(QStringLiteral("abcd"));
        change.Text3->setText(QStringLiteral("abcd"));
        change.Command1->click();

        // Exactly one message is shown: the error itself, with no follow-up.
        QCOMPARE(w.ui.messages().size(), 1);
        QCOMPARE(w.ui.lastMessage(), QStringLiteral("Error Changing Password"));
        QCOMPARE(w.ui.messages().last().icon, MsgIcon::Information);
        QVERIFY(change.result() != int(QDialog::Accepted));
        // The typed new password stays in its box, so the user can try again without retyping it.
        QCOMPARE(change.Text2->text(), QStringLiteral("abcd"));
        // The program still holds no password after the failed attempt.
        QVERIFY(w.g.DiaryPassword.isEmpty());
        // The folder is removed before Close, so closing the diary and reading it back run
        // normally.
        QDir(diary + QStringLiteral(".velk-rekey")).removeRecursively();
        w.click(FileItem::Close);
        QVERIFY(storedText(diary, Today).contains(QStringLiteral("words")));
    }

    // Any failure but a wrong password (the file gone meanwhile, locked by another
    // program) is told in the engine's words, and the opening is abandoned.
    void passwordDialog_otherFailure_isToldAndEndsInStateZero()
    {
        FilesWorld w;
        const QString diary = w.path(QStringLiteral("locked.mdb"));
        makeDiary(diary, {}, false, QStringLiteral("abcd"));
        bool closed = false;
        bool removed = false;
        openWith(w, diary, [&](QDialog& d) {
            auto& pass = dynamic_cast<frmPass&>(d);
            // The file goes away while the dialog is up (an encrypted file's damage
            // would read as a wrong password: the engine cannot tell them apart).
            removed = QFile::remove(diary);
            pass.Text1->setText(QStringLiteral("abcd"));
            pass.Command1->click();
            // DiaryPath is already empty when the click returns, before the step even hands back
            // its result.
            closed = w.g.DiaryPath.isEmpty();  // state 0 at once, as Cancel does
            return pass.result();
        });
        QVERIFY(removed);
        QVERIFY(closed);
        QCOMPARE(w.ui.messages().size(), 1);
        QVERIFY(!w.ui.lastMessage().isEmpty());
        // The message shown is not the generic opening error, so the engine's own text reached the
        // user.
        QVERIFY(w.ui.lastMessage() != QStringLiteral("Error Opening Database"));
        QVERIFY(w.inStateZero());
    }

    // A long password typed into the boxes is kept whole, and the diary then opens with
    // exactly that password through the password dialog.
    void fortyCharacterPassword_throughTheDialogs()
    {
        const QString forty = QStringLiteral("correct horse battery staple, and more!!");
        FilesWorld w;
        const QString diary = w.path(QStringLiteral("long.mdb"));
        makeDiary(diary, {{Today, QStringLiteral("words")}}, true);
        w.open(diary);
        frmChng change(w.g);
        change.Text2->setText(forty);
        change.Text3->setText(forty);
        // The box kept all forty characters, so nothing was cut before the change dialog's checks
        // ran.
        QCOMPARE(change.Text2->text().size(), 40);
        change.Command1->click();
        QCOMPARE(change.result(), int(QDialog::Accepted));
        w.click(FileItem::Close);

        bool cutRefused = false;
        try {
            // The file is opened directly through the store, with no window involved, using only
            // the first sixteen characters of the password.
            store::OpenDiaryFile(diary, forty.left(16));
        } catch (const store::DbError& e) {
            // cutRefused is set only when the store refuses the password. Any other error number,
            // or no exception at all, leaves it false.
            cutRefused = e.number() == store::DbErr::NotValidPassword;
        }
        QVERIFY(cutRefused);
        // The full forty characters typed into the password dialog do open the diary.
        openWith(w, diary, typePassword(forty));
        QVERIFY(w.isOpen());
        QVERIFY(w.g.DiaryPassword.matches(forty));
    }

    void protectedDiary_reopenedBySave_needsNoDialog()
    {
        FilesWorld w;
        const QString diary = w.path(QStringLiteral("locked.mdb"));
        makeDiary(diary, {}, false, QStringLiteral("abcd"));
        openWith(w, diary, typePassword(QStringLiteral("abcd")));
        w.ui.clear();
        // Save reopens the diary using the password the program already holds.
        w.click(FileItem::Save);
        QVERIFY(w.isOpen());
        // No recorded calls after Save means no password dialog and no message was shown.
        QVERIFY(w.ui.calls().isEmpty());
    }
};

QTEST_MAIN(tst_password)
#include "tst_password.moc"
