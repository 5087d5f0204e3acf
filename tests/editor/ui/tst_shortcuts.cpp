// The main window's key handler, driven by real key events on the focused editor: each
// rule under its exact shift state, the square-bracket keys, key preview and Alt, and
// shortcuts that both the handler and a menu item know running once.
#include "MainWindowFixture.h"
#include "TestEnv.h"
#include "editor/ui/EditCommands.h"
#include "editor/ui/FormKeyHandler.h"

#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QMenu>
#include <QTest>

using namespace velk;

namespace {

// What a row looks at after its keys.
QString probe(test::EditingFixture& f, const QString& what)
{
    // Each branch turns one reading of the selection into a string, so every row of rules compares
    // against a single expected column; a name no branch knows yields "?", which no row expects,
    // so a misspelt what column fails its row.
    RichTextBox& t = f.text();
    if (what == QLatin1String("bold"))
        return QString::number(t.SelBold());
    if (what == QLatin1String("italic"))
        return QString::number(t.SelItalic());
    if (what == QLatin1String("underline"))
        return QString::number(t.SelUnderline());
    if (what == QLatin1String("alignment"))
        return QString::number(t.SelAlignment());
    if (what == QLatin1String("indent"))
        return QString::number(t.SelIndent());
    if (what == QLatin1String("hanging"))
        return QString::number(t.SelHangingIndent());
    if (what == QLatin1String("size"))
        return QString::number(t.SelFontSize()) + QLatin1Char('/') + f.m().Combo2->currentText();
    if (what == QLatin1String("text"))
        return t.Text();
    return QStringLiteral("?");
}

// One key press of a row: the key code and the exact modifier set it is sent with, so Ctrl and
// Ctrl+Shift on the same letter make separate rows.
struct Key {
    int key;
    Qt::KeyboardModifiers modifiers;
};

}  // namespace

// Registers the key list with Qt's meta-type system, which QTest::addColumn and QFETCH need to
// carry it as row data.
Q_DECLARE_METATYPE(QList<Key>)

class tst_shortcuts : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Qt Test runs this once before the first test function, so the test mode is in place for
    // every fixture below.
    void initTestCase() { test::enterTestMode(); }

    // Each row gives whether a diary is open, the font size set on the selection before the keys,
    // the key presses in order, what probe reads, and the string it must return. The bold, italic
    // and underline getters report -1 for on and 0 for off, as the rows show.
    void rules_data()
    {
        QTest::addColumn<bool>("diaryOpen");
        QTest::addColumn<double>("startSize");
        QTest::addColumn<QList<Key>>("keys");
        QTest::addColumn<QString>("what");
        QTest::addColumn<QString>("expected");
        const auto ctrl = Qt::ControlModifier;
        const auto ctrlShift = Qt::ControlModifier | Qt::ShiftModifier;
        const auto ctrlAlt = Qt::ControlModifier | Qt::AltModifier;
        // The start size for rows that do not look at sizes.
        const double s = 10.0;
        QTest::newRow("Ctrl+B bold") << true << s << QList<Key>{{Qt::Key_B, ctrl}} << "bold"
                                     << "-1";
        // A second Ctrl+B toggles bold back off: -1 after the first press, 0 after the second.
        QTest::newRow("Ctrl+B twice") << true << s << QList<Key>{{Qt::Key_B, ctrl}, {Qt::Key_B, ctrl}} << "bold"
                                      << "0";
        // Ctrl+Shift+B must not be taken for Ctrl+B: the bold rule answers only when the shift
        // state is exactly Ctrl.
        QTest::newRow("Ctrl+Shift+B not bold") << true << s << QList<Key>{{Qt::Key_B, ctrlShift}} << "bold"
                                               << "0";
        QTest::newRow("Ctrl+I italic") << true << s << QList<Key>{{Qt::Key_I, ctrl}} << "italic"
                                       << "-1";
        QTest::newRow("Ctrl+U underline") << true << s << QList<Key>{{Qt::Key_U, ctrl}} << "underline"
                                          << "-1";
        QTest::newRow("Ctrl+E center") << true << s << QList<Key>{{Qt::Key_E, ctrl}} << "alignment"
                                       << "2";
        QTest::newRow("Ctrl+R right") << true << s << QList<Key>{{Qt::Key_R, ctrl}} << "alignment"
                                      << "1";
        // A later alignment key replaces the former one: right (1) followed by left gives 0.
        QTest::newRow("Ctrl+R then Ctrl+L")
            << true << s << QList<Key>{{Qt::Key_R, ctrl}, {Qt::Key_L, ctrl}} << "alignment"
            << "0";
        // Each Ctrl+M adds 720 to the indent, so two presses give 1440.
        QTest::newRow("Ctrl+M twice") << true << s << QList<Key>{{Qt::Key_M, ctrl}, {Qt::Key_M, ctrl}} << "indent"
                                      << "1440";
        // Ctrl+Shift+M takes one step of 720 back: 1440 - 720 = 720.
        QTest::newRow("Ctrl+M twice, Ctrl+Shift+M")
            << true << s << QList<Key>{{Qt::Key_M, ctrl}, {Qt::Key_M, ctrl}, {Qt::Key_M, ctrlShift}} << "indent"
            << "720";
        // Taking indent away at 0 does not go below 0.
        QTest::newRow("Ctrl+Shift+M at 0 stays") << true << s << QList<Key>{{Qt::Key_M, ctrlShift}} << "indent"
                                                 << "0";
        QTest::newRow("Ctrl+T hanging") << true << s << QList<Key>{{Qt::Key_T, ctrl}} << "hanging"
                                        << "720";
        // Ctrl+Shift+T takes away the 720 of hanging indent that Ctrl+T added, back to 0.
        QTest::newRow("Ctrl+T, Ctrl+Shift+T")
            << true << s << QList<Key>{{Qt::Key_T, ctrl}, {Qt::Key_T, ctrlShift}} << "hanging"
            << "0";
        // Ctrl+Q clears the indent that Ctrl+M and Ctrl+T built up before it.
        QTest::newRow("Ctrl+Q resets") << true << s
                                       << QList<Key>{{Qt::Key_M, ctrl}, {Qt::Key_T, ctrl}, {Qt::Key_Q, ctrl}}
                                       << "indent"
                                       << "0";
        // The bracket rows read size as editor/bar: Ctrl+] on 10 gives 11 in both, and Ctrl+[ on
        // 10 gives 9 in both.
        QTest::newRow("Ctrl+] on 10") << true << 10.0 << QList<Key>{{Qt::Key_BracketRight, ctrl}} << "size"
                                      << "11/11";
        // From 10.5 the editor goes to 11.5 while the bar shows 11, so the step adds one to the
        // exact size.
        QTest::newRow("Ctrl+] on 10.5") << true << 10.5 << QList<Key>{{Qt::Key_BracketRight, ctrl}} << "size"
                                        << "11.5/11";
        QTest::newRow("Ctrl+[ on 10") << true << 10.0 << QList<Key>{{Qt::Key_BracketLeft, ctrl}} << "size"
                                      << "9/9";
        // Ctrl+Shift+A turns the whole selected "Hello World" into capitals.
        QTest::newRow("Ctrl+Shift+A capitals") << true << s << QList<Key>{{Qt::Key_A, ctrlShift}} << "text"
                                               << "HELLO WORLD";
        QTest::newRow("Ctrl+Alt+C copyright")
            << true << s << QList<Key>{{Qt::Key_C, ctrlAlt}} << "text" << QString(QChar(0xA9));
        QTest::newRow("Ctrl+Alt+R registered")
            << true << s << QList<Key>{{Qt::Key_R, ctrlAlt}} << "text" << QString(QChar(0xAE));
        // Without an open diary the formatting rules do nothing: bold and indent stay at 0.
        QTest::newRow("no diary: Ctrl+B") << false << s << QList<Key>{{Qt::Key_B, ctrl}} << "bold"
                                          << "0";
        QTest::newRow("no diary: Ctrl+M") << false << s << QList<Key>{{Qt::Key_M, ctrl}} << "indent"
                                          << "0";
    }
    // Builds a fresh fixture per row, selects all of "Hello World", sets the start size on it,
    // focuses the editor and sends each key as a real key event to the editor widget, so the
    // window's key handler sees them as it would a user's keys.
    void rules()
    {
        QFETCH(bool, diaryOpen);
        QFETCH(double, startSize);
        QFETCH(QList<Key>, keys);
        QFETCH(QString, what);
        QFETCH(QString, expected);
        test::EditingFixture f;
        if (diaryOpen)
            f.openDiary();
        // Enabled by hand so every row, with or without a diary, sends its keys to an enabled
        // editor.
        f.text().setEnabled(true);
        f.setText(QStringLiteral("Hello World"));
        f.select(0, 11);
        // Set after the selection so the size applies to the selected text; the bracket rows step
        // from it.
        f.text().setSelFontSize(startSize);
        f.focusEditor();
        for (const Key& k : keys)
            QTest::keyClick(&f.text(), Qt::Key(k.key), k.modifiers);
        QCOMPARE(probe(f, what), expected);
    }

    // Builds "abc" from "a" with two insertions at the end, so two steps sit on the undo stack;
    // one Ctrl+Z must take away only "c", which would not hold if both the key handler and the
    // Undo menu item acted on the key.
    void ctrlZ_undoesOnce_andCtrlVPastesOnce()
    {
        test::EditingFixture f;
        f.openDiary();
        f.setText(QStringLiteral("a"));
        f.focusEditor();
        // The caret goes after "a", so each setSelText appends.
        f.text().setSelStart(1);
        f.text().setSelText(QStringLiteral("b"));
        f.text().setSelText(QStringLiteral("c"));
        QCOMPARE(f.text().Text(), QStringLiteral("abc"));
        // The menu item carries the same shortcut and is enabled: it must not fire too.
        QVERIFY(f.m().mnuEditItem[EditItem::Undo]->isEnabled());
        QTest::keyClick(&f.text(), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(f.text().Text(), QStringLiteral("ab"));

        // The clipboard holds "P" and Paste is enabled by hand, so a paste done twice would show
        // as "abPP".
        QApplication::clipboard()->setText(QStringLiteral("P"));
        f.m().mnuEditItem[EditItem::Paste]->setEnabled(true);
        QTest::keyClick(&f.text(), Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(f.text().Text(), QStringLiteral("abP"));

        // The same from another control of the window.
        f.m().TreeView1->show();
        // With focus on the tree view the key starts outside the editor, and Ctrl+Z must still
        // undo exactly one step: "abP" becomes "ab".
        f.m().TreeView1->setFocus();
        // QTRY keeps retrying until the focus has really moved before the key is sent.
        QTRY_VERIFY(f.m().TreeView1->hasFocus());
        QTest::keyClick(f.m().TreeView1, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(f.text().Text(), QStringLiteral("ab"));
    }

    // With key preview off, Ctrl+Z still undoes through the menu item's own shortcut, taking "ab"
    // back to "a"; Ctrl+B, which no menu item carries, then reaches only the editor and leaves
    // bold at 0.
    void menuShortcut_worksWhileKeyPreviewIsOff()
    {
        test::EditingFixture f;
        f.openDiary();
        f.setText(QStringLiteral("a"));
        f.focusEditor();
        f.text().setSelStart(1);
        f.text().setSelText(QStringLiteral("b"));
        f.window->keys.setKeyPreview(false);
        QTest::keyClick(&f.text(), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(f.text().Text(), QStringLiteral("a"));
        // Ctrl+B is no menu shortcut: without key preview it stays with the control.
        f.select(0, 1);
        // Turned off again right before the second key, so the bold check holds whatever the undo
        // did to the setting.
        f.window->keys.setKeyPreview(false);
        QTest::keyClick(&f.text(), Qt::Key_B, Qt::ControlModifier);
        QCOMPARE(f.text().SelBold(), 0);
    }

    // No diary is opened: the Alt key alone switches key preview off, and a tick of the edit timer
    // switches it back on.
    void alt_switchesKeyPreviewOff_evenWithoutDiary()
    {
        test::EditingFixture f;
        f.text().setEnabled(true);
        f.focusEditor();
        auto* keys = &f.window->keys;
        // Key preview starts on in a fresh fixture; this is checked so the later check shows a
        // real change.
        QVERIFY(keys->keyPreview());
        QTest::keyClick(&f.text(), Qt::Key_Alt, Qt::AltModifier);
        QVERIFY(!keys->keyPreview());
        // The editor's focus (and the poll) switch it on again.
        f.window->edit.Timer1_Timer();
        QVERIFY(keys->keyPreview());
    }

    // Ctrl+Shift+Z puts the default font from the settings on the selection: name, size, bold,
    // italic, underline and colour, overriding the italic set by hand, without touching the text.
    void defaultFont_resetsTheSelection()
    {
        test::EditingFixture f;
        f.openDiary();
        f.g.FontName = QStringLiteral("Liberation Serif");
        // Set to 12.75, yet the selection is expected at 12 and the bar at "12".
        f.g.FontSize = 12.75f;
        f.g.FontBold = 1;
        f.g.FontItalic = 0;
        f.g.FontUnderline = 1;
        f.g.FontColor = 0x0000FF;  // red
        f.setText(QStringLiteral("abc"));
        f.select(0, 3);
        // Italic is switched on while the default says 0, so the italic check at the end shows the
        // shortcut overwrote it.
        f.text().setSelItalic(1);
        f.focusEditor();
        QTest::keyClick(&f.text(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(f.text().SelFontName(), QStringLiteral("Liberation Serif"));
        QCOMPARE(f.text().SelFontSize(), 12.0);
        QCOMPARE(f.text().SelBold(), -1);
        QCOMPARE(f.text().SelItalic(), 0);
        QCOMPARE(f.text().SelUnderline(), -1);
        QCOMPARE(f.text().SelColor(), 0x0000FF);
        QCOMPARE(f.text().Text(), QStringLiteral("abc"));  // no redo behind it
        // The bar follows.
        QCOMPARE(f.m().Combo2->currentText(), QStringLiteral("12"));
        // The toolbar's bold button reads 1 after the reset, following the default's bold.
        QCOMPARE(f.m().Toolbar2->value(QStringLiteral("bold")), 1);
    }

    // Ctrl+Shift+F sends focus to Combo1 and Ctrl+Shift+P to Combo2; both are enabled first, and
    // the editor is focused again between the keys so each key starts from the editor.
    void focusShortcuts_moveToTheLists()
    {
        test::EditingFixture f;
        f.openDiary();
        f.m().Combo1->setEnabled(true);
        f.m().Combo2->setEnabled(true);
        f.focusEditor();
        QTest::keyClick(&f.text(), Qt::Key_F, Qt::ControlModifier | Qt::ShiftModifier);
        QTRY_VERIFY(f.m().Combo1->hasFocus());
        f.focusEditor();
        QTest::keyClick(&f.text(), Qt::Key_P, Qt::ControlModifier | Qt::ShiftModifier);
        QTRY_VERIFY(f.m().Combo2->hasFocus());
    }

    // Shift+F10 opens the Edit menu as a popup; it is hidden again once seen so the popup does not
    // stay open.
    void shiftF10_popsUpTheEditMenu()
    {
        test::EditingFixture f;
        f.openDiary();
        f.focusEditor();
        QTest::keyClick(&f.text(), Qt::Key_F10, Qt::ShiftModifier);
        QTRY_VERIFY(f.m().mnuEdit->isVisible());
        f.m().mnuEdit->hide();
    }

    // A hand-built event, since QTest::keyClick takes no native scan code: key and text say "+",
    // yet with Ctrl held the handler must go by the key's position, treat it as Ctrl+] and grow
    // the size from 10 to 11.
    void bracketKeys_byPosition_onOtherLayouts()
    {
        test::EditingFixture f;
        f.openDiary();
        f.setText(QStringLiteral("abc"));
        f.select(0, 3);
        f.text().setSelFontSize(10);
        f.focusEditor();
        // A layout with another character on the key right of P (evdev code 27 + 8).
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Plus, Qt::ControlModifier, 35, 0, 0, QStringLiteral("+"));
        QApplication::sendEvent(&f.text(), &press);
        QCOMPARE(f.text().SelFontSize(), 11.0);
    }
};

// QTEST_MAIN supplies main() with the application object these widget tests need and runs every
// private slot above.
QTEST_MAIN(tst_shortcuts)
#include "tst_shortcuts.moc"
