// Links in an entry open only as web or mail addresses, by Ctrl+click or the Edit menu's
// "Open &Link"; the Format menu's superscript and subscript items toggle the selection.
#include "MainWindowFixture.h"
#include "TestEnv.h"
#include "editor/ui/FormatCommands.h"
#include "editor/ui/LinkCommands.h"

#include <QAction>
#include <QTest>
#include <QTextBlock>

using namespace velk;

namespace {

// An entry with one link, "here", to the target, between "go " and " now".
QString linkEntry(const QString& target)
{
    return QStringLiteral("{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0 go {\\field{\\*\\fldinst HYPERLINK \"%1\"}"
                          "{\\fldrslt here}} now\\par}")
        .arg(target);
}

// The point of the middle of the character at a position, in the viewport.
QPoint pointOf(RichTextBox& text, int position)
{
    QTextCursor c(text.document());
    c.setPosition(position);
    return text.cursorRect(c).center() + QPoint(3, 0);
}

}  // namespace

class tst_links_scripts : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { test::enterTestMode(); }

    void onlyWebAndMailAddressesOpen_data()
    {
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("opened");
        QTest::newRow("https") << "https://example.org/a?b=c" << "https://example.org/a?b=c";
        QTest::newRow("http") << "http://example.org" << "http://example.org";
        QTest::newRow("mailto") << "mailto:someone@example.org" << "mail:someone@example.org";
        QTest::newRow("javascript") << "javascript:alert(1)" << "";
        QTest::newRow("javascript, capitals and spaces") << " JavaScript:alert(1)" << "";
        QTest::newRow("file") << "file:///etc/passwd" << "";
        QTest::newRow("program") << "C:\\\\Windows\\\\calc.exe" << "";
        QTest::newRow("no host") << "http:///path" << "";
    }

    // Both ways of opening go through the same check.
    void onlyWebAndMailAddressesOpen()
    {
        QFETCH(QString, target);
        QFETCH(QString, opened);
        test::EditingFixture f;
        f.openDiary();
        RichTextBox& text = f.text();
        text.setTextRTF(linkEntry(target));
        QCOMPARE(text.Text(), QStringLiteral("go here now"));
        const QStringList expected = opened.isEmpty() ? QStringList() : QStringList{opened};

        f.f->show();
        QTest::mouseClick(text.viewport(), Qt::LeftButton, Qt::ControlModifier, pointOf(text, 4));
        QCOMPARE(f.desktop.opened, expected);

        f.desktop.opened.clear();
        text.setSelStart(5);
        QAction* open = f.m().mnuEditItem[EditItem::OpenLink];
        QTRY_VERIFY(open->isEnabled());
        open->trigger();
        QCOMPARE(f.desktop.opened, expected);
    }

    void plainClickOpensNothing()
    {
        test::EditingFixture f;
        f.openDiary();
        RichTextBox& text = f.text();
        text.setTextRTF(linkEntry(QStringLiteral("https://example.org")));
        f.f->show();
        QTest::mouseClick(text.viewport(), Qt::LeftButton, {}, pointOf(text, 4));
        QVERIFY(f.desktop.opened.isEmpty());
        text.setSelStart(1);
        QVERIFY(!f.m().mnuEditItem[EditItem::OpenLink]->isEnabled());
    }

    void typedAddressIsNoLink()
    {
        test::EditingFixture f;
        f.openDiary();
        f.setText(QStringLiteral("see https://example.org"));
        f.text().setSelStart(8);
        QVERIFY(f.text().linkAtCaret().isEmpty());
        QVERIFY(!f.text().TextRTF().contains(QLatin1String("HYPERLINK")));
    }

    // Hidden text shows nothing in the editor: the caret does not move over it, and the
    // entry written back still holds it.
    void hiddenTextTakesNoRoom()
    {
        test::EditingFixture f;
        f.openDiary();
        RichTextBox& text = f.text();
        text.setTextRTF(QStringLiteral("{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0 ab{\\v a long hidden remark}cd\\par}"));
        f.f->show();
        QCOMPARE(text.Text(), QStringLiteral("ab\uFFFCcd"));
        QTextCursor before(text.document()), after(text.document());
        before.setPosition(2);
        after.setPosition(3);
        QVERIFY(qAbs(text.cursorRect(after).x() - text.cursorRect(before).x()) <= 1);  // caret rounding
        QVERIFY(text.cursorRect(before).x() > text.cursorRect(QTextCursor(text.document())).x());
        QVERIFY(text.TextRTF().contains(QLatin1String("ab{\\v a long hidden remark}cd")));
    }

    void scriptItemsToggle()
    {
        test::EditingFixture f;
        f.openDiary();
        f.setText(QStringLiteral("H2O"));
        RichTextBox& text = f.text();
        f.select(1, 1);
        f.window->format.mnuFormatItem_Click(FormatItem::Subscript);
        QCOMPARE(text.SelScript(), -1);
        QVERIFY(f.m().mnuFormatItem[FormatItem::Subscript]->isChecked());
        QVERIFY(text.TextRTF().contains(QLatin1String("\\sub 2\\nosupersub O")));

        f.window->format.mnuFormatItem_Click(FormatItem::Superscript);
        QCOMPARE(text.SelScript(), 1);
        QVERIFY(f.m().mnuFormatItem[FormatItem::Superscript]->isChecked());
        QVERIFY(!f.m().mnuFormatItem[FormatItem::Subscript]->isChecked());

        f.window->format.mnuFormatItem_Click(FormatItem::Superscript);  // again: back to normal
        QCOMPARE(text.SelScript(), 0);
        f.select(0, 3);
        QCOMPARE(text.SelScript(), 0);
    }
};

QTEST_MAIN(tst_links_scripts)
#include "tst_links_scripts.moc"
