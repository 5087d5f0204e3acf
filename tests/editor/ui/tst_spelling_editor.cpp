// Spelling in the editor: the wavy lines land on the misspelt words only, a suggestion
// replaces its word as one undo step, the user's own words outlive the run, nothing of the
// lines reaches the stored RTF or the printed page, a missing dictionary is told, and the
// language and the Edit menu switch the check.
#include "MainWindowFixture.h"
#include "controls/SpellUnderline.h"
#include "editor/ui/SpellingCommands.h"
#include "preferences/ui/SpellingOptions.h"
#include "preferences/ui/frmOpt.h"

#include <QAction>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QTemporaryDir>
#include <QTextBlock>

using namespace velk;
using namespace velk::test;

namespace {

// An editing fixture with spell-as-you-type switched on for the given language; folders, when
// given, become the places the checker looks for dictionaries, which lets a test point it at an
// empty folder.
struct SpellWorld : EditingFixture {
    explicit SpellWorld(const QString& language = QStringLiteral("en_US"), const QStringList& folders = {})
    {
        g.SpellLanguage = language;
        g.SpellAsYouType = 1;
        if (!folders.isEmpty())
            g.Spelling.setDictionaryFolders(folders);
    }
    // The underline object the window's spelling part keeps; settled and marked both read it.
    SpellUnderline& underline() { return window->spelling.underline(); }
    // True only when the checker is ready and the underline is on and has completed its pass; the
    // tests poll it with a timeout before reading any marks.
    bool settled() { return g.Spelling.isReady() && underline().isEnabled() && underline().isComplete(); }
    // The text under each mark, in the order the underline returns them; the tests compare it with
    // the misspelt words in text order.
    QStringList marked()
    {
        QStringList words;
        for (const QTextCursor& c : underline().marks())
            words << c.selectedText();
        return words;
    }
    // The point of the editor's text area over the first occurrence of `word`.
    QPoint pointOf(const QString& word)
    {
        // The text is laid out once the window is on screen.
        if (!f->isVisible()) {
            f->show();
            // A window that never gets exposed yields an empty point.
            if (!QTest::qWaitForWindowExposed(f))
                return {};
        }
        QTextCursor c(text().document());
        c.setPosition(int(text().toPlainText().indexOf(word)) + 1);
        return text().cursorRect(c).center();
    }
    // Asks the spelling part for its popup at the word's point; it gives null when the point is
    // not on a marked word, as one test checks.
    QMenu* rightClick(const QString& word) { return window->spelling.popupSpellingMenu(pointOf(word)); }
    // Looks the action up by object name, first among the menu's children and then among its
    // actions, since an action added from elsewhere need not be a child of this menu; a miss fails
    // with the name, a hit is triggered and the menu closed.
    void trigger(QMenu* menu, const char* name)
    {
        QAction* action = menu->findChild<QAction*>(QLatin1String(name));
        if (!action)
            for (QAction* a : menu->actions())
                if (a->objectName() == QLatin1String(name))
                    action = a;
        QVERIFY2(action, name);
        action->trigger();
        menu->close();
    }
    // Draws the text into a white 600 by 300 image through formatRange, the page drawing path, so
    // two drawings can be compared pixel for pixel.
    QImage page()
    {
        QImage image(600, 300, QImage::Format_ARGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        text().formatRange(painter, QRect(0, 0, 9000, 4500), 0);
        return image;
    }
};

}  // namespace

class tst_spelling_editor : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The personal dictionary is deleted before each test so words added in one test are not known
    // in another, and the restart test sees the file written afresh.
    void init() { QFile::remove(SpellingCommands::personalDictionaryPath()); }

    // Rows give a language, a text and the misspelt words expected in text order. The first row
    // also holds tokens that must stay unmarked: contractions with either apostrophe, hyphenated
    // words, an ordinal, a word with digits, all-caps, links, a mail address, a hashtag and a word
    // in another script.
    void underlines_fallOnMisspeltWordsOnly_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("marked");
        QTest::newRow("exceptions") << "en_US"
                                    << "Teh cat recieved a well-known letter. I don't know, it’s 3rd mp3 NASA "
                                       "https://exmaple.com www.exmaple.org nmae@exmaple.org #holidya Москва wrok."
                                    << QStringList{"Teh", "recieved", "wrok"};
        // Umlauts and the sharp s inside words must not split them: only Strase and Kafee are
        // marked.
        QTest::newRow("accents") << "de_DE"
                                 << "Grüße aus der Strase, Käsekuchen und Kafee." << QStringList{"Strase", "Kafee"};
        // Words in every paragraph are found, across a line break and an empty paragraph.
        QTest::newRow("paragraphs") << "en_US"
                                    << "First paragarph.\nSecond one\n\nthird wrod" << QStringList{"paragarph", "wrod"};
    }
    void underlines_fallOnMisspeltWordsOnly()
    {
        QFETCH(QString, language);
        QFETCH(QString, text);
        QFETCH(QStringList, marked);
        SpellWorld w(language);
        w.setText(text);
        QTRY_VERIFY_WITH_TIMEOUT(w.settled(), 20000);
        QCOMPARE(w.marked(), marked);
        // The lines are the editor's own, never the document's.
        QCOMPARE(w.text().extraSelections().size(), marked.size());
        // Only the first selection's style is read; the count above ties the selections to the
        // marks.
        QCOMPARE(w.text().extraSelections().first().format.underlineStyle(), QTextCharFormat::WaveUnderline);
    }

    // A word is marked only once the caret leaves it: "wrok" stays unmarked while typed and is
    // marked when the space follows, and mending it into "work" takes the mark off with no wait.
    void typing_marksAWordOnceTheCaretLeavesIt()
    {
        SpellWorld w;
        w.openDiary();
        w.focusEditor();
        w.setText(QStringLiteral("Good start."));
        QTRY_VERIFY_WITH_TIMEOUT(w.settled(), 20000);
        w.text().moveCursor(QTextCursor::End);
        QTest::keyClicks(&w.text(), QStringLiteral(" wrok"));
        QCOMPARE(w.marked(), QStringList());  // still being typed
        QTest::keyClick(&w.text(), Qt::Key_Space);
        QCOMPARE(w.marked(), QStringList{"wrok"});
        // Mending it takes the line away at once.
        QTest::keyClick(&w.text(), Qt::Key_Left);
        for (int i = 0; i < 3; ++i)
            QTest::keyClick(&w.text(), Qt::Key_Backspace);
        QTest::keyClicks(&w.text(), QStringLiteral("ork"));
        QTest::keyClick(&w.text(), Qt::Key_End);
        QCOMPARE(w.text().Text(), QStringLiteral("Good start. work "));
        QCOMPARE(w.marked(), QStringList());
    }

    // The editor draws the links and the lines together, and keeps both in place while
    // the user types before them (the lines are not handed over again at each key).
    void typing_keepsLinksAndLinesInPlace()
    {
        SpellWorld w;
        w.openDiary();
        w.focusEditor();
        w.setText(QStringLiteral("See the site, wrok well."));
        // Characters 8 to 12, "site", become a link through a merged anchor format; the editor
        // shows it as an extra selection next to the wavy line.
        QTextCursor link(w.text().document());
        link.setPosition(8);
        link.setPosition(12, QTextCursor::KeepAnchor);
        QTextCharFormat anchor;
        anchor.setAnchor(true);
        anchor.setAnchorHref(QStringLiteral("https://example.org"));
        link.mergeCharFormat(anchor);
        QTRY_VERIFY_WITH_TIMEOUT(w.settled(), 20000);
        // Lists each extra selection as its text plus " ~" for a wavy line or " link" otherwise,
        // sorted so the order the editor keeps them in does not matter.
        const auto shown = [&w] {
            QStringList texts;
            for (const QTextEdit::ExtraSelection& s : w.text().extraSelections())
                texts << s.cursor.selectedText() + (s.format.underlineStyle() == QTextCharFormat::WaveUnderline
                                                        ? QStringLiteral(" ~")
                                                        : QStringLiteral(" link"));
            texts.sort();
            return texts;
        };
        QCOMPARE(shown(), (QStringList{"site link", "wrok ~"}));
        w.text().moveCursor(QTextCursor::Start);
        // Typing five characters in front moves both ranges on by five; they must still cover
        // "site" and "wrok".
        QTest::keyClicks(&w.text(), QStringLiteral("Yes. "));
        QCOMPARE(shown(), (QStringList{"site link", "wrok ~"}));
        QCOMPARE(w.text().Text(), QStringLiteral("Yes. See the site, wrok well."));
    }

    // A suggestion replaces "recieve" as one undo step: the entry is flagged as changed and the
    // mark goes, and a single undo brings back both the word and its mark.
    void suggestion_replacesTheWordAsOneUndoStep()
    {
        SpellWorld w;
        w.openDiary();
        w.setText(QStringLiteral("I recieve letters"));
        QTRY_VERIFY_WITH_TIMEOUT(w.settled(), 20000);
        // Cleared first so the later check shows that the replacement itself set the flag.
        w.g.EntryChanged = false;
        QMenu* menu = w.rightClick(QStringLiteral("recieve"));
        QVERIFY(menu);
        QAction* first = menu->actions().first();
        QCOMPARE(first->text(), QStringLiteral("receive"));
        QVERIFY(menu->actions().size() <= 7 + 4 + w.f->mnuEdit->actions().size());
        // The Edit menu's commands follow.
        QVERIFY(menu->actions().contains(w.f->mnuEditItem[EditItem::Copy]));
        // mnuSpellSuggestion_0 is the first suggestion, "receive" as checked above.
        w.trigger(menu, "mnuSpellSuggestion_0");
        QCOMPARE(w.text().Text(), QStringLiteral("I receive letters"));
        QVERIFY(w.g.EntryChanged);
        QCOMPARE(w.marked(), QStringList());
        w.text().undo();
        QCOMPARE(w.text().Text(), QStringLiteral("I recieve letters"));
        QCOMPARE(w.marked(), QStringList{"recieve"});
    }

    // A right-click on a correctly spelt word gives no spelling popup.
    void rightClick_offAMarkedWord_opensNothing()
    {
        SpellWorld w;
        w.setText(QStringLiteral("Fine words here"));
        QTRY_VERIFY_WITH_TIMEOUT(w.settled(), 20000);
        QVERIFY(!w.rightClick(QStringLiteral("words")));
    }

    // The inner block destroys the first fixture before the file is read, so the word is on disk
    // and the second fixture meets it as a new run would. Adding the lower-case word also clears
    // "Frobnitz", and the file holds it once, followed by a newline.
    void addToDictionary_lastsAcrossARestart()
    {
        {
            SpellWorld w;
            w.setText(QStringLiteral("frobnitz and Frobnitz"));
            QTRY_VERIFY_WITH_TIMEOUT(w.settled(), 20000);
            QCOMPARE(w.marked(), (QStringList{"frobnitz", "Frobnitz"}));
            w.trigger(w.rightClick(QStringLiteral("frobnitz")), "mnuSpellAdd");
            QCOMPARE(w.marked(), QStringList());
        }
        QFile file(SpellingCommands::personalDictionaryPath());
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("frobnitz\n"));
        SpellWorld again;
        again.setText(QStringLiteral("frobnitz wrok"));
        QTRY_VERIFY_WITH_TIMEOUT(again.settled(), 20000);
        QCOMPARE(again.marked(), QStringList{"wrok"});
    }

    // Ignore All clears both marks of "zorp" yet writes no personal dictionary file, which init
    // had removed before the test.
    void ignoreAll_acceptsTheWordForTheRun()
    {
        SpellWorld w;
        w.setText(QStringLiteral("zorp one zorp two"));
        QTRY_VERIFY_WITH_TIMEOUT(w.settled(), 20000);
        QCOMPARE(w.marked().size(), 2);
        w.trigger(w.rightClick(QStringLiteral("zorp")), "mnuSpellIgnore");
        QCOMPARE(w.marked(), QStringList());
        QVERIFY(!QFile::exists(SpellingCommands::personalDictionaryPath()));
    }

    // The wavy lines exist only as extra selections: the RTF holds no underline control word, no
    // block's formats or layout formats carry an underline, and turning the lines off leaves the
    // RTF and the drawn page unchanged.
    void lines_neverReachTheRtfNorThePage()
    {
        SpellWorld w;
        w.setText(QStringLiteral("Teh quick brwon fox"));
        QTRY_VERIFY_WITH_TIMEOUT(w.settled(), 20000);
        QCOMPARE(w.marked().size(), 2);
        const QString rtf = w.text().TextRTF();
        const QImage printed = w.page();
        QVERIFY(!rtf.contains(QLatin1String("\\ul")));
        for (QTextBlock b = w.text().document()->begin(); b.isValid(); b = b.next())
            for (const QTextLayout::FormatRange& r : b.textFormats())
                QCOMPARE(r.format.underlineStyle(), QTextCharFormat::NoUnderline);
        for (QTextBlock b = w.text().document()->begin(); b.isValid(); b = b.next())
            QVERIFY(b.layout()->formats().isEmpty());
        // With the lines switched off the extra selections are gone, and the RTF and the image
        // taken while they showed must match exactly.
        w.underline().setEnabled(false);
        QCOMPARE(w.text().extraSelections().size(), 0);
        QCOMPARE(w.text().TextRTF(), rtf);
        QCOMPARE(w.page(), printed);
    }

    // Pointed at an empty folder with no language, the checker ends in NoDictionary. Triggering
    // Check Spelling twice leaves it checked and brings one message naming hunspell-en-us; the
    // options dialog shows the same name and offers a single language choice.
    void noDictionary_saysSoAndChecksNothing()
    {
        QTemporaryDir empty;
        SpellWorld w(QString(), {empty.path()});
        w.setText(QStringLiteral("Teh wrok"));
        QTRY_VERIFY(w.g.Spelling.state() == spelling::SpellChecker::State::NoDictionary);
        QAction* item = w.f->mnuEditItem[EditItem::CheckSpelling];
        // The two triggers turn the item off and on again, so it ends checked; the message count
        // shows the missing dictionary is told only once.
        item->trigger();
        item->trigger();
        QVERIFY(item->isChecked());
        const QList<RecordedCall> messages = w.ui.messages();
        QCOMPARE(messages.size(), 1);
        QVERIFY2(messages[0].text.contains(QLatin1String("hunspell-en-us")), qPrintable(messages[0].text));
        QCOMPARE(w.marked(), QStringList());
        // The options say it too.
        QString said;
        int choices = 0;
        // The handler answers the next modal dialog: it reads the spelling label and the number of
        // languages, then returns 0 as the dialog's result.
        w.ui.dialogStep([&](QDialog& d) {
            auto& options = dynamic_cast<frmOpt&>(d);
            said = options.FrameSpelling->LabelSpelling->text();
            choices = options.FrameSpelling->ComboSpellLanguage->count();
            return 0;
        });
        w.f->mnuViewItem[ViewItem::Options]->trigger();
        QVERIFY2(said.contains(QLatin1String("hunspell-en-us")), qPrintable(said));
        QCOMPARE(choices, 1);  // "None"
    }

    // Under en_US only "Haus" is marked; after choosing de_DE in the options and pressing Command1
    // the setting changes and the whole entry is checked again, now marking "house".
    void switchingLanguage_checksTheEntryAgain()
    {
        SpellWorld w;
        w.setText(QStringLiteral("Haus house"));
        QTRY_VERIFY_WITH_TIMEOUT(w.settled(), 20000);
        QCOMPARE(w.marked(), QStringList{"Haus"});
        w.ui.dialogStep([](QDialog& d) {
            auto& options = dynamic_cast<frmOpt&>(d);
            QComboBox* combo = options.FrameSpelling->ComboSpellLanguage;
            combo->setCurrentIndex(combo->findData(QStringLiteral("de_DE")));
            options.Command1->click();
            return 1;
        });
        w.f->mnuViewItem[ViewItem::Options]->trigger();
        QCOMPARE(w.g.SpellLanguage, QStringLiteral("de_DE"));
        // Waits on the checker's language as well, since settled alone could still hold from the
        // en_US pass.
        QTRY_VERIFY_WITH_TIMEOUT(w.settled() && w.g.Spelling.language() == QLatin1String("de_DE"), 20000);
        QCOMPARE(w.marked(), QStringList{"house"});
    }

    // The Check Spelling item follows SpellAsYouType: turning it off sets 0 and removes every mark
    // at once, turning it on sets 1 and the text is checked again.
    void editMenu_togglesTheCheck()
    {
        SpellWorld w;
        w.setText(QStringLiteral("Teh end"));
        QTRY_VERIFY_WITH_TIMEOUT(w.settled(), 20000);
        QAction* item = w.f->mnuEditItem[EditItem::CheckSpelling];
        QVERIFY(item->isChecked());
        QCOMPARE(item->text(), QStringLiteral("Check Spelling As You Type"));
        item->trigger();
        QCOMPARE(w.g.SpellAsYouType, qint16(0));
        QVERIFY(!item->isChecked());
        QCOMPARE(w.marked(), QStringList());
        item->trigger();
        QCOMPARE(w.g.SpellAsYouType, qint16(1));
        QTRY_VERIFY_WITH_TIMEOUT(w.settled(), 20000);
        QCOMPARE(w.marked(), QStringList{"Teh"});
    }
};

// QTEST_MAIN supplies main() and runs every private slot above.
QTEST_MAIN(tst_spelling_editor)
#include "tst_spelling_editor.moc"
