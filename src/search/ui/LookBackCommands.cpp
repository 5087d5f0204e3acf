/*
 * Connects the View menu's three look-back items to windows that are made on first use and held in
 * QPointers, so a deleted window reads as null and is made again. Every shown window is hidden
 * when the diary closes. After the first paint of an opened diary, announceOnThisDay counts the
 * entries of today's day in earlier years and puts the count in the status bar's tip.
 */
#include "search/ui/LookBackCommands.h"

#include "search/ui/frmOnThisDay.h"
#include "search/ui/frmStats.h"
#include "search/ui/frmTags.h"
#include "controls/StatusBar.h"
#include "navigation/OnThisDay.h"
#include "store/diary/DiaryFile.h"
#include "store/engine/DbError.h"
#include "window/AfterFirstPaint.h"
#include "window/DiaryGlobals.h"
#include "window/frmMain.h"

#include <QAction>
#include <QPointer>

namespace velk {

LookBackCommands::LookBackCommands(frmMain& window, DiaryGlobals& globals, DiaryTextIndex& textIndex)
    : m(window), g(globals), index(textIndex)
{
    setObjectName(QStringLiteral("LookBackCommands"));
    // Each lambda captures its own index, so one handler serves all three items.
    for (int i : {ViewItem::Tags, ViewItem::OnThisDay, ViewItem::Statistics})
        frmMain::onClick(m.mnuViewItem[i], this, [this, i] { mnuViewItem_Click(i); });
    // The windows show the open diary: they go when it closes.
    connect(&g, &DiaryGlobals::diaryClosing, this, [this] {
        // A window that was deleted reads as null through its QPointer and is skipped; the others
        // are only hidden, not deleted.
        for (QWidget* shown : std::initializer_list<QWidget*>{m_tags, m_onThisDay, m_stats})
            if (shown)
                shown->hide();
    });
    // Once the diary's first page is on show, not before.
    connect(&g, &DiaryGlobals::diaryOpened, this, [this] {
        // The QPointer guards the delayed call in case this object is gone before the first paint.
        RunAfterFirstPaint(m, [self = QPointer<LookBackCommands>(this)] {
            if (self)
                self->announceOnThisDay();
        });
    });
}

void LookBackCommands::announceOnThisDay()
{
    // Nothing is announced without a diary or while it is locked.
    if (!g.DiaryDatabase || g.DiaryLocked)
        return;
    qsizetype count = 0;
    try {
        count = OnThisDayKeys(store::DiaryDateKeys(*g.DiaryDatabase), g.clock.today()).size();
    } catch (const store::DbError&) {
        return;  // the window says what is wrong when it is opened
    }
    StatusPanel* tip = m.StatusBar1->panel(QStringLiteral("VelkTip"));
    // With no such entries, or no "VelkTip" panel, the tip keeps its current text.
    if (count == 0 || !tip)
        return;
    //: "View, On This Day" names the menu and the item that list these entries
    tip->setText(tr("On this day: %n entries from earlier years (View, On This Day)", nullptr, int(count)));
}

frmOnThisDay& LookBackCommands::onThisDayWindow()
{
    // The window is made on first request and reused after that; its QPointer becomes null if it
    // is deleted, so it is made again.
    if (!m_onThisDay)
        m_onThisDay = new frmOnThisDay(g, m);
    return *m_onThisDay;
}

frmStats& LookBackCommands::statsWindow()
{
    if (!m_stats)
        m_stats = new frmStats(g, m);
    return *m_stats;
}

frmTags& LookBackCommands::tagsWindow()
{
    if (!m_tags)
        m_tags = new frmTags(g, m, index);
    return *m_tags;
}

void LookBackCommands::mnuViewItem_Click(int Index)
{
    // The three items do nothing while no diary is open.
    if (!g.DiaryDatabase)
        return;
    if (Index == ViewItem::Tags)
        tagsWindow().showTags();
    else if (Index == ViewItem::OnThisDay)
        onThisDayWindow().showDay();
    else if (Index == ViewItem::Statistics)
        statsWindow().showFigures();
}

}  // namespace velk
