/*
 * Handles a click on the status bar's colour panel and the tips shown on Timer2's ticks. Both
 * handlers read and write the shared DiaryGlobals: the entry's colour code and its changed flag,
 * and the tip index, tip texts and random generator.
 */
#include "editor/statusbar/StatusBarCommands.h"

#include "editor/logic/TipRotation.h"
#include "shell/DiaryGlobals.h"
#include "shell/StatusBar.h"
#include "shell/frmMain.h"

namespace velk {

StatusBarCommands::StatusBarCommands(DiaryGlobals& globals, frmMain& window, QObject* parent)
    : QObject(parent), g(globals), m(window)
{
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
    // With NoTip set to 1 the panel shows DefaultTip, and the text is written only when it
    // differs, so a tick with nothing to change writes nothing.
    if (g.NoTip == 1) {
        if (tip->text() != DefaultTip)
            tip->setText(DefaultTip);
        return;
    }
    // The new index is used directly to index TipTexts, so nextTipIndex has to keep it within that
    // list.
    g.TipIndex = qint16(nextTipIndex(g.TipIndex, g.random));
    tip->setText(g.TipTexts[size_t(g.TipIndex)]);
}

}  // namespace velk
