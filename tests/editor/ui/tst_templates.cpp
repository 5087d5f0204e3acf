// The entry template: Insert > Template at the caret, a new date starting with it when
// the user first types there, and its place in the options.
#include "MainWindowFixture.h"
#include "TestEnv.h"
#include "controls/RichTextBox.h"
#include "editor/richtext/TemplateFields.h"
#include "editor/rtf/Rtf.h"
#include "preferences/settings/TemplateFile.h"
#include "preferences/ui/TemplateOptions.h"
#include "preferences/ui/frmTemplate.h"
#include "window/MenuIndex.h"

#include <QAction>
#include <QCheckBox>
#include <QFile>
#include <QTest>
#include <QTextDocument>
#include <QToolButton>

using namespace velk;

namespace {

// In RTF the field's braces are escaped, as the editor writes them.
const QString BoldTemplate = QStringLiteral("{\\rtf1 Weather: \\b \\{date\\}\\b0\\par Mood: \\par}");

// Plain text of an RTF string, so rows compare words without their formatting.
QString plainOf(const QString& rtf)
{
    return rtf::plainText(rtf);
}

// Types at the end of the text on show, as the user would: the window shown, the editor
// focused.
void typeInto(test::DiaryWorld& w, const QString& typed)
{
    // The window must be exposed before the click, so the click at (5, 5) lands in the laid-out
    // editor.
    w.f->show();
    QVERIFY(QTest::qWaitForWindowExposed(w.f));
    // A click into the editor first, as the user places the caret (it marks the entry).
    QTest::mouseClick(w.text().viewport(), Qt::LeftButton, {}, QPoint(5, 5));
    // The click left the caret near the top, so it is moved to the end before typing.
    w.text().moveCursor(QTextCursor::End);
    QTest::keyClicks(&w.text(), typed);
}

}  // namespace

class tst_templates : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The default locale is fixed to en_US so the date names match the expected strings, e.g.
    // "Sunday, March 1, 2026".
    void initTestCase()
    {
        test::enterTestMode();
        QLocale::setDefault(QLocale(QStringLiteral("en_US")));
    }
    // Removing the template file before each test and after the last keeps a template written by
    // one test out of the next.
    void init() { QFile::remove(TemplateFilePath()); }
    void cleanupTestCase() { QFile::remove(TemplateFilePath()); }

    // Rows fill a template for 1 March 2026 under a locale: each {date} becomes the long date, a
    // repeated field is replaced each time, text with no field passes unchanged, braces around
    // other words stay, and an empty template gives empty text.
    void fill_data()
    {
        QTest::addColumn<QString>("rtf");
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("expected");
        QTest::newRow("one field") << BoldTemplate << "en_US"
                                   << "Weather: Sunday, March 1, 2026\nMood: ";
        QTest::newRow("twice, German") << QStringLiteral("{\\rtf1 \\{date\\} / \\{date\\}}") << "de_DE"
                                       << "Sonntag, 1. März 2026 / Sonntag, 1. März 2026";
        QTest::newRow("no field") << QStringLiteral("{\\rtf1 Dear diary}") << "en_US"
                                  << "Dear diary";
        QTest::newRow("other braces stay") << QStringLiteral("{\\rtf1 \\{Date\\} \\{dat\\}}") << "en_US"
                                           << "{Date} {dat}";
        QTest::newRow("none") << QString() << "en_US" << QString();
    }
    void fill()
    {
        QFETCH(QString, rtf);
        QFETCH(QString, locale);
        QFETCH(QString, expected);
        const QString filled = richtext::FillTemplate(rtf, QDate(2026, 3, 1), QLocale(locale));
        // Both sides are trimmed so trailing whitespace and line ends do not count.
        QCOMPARE(plainOf(filled).trimmed(), expected.trimmed());
    }

    // The date keeps the formatting the field was written in.
    void fill_keepsTheFieldsFormatting()
    {
        // Reads the filled RTF into a document and checks that "March" is bold while "Weather" is
        // not, so the \b around the field also covers the date that replaced it.
        QTextDocument document;
        rtf::read(document, richtext::FillTemplate(BoldTemplate, QDate(2026, 3, 1), QLocale(QStringLiteral("en_US"))));
        const QTextCursor date = document.find(QStringLiteral("March"));
        QVERIFY(!date.isNull());
        QVERIFY(date.charFormat().fontWeight() >= QFont::Bold);
        QVERIFY(document.find(QStringLiteral("Weather")).charFormat().fontWeight() < QFont::Bold);
    }

    // A missing file reads as empty; writing creates the missing folder and reads back the same
    // RTF, group and others get no read and group no write, and writing an empty template deletes
    // the file.
    void file_roundTripIsPrivateAndEmptyRemovesIt()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("folder/Template.rtf"));
        QCOMPARE(ReadTemplate(path), QString());
        QVERIFY(WriteTemplate(BoldTemplate, path));
        QCOMPARE(ReadTemplate(path), BoldTemplate);
        QCOMPARE(QFile::permissions(path) & (QFile::ReadGroup | QFile::ReadOther | QFile::WriteGroup),
                 QFile::Permissions());
        QVERIFY(WriteTemplate(QString(), path));
        QVERIFY(!QFile::exists(path));
    }

    // Insert > Template with no template file tells the user and inserts nothing; with one, it
    // goes in at the caret, position 7 between "Before " and "after", with the date on show filled
    // in, and EntryChanged is set.
    void insertTemplate_putsItAtTheCaretWithTheDateOnShow()
    {
        test::DiaryWorld w;
        w.createAndOpen();
        w.g.SetCommandState(1);
        w.go(2026, 3, 1);
        QAction* item = w.m().mnuInsertItem[InsertItem::Template];
        QVERIFY(item->isEnabled());

        item->trigger();  // no template yet: said so, nothing inserted
        QVERIFY(w.ui.lastMessage().contains(QStringLiteral("no template")));
        QCOMPARE(w.shown(), QString());

        QVERIFY(WriteTemplate(BoldTemplate));
        w.text().setText(QStringLiteral("Before after"));
        w.text().setSelStart(7);
        item->trigger();
        QVERIFY(w.shown().startsWith(QStringLiteral("Before Weather: Sunday, March 1, 2026")));
        // The template's lines end where it ends: the text after the caret goes on below.
        QVERIFY(w.shown().endsWith(QStringLiteral("Mood: \nafter")));
        QVERIFY(w.g.EntryChanged);
    }

    // on is the StartWithTemplate option; only a new date with the option on gets the template
    // before the typed "x", and on a date with an entry "x" goes after "old".
    void startWithTemplate_data()
    {
        QTest::addColumn<bool>("on");
        QTest::addColumn<bool>("stored");  // the date already holds an entry
        QTest::addColumn<QString>("expected");
        QTest::newRow("new date") << true << false << "Weather: Sunday, March 1, 2026\nMood: x";
        QTest::newRow("option off") << false << false << "x";
        QTest::newRow("date with an entry") << true << true << "oldx";
    }
    void startWithTemplate()
    {
        QFETCH(bool, on);
        QFETCH(bool, stored);
        QFETCH(QString, expected);
        QVERIFY(WriteTemplate(BoldTemplate));
        test::DiaryWorld w;
        w.createAndOpen();
        w.g.StartWithTemplate = on ? 1 : 0;
        // AutoSave makes leaving the date store its entry, which the test then reads back.
        w.g.AutoSave = 1;
        if (stored)
            w.putEntry(QStringLiteral("2026/03/01"), QStringLiteral("{\\rtf1 old}"));
        w.g.SetCommandState(1);
        w.go(2026, 3, 1);
        // Typing "x" is the first edit on 1 March; moving to 2 March stores 1 March.
        typeInto(w, QStringLiteral("x"));
        w.go(2026, 3, 2);
        const std::optional<QString> saved = w.storedEntry(QStringLiteral("2026/03/01"));
        QVERIFY(saved);
        QCOMPARE(plainOf(*saved).trimmed(), expected);
    }

    // Looking at a date, or pressing a key that types nothing there, stores nothing.
    void startWithTemplate_untouchedDateStaysEmpty()
    {
        QVERIFY(WriteTemplate(BoldTemplate));
        test::DiaryWorld w;
        w.createAndOpen();
        w.g.StartWithTemplate = 1;
        w.g.AutoSave = 1;
        w.g.SetCommandState(1);
        w.go(2026, 3, 1);
        w.f->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.f));
        w.text().setFocus();
        // The right arrow types nothing, so no template is laid down and no entry is stored.
        QTest::keyClick(&w.text(), Qt::Key_Right);
        QCOMPARE(w.shown(), QString());
        w.go(2026, 3, 2);
        QVERIFY(!w.storedEntry(QStringLiteral("2026/03/01")));
    }

    // The template button opens frmTemplate: the first answer types a template, makes it all bold
    // and accepts, writing the file with the bold kept; the second clears the text and rejects, so
    // the file stays. The check box then changes StartWithTemplate only on apply.
    void options_editTheTemplateAndTheCheckBox()
    {
        test::DiaryWorld w;
        TemplateOptions options(w.g);
        w.ui.dialogStep([](QDialog& d) {
            auto& editor = dynamic_cast<frmTemplate&>(d);
            editor.TextTemplate->setText(QStringLiteral("Today, {date}"));
            editor.TextTemplate->selectAll();
            editor.CommandBold->click();
            return int(QDialog::Accepted);
        });
        options.CommandTemplate->click();
        QTextDocument written;
        rtf::read(written, ReadTemplate());
        QCOMPARE(written.toPlainText(), QStringLiteral("Today, {date}"));
        QVERIFY(written.find(QStringLiteral("Today")).charFormat().fontWeight() >= QFont::Bold);

        // Cancel keeps the template as it was.
        w.ui.dialogStep([](QDialog& d) {
            dynamic_cast<frmTemplate&>(d).TextTemplate->clear();
            return int(QDialog::Rejected);
        });
        options.CommandTemplate->click();
        QVERIFY(!ReadTemplate().isEmpty());

        QCOMPARE(w.g.StartWithTemplate, qint16(0));
        options.CheckTemplate->click();
        QVERIFY(options.apply());
        QCOMPARE(w.g.StartWithTemplate, qint16(1));
        // A second apply with nothing changed since the first returns false.
        QVERIFY(!options.apply());
    }
};

// QTEST_MAIN supplies main() and runs every private slot above.
QTEST_MAIN(tst_templates)
#include "tst_templates.moc"
