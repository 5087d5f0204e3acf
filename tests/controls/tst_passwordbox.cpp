// The password box overwrites what was typed when it is emptied for another try and when
// it goes: a copy taken from it before (sharing its buffer) reads as zeros afterwards.
#include "controls/PasswordBox.h"

#include <QtTest>

using namespace velk;

class tst_passwordbox : public QObject {
    Q_OBJECT

    static bool allZero(const QString& text)
    {
        return std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c.unicode() == 0; });
    }

private slots:
    void typedCharacters_overwrittenOnWipeAndAtTheEnd_data()
    {
        QTest::addColumn<bool>("boxGoes");
        QTest::newRow("another try") << false;
        QTest::newRow("the window closes") << true;
    }
    void typedCharacters_overwrittenOnWipeAndAtTheEnd()
    {
        QFETCH(bool, boxGoes);
        QWidget window;
        auto* box = new PasswordBox(&window, QStringLiteral("Text1"));
        QCOMPARE(box->echoMode(), QLineEdit::Password);
        QTest::keyClicks(box, QStringLiteral("correct horse battery staple"));
        const QString held = box->text();
        QCOMPARE(held, QStringLiteral("correct horse battery staple"));
        int heard = 0;
        connect(box, &QLineEdit::textChanged, this, [&heard] { ++heard; });
        if (boxGoes) {
            delete box;
            // The window around a box that goes is itself going: nothing may hear of it.
            QCOMPARE(heard, 0);
        } else {
            box->wipe();
            QVERIFY(box->text().isEmpty());
            QTest::keyClicks(box, QStringLiteral("again"));  // the box takes a new try
            QCOMPARE(box->text(), QStringLiteral("again"));
        }
        QCOMPARE(held.size(), 28);
        QVERIFY(allZero(held));
    }

    // A text from the program's read-only data has no heap block to overwrite.
    void textFromReadOnlyData_emptiedWithoutWriting()
    {
        PasswordBox box(nullptr, QStringLiteral("Text1"));
        box.setText(QStringLiteral("fixed"));
        box.wipe();
        QVERIFY(box.text().isEmpty());
    }
};

QTEST_MAIN(tst_passwordbox)
#include "tst_passwordbox.moc"
