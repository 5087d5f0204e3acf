<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>CommandLine</name>
    <message>
        <source>Try &apos;velkdiary --help&apos; for more information.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not a date for --%1: &apos;%2&apos; (write it as 2024-05-17).</source>
        <extracomment>%1 is the option&apos;s name (from or to), %2 what was typed after it.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--merge cannot be given with --export or --import.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--%1 does not go with --merge.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--merge needs OTHER and DIARY.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--export and --import cannot be given together.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown format &apos;%1&apos;: use one of %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--export needs DIARY and OUTPUT.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--import needs SOURCE and DIARY.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--on-clash goes with --import.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--from comes after --to.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--from and --to go with --export.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown rule &apos;%1&apos; for --on-clash: use one of %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: a desktop diary, one rich-text entry per day.</source>
        <extracomment>%1 is the program&apos;s name.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FILE</source>
        <extracomment>Stands for a diary file in --help; the same word as in the other help texts.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FORMAT</source>
        <extracomment>Stands for a format name in --help; the same word as in the other help texts.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DATE</source>
        <extracomment>Stands for a date in --help; the same word as in the other help texts.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The diary to open instead of the most recent one.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[FILE]</source>
        <extracomment>The diary file in the usage line of --help; the same word as FILE.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write the entries of DIARY to OUTPUT without a window: velkdiary --export FORMAT [--from DATE] [--to DATE] DIARY OUTPUT. FORMAT is one of: %1.</source>
        <extracomment>%1 lists the format names, which stay as they are.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read SOURCE into DIARY without a window (DIARY is made when missing): velkdiary --import FORMAT SOURCE DIARY. FORMAT is one of: %1.</source>
        <extracomment>%1 lists the format names, which stay as they are.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export from this date on (2024-05-17).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export up to this date.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read the diary&apos;s password from the first line of FILE instead of asking on the terminal.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What an import does with a date the diary already holds: append (the default), skip or replace.</source>
        <extracomment>append, skip and replace are typed as they are.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RULE</source>
        <extracomment>Stands for the rule of --on-clash in --help; the same word as in the usage lines.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Merge OTHER, another copy of the diary, into DIARY entry by entry without a window: velkdiary --merge OTHER DIARY.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Usage: velkdiary [options] [FILE]
       velkdiary --export FORMAT [--from DATE] [--to DATE] DIARY OUTPUT
       velkdiary --import FORMAT [--on-clash RULE] SOURCE DIARY
       velkdiary --merge OTHER DIARY</source>
        <extracomment>The usage lines of --help. velkdiary and the options stay as they are, the words in capitals are those of the other help texts, and the lines below the first start under the first velkdiary.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--%1 goes with --export, --import or --merge.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--%1 goes with --export or --import.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only one FILE can be opened.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot read the password file %1: %2</source>
        <extracomment>%1 is the file&apos;s path, %2 the system&apos;s reason.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The password file %1 can be read or changed by other users; make it yours alone (chmod 600).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The diary has a password and there is no terminal to ask for it: give --password-file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot read the password from the terminal: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File not found: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password for %1: </source>
        <extracomment>The question on the terminal, which ends with a space; %1 is the diary&apos;s file name</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not a valid password for %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot open %1: %2</source>
        <extracomment>%1 is the diary&apos;s path, %2 why it cannot be opened</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown export format: %1</source>
        <extracomment>%1 is the format the command line named</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown import format: %1</source>
        <extracomment>%1 is the format the command line named</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown clash rule: %1</source>
        <extracomment>%1 is what the command line gave as the rule for dates that already have an entry</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing could be imported from %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The password file %1 holds no password.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot create %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) could not be read; the rest was imported.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>OTHER and DIARY are the same file: %1</source>
        <extracomment>OTHER and DIARY name the two files of --merge as --help shows them</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 Nothing was merged.</source>
        <extracomment>%1 says why the other copy cannot be opened</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not a diary or is damaged; both files were left as they were.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The merge failed (%1); both files were left as they were.</source>
        <extracomment>%1 says what went wrong</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Database</name>
    <message>
        <source>The database is closed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file already exists: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot create %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No such file: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file is empty: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not a valid password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not a diary database: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Encrypt and Decrypt together</source>
        <extracomment>A program error: a copy cannot be both encrypted and decrypted.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The database is open read-only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot replace %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The password was changed but the database could not be reopened: %1</source>
        <extracomment>%1 is the reason the database could not be opened.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The copy does not read back: %1</source>
        <extracomment>%1 is the reason the copy could not be read.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The database file is cut short: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The database file is damaged: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Argon2 library (libargon2.so.1) cannot be loaded</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Argon2 failed with code %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PBKDF2 failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No random bytes for a salt</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DiaryExport</name>
    <message numerus="yes">
        <source>Exported %Ln entries to %1</source>
        <extracomment>%1 is the name of the file written</extracomment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Exported %Ln entries and %1 to %2</source>
        <extracomment>%1 says how many pictures (&quot;2 pictures&quot;), %2 is the name of the file written</extracomment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln pictures</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <extracomment>%1 is the path of the file, %2 the system&apos;s reason</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot write %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot read the diary: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid Date Range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NotePad</source>
        <extracomment>The heading the notes pages are exported under: the name of the notes page</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Picture %1</source>
        <extracomment>The description of the exported entry&apos;s picture number %1, written into the Markdown file</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DiaryFile</name>
    <message>
        <source>The Diary table has no %1 column</source>
        <extracomment>Diary is the table&apos;s name and %1 the column&apos;s (Text or Date); both stay as they are.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DiaryMerge</name>
    <message>
        <source>From the other copy, %1, changed %2:</source>
        <extracomment>The line between the two texts of an entry both copies changed. %1 is the other copy&apos;s file name, %2 when it was last changed (2026-12-14 10:15).</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file holds no diary entries</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n entries from the other copy</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 kept both versions</source>
        <extracomment>%1 lists the dates of the entries (2026/12/14, 2026/12/15), or NotePad.</extracomment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing new in the other copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>added %1, updated %2, deleted %3, kept both %4, unchanged %5</source>
        <extracomment>The summary of a merge on the command line: how many entries each outcome had.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>added %1, updated %2, deleted %3, kept both %4 (%5), unchanged %6</source>
        <extracomment>The summary of a merge on the command line: how many entries each outcome had; %5 lists the dates of the entries that kept both versions (2026/12/14, 2026/12/15).</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 changed again while it was merged</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DiaryMerging</name>
    <message>
        <source>%1 is not a diary, or it is damaged. It was not merged and was left as it is.</source>
        <extracomment>%1 is the other copy&apos;s file name.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is open in another program. It was not merged.</source>
        <extracomment>%1 is the other copy&apos;s file name.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 could not be merged: %2. Both diaries were left as they were.</source>
        <extracomment>%1 is the other copy&apos;s file name, %2 the reason.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The merged diary could not be written. Both diaries were left as they were.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error Opening Database</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Both copies changed %1. The entry keeps both versions, this one first, then the other copy&apos;s.</source>
        <extracomment>%1 lists the dates of the entries (2026/12/14, 2026/12/15), or NotePad.</extracomment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>The diary is no longer at %1 and could not be written there again.</source>
        <extracomment>%1 is the diary&apos;s path.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>That is the open diary itself.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EntryDocument</name>
    <message>
        <source>picture</source>
        <extracomment>Written into an imported entry, as &quot;[picture](address)&quot;, in place of a Markdown picture that has no description of its own</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FileOps</name>
    <message>
        <source>%1: cannot copy a file onto itself</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: a folder is in the way</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: cannot link a file onto itself</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ForeignDatabase</name>
    <message>
        <source>The database cannot be opened: %1</source>
        <extracomment>%1 is the database engine&apos;s description of the error</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file defines a %1 (&quot;%2&quot;), which the program that made it never writes.</source>
        <extracomment>%1 is the database engine&apos;s word for the kind of thing (&quot;trigger&quot; or &quot;view&quot;), %2 its name</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no plain table.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no table &quot;%1&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reading the database would take too much work; it was stopped.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HelpTopics</name>
    <message>
        <source>More help...</source>
        <extracomment>The link under every What&apos;s This text, to the page of its help topic.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The entry of the date on show. Type here; the entry is saved when you leave the date.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The main toolbar: file, print, find, clipboard, entry steps, delete, time and help.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The format bar: font, size, bold, italic, underline, colour, alignment and bullets.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The font of the selected text. Choose a font or type its name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The size of the selected text, in points.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The navigation bar: month, day and year, date steps, notepad, calendar and tree.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The month of the date on show.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The day of the date on show.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The year of the date on show.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Every entry of the diary by year and month. Click one to show it; double-click to move the tree to the other side.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The entry&apos;s colour, creation and change dates, tips, the date and the keyboard locks. Click the colour square to change the date&apos;s colour.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep the places of the main window and the calendar for the next start.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep the calendar window above the main window.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Put the cursor at the start of an entry when it is shown.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Put the cursor at the end of an entry when it is shown.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The default font and background of new entries.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose the default font of new entries.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose the background colour of the entry window.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Give the entry window the system&apos;s window colour again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write a backup copy beside the diary each time it is closed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Encrypt diaries when they are created or compacted.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Protect the open diary with a password; clearing it removes the password at once.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ask for the diary&apos;s password when the minimised window is brought back.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change the open diary&apos;s password.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save a changed entry without asking when you leave its date.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ask before an entry is deleted.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open the diary used last when the program starts.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Put an icon in the system tray instead of the task bar when the window is minimised.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show a new tip on the status bar every 30 seconds.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show the banner when the program starts.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click for help about Velk Diary.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open the home page in your web browser.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write to technical support with your mail program.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Contents</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The main window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File menu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit menu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Navigation menu and bar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View menu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insert menu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Format menu and format bar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help menu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The calendar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The entry tree</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The notepad</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The status bar and tips</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The main toolbar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keyboard shortcuts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Diary password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Changing a password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Backup copies</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>System tray and lock on minimize</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Splash window and release notes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About Velk Diary</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replace</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Printing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exporting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Importing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paragraph</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tab stops</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot;: see %2.</source>
        <extracomment>What&apos;s This text of a control without a description of its own. %1 is the control&apos;s caption, %2 the title of its help topic (or &quot;the help&quot;).</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Part of %1.</source>
        <extracomment>What&apos;s This text of a control without caption. %1 is the title of its help topic (or &quot;the window&quot;).</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the window</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ImportSummary</name>
    <message>
        <source>The XML is nested too deeply.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The XML declares entities, which Almanah never writes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Broken XML (line %1, column %2): %3</source>
        <extracomment>%3 is the XML reader&apos;s description of the error</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Too many tags to import.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The database cannot be read: %1</source>
        <extracomment>%1 is the database engine&apos;s description of the error</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file cannot be read: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The diary is encrypted; encrypted Almanah databases are not supported.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not an Almanah database (diary.db).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not an Almanah database: %1</source>
        <extracomment>%1 says what is wrong with the file</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Too many entries to import.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The entry of %1: %2</source>
        <extracomment>%1 is the entry&apos;s date (2024-05-17), %2 what is wrong with it</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The name is no date (2024-05-17.md).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file is no UTF-8 text.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The import was cancelled; the diary is unchanged.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The import failed and the diary is unchanged: %1</source>
        <extracomment>%1 is the database&apos;s description of the error</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The import failed: %1</source>
        <extracomment>%1 is the database&apos;s description of the error</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Imported: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Appended: %1</source>
        <extracomment>How many imported texts were added below an existing entry of their date</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replaced: %1</source>
        <extracomment>How many existing entries an imported text took the place of</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skipped: %1</source>
        <extracomment>How many imported dates were left out because they already had an entry</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not carried over as it was:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Converted:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not imported (%1):</source>
        <extracomment>A heading over the files that could not be read; %1 is how many</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n categories became tags</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n tags became #tags in their entries</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n days with only categories or tags became entries</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n undated entries went to the notes page</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n important or starred entries got the %1 colour code</source>
        <extracomment>%1 is the name of a colour code (&quot;red&quot;)</extracomment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n entries of days with several kept their times in their headings</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n pictures beside the journal went into their entries</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n pictures were not found beside the journal or are no PNG or JPEG; their link texts were kept</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n links to something other than web or mail addresses were kept as plain text</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n links to other entries were kept as their texts</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n pictures of Markdown files were not loaded; their texts were kept</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>red</source>
        <extracomment>The name of the colour code marked entries get, put into &quot;... got the %1 colour code&quot;</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not valid JSON (at byte %1): %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not a jrnl JSON export: there is no list of entries.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Entry %1: &quot;%2&quot; is not a valid date.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not a Lifeograph diary: the file is no UTF-8 text.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not a Lifeograph diary: it does not start with LIFEOGRAPHDB.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The diary is encrypted; encrypted Lifeograph diaries are not supported. Save an unencrypted copy from Lifeograph first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line %1: an entry without a date.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line %1: %2</source>
        <extracomment>%1 is a line number of the file, %2 says which date is not valid</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not valid YAML (line %1): %2</source>
        <extracomment>%2 is the YAML reader&apos;s description of the error</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>syntax error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uses YAML anchors or aliases (line %1), which RedNotebook never writes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nested too deeply (line %1).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not a RedNotebook month: it is no mapping of days.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not a RedNotebook month (line %1): a day is no number.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not a RedNotebook month (line %1): &quot;%2&quot; is no day.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not a month: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not a RedNotebook month.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1-%2-%3 is not a valid date.</source>
        <extracomment>%1-%2-%3 are the year, month and day as the file gives them</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The source must be a folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The source must be a file.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Measurement</name>
    <message>
        <source>This is not a valid measurement.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The measurement must be between 0&quot; and %1&quot;.</source>
        <extracomment>%1 is the largest length allowed, in inches; &quot; is the inch mark</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NotepadMode</name>
    <message>
        <source>This page is for Common Notes (not specific to any date)</source>
        <extracomment>The text of the page of common notes a diary gets when notepad mode is first used</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NotePad Mode (Click on Notepad Icon to Return to Diary Mode)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>For Help, press F1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PrintDevice</name>
    <message>
        <source>The file %1 cannot be written.</source>
        <extracomment>%1 is the path of the file being printed into</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A new page cannot be started.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PrintPlan</name>
    <message>
        <source>%1: %2 %3, %4</source>
        <extracomment>The heading over each printed or exported entry (&quot;Velk Diary: January 05, 1997&quot;): %1 is the program&apos;s name, %2 the month&apos;s name, %3 the day (two digits), %4 the year</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PrinterProperties</name>
    <message>
        <source>Properties</source>
        <extracomment>The title of the printer&apos;s properties dialog</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Printers</name>
    <message>
        <source>The CUPS client library (libcups2) is not installed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The print system did not take the job.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No printer is installed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File</source>
        <extracomment>Where the PDF target prints to: a file.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RangeDateRows</name>
    <message>
        <source>&amp;from:</source>
        <extracomment>The first date of a range of dates to print or export</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;to:</source>
        <extracomment>The last date of a range of dates to print or export</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Recordset</name>
    <message>
        <source>No current record</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update or CancelUpdate without AddNew or Edit</source>
        <extracomment>Update, CancelUpdate, AddNew and Edit are the steps of writing a record; they stay as they are.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;%1&apos; isn&apos;t an index in this table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Operation invalid without a current index</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid argument: Seek &quot;%1&quot;</source>
        <extracomment>Seek is the step that looks a key up; it stays as it is.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Index or primary key cannot contain a Null value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid argument: PercentPosition %1</source>
        <extracomment>PercentPosition is the step that moves to a place in the table; it stays as it is.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No such table: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The recordset is closed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Item not found in this collection: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SourceReader</name>
    <message>
        <source>%1 MB</source>
        <extracomment>A size in megabytes: &quot;12.5 MB&quot;</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file does not exist.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file is too large to import (%1; at most %2).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The source is too large to import (more than %1 in all).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file cannot be read: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file is too large to import.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A link to a file outside the folder; it was not followed.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>%1 is already Running !!</source>
        <extracomment>%1 is the program&apos;s name</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ERROR</source>
        <extracomment>The title of the box that says the program is already running</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error Saving Diary Entry</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WelcomeEntries</name>
    <message>
        <source>Welcome</source>
        <extracomment>The first word of the welcome entry, in bold.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Final Release</source>
        <extracomment>The kind of release, in italics after the version in the welcome entry.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 to %2 %3 (%4)</source>
        <extracomment>The welcome entry of a new diary: %1 is &quot;Welcome&quot;, %2 the program&apos;s name, %3 its version (v1.15), %4 &quot;Final Release&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please send feedback to &apos;%1&apos; if you like the program or have any questions, comments, complaints or a bug to report</source>
        <extracomment>The entry a new diary holds for tomorrow. %1 is the address feedback goes to.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmLink</name>
    <message>
        <source>Link</source>
        <extracomment>Title of the dialog that links the selected text to an address</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Address:</source>
        <extracomment>A web or mail address</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>https://... or mailto:...</source>
        <extracomment>Shown in the empty box: the two kinds of address a link takes</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmSplash</name>
    <message>
        <source>A Diary / Journal with Calendar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version %1</source>
        <extracomment>%1 is the program&apos;s version number</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velk::DiaryGlobals</name>
    <message>
        <source>n/a</source>
        <extracomment>An entry&apos;s stamp that was never written, after Created: or Modified:.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No diary is open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Created:</source>
        <extracomment>The status bar&apos;s panel of the day an entry was created, for a date that has no entry yet.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modified:</source>
        <extracomment>The status bar&apos;s panel of the day an entry was last changed, for a date that has no entry yet.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Created: %1</source>
        <extracomment>%1 is the date the entry was created, as it was stored.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modified: %1</source>
        <extracomment>%1 is the date the entry was last changed, as it was stored.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The diary was replaced at its path</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NotePad</source>
        <extracomment>The name of the notes page, as the Navigate menu names it.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Changes to %1?</source>
        <extracomment>%1 is the page: NotePad, or the entry&apos;s date as 2026/12/14.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unsaved changes were kept in this diary when the program last ended, but they cannot be read. They were not restored and are left in the diary file, in its table %1.</source>
        <extracomment>%1 is the name of a table in the diary file (Recovery or RecoveryDamaged), which stays as it is.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore the unsaved changes to %1, last typed on %2 at %3?</source>
        <extracomment>%1 is the page (NotePad, or the entry&apos;s date as 2026/12/14), %2 the day and %3 the time the changes were last typed.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error Saving Diary Entry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Entry As</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rich Text Files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All Files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot write %1</source>
        <extracomment>%1 is the path of the file the entry&apos;s text was to be saved in.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unsaved text could not be kept for recovery: the disk may be full</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The entry could not be saved (the disk may be full). Save its text to another place?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error Opening Database</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An error occured making Backup file</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velk::EntryListWindow</name>
    <message>
        <source>Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NotePad</source>
        <extracomment>The row of the notes page: the notes page&apos;s name</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velk::EntryTree</name>
    <message>
        <source>Delete Existing Diary Entry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing to Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NotePad</source>
        <extracomment>The entry tree&apos;s node of the diary&apos;s page of common notes</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Entries Before this date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Entries After this date</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velk::FileCommands</name>
    <message>
        <source>Error Creating Database</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error Compacting Database</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Backup Path can not be current directory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Overwrite existing file?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compacting Database . . .</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compacted %1</source>
        <extracomment>%1 is the diary&apos;s file name.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error Saving Diary Entry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Diary Files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All Files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Diary</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Diary</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Diary As</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File not found: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velk::HelpWindow</name>
    <message>
        <source>%1 Help</source>
        <extracomment>%1 is the program&apos;s name</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt; &amp;Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Forward &gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search the help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not found: &quot;%1&quot;</source>
        <extracomment>%1 is the words searched for</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velk::ImportCommands</name>
    <message>
        <source>Nothing was imported.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The import failed: %1</source>
        <extracomment>%1 is the database&apos;s description of the error</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Importing entries...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The import is complete.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velk::InsertCommands</name>
    <message>
        <source>All File (*.*)</source>
        <extracomment>A file type&apos;s name in the Insert File and Insert Picture dialogs; no | in it</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text Files (*.txt)</source>
        <extracomment>A file type&apos;s name in the Insert File dialog; no | in it</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Batch Files (*.bat)</source>
        <extracomment>A file type&apos;s name in the Insert File dialog; no | in it</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insert File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error inserting file, please retry.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insert Picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pictures (*.png;*.jpg;*.jpeg;*.gif;*.bmp)</source>
        <extracomment>A file type&apos;s name in the Insert Picture dialog; no | in it</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This picture is too large for an entry: a picture can hold at most 20 MB.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This entry has no room for another picture: the pictures of one entry can hold at most 60 MB together.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This file is not a picture that can be shown.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velk::LanguageOptions</name>
    <message>
        <source>Language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>System language</source>
        <extracomment>The first choice of the program&apos;s language: follow the desktop&apos;s.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A new choice takes effect the next time Velk Diary starts.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Language:</source>
        <extracomment>The language of the program&apos;s menus, windows and messages.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velk::LinkCommands</name>
    <message>
        <source>A link must be a web address (http:// or https://) or a mail address (mailto:)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velk::LookBackCommands</name>
    <message numerus="yes">
        <source>On this day: %n entries from earlier years (View, On This Day)</source>
        <extracomment>&quot;View, On This Day&quot; names the menu and the item that list these entries</extracomment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>velk::MergeCommands</name>
    <message>
        <source>Merge Diary</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>A sync program left other copies of this diary beside it, from a time when both computers changed it:

%1

Merge them into the diary now? Nothing is lost: an entry changed on both keeps both versions, and each merged copy is moved to %2.</source>
        <extracomment>%1 lists the copies&apos; file names, one a line; %2 is the folder they are moved to.</extracomment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>velk::SearchDialog</name>
    <message>
        <source>Fi&amp;nd What:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Match &amp;case</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Match &amp;whole word only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Find Next</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 has finished searching this entry</source>
        <extracomment>%1 is the program&apos;s name</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 has finished searching this diary</source>
        <extracomment>%1 is the program&apos;s name</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velk::SpellingCommands</name>
    <message>
        <source>Add to Dictionary</source>
        <extracomment>Spelling menu: adds the word to the user&apos;s own word list</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The word could not be written to %1.</source>
        <extracomment>%1 is the path of the file of the user&apos;s own words</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ignore All</source>
        <extracomment>Spelling menu: the word is accepted until the program ends</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velk::SpellingOptions</name>
    <message>
        <source>Spelling</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check spelling as you type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lan&amp;guage:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>None</source>
        <extracomment>The spelling language that checks nothing</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velk::StatusBar</name>
    <message>
        <source>Created:</source>
        <extracomment>Status bar: stands before the date the entry on show was written</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modified:</source>
        <extracomment>Status bar: stands before the date the entry on show was last changed</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>For Help, press F1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CAPS</source>
        <extracomment>Status bar: the Caps Lock indicator; keep it short</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NUM</source>
        <extracomment>Status bar: the Num Lock indicator; keep it short</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Visit &apos;%1&apos;</source>
        <extracomment>%1 is the program&apos;s home page address</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Try using your right mouse button</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bug? Question? Comment?  Send feedback...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 PRO will be available soon!!</source>
        <extracomment>%1 is the program&apos;s name</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You can print your diary in WYSIWYG</source>
        <extracomment>WYSIWYG: the printed page looks as the entry does on the screen</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Options are located under the &apos;View&apos; menu</source>
        <extracomment>&apos;View&apos; is the name of the View menu</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remember to backup your diary!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compact the database to save space</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tab setings are under the &apos;Format&apos; menu</source>
        <extracomment>&apos;Format&apos; is the name of the Format menu</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Toggle the toolbars from the &apos;View&apos; menu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paragraph settings are under &apos;Format&apos; Menu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>See Help for over 100 shortcuts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drag-n-Drop text in the Diary window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Looking for a new feature?  Send feedback...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password options are under the &apos;Options&apos; Menu</source>
        <extracomment>&apos;Options&apos; is the Options window, opened from the View menu</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change your default font under &apos;Options&apos; Menu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search Entire Diary, press Ctrl-F</source>
        <extracomment>Ctrl-F is the shortcut of the Find command</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;Lock on Minimize&apos; for extra security</source>
        <extracomment>&apos;Lock on Minimize&apos; is the name of a setting in the Options window</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velk::TemplateCommands</name>
    <message>
        <source>There is no template yet. Write one in Options, on the Miscellaneous tab.</source>
        <extracomment>Options and Miscellaneous are the names of the Options window and of its tab</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velk::TemplateOptions</name>
    <message>
        <source>Template</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start &amp;new entries with the template</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Edit Template...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The template could not be saved to %1.</source>
        <extracomment>%1 is the template file&apos;s path</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velk::TrayAndLock</name>
    <message>
        <source>No system tray here: minimized to the task bar</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velk::WordsChart</name>
    <message>
        <source>No words yet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>most in a month: %1</source>
        <extracomment>Above the chart: %1 is the most words written in one month</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velk::frmAbout</name>
    <message>
        <source>About %1</source>
        <extracomment>%1 is the program&apos;s name</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1  Version %2</source>
        <extracomment>%1 is the product&apos;s name, %2 its version number (two spaces before &quot;Version&quot;)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A Diary / Journal with Calendar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>For the latest version, fixes, links and the frequently asked questions, visit the home page:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Technical support is freely available by e-mail:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Email</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velk::frmBack</name>
    <message>
        <source>Backup Diary To</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Folders</source>
        <extracomment>What a screen reader says for the list of folders.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drives</source>
        <extracomment>What a screen reader says for the list of drives (the mounted disks).</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Select</source>
        <extracomment>Takes the folder shown as the one the backup copy goes to.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drive not Available</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velk::frmCal</name>
    <message>
        <source>Today</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>The calendar&apos;s caption: %1 is the month&apos;s name, %2 the year (&quot;March 2026&quot;)</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velk::frmChng</name>
    <message>
        <source>Change Password - %1</source>
        <extracomment>%1 is the diary&apos;s file name.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Old Password:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;New Password (4-1024):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Re-Type New Password:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Removed the password of %1</source>
        <extracomment>%1 is the diary&apos;s file name.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Changed the password of %1</source>
        <extracomment>%1 is the diary&apos;s file name.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Old Password is incorrect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Password did not match</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error Changing Password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You must first compact this database (from the &apos;File&apos; Menu) before assigning a password</source>
        <extracomment>&apos;File&apos; is the name of the File menu.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The password was changed, but the diary could not be opened again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password length must be between 4 and 1024 characters</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velk::frmExport</name>
    <message>
        <source>Export</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;All Entries</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Current Entry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Include the &amp;Notes Pages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export Diary</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error Exporting Diary: %1</source>
        <extracomment>%1 says what went wrong</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HTML</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Markdown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plain Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PDF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HTML Files (*.html;*.htm)</source>
        <extracomment>The file dialog&apos;s name of the files it shows: the patterns in brackets stay as they are</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Markdown Files (*.md)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text Files (*.txt)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PDF Files (*.pdf)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All Files (*.*)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velk::frmFind</name>
    <message>
        <source>Advanced Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Searh Entire Diary</source>
        <extracomment>&quot;Searh&quot; is the program&apos;s own spelling of &quot;Search&quot;</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Begin at First Entry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find A&amp;ll</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 can not search entire Diary while in NotePad mode</source>
        <extracomment>%1 is the program&apos;s name; NotePad is the notes page</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scanning... %1</source>
        <extracomment>The window&apos;s title while the diary is read; %1 is the date key of the entry being read</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Advanced &gt;</source>
        <extracomment>The button that shows the advanced options</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Basic &lt;</source>
        <extracomment>The button that hides the advanced options again</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velk::frmFindAll</name>
    <message>
        <source>Find All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Searching for &quot;%1&quot;...</source>
        <extracomment>%1 is the text searched for</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; was not found.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n pages hold &quot;%1&quot;:</source>
        <extracomment>%n is how many pages (entries and the notes page) hold the text %1</extracomment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>velk::frmImport</name>
    <message>
        <source>Import</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Browse...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;From:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Source:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import From</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All Files (*.*)</source>
        <extracomment>The file dialog&apos;s choice of every file: the pattern in brackets stays as it is</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RedNotebook journal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The journal folder, with one file per month (2024-05.txt).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Almanah diary</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Almanah&apos;s diary.db (not encrypted).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Almanah Diary (diary.db)</source>
        <extracomment>The file dialog&apos;s name of the files it shows: the file name in brackets stays as it is</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lifeograph diary</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A .diary file saved without encryption.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lifeograph Diary (*.diary)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>jrnl JSON export</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file written by jrnl --export json.</source>
        <extracomment>&quot;jrnl --export json&quot; is a command and stays as it is</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>JSON Files (*.json)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text or Markdown files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A folder of files named by date: 2024-05-17.txt or 2024-05-17.md.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velk::frmImportClash</name>
    <message>
        <source>Import</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n imported dates already have an entry in this diary. What should happen to them?</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Append the imported text below the existing entry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Skip: keep the existing entries as they are</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Replace the existing entries</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velk::frmMain</name>
    <message>
        <source>&amp;File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;New Diary...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Open Diary...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <extracomment>File menu: closes the open diary</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Diary &amp;As...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Backup Diary...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compact &amp;Database</source>
        <extracomment>File menu: makes the diary file smaller</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Merge Diary...</source>
        <extracomment>File menu: merges another copy of the diary into this one</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cle&amp;ar</source>
        <extracomment>Edit menu: deletes the selected text</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Select A&amp;ll</source>
        <extracomment>Edit menu: selects the whole page. Keep both &amp; marks; the first is the access key.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Find...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find &amp;Next</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>R&amp;eplace...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open &amp;Link</source>
        <extracomment>Edit menu: opens the link the caret is in</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check Spelling As You Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Navigation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;NotePad</source>
        <extracomment>Navigation menu: the diary&apos;s undated notes page</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Calendar</source>
        <extracomment>The Navigation menu&apos;s submenu that steps through the dates, and the View menu&apos;s item that shows or hides the calendar window</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;TreeView</source>
        <extracomment>Navigation menu: the submenu that steps through the entries</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Previous &amp;Month</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Previous &amp;Day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Today</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next D&amp;ay</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next M&amp;onth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;First Entry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Previous Entry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Next Entry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Last Entry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Toolbar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Format Bar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Navigation Bar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Status Bar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tree&amp;View</source>
        <extracomment>View menu: shows or hides the entry tree</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Options...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ta&amp;gs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On This &amp;Day</source>
        <extracomment>View menu: the entries written on this day in earlier years</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stat&amp;istics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Insert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Time</source>
        <extracomment>Insert menu: inserts the time of day at the caret</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text &amp;File...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Picture...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Link...</source>
        <extracomment>Insert menu: links the selected text to a web or mail address</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Te&amp;mplate</source>
        <extracomment>Insert menu: inserts the entry template</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>F&amp;ormat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Font...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Bullet Style</source>
        <extracomment>Format menu: turns bullets on or off for the selected paragraphs</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Paragraph...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Tabs...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Supe&amp;rscript</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subs&amp;cript</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help Topics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Context Sensitive Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;About Velk Diary</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>System Tray</source>
        <extracomment>Title of the menu of the program&apos;s icon in the system tray</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <extracomment>Menu of the program&apos;s icon in the system tray: shows the window again</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Diary</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Diary</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Diary</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cut</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>First Entry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Previous Entry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next Entry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last Entry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <extracomment>Toolbar tip: deletes the entry on show</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insert Time</source>
        <extracomment>Toolbar tip: inserts the time of day at the caret</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bold</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Italic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Underline</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Color</source>
        <extracomment>Format bar tip: chooses the colour of the selected text</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Align Left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Align Center</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Align Right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bullets</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jump One Month Previous</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jump One Day Previous</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jump to Today</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jump One Day Forward</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jump One Month Forward</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NotePad (Toggle)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calendar (Toggle)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TreeView (toggle)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velk::frmOnThisDay</name>
    <message>
        <source>On This Day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Written on %1 %2 in earlier years:</source>
        <extracomment>%1 is the day of the month, %2 the month&apos;s name (&quot;17 May&quot;)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing was written on %1 %2 in earlier years.</source>
        <extracomment>%1 is the day of the month, %2 the month&apos;s name (&quot;17 May&quot;)</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velk::frmOpt</name>
    <message>
        <source>Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Security</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Security Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Miscellaneous</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Miscelaneous Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Windows</source>
        <extracomment>The group of the program&apos;s windows (main window and calendar)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Save Window Positions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Calendar always on top</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cursor</source>
        <extracomment>The group that says where the text cursor goes in an entry that is shown</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default to &amp;Top of Entry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default to &amp;Bottom of Entry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default Font</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change &amp;Font</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bac&amp;kground</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Defa&amp;ults</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Global Security</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Create Backup Files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Encrypt Diary   (when creating or compacting)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Without a password the diary is encrypted with the file key, which is no secret: it keeps other programs from reading the file casually. Only a password protects the diary.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Diary Security</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Lock on Minimize</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C&amp;hange Password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> min</source>
        <extracomment>After the number of idle minutes, with its leading space</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Never</source>
        <extracomment>An idle time of 0 minutes: the diary never locks when idle</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lock when &amp;idle for:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatically Save &amp;Diary Entries</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Confirm to Delete Diary Enrty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatically &amp;Load Previous Diary</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Minimize to System Tray</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show &amp;Tips on Status Bar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Show Splashscreen at Startup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 Security</source>
        <extracomment>%1 is the open diary&apos;s file name</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error Changing Password</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velk::frmOtherPass</name>
    <message>
        <source>Password Entry - %1</source>
        <extracomment>%1 is the other copy&apos;s file name.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The other copy has another password.
&amp;Password:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velk::frmPageSetup</name>
    <message>
        <source>Page Setup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paper</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Margins (1/1000 inch)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Left:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Right:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Top:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Bottom:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>in</source>
        <extracomment>The abbreviation of inches after a paper&apos;s size</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mm</source>
        <extracomment>The abbreviation of millimetres after a paper&apos;s size</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (%2 x %3 %4), %5</source>
        <extracomment>The paper: %1 its name, %2 x %3 its width and height, %4 their unit, %5 the orientation (&quot;Letter (8.5 x 11 in), Portrait&quot;)</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velk::frmPara</name>
    <message>
        <source>Paragraph</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Indentation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Left:</source>
        <extracomment>The left indent</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Right:</source>
        <extracomment>The right indent</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Hanging:</source>
        <extracomment>The hanging indent: how far the lines after the first stand out of it</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left</source>
        <extracomment>The paragraphs&apos; alignment</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right</source>
        <extracomment>The paragraphs&apos; alignment</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Center</source>
        <extracomment>The paragraphs&apos; alignment</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Alignment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velk::frmPass</name>
    <message>
        <source>Password Entry - %1</source>
        <extracomment>%1 is the diary&apos;s file name.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Password:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Disable Password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Change Password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error Changing Password</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velk::frmPrint</name>
    <message>
        <source>Print</source>
        <extracomment>The print dialog&apos;s title</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Printer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Velk Diary Mode</source>
        <extracomment>The printer&apos;s status as the dialog shows it</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Where:</source>
        <extracomment>The printer&apos;s port or address</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comment:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Properties</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page Set&amp;up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Selection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Current Entry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seperate Page for &amp;Each Entry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The printer %1 is no longer installed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Printed to %1</source>
        <extracomment>%1 is the name of the PDF file written</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spooling... %1</source>
        <extracomment>The print dialog&apos;s title while a job runs: %1 is the date key of the entry (1997/01/05)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The page margins leave no room on the paper.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A line does not fit between the page margins.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid Date Range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error Printing Diary</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Print the %n pages made so far?</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>PDF Files (*.pdf)|*.pdf|All Files (*.*)|*.*</source>
        <extracomment>A file dialog&apos;s filter: pairs of a name and its patterns, all parted by &quot;|&quot;. Translate only the names &quot;PDF Files&quot; and &quot;All Files&quot;; keep the patterns and the &quot;|&quot; as they are.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velk::frmRep</name>
    <message>
        <source>Replace</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Re&amp;place With:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Replace</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replace &amp;All</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velk::frmStats</name>
    <message>
        <source>Statistics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Entries: %1 in all, %2 in %3</source>
        <extracomment>%1 is the number of entries in all, %2 of this year&apos;s, %3 this year</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Words: %1 in all, %2 in %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Characters: %1 in all, %2 in %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Days written in %1: %2</source>
        <extracomment>%1 is this year, %2 the number of its days that have an entry</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Current run: %Ln days in a row</source>
        <extracomment>The days in a row up to today that have an entry</extracomment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Longest run: %Ln days in a row</source>
        <extracomment>The most days in a row that have an entry</extracomment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Average words per entry: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Words per month:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velk::frmTabs</name>
    <message>
        <source>Tabs</source>
        <extracomment>Title of the tab stops dialog</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Tab stop position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Set</source>
        <extracomment>Adds the typed position to the list of tab stops</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cl&amp;ear</source>
        <extracomment>Removes the selected tab stop</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear A&amp;ll</source>
        <extracomment>Removes every tab stop</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A paragraph can hold no more than 32 tab stops.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velk::frmTags</name>
    <message>
        <source>Tags</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose a tag to list its entries.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No entry holds a tag yet: write #word in an entry to tag it.</source>
        <extracomment>&quot;#word&quot; shows how a tag is written: a word after &quot;#&quot;</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Entries tagged #%1:</source>
        <extracomment>%1 is the tag&apos;s name (written after &quot;#&quot;)</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velk::frmTemplate</name>
    <message>
        <source>Entry Template</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>B</source>
        <extracomment>The face of the Bold button: one letter, drawn in bold</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bold</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>I</source>
        <extracomment>The face of the Italic button: one letter, drawn in italics</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Italic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>U</source>
        <extracomment>The face of the Underline button: one letter, drawn underlined</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Underline</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Template</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>{date} becomes the entry&apos;s date.</source>
        <extracomment>Keep &quot;{date}&quot; as it is: the program puts the entry&apos;s date in its place</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velk::frmWarn</name>
    <message>
        <source>Velk Diary Release Notes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Important</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Don&apos;t show this warning again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velk::spelling::SpellChecker</name>
    <message>
        <source>No spelling dictionary is installed. Install the package %1 or %2.</source>
        <extracomment>%1 and %2 are names of Debian packages of dictionaries</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No spelling dictionary is installed. Install the package %1.</source>
        <extracomment>%1 is the name of a Debian package of a dictionary</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The dictionary %1 is not installed.</source>
        <extracomment>%1 is the code of the dictionary chosen, as en_US</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The dictionary %1 could not be loaded: %2</source>
        <extracomment>%1 is the dictionary&apos;s language, %2 why it could not be loaded</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The spelling module %1 is missing.</source>
        <extracomment>%1 is the file name of the program&apos;s spelling module</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
