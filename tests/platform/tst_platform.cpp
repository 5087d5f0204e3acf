/*
 * Tests the platform layer: a scripted interaction that answers message boxes and dialog runs from
 * queued answers and records each call, the single-instance lock held against a second holder, the
 * removal of zone fields from time formats, the system clock's time text, and the turning of
 * pipe-separated filter strings into Qt's filter list. Each slot builds its own objects, and only
 * initTestCase runs before all of them.
 */
#include "FixedClock.h"
#include "ScriptedInteraction.h"
#include "TestEnv.h"
#include "platform/ui/QtInteraction.h"
#include "platform/SingleInstance.h"
#include "platform/Clock.h"

#include <QDialog>
#include <QLineEdit>
#include <QTest>

using namespace velk;

class tst_platform : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { test::enterTestMode(); }

    // The one queued Yes answers the first box, and the second box finds the queue empty and gets
    // No.
    void scriptedInteraction_recordsAndAnswersInOrder()
    {
        test::ScriptedInteraction ui;
        ui.answer(MsgAnswer::Yes);
        QCOMPARE(ui.messageBox(QStringLiteral("Save Changes to 2026/12/13?"), QStringLiteral("Velk Diary"),
                               MsgButtons::YesNo, MsgIcon::Question),
                 MsgAnswer::Yes);
        // An empty queue gives the safe answer of the box.
        QCOMPARE(
            ui.messageBox(QStringLiteral("Again?"), QStringLiteral("Velk Diary"), MsgButtons::YesNo, MsgIcon::Question),
            MsgAnswer::No);
        // Both boxes are recorded, including the one answered without a queued answer.
        QCOMPARE(ui.messages().size(), 2);
        QCOMPARE(ui.messages().first().icon, MsgIcon::Question);
        QCOMPARE(ui.lastMessage(), QStringLiteral("Again?"));
    }

    // The queued step runs in place of showing the dialog: it fills the field and its return value
    // becomes the result of exec.
    void scriptedInteraction_dialogStepFillsFieldsWithoutEventLoop()
    {
        test::ScriptedInteraction ui;
        QDialog dialog;
        // The step finds the field by the object name "Text1", and the recorded call carries the
        // dialog's object name as its text.
        dialog.setObjectName(QStringLiteral("frmPass"));
        auto* edit = new QLineEdit(&dialog);
        edit->setObjectName(QStringLiteral("Text1"));
        ui.dialogStep([](QDialog& d) {
            d.findChild<QLineEdit*>(QStringLiteral("Text1"))->setText(QStringLiteral("secret"));
            return int(QDialog::Accepted);
        });
        QCOMPARE(ui.exec(dialog), int(QDialog::Accepted));
        QCOMPARE(edit->text(), QStringLiteral("secret"));
        QCOMPARE(ui.calls().last().text, QStringLiteral("frmPass"));
        QCOMPARE(ui.exec(dialog), int(QDialog::Rejected));  // no step left: rejected
    }

    void singleInstance_secondHolderIsRefused()
    {
        // The first holder stays alive until the end of the function, so the second instance with
        // the same key is refused while it holds the lock.
        SingleInstance first(QStringLiteral("velk-test"));
        QVERIFY(first.tryAcquire());
        SingleInstance second(QStringLiteral("velk-test"));
        QVERIFY(!second.tryAcquire());
    }

    void timeFormatWithoutZone_dropsTheZoneOnly_data()
    {
        QTest::addColumn<QString>("format");
        QTest::addColumn<QString>("expected");
        // The zone code is dropped together with the blank next to it, so "h:mm:ss AP t" becomes
        // "h:mm:ss AP" with no trailing space.
        QTest::newRow("zone at the end") << "h:mm:ss AP t"
                                         << "h:mm:ss AP";
        QTest::newRow("long zone name") << "HH:mm:ss tttt"
                                        << "HH:mm:ss";
        QTest::newRow("zone at the start") << "t HH:mm:ss"
                                           << "HH:mm:ss";
        QTest::newRow("no zone") << "h:mm:ss AP"
                                 << "h:mm:ss AP";
        // A t inside single quotes is literal text in a Qt format and is kept.
        QTest::newRow("quoted t kept") << "HH 'ta' mm"
                                       << "HH 'ta' mm";
    }

    void timeFormatWithoutZone_dropsTheZoneOnly()
    {
        QFETCH(QString, format);
        QFETCH(QString, expected);
        QCOMPARE(TimeFormatWithoutZone(format), expected);
    }

    // The time Insert > Time writes carries no zone, whatever the system's long format.
    void systemClock_timeTextHasNoZone()
    {
        // Uses the real system clock and locale, so the format checked is whatever this machine's
        // time format yields.
        const SystemClock clock;
        const QString text = clock.timeText(QTime(15, 45, 12));
        // No "UTC" and no '+' are the forms a zone or offset usually takes in the text. The text
        // itself is shown if the check fails.
        QVERIFY2(!text.contains(QStringLiteral("UTC")) && !text.contains(QLatin1Char('+')), qPrintable(text));
        QVERIFY(text.contains(QStringLiteral("45:12")));
        // The clock's own format is already zone-free, so stripping it once more changes nothing.
        QCOMPARE(TimeFormatWithoutZone(clock.timeFormat()), clock.timeFormat());
    }

    void qtFilters_convertsPipePairs()
    {
        // Each description/pattern pair becomes one entry, with the semicolon-separated patterns
        // set space-separated in the parentheses. For example, "Diary Files (*.mdb)" with
        // "*.mdb;*.MDB" gives "Diary Files (*.mdb *.MDB)".
        QCOMPARE(qtFilters(QStringLiteral("Diary Files (*.mdb)|*.mdb;*.MDB|All Files (*.*)|*.*")),
                 (QStringList{QStringLiteral("Diary Files (*.mdb *.MDB)"), QStringLiteral("All Files (*.*)")}));
    }
};

QTEST_MAIN(tst_platform)
#include "tst_platform.moc"
