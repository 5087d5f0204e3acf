#pragma once
// The shared state and procedures of the whole program: the open diary, the current
// date and the entry on show, the preferences, the recent diaries, the month tables,
// the search text, the print margins and the lock flag.
//
// One object, made by the application (and afresh by each test). Its procedures act on
// this state and on the windows it is given; each is defined in the ui/ folder of the
// subsystem it belongs to (LoadEntry/SaveEntry in store/ui, RefreshCalendar in
// navigation/ui, UpdateFormatButtons in editor/ui). A folder calls only the procedures
// of the folders below it (README, Layout); what a higher folder must follow is announced
// with the signals below, and the higher folder listens. The listeners are direct: they
// run inside the emit, in the order they were connected, and a failure they throw reaches
// the procedure that announced (an open that fails while its first page is shown fails
// as a whole).
#include "platform/Platform.h"
#include "platform/Version.h"
#include "editor/spelling/SpellChecker.h"
#include "preferences/settings/Preferences.h"
#include "store/engine/Database.h"
#include "store/engine/Recordset.h"
#include "store/engine/FileIdentity.h"

#include <QObject>
#include <QString>
#include <array>
#include <memory>

namespace velk {

class frmMain;
class frmCal;
struct WindowSnapshot;

// The main window's caption: "Velk Diary v1.15" with no diary open, "Velk Diary v1.15 -
// name.mdb" with one.
QString appCaption(const QString& diaryFileName = QString());

class DiaryGlobals : public QObject, public Preferences {
    Q_OBJECT
public:
    explicit DiaryGlobals(const Platform& platform, QObject* parent = nullptr);
    ~DiaryGlobals() override;

    // Seams.
    Interaction& ui;
    Clock& clock;
    Random& random;
    Desktop& desktop;
    Printers& printers;  // the current printer is kept there for the whole run

    // Windows, set once they exist.
    frmMain* main = nullptr;
    frmCal* cal = nullptr;

    // The current date and the entry on show.
    qint16 CurrentDay = 1;
    qint16 CurrentMonth = 1;
    qint16 CurrentYear = 2000;
    QString CurrentDateKey;
    qint16 EntryColor = 0;
    qint16 LoadedEntryColor = 0;  // EntryColor as the entry was loaded or last saved
    bool EntryChanged = false;
    bool CalendarRefreshing = false;
    // While positive, changes in the editor are the program's own filling of it (loading
    // an entry), not the user's: they do not mark the entry changed.
    int EditorFilling = 0;

    // The open diary.
    std::unique_ptr<store::Database> DiaryDatabase;
    std::unique_ptr<store::Recordset> DiaryRecordset;  // on "Diary", or "Notes" in notepad mode
    QString DiaryPath;                                 // empty when no diary is open
    QString DiaryFileName;                             // file-name part of DiaryPath
    // The open diary's key, not its password: enough to open it again, compact it and
    // check a password typed at the lock; the password itself is wiped once the key is
    // made. Empty when the diary has none.
    store::PasswordKey DiaryPassword;
    bool DiaryLocked = false;
    // The file the open diary was opened from. When a sync tool puts another computer's
    // copy at DiaryPath, the open diary is merged with it before anything is written
    // (store/ui); unset (no file) when unknown.
    store::FileIdentity DiaryOpenedFile;
    int UnlockFailures = 0;  // wrong passwords in a row at the lock's prompt

    // The program is ending without anyone at the screen (a signal, the desktop session
    // ending): no box is shown and no question asked; an entry that is not saved without
    // asking keeps its recovery record for the next open.
    bool Unattended = false;
    // The open diary's recovery record could not be read nor set aside: it is neither
    // written nor removed until the diary is opened again.
    bool RecoveryHeld = false;
    // The last write of the recovery record failed (and the user was told so once).
    bool RecoveryWriteFailed = false;

    // The settings held a place for the calendar window (CalLeft, CalTop); without one, as
    // at the first start, it is placed beside the main window when first shown.
    bool CalendarPlaceSaved = true;

    // Month tables, index 1..12 (filled by InitTables).
    std::array<QString, 13> MonthNames;
    std::array<qint16, 13> MonthLengths{};

    // The last search.
    QString FindText;
    bool FindMatchCase = false;
    bool FindWholeWord = false;

    // Print margins in thousandths of an inch, kept for the run and not stored: set by
    // InitTables, changed only by the print dialog's page setup.
    qint16 MarginLeft = 1250;
    qint16 MarginRight = 1000;
    qint16 MarginTop = 1000;
    qint16 MarginBottom = 1000;

    bool inNotepadMode() const;

    // A message box titled with the application title.
    MsgAnswer msg(const QString& text, MsgButtons buttons = MsgButtons::Ok, MsgIcon icon = MsgIcon::Information);

    // Procedures (each defined in its subsystem's folder).
    void InitTables();
    void SetToday();
    // False, with the current date unchanged, when the record's key names no real date.
    bool ReadEntryDate();
    void LoadEntry();
    void SaveEntry();
    void RefreshCalendar();
    // Announces the command state (0: no diary open, 1: a diary open) for the commands to
    // follow; nothing else. Forgetting the closed diary's path and password is part of
    // closing it (store/ui).
    void SetCommandState(int state);
    void LoadSettings();
    void SaveSettings();
    // What SaveSettings writes from the windows: the main window's state and place, the
    // calendar's place and the bars' check marks.
    WindowSnapshot windowSnapshot() const;

    // The file commands' two halves and the recent list, compaction in place (store/ui).
    QString BackupFolder;  // chosen in the backup dialog; empty when it was cancelled
    // nextPath: the file to be opened once this diary is closed. When it is this diary's
    // own backup copy, no copy is written over it.
    void MakeBackup(const QString& nextPath = QString());
    void OpenDiary();
    void UpdateRecentFiles();
    // The recovery record of the open diary (store/ui): written with the unsaved text of
    // the page on show, removed once that text is saved or given up, offered after a crash.
    void RecordUnsavedEntry();
    void DiscardRecovery();
    void OfferRecovery();
    // The recent list, written to the settings file as soon as it changes.
    void SaveRecentFiles();
    void CompactDiary(const QString& path);
    // Clears the entry tree and fills it from the open diary (navigation/ui).
    void BuildEntryTree();
    // The editor's procedures and the status bar's tips (editor/ui).
    qint16 TipIndex = 0;               // the tip shown last; 0 until the first is drawn
    std::array<QString, 20> TipTexts;  // index 1..19
    void InitTipTexts();
    void UpdateFormatButtons();
    void InsertTextFile();

    // The spelling check. Nothing of it is read before it is first needed: the
    // dictionary is loaded on a worker once the window shows (editor/ui).
    spelling::SpellChecker Spelling;

signals:
    // SpellLanguage or SpellAsYouType changed (the options dialog, the Edit menu).
    void SpellingPreferencesChanged();
    // A diary was opened and is in state 1; its first page is shown next. The calendar
    // window and the entry tree follow it, and show the current date.
    void diaryOpened();
    // The entry keyed dateKey was written to the diary (its node may be new) or removed.
    void entryStored(const QString& dateKey);
    void entryDeleted(const QString& dateKey);
    // LoadEntry put the entry of dateKey on show (stored: the diary holds one).
    void pageShown(const QString& dateKey, bool stored);
    // The recovery record is being restored: the page it belongs to (a date key, or
    // store::NotesPage) must come on show before its text is put back.
    void pageRestoring(const QString& page);
    // SetCommandState was called.
    void commandStateChanged(int state);
    // The open diary was merged with another copy and opened again from its path; the
    // calendar, the tree and the page on show follow. pageOnShowChanged: the page on show
    // now holds text from the other copy (its editor was not yet refilled).
    void diaryMerged(bool pageOnShowChanged);
    // What the look-backs through the diary (its plain copies, tags, lists) follow, beside
    // diaryOpened and entryDeleted.
    void diaryClosing();                                           // the open diary is about to close
    void entryTextStored(const QString& key, const QString& rtf);  // a dated entry's text was written
    void entriesChanged();                                         // many entries at once (an import)
};

}  // namespace velk
