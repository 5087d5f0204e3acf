#include "search/ui/frmFind.h"

#include "controls/RichTextBox.h"
#include "search/DiaryScan.h"
#include "search/ui/EditorSearch.h"
#include "search/ui/frmFindAll.h"
#include "store/diary/DateKey.h"
#include "store/engine/DbError.h"
#include "window/DiaryGlobals.h"
#include "window/frmMain.h"

#include <QAction>
#include <QCheckBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>

namespace velk {

namespace {

constexpr int WidthTwips = 5280;
constexpr int BasicHeight = 1900;
constexpr int AdvancedHeight = 2800;
// Translated where they are shown (frmFind's tr()).
const char* const Caption = QT_TRANSLATE_NOOP("velk::frmFind", "Find");
//: The button that shows the advanced options
const char* const AdvancedCaption = QT_TRANSLATE_NOOP("velk::frmFind", "&Advanced >");
//: The button that hides the advanced options again
const char* const BasicCaption = QT_TRANSLATE_NOOP("velk::frmFind", "&Basic <");

}  // namespace

frmFind::frmFind(DiaryGlobals& globals, frmMain& window)
    : SearchDialog(globals, window, QStringLiteral("frmFind"), tr(Caption), WidthTwips, BasicHeight)
{
    Command3 = new QPushButton(tr(AdvancedCaption), this);
    Command3->setObjectName(QStringLiteral("Command3"));
    Command3->setAutoDefault(false);
    Frame1 = new QGroupBox(tr("Advanced Options"), this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    //: "Searh" is the program's own spelling of "Search"
    Check3 = new QCheckBox(tr("Searh Entire Diary"), Frame1);
    Check3->setObjectName(QStringLiteral("Check3"));
    Check4 = new QCheckBox(tr("Begin at First Entry"), Frame1);
    Check4->setObjectName(QStringLiteral("Check4"));
    Check4->setEnabled(false);

    place(Check2, 120, 720, 2655, 195);
    place(Check1, 120, 1080, 2055, 195);
    place(Command1, 4080, 120, 1095, 375);
    place(Command2, 4080, 600, 1095, 375);
    place(Command3, 4080, 1080, 1095, 375);
    place(Frame1, 120, 1560, 5055, 735);
    place(Check3, 240, 240, 1695, 375);
    place(Check4, 2520, 240, 1815, 375);
    // Find All: beside "&Advanced >", in the room the basic view leaves right of the options.
    Command4 = new QPushButton(tr("Find A&ll"), this);
    Command4->setObjectName(QStringLiteral("Command4"));
    Command4->setAutoDefault(false);
    Command4->setEnabled(false);
    place(Command4, 2880, 1080, 1095, 375);
    fitLabels({Label1}, {Text1});
    fitButtons();

    connect(Command1, &QPushButton::clicked, this, &frmFind::Command1_Click);
    connect(Command3, &QPushButton::clicked, this, &frmFind::Command3_Click);
    connect(Check3, &QCheckBox::clicked, this, &frmFind::Check3_Click);
    connect(Command4, &QPushButton::clicked, this, &frmFind::Command4_Click);
    connect(Text1, &QLineEdit::textChanged, this, [this] { Command4->setEnabled(!Text1->text().isEmpty()); });
    Command4->setEnabled(!Text1->text().isEmpty());
}

void frmFind::Command4_Click()
{
    m.mnuEditItem[EditItem::FindNext]->setEnabled(true);
    g.FindText = Text1->text();
    frmFindAll::of(g, m).FindAll({g.FindText, searchOptions(g)});
}

bool frmFind::advanced() const
{
    return Command3->text() == tr(BasicCaption);
}

void frmFind::Command3_Click()
{
    if (!advanced()) {
        Command3->setText(tr(BasicCaption));
        setOuterHeight(AdvancedHeight);
    } else {
        Command3->setText(tr(AdvancedCaption));
        setOuterHeight(BasicHeight);
    }
    Text1->setFocus();
}

void frmFind::Check3_Click()
{
    // The check mark of "Begin at First Entry" stays while it is disabled.
    Check4->setEnabled(Check3->isChecked());
}

void frmFind::Command1_Click()
{
    if (g.DiaryLocked)
        return;  // a locked diary answers nothing, not even whether a word is in it
    m.mnuEditItem[EditItem::FindNext]->setEnabled(true);
    g.FindText = Text1->text();
    const int options = searchOptions(g);

    if (Check3->isChecked() && !g.inNotepadMode()) {
        bool found = false;
        try {
            found = searchDiary(options);
        } catch (const store::DbError& e) {
            // A scan that failed has not searched the diary: no "finished" message.
            setWindowTitle(tr(Caption));
            g.msg(e.description());
            return;
        }
        if (!found)
            g.msg(finishedDiaryMessage());
        setWindowTitle(tr(Caption));
    } else {
        searchEntry(options);
    }
    focusFindText();
}

void frmFind::searchEntry(int options)
{
    RichTextBox& text = editor();
    int found = findAfterSelection(text, g.FindText, options);
    if (found == -1)
        found = text.Find(g.FindText, 0, -1, options);
    if (found != -1)
        return;
    if (Check3->isChecked() && g.inNotepadMode())
        //: %1 is the program's name; NotePad is the notes page
        g.msg(tr("%1 can not search entire Diary while in NotePad mode").arg(AppTitle));
    else
        g.msg(finishedEntryMessage());
}

bool frmFind::searchDiary(int options)
{
    if (!g.DiaryDatabase)
        return false;
    RichTextBox& text = editor();
    const search::Query query{g.FindText, options};
    // The caption is the progress: it is repainted, but no input is taken while the
    // diary is being read, so nothing can close or change it under the scan.
    const search::ScanProgress progress = [this](const QString& key) {
        //: The window's title while the diary is read; %1 is the date key of the entry being read
        setWindowTitle(tr("Scanning... %1").arg(key));
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    };

    if (Check4->isChecked()) {
        Check4->setChecked(false);
        const auto hit = search::scanFromFirst(*g.DiaryDatabase, query, progress);
        if (!hit)
            return false;
        showEntry(hit->key);
        text.Find(g.FindText, 0, -1, options);
        return true;
    }

    if (findAfterSelection(text, g.FindText, options) != -1)
        return true;
    const auto hit = search::scanOnwards(*g.DiaryDatabase, g.CurrentDateKey, query, progress);
    if (!hit)
        return false;
    showEntry(hit->key);
    // Nothing is selected after loading, so this searches the whole entry.
    text.Find(g.FindText, -1, -1, options);
    return true;
}

void frmFind::showEntry(const QString& key)
{
    ShowEntryOf(g, key);
}

}  // namespace velk
