#include "editor/ui/SpellingCommands.h"

#include "controls/RichTextBox.h"
#include "controls/SpellUnderline.h"
#include "preferences/settings/SettingsStore.h"
#include "window/AfterFirstPaint.h"
#include "window/DiaryGlobals.h"
#include "window/frmMain.h"

#include <QAction>
#include <QTextDocument>
#include <QMenu>

namespace velk {

using spelling::SpellChecker;

SpellingCommands::SpellingCommands(frmMain& window, DiaryGlobals& globals) : m(window), g(globals)
{
    setObjectName(QStringLiteral("SpellingCommands"));
    m_underline = new SpellUnderline(*m.MainText1, g.Spelling);
    g.Spelling.setPersonalWordsFile(personalDictionaryPath());
    m.mnuEditItem[EditItem::CheckSpelling]->setChecked(g.SpellAsYouType != 0);

    connect(&g, &DiaryGlobals::SpellingPreferencesChanged, this, [this] {
        m_userAsked = true;
        applyPreferences();
    });
    connect(&g.Spelling, &SpellChecker::stateChanged, this, &SpellingCommands::onCheckerState);
    connect(m.MainText1, &RichTextBox::MouseUp, this,
            [this](Qt::MouseButton button, Qt::KeyboardModifiers, int x, int y) {
                // A right-button move has opened the Edit menu already.
                if (button == Qt::RightButton && !m.mnuEdit->isVisible())
                    popupSpellingMenu(QPoint(x, y));
            });
    // The settings are read by now; the dictionary (several MiB) waits until the window
    // is on screen and the editor holds a word to check.
    RunAfterFirstPaint(m, [this] {
        QTextDocument* text = m.MainText1->document();
        const auto start = [this] {
            m_started = true;
            applyPreferences();
        };
        if (!text->isEmpty()) {
            start();
            return;
        }
        m_waitForText = connect(text, &QTextDocument::contentsChanged, this, [this, text, start] {
            if (text->isEmpty())
                return;
            disconnect(m_waitForText);
            start();
        });
    });
}

SpellingCommands::~SpellingCommands() = default;

QString SpellingCommands::personalDictionaryPath()
{
    return SettingsStore::besideSettings(QStringLiteral("Personal Dictionary.txt"));
}

void SpellingCommands::applyPreferences()
{
    const bool asYouType = g.SpellAsYouType != 0;
    m.mnuEditItem[EditItem::CheckSpelling]->setChecked(asYouType);
    if (!m_started)
        return;
    if (asYouType)
        g.Spelling.setLanguage(g.SpellLanguage);
    m_underline->setEnabled(asYouType);
    onCheckerState();
}

void SpellingCommands::onCheckerState()
{
    const SpellChecker::State state = g.Spelling.state();
    if (state == SpellChecker::State::Loading)
        return;
    // A check the user asked for that cannot run is told, not left to fail silently.
    if (m_userAsked && g.SpellAsYouType != 0 &&
        (state == SpellChecker::State::NoDictionary || state == SpellChecker::State::Failed))
        g.msg(g.Spelling.problem());
    m_userAsked = false;
}

QMenu* SpellingCommands::popupSpellingMenu(const QPoint& position)
{
    RichTextBox& text = *m.MainText1;
    const std::optional<QTextCursor> mark = m_underline->markAt(text.cursorForPosition(position).position());
    if (!mark)
        return nullptr;
    const QString word = mark->selectedText();
    auto* menu = new QMenu(&m);
    menu->setObjectName(QStringLiteral("mnuSpelling"));
    connect(menu, &QMenu::aboutToHide, menu, &QObject::deleteLater);

    const QStringList suggestions = g.Spelling.suggestions(word);
    for (int i = 0; i < suggestions.size(); ++i) {
        QAction* choice = menu->addAction(suggestions[i]);
        choice->setObjectName(QStringLiteral("mnuSpellSuggestion_%1").arg(i));
        connect(choice, &QAction::triggered, this, [this, target = *mark, word, replacement = suggestions[i]] {
            // The word may have changed while the menu was open.
            if (target.selectedText() == word)
                SpellUnderline::replaceWord(target, replacement);
            m.MainText1->setFocus();
        });
    }
    if (!suggestions.isEmpty())
        menu->addSeparator();
    //: Spelling menu: adds the word to the user's own word list
    QAction* add = menu->addAction(tr("Add to Dictionary"));
    add->setObjectName(QStringLiteral("mnuSpellAdd"));
    connect(add, &QAction::triggered, this, [this, word] {
        //: %1 is the path of the file of the user's own words
        if (!g.Spelling.addToDictionary(word))
            g.msg(tr("The word could not be written to %1.").arg(personalDictionaryPath()));
    });
    //: Spelling menu: the word is accepted until the program ends
    QAction* ignore = menu->addAction(tr("Ignore All"));
    ignore->setObjectName(QStringLiteral("mnuSpellIgnore"));
    connect(ignore, &QAction::triggered, this, [this, word] { g.Spelling.ignoreAll(word); });
    menu->addSeparator();
    menu->addActions(m.mnuEdit->actions());
    menu->popup(text.viewport()->mapToGlobal(position));
    return menu;
}

}  // namespace velk
