/*
 * Holds the shared state of the program: platform services taken at construction, the open diary
 * database and recordset, and a message box captioned with the application title.
 */
#include "shell/DiaryGlobals.h"

#include "store/engine/Database.h"
#include "store/engine/Recordset.h"

namespace velk {

DiaryGlobals::DiaryGlobals(const Platform& platform, QObject* parent)
    : QObject(parent),
      ui(platform.interaction),
      clock(platform.clock),
      random(platform.random),
      desktop(platform.desktop)
{
}

DiaryGlobals::~DiaryGlobals()
{
    // The recordset belongs to the database: close it first.
    DiaryRecordset.reset();
    DiaryDatabase.reset();
}

bool DiaryGlobals::inNotepadMode() const
{
    // False with no recordset; otherwise notepad mode is any open recordset not named "Diary".
    return DiaryRecordset && DiaryRecordset->Name() != QLatin1String("Diary");
}

MsgAnswer DiaryGlobals::msg(const QString& text, MsgButtons buttons, MsgIcon icon)
{
    return ui.messageBox(text, AppTitle, buttons, icon);
}

}  // namespace velk
