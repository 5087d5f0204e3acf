#pragma once
// The links of an entry. Opening: a Ctrl+click on a link, or the Edit menu's "Open &Link"
// item for the link the caret is in. Only web and mail addresses go to the desktop; a
// link written by another program may name anything (javascript:, file:, a program),
// and those are never opened. Making: a web or mail address typed into the entry
// becomes a link when its word ends (one undo step takes it back), and the Insert
// menu's "&Link..." links the selection to an address the user types.
#include <QObject>
#include <QString>

#include <utility>

namespace velk {

class DiaryGlobals;
class frmMain;

class LinkCommands : public QObject {
    Q_OBJECT
public:
    LinkCommands(frmMain& m, DiaryGlobals& g);

    // Hands the target to the desktop when it is a safe link target (an http, https or
    // mailto address: editor/richtext/LinkTargets.h); returns whether it did.
    bool openLink(const QString& target);

    // "Open &Link" is enabled while the caret is in a link.
    void MainText1_SelChange();

    // Insert menu "&Link...": the address for the selection, or for the link the caret
    // is in; an empty address makes the text plain again.
    void mnuInsertLink_Click();

    // The address that ends just before `end` in `text` (a paragraph's text), as typed:
    // [start, end) of the word less its closing punctuation; {-1, -1} when the word is
    // not an address that could be opened.
    static std::pair<int, int> typedAddress(const QString& text, int end);

protected:
    // Notes whether the key pressed in the editor types a blank, a tab or a new line.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Called after each change of the entry's text: a blank or a paragraph end typed
    // after an address makes the address a link.
    void linkTypedAddress(int position, int removed, int added);
    frmMain& m;
    DiaryGlobals& g;
    // The last key pressed in the editor types a blank. A blank that comes back by undo,
    // a paste or the program's own filling is no word the user just ended.
    bool m_blankKey = false;
};

}  // namespace velk
