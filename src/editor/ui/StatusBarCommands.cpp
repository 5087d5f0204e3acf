#include "editor/ui/StatusBarCommands.h"

#include "editor/logic/TipRotation.h"
#include "window/DiaryGlobals.h"
#include "controls/StatusBar.h"
#include "window/frmMain.h"

#include <QTimer>

namespace velk {

StatusBarCommands::StatusBarCommands(frmMain& window, DiaryGlobals& globals) : m(window), g(globals)
{
    setObjectName(QStringLiteral("StatusBarCommands"));
    connect(m.StatusBar1, &StatusBar::PanelClick, this, &StatusBarCommands::StatusBar1_PanelClick);
    connect(m.Timer2, &QTimer::timeout, this, &StatusBarCommands::Timer2_Timer);
    // The tips are fixed texts; start-up's InitTables may fill them again.
    g.InitTipTexts();
}

void StatusBarCommands::StatusBar1_PanelClick(StatusPanel* panel)
{
    if (!panel || panel->key() != QLatin1String("color"))
        return;
    g.EntryColor = qint16(nextEntryColor(g.EntryColor));
    panel->setPicture(StatusBar::colorPicture(g.EntryColor + 1));
    // The new code goes into the diary with the entry at the next save.
    g.EntryChanged = true;
}

void StatusBarCommands::Timer2_Timer()
{
    StatusPanel* tip = m.StatusBar1->panel(QStringLiteral("VelkTip"));
    if (!tip)
        return;
    if (g.NoTip == 1) {
        if (tip->text() != DefaultTip)
            tip->setText(DefaultTip);
        return;
    }
    g.TipIndex = qint16(nextTipIndex(g.TipIndex, g.random));
    tip->setText(g.TipTexts[size_t(g.TipIndex)]);
}

}  // namespace velk
