#pragma once
// Spelling in the editor: the underline of misspelt words (started once the window has
// shown), the "Check Spelling As You Type" mark of the Edit menu, and the menu a right
// click (a press and release without moving) on an underlined word opens: up to seven
// suggestions, "Add to Dictionary" and "Ignore All" above the Edit menu's own commands.
#include <QObject>
#include <QPoint>
#include <memory>

class QMenu;

namespace velk {

class DiaryGlobals;
class SpellUnderline;
class frmMain;

class SpellingCommands : public QObject {
    Q_OBJECT
public:
    SpellingCommands(frmMain& m, DiaryGlobals& g);
    ~SpellingCommands() override;

    SpellUnderline& underline() { return *m_underline; }
    // The right-click menu at a point of the editor's text area; null (and nothing shown)
    // when no underlined word is there. The menu deletes itself once it closes.
    QMenu* popupSpellingMenu(const QPoint& position);
    // The user's own list: "Personal Dictionary.txt" in the settings folder.
    static QString personalDictionaryPath();

private:
    // Brings the check in line with SpellLanguage and SpellAsYouType.
    void applyPreferences();
    void onCheckerState();

    frmMain& m;
    DiaryGlobals& g;
    SpellUnderline* m_underline = nullptr;  // owned by the editor
    bool m_started = false;                 // the window has shown and the editor has held text
    QMetaObject::Connection m_waitForText;
    bool m_userAsked = false;  // a failure to load is told
};

}  // namespace velk
