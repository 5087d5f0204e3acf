// Links in an entry open only as web or mail addresses, by Ctrl+click or the Edit menu's
// "Open &Link"; the Format menu's superscript and subscript items toggle the selection.
#include "MainWindowFixture.h"
#include "TestEnv.h"
#include "editor/ui/FormatCommands.h"
#include "editor/ui/LinkCommands.h"
#include "editor/ui/frmLink.h"
#include "window/MenuIndex.h"

#include <QAction>
#include <QCoreApplication>
#include <QLineEdit>
#include <QTest>
#include <QTextBlock>

using namespace velk;

namespace {

// An entry with one link, "here", to the target, between "go " and " now".
QString linkEntry(const QString& target)
{
    return QStringLiteral(
               "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0 go {\\field{\\*\\fldinst HYPERLINK \"%1\"}"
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
        QTest::newRow("https") << "https://example.org/a?b=c"
                               << "https://example.org/a?b=c";
        QTest::newRow("http") << "http://example.org"
                              << "http://example.org";
        QTest::newRow("mailto") << "mailto:someone@example.org"
                                << "mail:someone@example.org";
        QTest::newRow("javascript") << "javascript:alert(1)"
                                    << "";
        QTest::newRow("javascript, capitals and spaces") << " JavaScript:alert(1)"
                                                         << "";
        QTest::newRow("file") << "file:///etc/passwd"
                              << "";
        QTest::newRow("program") << "C:\\\\Windows\\\\calc.exe"
                                 << "";
        QTest::newRow("no host") << "http:///path"
                                 << "";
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

    // A web or mail address typed into the entry becomes a link as its word ends, without
    // the sentence's closing punctuation; undo takes the link back in one step and leaves
    // the words as typed. Only http, https and mailto addresses are linked.
    void typedAddress_becomesALinkWhenItsWordEnds_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("link");
        QTest::newRow("https, full stop") << "see https://example.org/a?b=c."
                                          << "https://example.org/a?b=c";
        QTest::newRow("http") << "at http://example.org"
                              << "http://example.org";
        QTest::newRow("mailto, comma") << "write mailto:me@example.org,"
                                       << "mailto:me@example.org";
        QTest::newRow("ftp") << "get ftp://example.org"
                             << "";
        QTest::newRow("javascript") << "no javascript:alert(1)"
                                    << "";
        QTest::newRow("no scheme") << "at www.example.org"
                                   << "";
        QTest::newRow("no host") << "at http://"
                                 << "";
    }
    void typedAddress_becomesALinkWhenItsWordEnds()
    {
        QFETCH(QString, typed);
        QFETCH(QString, link);
        test::EditingFixture f;
        f.openDiary();
        RichTextBox& text = f.text();
        f.f->show();
        QVERIFY(QTest::qWaitForWindowActive(f.f));
        f.focusEditor();
        QTest::keyClicks(&text, typed);
        QTest::keyClick(&text, Qt::Key_Space);
        QCoreApplication::processEvents();
        const int inside = int(typed.lastIndexOf(QLatin1Char(' '))) + 3;
        QTextCursor c(text.document());
        c.setPosition(inside);
        QCOMPARE(c.charFormat().anchorHref(), link);
        QCOMPARE(text.Text(), typed + QLatin1Char(' '));
        if (link.isEmpty())
            return;
        // Only the address: the punctuation and the blank after it are plain.
        c.setPosition(int(typed.size()) + 1);
        QVERIFY(!c.charFormat().isAnchor());
        // Shown in the palette's link colour, underlined; stored as it was typed.
        const auto shown = text.extraSelections();
        QCOMPARE(shown.size(), 1);
        QCOMPARE(shown.first().cursor.selectedText(), link);
        QCOMPARE(shown.first().format.foreground().color(), text.palette().color(QPalette::Link));
        QVERIFY(shown.first().format.fontUnderline());
        c.setPosition(inside);
        QVERIFY(!c.charFormat().fontUnderline());
        QVERIFY(text.TextRTF().contains(QStringLiteral("HYPERLINK \"%1\"").arg(link)));

        QTest::keyClick(&text, Qt::Key_Z, Qt::ControlModifier);
        c.setPosition(inside);
        QVERIFY(!c.charFormat().isAnchor());
        QCOMPARE(text.Text(), typed + QLatin1Char(' '));
        QVERIFY(text.extraSelections().isEmpty());

        // Undoing the deletion of the blank brings the blank back, not the link.
        text.moveCursor(QTextCursor::End);
        QTest::keyClick(&text, Qt::Key_Backspace);
        QCOMPARE(text.Text(), typed);
        QTest::keyClick(&text, Qt::Key_Z, Qt::ControlModifier);
        QCoreApplication::processEvents();
        QCOMPARE(text.Text(), typed + QLatin1Char(' '));
        c.setPosition(inside);
        QVERIFY(!c.charFormat().isAnchor());
    }

    // Insert > Link...: the selection links to the address typed; on a link the dialog
    // shows its address, and an empty one makes the text plain again.
    void insertLink_linksTheSelectionAndEditsALink()
    {
        test::EditingFixture f;
        f.openDiary();
        RichTextBox& text = f.text();
        f.setText(QStringLiteral("read this page"));
        text.setSelStart(5);
        text.setSelLength(4);
        QAction* item = f.m().mnuInsertItem[InsertItem::Link];
        QCOMPARE(item->text(), QStringLiteral("&Link..."));
        QCOMPARE(f.m().mnuInsertItem.size(), InsertItem::Template + 1);
        f.g.SetCommandState(1);
        QVERIFY(item->isEnabled());
        f.ui.dialogStep([](QDialog& d) {
            auto& dialog = dynamic_cast<frmLink&>(d);
            if (!dialog.Text1->text().isEmpty())
                return int(QDialog::Rejected);
            dialog.Text1->setText(QStringLiteral(" https://example.org/page "));
            return int(QDialog::Accepted);
        });
        item->trigger();
        QTextCursor c(text.document());
        c.setPosition(7);
        QCOMPARE(c.charFormat().anchorHref(), QStringLiteral("https://example.org/page"));
        c.setPosition(11);
        QVERIFY(!c.charFormat().isAnchor());

        // Refused: an address that could never be opened.
        text.setSelStart(1);
        text.setSelLength(2);
        f.ui.dialogStep([](QDialog& d) {
            dynamic_cast<frmLink&>(d).Text1->setText(QStringLiteral("javascript:alert(1)"));
            return int(QDialog::Accepted);
        });
        item->trigger();
        QVERIFY(f.ui.lastMessage().startsWith(QStringLiteral("A link must be")));
        c.setPosition(2);
        QVERIFY(!c.charFormat().isAnchor());

        // The caret in the link: its address is offered; emptied, the link goes.
        text.setSelStart(6);
        QString offered;
        f.ui.dialogStep([&offered](QDialog& d) {
            auto& dialog = dynamic_cast<frmLink&>(d);
            offered = dialog.Text1->text();
            dialog.Text1->clear();
            return int(QDialog::Accepted);
        });
        item->trigger();
        QCOMPARE(offered, QStringLiteral("https://example.org/page"));
        c.setPosition(7);
        QVERIFY(!c.charFormat().isAnchor());
        QCOMPARE(text.Text(), QStringLiteral("read this page"));
    }

    // Hidden text shows nothing in the editor: the caret does not move over it, and the
    // entry written back still holds it.
    void hiddenTextTakesNoRoom()
    {
        test::EditingFixture f;
        f.openDiary();
        RichTextBox& text = f.text();
        text.setTextRTF(
            QStringLiteral("{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0 ab{\\v a long hidden remark}cd\\par}"));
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
