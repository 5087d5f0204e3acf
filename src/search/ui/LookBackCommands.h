#pragma once
// The View menu's look-backs through the diary: "Ta&gs", "On This &Day" and "Stat&istics".
// Each opens its window (made on first use, kept until the end). When a diary opens
// and holds entries written on today's day in earlier years, the status bar's tip
// says so.
#include <QObject>
#include <QPointer>

namespace velk {

class DiaryGlobals;
class DiaryTextIndex;
class frmMain;
class frmOnThisDay;
class frmStats;
class frmTags;

class LookBackCommands : public QObject {
    Q_OBJECT
public:
    LookBackCommands(frmMain& m, DiaryGlobals& g, DiaryTextIndex& index);

    void mnuViewItem_Click(int Index);

    frmTags& tagsWindow();
    frmOnThisDay& onThisDayWindow();
    frmStats& statsWindow();

    // The status bar's tip names how many entries "On This Day" would list, if any.
    void announceOnThisDay();

private:
    frmMain& m;
    DiaryGlobals& g;
    DiaryTextIndex& index;
    QPointer<frmTags> m_tags;
    QPointer<frmOnThisDay> m_onThisDay;
    QPointer<frmStats> m_stats;
};

}  // namespace velk
