#include "window/DiaryGlobals.h"

#include "preferences/settings/PreferencesIO.h"
#include "preferences/settings/SettingsStore.h"
#include "store/diary/DiaryEntries.h"
#include "store/engine/Database.h"
#include "store/engine/Recordset.h"

namespace velk {

DiaryGlobals::DiaryGlobals(const Platform& platform, QObject* parent)
    : QObject(parent),
      ui(platform.interaction),
      clock(platform.clock),
      random(platform.random),
      desktop(platform.desktop),
      printers(platform.printers)
{
}

DiaryGlobals::~DiaryGlobals()
{
    // The recordset belongs to the database: close it first.
    DiaryRecordset.reset();
    DiaryDatabase.reset();
}

QString appCaption(const QString& diaryFileName)
{
    QString caption = AppTitle + QLatin1Char(' ') + appShortVersion();
    if (!diaryFileName.isEmpty())
        caption += QStringLiteral(" - ") + diaryFileName;
    return caption;
}

bool DiaryGlobals::inNotepadMode() const
{
    return DiaryRecordset && DiaryRecordset->Name() != store::DiaryTable;
}

MsgAnswer DiaryGlobals::msg(const QString& text, MsgButtons buttons, MsgIcon icon)
{
    // Nobody is there to read a box or answer it: the answer is the one that changes nothing.
    if (Unattended) {
        switch (buttons) {
        case MsgButtons::Ok: return MsgAnswer::Ok;
        case MsgButtons::YesNo:
        case MsgButtons::YesNoDefaultNo: return MsgAnswer::No;
        default: return MsgAnswer::Cancel;
        }
    }
    return ui.messageBox(text, AppTitle, buttons, icon);
}

void DiaryGlobals::SetCommandState(int state)
{
    emit commandStateChanged(state);
}

void DiaryGlobals::SaveRecentFiles()
{
    // The store reads the file as it is now, so only the recent list changes in it.
    SettingsStore store;
    saveRecentFiles(store, *this);
}

}  // namespace velk
