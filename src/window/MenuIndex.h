#pragma once
// The index of every item in the main window's menu arrays (frmMain::mnuFileItem ...),
// separators included, so that code names the item it means.
namespace velk {

namespace FileItem {
inline constexpr int New = 0;
inline constexpr int Open = 1;
inline constexpr int Close = 2;
inline constexpr int Save = 4;
inline constexpr int SaveAs = 5;
inline constexpr int Backup = 6;
inline constexpr int Compact = 8;
inline constexpr int Print = 10;
inline constexpr int Export = 11;
inline constexpr int Import = 12;
inline constexpr int Merge = 13;  // last, so that no other item moves
}  // namespace FileItem

namespace RecentItem {
inline constexpr int First = 1;  // 1..4 the recent diaries; 0 is the separator above them
inline constexpr int Last = 4;
}  // namespace RecentItem

namespace ExitItem {
inline constexpr int Exit = 1;
}  // namespace ExitItem

namespace EditItem {
inline constexpr int Undo = 0;
inline constexpr int Cut = 2;
inline constexpr int Copy = 3;
inline constexpr int Paste = 4;
inline constexpr int Clear = 5;
inline constexpr int SelectAll = 6;
inline constexpr int Find = 8;
inline constexpr int FindNext = 9;
inline constexpr int Replace = 10;
inline constexpr int OpenLink = 12;       // enabled when the caret is in a link
inline constexpr int CheckSpelling = 14;  // checked while words are checked as they are typed
}  // namespace EditItem

namespace NavItem {
inline constexpr int NotePad = 0;
inline constexpr int Calendar = 2;  // the submenu of the date steps
inline constexpr int TreeView = 3;  // the submenu of the entry steps
}  // namespace NavItem

namespace NavCalItem {
inline constexpr int PreviousMonth = 0;
inline constexpr int PreviousDay = 1;
inline constexpr int Today = 2;
inline constexpr int NextDay = 3;
inline constexpr int NextMonth = 4;
}  // namespace NavCalItem

namespace NavTreeItem {
inline constexpr int First = 0;
inline constexpr int Previous = 1;
inline constexpr int Next = 2;
inline constexpr int Last = 3;
}  // namespace NavTreeItem

namespace ViewItem {
inline constexpr int Toolbar = 0;
inline constexpr int FormatBar = 1;
inline constexpr int NavigationBar = 2;
inline constexpr int StatusBar = 3;
inline constexpr int Calendar = 4;
inline constexpr int TreeView = 5;
inline constexpr int Options = 7;
// The look-backs, after the items above so that none of their indexes moves.
inline constexpr int Tags = 9;
inline constexpr int OnThisDay = 10;
inline constexpr int Statistics = 11;
}  // namespace ViewItem

namespace InsertItem {
inline constexpr int Time = 0;
inline constexpr int TextFile = 1;
inline constexpr int Picture = 2;
inline constexpr int Link = 3;
inline constexpr int Template = 4;
}  // namespace InsertItem

namespace FormatItem {
inline constexpr int Font = 0;
inline constexpr int BulletStyle = 1;
inline constexpr int Paragraph = 2;
inline constexpr int Tabs = 3;
inline constexpr int Superscript = 5;
inline constexpr int Subscript = 6;
}  // namespace FormatItem

namespace HelpItem {
inline constexpr int HelpTopics = 0;
inline constexpr int ContextHelp = 1;
inline constexpr int About = 3;
}  // namespace HelpItem

namespace SysTrayItem {
inline constexpr int Restore = 0;
inline constexpr int Exit = 2;
}  // namespace SysTrayItem

}  // namespace velk
