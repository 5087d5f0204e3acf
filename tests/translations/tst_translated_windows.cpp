// The windows in every language: every text translated, no text cut off, and the access
// keys of each menu and each page of a dialog still unique.
#include "MainWindowFixture.h"
#include "TsFile.h"
#include "editor/ui/frmLink.h"
#include "editor/ui/frmPara.h"
#include "editor/ui/frmTabs.h"
#include "export/ui/frmExport.h"
#include "import/ui/frmImport.h"
#include "platform/Translations.h"
#include "preferences/ui/frmAbout.h"
#include "preferences/ui/frmOpt.h"
#include "preferences/ui/frmTemplate.h"
#include "preferences/ui/frmWarn.h"
#include "printing/ui/frmPageSetup.h"
#include "printing/ui/frmPrint.h"
#include "search/ui/frmFind.h"
#include "search/ui/frmRep.h"
#include "store/ui/frmBack.h"
#include "store/ui/frmOtherPass.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QMenuBar>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStackedWidget>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTabBar>
#include <QToolButton>
#include <QTest>
#include <functional>
#include <memory>

using namespace velk;

namespace {

// The access key of a text: the letter after a single '&'; null when it has none.
QChar accessKey(const QString& text)
{
    // Stops one short of the end, so a trailing '&' has no key; "&&" is a literal ampersand and is
    // stepped over whole. Example: "Save && &Copy" gives 'c'. The key is lowered so repeatedKeys
    // treats 'C' and 'c' as one.
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != QLatin1Char('&'))
            continue;
        if (text[i + 1] == QLatin1Char('&')) {
            ++i;
            continue;
        }
        return text[i + 1].toLower();
    }
    return {};
}

// Strips access-key markers the way a label shows its text: each "&&" is parked as \x01 so that
// removing single '&' spares it, then it comes back as one '&'. Example: "Fish && &Chips" becomes
// "Fish & Chips".
QString withoutKeys(QString text)
{
    text.replace(QLatin1String("&&"), QStringLiteral("\x01"));
    text.remove(QLatin1Char('&'));
    return text.replace(QLatin1Char('\x01'), QLatin1Char('&'));
}

// The texts a language's translation holds, exactly and as patterns for those with %1.
struct Translated {
    // Every translation of every message after withoutKeys and trimming, the same treatment holds
    // gives a shown text, so the two compare equal.
    QSet<QString> texts;
    // One anchored pattern per translation that holds a %1..%9, %n or %L marker.
    QList<QRegularExpression> patterns;

    explicit Translated(const QString& language)
    {
        const test::TsFile ts = test::readTsFile(QStringLiteral(VELK_SOURCE_DIR "/translations/velkdiary_") + language +
                                                 QStringLiteral(".ts"));
        static const QRegularExpression marker(QStringLiteral("%L?[1-9n]"));
        for (const test::TsMessage& m : ts.messages) {
            for (const QString& t : m.translations) {
                // Every form is taken, whatever the message's type, so an unfinished translation
                // still counts as known here.
                const QString text = withoutKeys(t).trimmed();
                texts.insert(text);
                if (!text.contains(marker))
                    continue;
                // What the program fills in may be anything.
                QStringList parts;
                for (const QString& part : text.split(marker))
                    parts << QRegularExpression::escape(part);
                // DotMatchesEverything lets a filled-in value span lines.
                patterns << QRegularExpression(
                    QStringLiteral("^") + parts.join(QStringLiteral(".*")) + QStringLiteral("$"),
                    QRegularExpression::DotMatchesEverythingOption);
            }
        }
    }

    // A shown text passes when it has no run of two ASCII letters (numbers, punctuation, a lone
    // letter), when it equals a known translation, or when any pattern matches it; "OK" has two
    // letters and so must be found.
    bool holds(const QString& shown) const
    {
        const QString text = withoutKeys(shown).trimmed();
        if (!text.contains(QRegularExpression(QStringLiteral("[A-Za-z]{2,}"))) || texts.contains(text))
            return true;
        return std::any_of(patterns.cbegin(), patterns.cend(),
                           [&](const QRegularExpression& p) { return p.match(text).hasMatch(); });
    }
};

// What a window shows as text, control by control, for the checks below.
struct ShownText {
    QWidget* widget;
    QString text;
};

QList<ShownText> shownTexts(QWidget* root)
{
    QList<ShownText> out;
    // findChildren reaches nested widgets too; isVisibleTo drops those that would stay hidden with
    // root shown, such as hidden stack pages, whose texts are checked when their page is the root.
    for (QWidget* w : root->findChildren<QWidget*>()) {
        if (!w->isVisibleTo(root))
            continue;
        // Rich-text labels are left out, so markup never reaches the comparisons or the width
        // measure; labels with no text are skipped too.
        if (auto* label = qobject_cast<QLabel*>(w);
            label && label->textFormat() != Qt::RichText && !label->text().isEmpty())
            out.append({w, label->text()});
        else if (auto* button = qobject_cast<QAbstractButton*>(w); button && !button->text().isEmpty()) {
            // A picture-only tool button shows no text (its words are its tip).
            auto* tool = qobject_cast<QToolButton*>(w);
            // Every other button kind counts, and so does a tool button with a text style.
            if (!tool || tool->toolButtonStyle() != Qt::ToolButtonIconOnly)
                out.append({w, button->text()});
        } else if (auto* group = qobject_cast<QGroupBox*>(w); group && !group->title().isEmpty())
            out.append({w, group->title()});
    }
    return out;
}

// A control whose text is clipped: its text is wider than the room the style gives it
// (or a wrapped label's lines lower than the label).
QString cutOff(QWidget* w)
{
    // Measures the text without its '&' markers, as it is drawn.
    const auto wider = [](const QFontMetrics& metrics, const QString& text, int room) {
        return metrics.horizontalAdvance(withoutKeys(text)) > room;
    };
    if (auto* label = qobject_cast<QLabel*>(w)) {
        // A wrapped label is clipped when the height it needs at its width exceeds its height by
        // more than a pixel: height 40 passes a need of 41 but not of 42.
        if (label->wordWrap())
            return label->height() + 1 >= label->heightForWidth(label->width()) ? QString() : label->text();
        // An unwrapped label is clipped when any of its explicit lines is wider than its contents
        // rectangle.
        const QStringList lines = label->text().split(QLatin1Char('\n'));
        const bool clipped = std::any_of(lines.cbegin(), lines.cend(), [&](const QString& line) {
            return wider(label->fontMetrics(), line, label->contentsRect().width());
        });
        return clipped ? label->text() : QString();
    }
    if (auto* button = qobject_cast<QAbstractButton*>(w)) {
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        // The style's contents rectangle for the button's kind; for check and radio boxes that
        // room lies beside the indicator.
        QStyle::SubElement contents = QStyle::SE_PushButtonContents;
        if (qobject_cast<QCheckBox*>(button))
            contents = QStyle::SE_CheckBoxContents;
        else if (qobject_cast<QRadioButton*>(button))
            contents = QStyle::SE_RadioButtonContents;
        // The push button's contents keep a frame's width off the text on each side.
        const int frame = contents == QStyle::SE_PushButtonContents
                              ? button->style()->pixelMetric(QStyle::PM_ButtonMargin, &option, button)
                              : 0;
        const QRect room = button->style()->subElementRect(contents, &option, button);
        // Clipped when the key-free text is wider than the room less the frame, which is zero for
        // check and radio boxes.
        return wider(button->fontMetrics(), button->text(), room.width() - frame) ? button->text() : QString();
    }
    if (auto* group = qobject_cast<QGroupBox*>(w)) {
        // A group box needs its title's width plus a fixed 16 pixels; a title 120 pixels wide
        // needs a box at least 136 wide.
        const int needed = group->fontMetrics().horizontalAdvance(withoutKeys(group->title())) + 16;
        return group->width() >= needed ? QString() : group->title();
    }
    return {};
}

// Lists each text whose key an earlier text already took, paired with the latest such text; texts
// without a key are ignored. With "&File", "&Find", "&Format" it gives "&File / &Find" and "&Find
// / &Format".
QStringList repeatedKeys(const QStringList& texts)
{
    QHash<QChar, QString> seen;
    QStringList repeated;
    for (const QString& text : texts) {
        const QChar key = accessKey(text);
        if (key.isNull())
            continue;
        if (seen.contains(key))
            repeated << seen.value(key) + QStringLiteral(" / ") + text;
        seen.insert(key, text);
    }
    return repeated;
}

// Keys only clash within one menu, so each submenu is checked on its own by recursion. Separators
// and hidden actions are skipped, and a null translated (English) limits the check to keys.
void checkMenu(QMenu* menu, const Translated* translated, QStringList& problems)
{
    QStringList texts;
    for (QAction* action : menu->actions()) {
        if (action->isSeparator() || !action->isVisible())
            continue;
        texts << action->text();
        if (translated && !translated->holds(action->text()))
            problems << QStringLiteral("untranslated in %1: %2").arg(menu->objectName(), action->text());
        if (action->menu())
            checkMenu(action->menu(), translated, problems);
    }
    for (const QString& r : repeatedKeys(texts))
        problems << QStringLiteral("same key in %1: %2").arg(menu->objectName(), r);
}

// The texts, their room and their keys in one page of a window (a dialog, or a tab's
// panel with the buttons below the tabs).
void checkPage(const QString& name, const QList<ShownText>& shown, const Translated* translated, QStringList& problems)
{
    QStringList texts;
    for (const ShownText& s : shown) {
        texts << s.text;
        if (translated && !translated->holds(s.text))
            problems << QStringLiteral("untranslated in %1: %2").arg(name, s.text);
        if (const QString cut = cutOff(s.widget); !cut.isEmpty())
            problems << QStringLiteral("cut off in %1 (%2): %3").arg(name, s.widget->objectName(), cut);
    }
    for (const QString& r : repeatedKeys(texts))
        problems << QStringLiteral("same key in %1: %2").arg(name, r);
}

// Waits until the window is exposed and drains pending events so layouts are settled before sizes
// are measured; a failing QVERIFY here leaves only this helper, and the caller goes on.
void show(QWidget& w)
{
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QCoreApplication::processEvents();
}

}  // namespace

class tst_translated_windows : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Runs once before the first test function.
    void initTestCase() { test::enterTestMode(); }
    // Runs after each test row, putting English back so no row's language reaches the next.
    void cleanup() { InstallTranslations(QStringLiteral("en"), false); }

    // Shared rows for mainWindow and options; the English row checks room and keys only.
    void languages_data()
    {
        QTest::addColumn<QString>("language");
        QTest::newRow("German") << QStringLiteral("de");
        QTest::newRow("French") << QStringLiteral("fr");
        QTest::newRow("English") << QStringLiteral("en");
    }

    void mainWindow_data() { languages_data(); }
    void mainWindow()
    {
        QFETCH(QString, language);
        // The language goes in before the fixture builds the window, so the window is made in it.
        QVERIFY(InstallTranslations(language, true));
        // English gets no Translated, so every holds check below is skipped.
        const std::unique_ptr<Translated> translated =
            language == QLatin1String("en") ? nullptr : std::make_unique<Translated>(language);
        test::MainWindowFixture w;
        show(w.m());
        QStringList problems;
        QStringList titles;
        // Only visible top-level menus are checked; their titles share the menu bar's key space.
        for (QAction* action : w.m().menuBar()->actions()) {
            if (!action->menu() || !action->isVisible())
                continue;
            titles << action->text();
            if (translated && !translated->holds(action->text()))
                problems << QStringLiteral("untranslated menu: ") + action->text();
            checkMenu(action->menu(), translated.get(), problems);
        }
        for (const QString& r : repeatedKeys(titles))
            problems << QStringLiteral("same key in the menu bar: ") + r;
        // Every menu's title fits the bar without folding into its overflow arrow.
        QVERIFY(w.m().menuBar()->sizeHint().width() <= w.m().width());
        // The main window's own controls form one page.
        checkPage(QStringLiteral("frmMain"), shownTexts(&w.m()), translated.get(), problems);
        // Problems are gathered first so one failure lists all of them.
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
    }

    // The options page by page: a page's keys work only while it is on show.
    void options_data() { languages_data(); }
    void options()
    {
        QFETCH(QString, language);
        QVERIFY(InstallTranslations(language, true));
        const std::unique_ptr<Translated> translated =
            language == QLatin1String("en") ? nullptr : std::make_unique<Translated>(language);
        test::MainWindowFixture w;
        frmOpt options(w.g);
        show(options);
        // The loop treats TabStrip1's tab i and this stack's widget i as the same page.
        auto* pages = options.findChild<QStackedWidget*>(QStringLiteral("Picture1"));
        QVERIFY(pages);
        QStringList problems;
        for (int i = 0; i < pages->count(); ++i) {
            options.TabStrip1->setCurrentIndex(i);
            // Lets the tab change, and any layout it causes, settle before the page is measured.
            QCoreApplication::processEvents();
            QList<ShownText> shown = shownTexts(pages->widget(i));
            // The three buttons below the tabs stay on show with every page, so they join each
            // page's key and room checks.
            for (QPushButton* b : {options.Command1, options.Command2, options.Command3})
                shown.append({b, b->text()});
            // Pages are named from 1.
            checkPage(QStringLiteral("frmOpt page %1").arg(i + 1), shown, translated.get(), problems);
            if (translated && !translated->holds(options.TabStrip1->tabText(i)))
                problems << QStringLiteral("untranslated tab: ") + options.TabStrip1->tabText(i);
        }
        if (translated && !translated->holds(options.windowTitle()))
            problems << QStringLiteral("untranslated title: ") + options.windowTitle();
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
    }

    // The program's other dialogs, each made as its command makes it.
    void dialogs_data()
    {
        // Three languages times seventeen dialogs give 51 rows, such as "de frmFind".
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("dialog");
        for (const char* language : {"de", "fr", "en"}) {
            for (const char* dialog : {"frmFind", "frmRep", "frmPara", "frmTabs", "frmLink", "frmImport",
                                       "frmImportClash", "frmExport", "frmPrint", "frmPageSetup", "frmAbout", "frmWarn",
                                       "frmTemplate", "frmBack", "frmChng", "frmPass", "frmOtherPass"})
                QTest::addRow("%s %s", language, dialog)
                    << QString::fromLatin1(language) << QString::fromLatin1(dialog);
        }
    }
    void dialogs()
    {
        QFETCH(QString, language);
        QFETCH(QString, dialog);
        QVERIFY(InstallTranslations(language, true));
        const std::unique_ptr<Translated> translated =
            language == QLatin1String("en") ? nullptr : std::make_unique<Translated>(language);
        test::MainWindowFixture w;
        // Each row's dialog name must have an entry here, or at() throws; the lambdas capture the
        // fixture by reference and run only for the row's own dialog, after the language is
        // installed.
        const std::map<QString, std::function<std::unique_ptr<QDialog>()>> makers{
            {QStringLiteral("frmFind"), [&] { return std::make_unique<frmFind>(w.g, w.m()); }},
            {QStringLiteral("frmRep"), [&] { return std::make_unique<frmRep>(w.g, w.m()); }},
            {QStringLiteral("frmPara"), [&] { return std::make_unique<frmPara>(w.g, w.m()); }},
            {QStringLiteral("frmLink"),
             [&] { return std::make_unique<frmLink>(QStringLiteral("https://example.org")); }},
            {QStringLiteral("frmImport"), [&] { return std::make_unique<frmImport>(w.g); }},
            {QStringLiteral("frmExport"), [&] { return std::make_unique<frmExport>(w.g, w.text()); }},
            {QStringLiteral("frmPrint"), [&] { return std::make_unique<frmPrint>(w.g, w.text()); }},
            {QStringLiteral("frmTabs"), [&] { return std::make_unique<frmTabs>(w.g, w.m()); }},
            {QStringLiteral("frmImportClash"), [&] { return std::make_unique<frmImportClash>(3); }},
            {QStringLiteral("frmPageSetup"),
             [&] { return std::make_unique<frmPageSetup>(print::Margins{}, JobSettings{}); }},
            {QStringLiteral("frmAbout"), [&] { return std::make_unique<frmAbout>(w.g); }},
            {QStringLiteral("frmWarn"), [&] { return std::make_unique<frmWarn>(w.g); }},
            {QStringLiteral("frmTemplate"), [&] { return std::make_unique<frmTemplate>(QString(), w.g); }},
            {QStringLiteral("frmBack"), [&] { return std::make_unique<frmBack>(w.g, w.dir.path()); }},
            {QStringLiteral("frmChng"), [&] { return std::make_unique<frmChng>(w.g); }},
            {QStringLiteral("frmPass"), [&] { return std::make_unique<frmPass>(w.g); }},
            {QStringLiteral("frmOtherPass"),
             [&] { return std::make_unique<frmOtherPass>(QStringLiteral("diary.mdb")); }},
        };
        // Declared after the fixture, the dialog is destroyed before it.
        const std::unique_ptr<QDialog> d = makers.at(dialog)();
        show(*d);
        QStringList problems;
        // A dialog is checked as one page, with its title checked apart.
        checkPage(dialog, shownTexts(d.get()), translated.get(), problems);
        if (translated && !translated->holds(d->windowTitle()))
            problems << QStringLiteral("untranslated title: ") + d->windowTitle();
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
    }
};

QTEST_MAIN(tst_translated_windows)
#include "tst_translated_windows.moc"
