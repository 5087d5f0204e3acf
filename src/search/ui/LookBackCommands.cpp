#include "search/ui/LookBackCommands.h"

#include "search/ui/frmOnThisDay.h"
#include "search/ui/frmStats.h"
#include "search/ui/frmTags.h"
#include "window/DiaryGlobals.h"
#include "window/frmMain.h"

#include <QAction>

namespace velk {

LookBackCommands::LookBackCommands(frmMain& window, DiaryGlobals& globals, DiaryTextIndex& textIndex)
    : m(window), g(globals), index(textIndex)
{
    setObjectName(QStringLiteral("LookBackCommands"));
    for (int i : {ViewItem::Tags, ViewItem::OnThisDay, ViewItem::Statistics})
        frmMain::onClick(m.mnuViewItem[i], this, [this, i] { mnuViewItem_Click(i); });
    // The windows show the open diary: they go when it closes.
    connect(&g, &DiaryGlobals::diaryClosing, this, [this] {
        for (QWidget* window : std::initializer_list<QWidget*>{m_tags, m_onThisDay, m_stats})
            if (window)
                window->hide();
    });
}

frmOnThisDay& LookBackCommands::onThisDayWindow()
{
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
