#include "search/ui/frmRep.h"

#include "controls/AccessibleWindow.h"
#include "controls/RichTextBox.h"
#include "editor/richtext/TextSearch.h"
#include "search/ui/EditorSearch.h"
#include "window/DiaryGlobals.h"
#include "window/frmMain.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <vector>

namespace velk {

namespace {

constexpr int WidthTwips = 5280;
constexpr int ClientHeight = 2055;

// The text a "Replace &All" has written so far, as [start, end) ranges of the entry's
// text, kept in step as later replacements move it.
class ProducedText {
public:
    bool overlaps(int start, int end) const
    {
        for (const auto& [s, e] : m_ranges)
            if (start < e && s < end)
                return true;
        return false;
    }
    // `removed` characters at `at` became `inserted` new ones.
    void replaced(int at, int removed, int inserted)
    {
        const int shift = inserted - removed;
        for (auto& [s, e] : m_ranges)
            if (s >= at + removed) {
                s += shift;
                e += shift;
            }
        if (inserted > 0)
            m_ranges.push_back({at, at + inserted});
    }

private:
    std::vector<std::pair<int, int>> m_ranges;
};

// The first occurrence in [from, to) of the entry's text that lies outside the text the
// replacements wrote, or -1.
int findOutside(const QString& text, const QString& what, int from, int to, int options, const ProducedText& produced)
{
    for (int at = richtext::findText(text, what, from, to, options); at >= 0;
         at = richtext::findText(text, what, at + 1, to, options))
        if (!produced.overlaps(at, at + int(what.size())))
            return at;
    return -1;
}

}  // namespace

frmRep::frmRep(DiaryGlobals& globals, frmMain& window)
    : SearchDialog(globals, window, QStringLiteral("frmRep"), tr("Replace"), WidthTwips, ClientHeight + FrameTwips)
{
    Label2 = new QLabel(tr("Re&place With:"), this);
    Label2->setObjectName(QStringLiteral("Label2"));
    Text2 = new QLineEdit(this);
    Text2->setObjectName(QStringLiteral("Text2"));
    Label2->setBuddy(Text2);
    Command3 = new QPushButton(tr("&Replace"), this);
    Command3->setObjectName(QStringLiteral("Command3"));
    Command3->setAutoDefault(false);
    Command4 = new QPushButton(tr("Replace &All"), this);
    Command4->setObjectName(QStringLiteral("Command4"));
    Command4->setAutoDefault(false);

    place(Label2, 120, 630, 1095, 255);
    place(Text2, 1200, 600, 2655, 285);
    place(Check2, 120, 1170, 2655, 195);
    place(Check1, 120, 1530, 2055, 195);
    place(Command1, 4080, 120, 1095, 375);
    place(Command3, 4080, 600, 1095, 375);
    place(Command4, 4080, 1080, 1095, 375);
    place(Command2, 4080, 1560, 1095, 375);
    fitLabels({Label1, Label2}, {Text1, Text2});
    fitButtons();
    // Down the left column, then down the buttons: Tab from the text to find reaches the
    // replacement (rows would lead to "&Find Next" beside it).
    setProperty(OwnTabOrderProperty, true);
    const QList<QWidget*> tabOrder{Text1, Text2, Check2, Check1, Command1, Command3, Command4, Command2};
    for (qsizetype i = 1; i < tabOrder.size(); ++i)
        setTabOrder(tabOrder[i - 1], tabOrder[i]);

    connect(Command1, &QPushButton::clicked, this, &frmRep::Command1_Click);
    connect(Command3, &QPushButton::clicked, this, &frmRep::Command3_Click);
    connect(Command4, &QPushButton::clicked, this, &frmRep::Command4_Click);
    Text1_Change();
}

void frmRep::Text1_Change()
{
    SearchDialog::Text1_Change();
    const bool hasText = !Text1->text().isEmpty();
    // The base constructor runs this before the buttons below exist.
    if (Command3)
        Command3->setEnabled(hasText);
    if (Command4)
        Command4->setEnabled(hasText);
}

bool frmRep::findNext(int options)
{
    m.mnuEditItem[EditItem::FindNext]->setEnabled(true);
    g.FindText = Text1->text();
    RichTextBox& text = editor();
    if (findAfterSelection(text, g.FindText, options) != -1)
        return true;
    // Unlike the find dialog, the second search covers the selection when there is one,
    // so a replacement left selected is not passed over to earlier occurrences.
    return text.Find(g.FindText, -1, -1, options) != -1;
}

void frmRep::Command1_Click()
{
    if (g.DiaryLocked)
        return;  // the entry of a locked diary is neither searched nor changed
    if (!findNext(searchOptions(g)))
        g.msg(finishedEntryMessage());
    Text1->setFocus();
}

void frmRep::Command3_Click()
{
    if (g.DiaryLocked)
        return;  // the entry of a locked diary is neither searched nor changed
    RichTextBox& text = editor();
    // The selection must be the text to find exactly, whatever the case option says.
    if (text.SelText() != Text1->text()) {
        Command1_Click();
        return;
    }
    const QString replacement = Text2->text();
    text.setSelText(replacement);
    text.setSelStart(text.SelStart() - int(replacement.size()));
    text.setSelLength(int(replacement.size()));
}

void frmRep::Command4_Click()
{
    if (g.DiaryLocked)
        return;  // the entry of a locked diary is neither searched nor changed
    RichTextBox& text = editor();
    const int caret = text.SelStart();
    m.mnuEditItem[EditItem::FindNext]->setEnabled(true);
    const int options = searchOptions(g);
    const QString replacement = Text2->text();
    // Occurrences inside the text written by this command are not searched, so a
    // replacement that holds the text to find ('a' by 'ab') cannot feed the loop: every
    // pass uses up characters of the entry as it was.
    ProducedText produced;
    int previous = 0;
    for (int pass = 1;; ++pass) {
        g.FindText = Text1->text();
        const QString what = g.FindText;
        const QString entry = text.Text();
        const int selStart = text.SelStart();
        const int selEnd = selStart + text.SelLength();
        int at = findOutside(entry, what, selEnd + 1, int(entry.size()), options, produced);
        const int position = at >= 0 ? at : selStart;
        if (at < 0) {
            // Neither start nor end: the selection when there is one, else the whole entry.
            const bool selected = selEnd > selStart;
            at = findOutside(entry, what, selected ? selStart : 0, selected ? selEnd : int(entry.size()), options,
                             produced);
        }
        if (at < 0)
            break;
        text.setSelStart(at);
        text.setSelLength(int(what.size()));
        text.setSelText(replacement);
        produced.replaced(at, int(what.size()), int(replacement.size()));
        if (position == previous || (pass >= 2 && position == caret))
            break;
        previous = position;
    }
    g.msg(finishedEntryMessage());
    Text1->setFocus();
}

}  // namespace velk
