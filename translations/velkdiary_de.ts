<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>CommandLine</name>
    <message>
        <source>Try &apos;velkdiary --help&apos; for more information.</source>
        <translation>Weitere Informationen erhalten Sie mit „velkdiary --help“.</translation>
    </message>
    <message>
        <source>Not a date for --%1: &apos;%2&apos; (write it as 2024-05-17).</source>
        <extracomment>%1 is the option&apos;s name (from or to), %2 what was typed after it.</extracomment>
        <translation>Kein gültiges Datum für --%1: „%2“ (Schreibweise: 2024-05-17).</translation>
    </message>
    <message>
        <source>--merge cannot be given with --export or --import.</source>
        <translation>--merge kann nicht zusammen mit --export oder --import angegeben werden.</translation>
    </message>
    <message>
        <source>--%1 does not go with --merge.</source>
        <translation>--%1 kann nicht zusammen mit --merge angegeben werden.</translation>
    </message>
    <message>
        <source>--merge needs OTHER and DIARY.</source>
        <translation>--merge erwartet OTHER und DIARY.</translation>
    </message>
    <message>
        <source>--export and --import cannot be given together.</source>
        <translation>--export und --import können nicht zusammen angegeben werden.</translation>
    </message>
    <message>
        <source>Unknown format &apos;%1&apos;: use one of %2.</source>
        <translation>Unbekanntes Format „%1“: Möglich sind %2.</translation>
    </message>
    <message>
        <source>--export needs DIARY and OUTPUT.</source>
        <translation>--export erwartet DIARY und OUTPUT.</translation>
    </message>
    <message>
        <source>--import needs SOURCE and DIARY.</source>
        <translation>--import erwartet SOURCE und DIARY.</translation>
    </message>
    <message>
        <source>--on-clash goes with --import.</source>
        <translation>--on-clash ist nur zusammen mit --import möglich.</translation>
    </message>
    <message>
        <source>--from comes after --to.</source>
        <translation>Das Datum von --from liegt nach dem von --to.</translation>
    </message>
    <message>
        <source>--from and --to go with --export.</source>
        <translation>--from und --to sind nur zusammen mit --export möglich.</translation>
    </message>
    <message>
        <source>Unknown rule &apos;%1&apos; for --on-clash: use one of %2.</source>
        <translation>Unbekannte Regel „%1“ für --on-clash: Möglich sind %2.</translation>
    </message>
    <message>
        <source>%1: a desktop diary, one rich-text entry per day.</source>
        <extracomment>%1 is the program&apos;s name.</extracomment>
        <translation>%1: ein Tagebuch für den Desktop, ein formatierter Eintrag pro Tag.</translation>
    </message>
    <message>
        <source>FILE</source>
        <extracomment>Stands for a diary file in --help; the same word as in the other help texts.</extracomment>
        <translation>FILE</translation>
    </message>
    <message>
        <source>FORMAT</source>
        <extracomment>Stands for a format name in --help; the same word as in the other help texts.</extracomment>
        <translation>FORMAT</translation>
    </message>
    <message>
        <source>DATE</source>
        <extracomment>Stands for a date in --help; the same word as in the other help texts.</extracomment>
        <translation>DATE</translation>
    </message>
    <message>
        <source>The diary to open instead of the most recent one.</source>
        <translation>Das Tagebuch, das statt des zuletzt verwendeten geöffnet werden soll.</translation>
    </message>
    <message>
        <source>[FILE]</source>
        <extracomment>The diary file in the usage line of --help; the same word as FILE.</extracomment>
        <translation>[FILE]</translation>
    </message>
    <message>
        <source>Write the entries of DIARY to OUTPUT without a window: velkdiary --export FORMAT [--from DATE] [--to DATE] DIARY OUTPUT. FORMAT is one of: %1.</source>
        <extracomment>%1 lists the format names, which stay as they are.</extracomment>
        <translation>Schreibt die Einträge von DIARY ohne Fenster nach OUTPUT: velkdiary --export FORMAT [--from DATE] [--to DATE] DIARY OUTPUT. FORMAT ist eines von: %1.</translation>
    </message>
    <message>
        <source>Read SOURCE into DIARY without a window (DIARY is made when missing): velkdiary --import FORMAT SOURCE DIARY. FORMAT is one of: %1.</source>
        <extracomment>%1 lists the format names, which stay as they are.</extracomment>
        <translation>Liest SOURCE ohne Fenster in DIARY ein (DIARY wird angelegt, falls es fehlt): velkdiary --import FORMAT SOURCE DIARY. FORMAT ist eines von: %1.</translation>
    </message>
    <message>
        <source>Export from this date on (2024-05-17).</source>
        <translation>Ab diesem Datum exportieren (2024-05-17).</translation>
    </message>
    <message>
        <source>Export up to this date.</source>
        <translation>Bis zu diesem Datum exportieren.</translation>
    </message>
    <message>
        <source>Read the diary&apos;s password from the first line of FILE instead of asking on the terminal.</source>
        <translation>Das Passwort des Tagebuchs aus der ersten Zeile von FILE lesen, statt im Terminal danach zu fragen.</translation>
    </message>
    <message>
        <source>What an import does with a date the diary already holds: append (the default), skip or replace.</source>
        <extracomment>append, skip and replace are typed as they are.</extracomment>
        <translation>Was beim Import mit einem Datum geschieht, für das das Tagebuch schon einen Eintrag hat: append (anhängen, Standard), skip (überspringen) oder replace (ersetzen).</translation>
    </message>
    <message>
        <source>RULE</source>
        <extracomment>Stands for the rule of --on-clash in --help; the same word as in the usage lines.</extracomment>
        <translation>RULE</translation>
    </message>
    <message>
        <source>Merge OTHER, another copy of the diary, into DIARY entry by entry without a window: velkdiary --merge OTHER DIARY.</source>
        <translation>Führt OTHER, eine andere Kopie des Tagebuchs, ohne Fenster Eintrag für Eintrag mit DIARY zusammen: velkdiary --merge OTHER DIARY.</translation>
    </message>
    <message>
        <source>Usage: velkdiary [options] [FILE]
       velkdiary --export FORMAT [--from DATE] [--to DATE] DIARY OUTPUT
       velkdiary --import FORMAT [--on-clash RULE] SOURCE DIARY
       velkdiary --merge OTHER DIARY</source>
        <extracomment>The usage lines of --help. velkdiary and the options stay as they are, the words in capitals are those of the other help texts, and the lines below the first start under the first velkdiary.</extracomment>
        <translation>Aufruf: velkdiary [Optionen] [FILE]
        velkdiary --export FORMAT [--from DATE] [--to DATE] DIARY OUTPUT
        velkdiary --import FORMAT [--on-clash RULE] SOURCE DIARY
        velkdiary --merge OTHER DIARY</translation>
    </message>
    <message>
        <source>--%1 goes with --export, --import or --merge.</source>
        <translation>--%1 ist nur zusammen mit --export, --import oder --merge möglich.</translation>
    </message>
    <message>
        <source>--%1 goes with --export or --import.</source>
        <translation>--%1 ist nur zusammen mit --export oder --import möglich.</translation>
    </message>
    <message>
        <source>Only one FILE can be opened.</source>
        <translation>Es kann nur ein Tagebuch (FILE) geöffnet werden.</translation>
    </message>
    <message>
        <source>Cannot read the password file %1: %2</source>
        <extracomment>%1 is the file&apos;s path, %2 the system&apos;s reason.</extracomment>
        <translation>Die Passwortdatei %1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>The password file %1 can be read or changed by other users; make it yours alone (chmod 600).</source>
        <translation>Die Passwortdatei %1 kann von anderen Benutzern gelesen oder geändert werden; machen Sie sie nur für sich selbst zugänglich (chmod 600).</translation>
    </message>
    <message>
        <source>The diary has a password and there is no terminal to ask for it: give --password-file.</source>
        <translation>Das Tagebuch hat ein Passwort, und es gibt kein Terminal, um danach zu fragen: Geben Sie --password-file an.</translation>
    </message>
    <message>
        <source>Cannot read the password from the terminal: %1</source>
        <translation>Das Passwort kann nicht im Terminal gelesen werden: %1</translation>
    </message>
    <message>
        <source>File not found: %1</source>
        <translation>Datei nicht gefunden: %1</translation>
    </message>
    <message>
        <source>Password for %1: </source>
        <extracomment>The question on the terminal, which ends with a space; %1 is the diary&apos;s file name</extracomment>
        <translation>Passwort für %1: </translation>
    </message>
    <message>
        <source>Not a valid password for %1.</source>
        <translation>Ungültiges Passwort für %1.</translation>
    </message>
    <message>
        <source>Cannot open %1: %2</source>
        <extracomment>%1 is the diary&apos;s path, %2 why it cannot be opened</extracomment>
        <translation>%1 kann nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <source>Unknown export format: %1</source>
        <extracomment>%1 is the format the command line named</extracomment>
        <translation>Unbekanntes Exportformat: %1</translation>
    </message>
    <message>
        <source>Unknown import format: %1</source>
        <extracomment>%1 is the format the command line named</extracomment>
        <translation>Unbekanntes Importformat: %1</translation>
    </message>
    <message>
        <source>Unknown clash rule: %1</source>
        <extracomment>%1 is what the command line gave as the rule for dates that already have an entry</extracomment>
        <translation>Unbekannte Regel für bereits vorhandene Einträge: %1</translation>
    </message>
    <message>
        <source>Nothing could be imported from %1</source>
        <translation>Aus %1 konnte nichts importiert werden</translation>
    </message>
    <message>
        <source>The password file %1 holds no password.</source>
        <translation>Die Passwortdatei %1 enthält kein Passwort.</translation>
    </message>
    <message>
        <source>Cannot create %1: %2</source>
        <translation>%1 kann nicht angelegt werden: %2</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) could not be read; the rest was imported.</source>
        <translation>
            <numerusform>%n Datei konnte nicht gelesen werden; der Rest wurde importiert.</numerusform>
            <numerusform>%n Dateien konnten nicht gelesen werden; der Rest wurde importiert.</numerusform>
        </translation>
    </message>
    <message>
        <source>OTHER and DIARY are the same file: %1</source>
        <extracomment>OTHER and DIARY name the two files of --merge as --help shows them</extracomment>
        <translation>OTHER und DIARY sind dieselbe Datei: %1</translation>
    </message>
    <message>
        <source>%1 Nothing was merged.</source>
        <extracomment>%1 says why the other copy cannot be opened</extracomment>
        <translation>%1 Es wurde nichts zusammengeführt.</translation>
    </message>
    <message>
        <source>%1 is not a diary or is damaged; both files were left as they were.</source>
        <translation>%1 ist kein Tagebuch oder ist beschädigt; beide Dateien bleiben unverändert.</translation>
    </message>
    <message>
        <source>The merge failed (%1); both files were left as they were.</source>
        <extracomment>%1 says what went wrong</extracomment>
        <translation>Das Zusammenführen ist fehlgeschlagen (%1); beide Dateien bleiben unverändert.</translation>
    </message>
</context>
<context>
    <name>Database</name>
    <message>
        <source>The database is closed</source>
        <translation>Die Datenbank ist geschlossen</translation>
    </message>
    <message>
        <source>The file already exists: %1</source>
        <translation>Die Datei existiert bereits: %1</translation>
    </message>
    <message>
        <source>Cannot create %1: %2</source>
        <translation>%1 kann nicht angelegt werden: %2</translation>
    </message>
    <message>
        <source>No such file: %1</source>
        <translation>Datei nicht vorhanden: %1</translation>
    </message>
    <message>
        <source>The file is empty: %1</source>
        <translation>Die Datei ist leer: %1</translation>
    </message>
    <message>
        <source>Not a valid password</source>
        <translation>Ungültiges Passwort</translation>
    </message>
    <message>
        <source>Not a diary database: %1</source>
        <translation>Keine Tagebuchdatenbank: %1</translation>
    </message>
    <message>
        <source>Encrypt and Decrypt together</source>
        <extracomment>A program error: a copy cannot be both encrypted and decrypted.</extracomment>
        <translation>Verschlüsseln und Entschlüsseln gleichzeitig</translation>
    </message>
    <message>
        <source>The database is open read-only</source>
        <translation>Die Datenbank ist schreibgeschützt geöffnet</translation>
    </message>
    <message>
        <source>Cannot replace %1</source>
        <translation>%1 kann nicht ersetzt werden</translation>
    </message>
    <message>
        <source>The password was changed but the database could not be reopened: %1</source>
        <extracomment>%1 is the reason the database could not be opened.</extracomment>
        <translation>Das Passwort wurde geändert, aber die Datenbank konnte nicht wieder geöffnet werden: %1</translation>
    </message>
    <message>
        <source>The copy does not read back: %1</source>
        <extracomment>%1 is the reason the copy could not be read.</extracomment>
        <translation>Die Kopie lässt sich nicht zurücklesen: %1</translation>
    </message>
    <message>
        <source>The database file is cut short: %1</source>
        <translation>Die Datenbankdatei ist unvollständig: %1</translation>
    </message>
    <message>
        <source>The database file is damaged: %1</source>
        <translation>Die Datenbankdatei ist beschädigt: %1</translation>
    </message>
    <message>
        <source>The Argon2 library (libargon2.so.1) cannot be loaded</source>
        <translation>Die Argon2-Bibliothek (libargon2.so.1) kann nicht geladen werden</translation>
    </message>
    <message>
        <source>Argon2 failed with code %1</source>
        <translation>Argon2 ist mit Code %1 fehlgeschlagen</translation>
    </message>
    <message>
        <source>PBKDF2 failed</source>
        <translation>PBKDF2 ist fehlgeschlagen</translation>
    </message>
    <message>
        <source>No random bytes for a salt</source>
        <translation>Keine Zufallsdaten für das Salt verfügbar</translation>
    </message>
    <message>
        <source>Another program changed %1 while it was open here. Nothing was written to it.</source>
        <extracomment>%1 is the diary&apos;s path</extracomment>
        <translation>Ein anderes Programm hat %1 geändert, während die Datei hier geöffnet war. Es wurde nichts hineingeschrieben.</translation>
    </message>
</context>
<context>
    <name>DiaryExport</name>
    <message numerus="yes">
        <source>Exported %Ln entries to %1</source>
        <extracomment>%1 is the name of the file written</extracomment>
        <translation>
            <numerusform>%Ln Eintrag nach %1 exportiert</numerusform>
            <numerusform>%Ln Einträge nach %1 exportiert</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Exported %Ln entries and %1 to %2</source>
        <extracomment>%1 says how many pictures (&quot;2 pictures&quot;), %2 is the name of the file written</extracomment>
        <translation>
            <numerusform>%Ln Eintrag und %1 nach %2 exportiert</numerusform>
            <numerusform>%Ln Einträge und %1 nach %2 exportiert</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln pictures</source>
        <translation>
            <numerusform>%Ln Bild</numerusform>
            <numerusform>%Ln Bilder</numerusform>
        </translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <extracomment>%1 is the path of the file, %2 the system&apos;s reason</extracomment>
        <translation>%1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>Cannot write %1</source>
        <translation>%1 kann nicht geschrieben werden</translation>
    </message>
    <message>
        <source>Cannot read the diary: %1</source>
        <translation>Das Tagebuch kann nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>Invalid Date Range</source>
        <translation>Ungültiger Zeitraum</translation>
    </message>
    <message>
        <source>NotePad</source>
        <extracomment>The heading the notes pages are exported under: the name of the notes page</extracomment>
        <translation>Notizblock</translation>
    </message>
    <message>
        <source>Picture %1</source>
        <extracomment>The description of the exported entry&apos;s picture number %1, written into the Markdown file</extracomment>
        <translation>Bild %1</translation>
    </message>
</context>
<context>
    <name>DiaryFile</name>
    <message>
        <source>The Diary table has no %1 column</source>
        <extracomment>Diary is the table&apos;s name and %1 the column&apos;s (Text or Date); both stay as they are.</extracomment>
        <translation>Die Tabelle Diary hat keine Spalte %1</translation>
    </message>
</context>
<context>
    <name>DiaryMerge</name>
    <message>
        <source>From the other copy, %1, changed %2:</source>
        <extracomment>The line between the two texts of an entry both copies changed. %1 is the other copy&apos;s file name, %2 when it was last changed (2026-12-14 10:15).</extracomment>
        <translation>Aus der anderen Kopie %1, geändert am %2:</translation>
    </message>
    <message>
        <source>The file holds no diary entries</source>
        <translation>Die Datei enthält keine Tagebucheinträge</translation>
    </message>
    <message numerus="yes">
        <source>%n entries from the other copy</source>
        <translation>
            <numerusform>%n Eintrag aus der anderen Kopie</numerusform>
            <numerusform>%n Einträge aus der anderen Kopie</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 kept both versions</source>
        <extracomment>%1 lists the dates of the entries (2026/12/14, 2026/12/15), or NotePad.</extracomment>
        <translation>
            <numerusform>beide Versionen behalten: %1</numerusform>
            <numerusform>beide Versionen behalten: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing new in the other copy</source>
        <translation>Nichts Neues in der anderen Kopie</translation>
    </message>
    <message>
        <source>added %1, updated %2, deleted %3, kept both %4, unchanged %5</source>
        <extracomment>The summary of a merge on the command line: how many entries each outcome had.</extracomment>
        <translation>hinzugefügt: %1, aktualisiert: %2, gelöscht: %3, beide Versionen behalten: %4, unverändert: %5</translation>
    </message>
    <message>
        <source>added %1, updated %2, deleted %3, kept both %4 (%5), unchanged %6</source>
        <extracomment>The summary of a merge on the command line: how many entries each outcome had; %5 lists the dates of the entries that kept both versions (2026/12/14, 2026/12/15).</extracomment>
        <translation>hinzugefügt: %1, aktualisiert: %2, gelöscht: %3, beide Versionen behalten: %4 (%5), unverändert: %6</translation>
    </message>
    <message>
        <source>%1 changed again while it was merged</source>
        <translation>%1 wurde während des Zusammenführens erneut geändert</translation>
    </message>
</context>
<context>
    <name>DiaryMerging</name>
    <message>
        <source>%1 is not a diary, or it is damaged. It was not merged and was left as it is.</source>
        <extracomment>%1 is the other copy&apos;s file name.</extracomment>
        <translation>%1 ist kein Tagebuch oder ist beschädigt. Die Datei wurde nicht zusammengeführt und bleibt unverändert.</translation>
    </message>
    <message>
        <source>%1 is open in another program. It was not merged.</source>
        <extracomment>%1 is the other copy&apos;s file name.</extracomment>
        <translation>%1 ist in einem anderen Programm geöffnet. Die Datei wurde nicht zusammengeführt.</translation>
    </message>
    <message>
        <source>%1 could not be merged: %2. Both diaries were left as they were.</source>
        <extracomment>%1 is the other copy&apos;s file name, %2 the reason.</extracomment>
        <translation>%1 konnte nicht zusammengeführt werden: %2. Beide Tagebücher bleiben unverändert.</translation>
    </message>
    <message>
        <source>The merged diary could not be written. Both diaries were left as they were.</source>
        <translation>Das zusammengeführte Tagebuch konnte nicht geschrieben werden. Beide Tagebücher bleiben unverändert.</translation>
    </message>
    <message>
        <source>Error Opening Database</source>
        <translation>Fehler beim Öffnen der Datenbank</translation>
    </message>
    <message numerus="yes">
        <source>Both copies changed %1. The entry keeps both versions, this one first, then the other copy&apos;s.</source>
        <extracomment>%1 lists the dates of the entries (2026/12/14, 2026/12/15), or NotePad.</extracomment>
        <translation>
            <numerusform>In beiden Kopien geändert: %1. Der Eintrag enthält nun beide Versionen, zuerst diese, dann die der anderen Kopie.</numerusform>
            <numerusform>In beiden Kopien geändert: %1. Jeder dieser Einträge enthält nun beide Versionen, zuerst diese, dann die der anderen Kopie.</numerusform>
        </translation>
    </message>
    <message>
        <source>The diary is no longer at %1 and could not be written there again.</source>
        <extracomment>%1 is the diary&apos;s path.</extracomment>
        <translation>Das Tagebuch liegt nicht mehr unter %1 und konnte dort nicht wieder geschrieben werden.</translation>
    </message>
    <message>
        <source>That is the open diary itself.</source>
        <translation>Das ist das geöffnete Tagebuch selbst.</translation>
    </message>
    <message>
        <source>Another program changed the diary while %1 was being written here. The page keeps both versions, this one first.</source>
        <extracomment>%1 is the page: NotePad, or the entry&apos;s date as 2026/12/14.</extracomment>
        <translation>Ein anderes Programm hat das Tagebuch geändert, während hier %1 geschrieben wurde. Die Seite behält beide Fassungen, diese zuerst.</translation>
    </message>
    <message>
        <source>NotePad</source>
        <extracomment>The name of the notes page, as the Navigate menu names it.</extracomment>
        <translation>Notizblock</translation>
    </message>
    <message>
        <source>Another program changed the diary; it shows what the file holds now.</source>
        <translation>Ein anderes Programm hat das Tagebuch geändert; es zeigt jetzt, was die Datei enthält.</translation>
    </message>
</context>
<context>
    <name>EntryDocument</name>
    <message>
        <source>picture</source>
        <extracomment>Written into an imported entry, as &quot;[picture](address)&quot;, in place of a Markdown picture that has no description of its own</extracomment>
        <translation>Bild</translation>
    </message>
</context>
<context>
    <name>FileOps</name>
    <message>
        <source>%1: cannot copy a file onto itself</source>
        <translation>%1: Eine Datei kann nicht auf sich selbst kopiert werden</translation>
    </message>
    <message>
        <source>%1: a folder is in the way</source>
        <translation>%1: Dort ist bereits ein Ordner</translation>
    </message>
    <message>
        <source>%1: cannot link a file onto itself</source>
        <translation>%1: Eine Datei kann nicht mit sich selbst verknüpft werden</translation>
    </message>
</context>
<context>
    <name>ForeignDatabase</name>
    <message>
        <source>The database cannot be opened: %1</source>
        <extracomment>%1 is the database engine&apos;s description of the error</extracomment>
        <translation>Die Datenbank kann nicht geöffnet werden: %1</translation>
    </message>
    <message>
        <source>The file defines a %1 (&quot;%2&quot;), which the program that made it never writes.</source>
        <extracomment>%1 is the database engine&apos;s word for the kind of thing (&quot;trigger&quot; or &quot;view&quot;), %2 its name</extracomment>
        <translation>Die Datei enthält ein Objekt vom Typ %1 („%2“), das das Programm, mit dem sie erstellt wurde, nie anlegt.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no plain table.</source>
        <translation>„%1“ ist keine einfache Tabelle.</translation>
    </message>
    <message>
        <source>There is no table &quot;%1&quot;.</source>
        <translation>Es gibt keine Tabelle „%1“.</translation>
    </message>
    <message>
        <source>Reading the database would take too much work; it was stopped.</source>
        <translation>Das Lesen der Datenbank wäre zu aufwendig; es wurde abgebrochen.</translation>
    </message>
</context>
<context>
    <name>HelpTopics</name>
    <message>
        <source>More help...</source>
        <extracomment>The link under every What&apos;s This text, to the page of its help topic.</extracomment>
        <translation>Weitere Hilfe...</translation>
    </message>
    <message>
        <source>The entry of the date on show. Type here; the entry is saved when you leave the date.</source>
        <translation>Der Eintrag des angezeigten Datums. Schreiben Sie hier; der Eintrag wird gespeichert, wenn Sie zu einem anderen Datum wechseln.</translation>
    </message>
    <message>
        <source>The main toolbar: file, print, find, clipboard, entry steps, delete, time and help.</source>
        <translation>Die Symbolleiste: Datei, Drucken, Suchen, Zwischenablage, Blättern durch die Einträge, Löschen, Uhrzeit und Hilfe.</translation>
    </message>
    <message>
        <source>The format bar: font, size, bold, italic, underline, colour, alignment and bullets.</source>
        <translation>Die Formatleiste: Schriftart, Schriftgröße, Fett, Kursiv, Unterstrichen, Farbe, Ausrichtung und Aufzählungszeichen.</translation>
    </message>
    <message>
        <source>The font of the selected text. Choose a font or type its name.</source>
        <translation>Die Schriftart des markierten Textes. Wählen Sie eine Schriftart aus oder geben Sie ihren Namen ein.</translation>
    </message>
    <message>
        <source>The size of the selected text, in points.</source>
        <translation>Die Schriftgröße des markierten Textes in Punkt.</translation>
    </message>
    <message>
        <source>The navigation bar: month, day and year, date steps, notepad, calendar and tree.</source>
        <translation>Die Navigationsleiste: Monat, Tag und Jahr, Blättern durch die Tage, Notizblock, Kalender und Eintragsbaum.</translation>
    </message>
    <message>
        <source>The month of the date on show.</source>
        <translation>Der Monat des angezeigten Datums.</translation>
    </message>
    <message>
        <source>The day of the date on show.</source>
        <translation>Der Tag des angezeigten Datums.</translation>
    </message>
    <message>
        <source>The year of the date on show.</source>
        <translation>Das Jahr des angezeigten Datums.</translation>
    </message>
    <message>
        <source>Every entry of the diary by year and month. Click one to show it; double-click to move the tree to the other side.</source>
        <translation>Alle Einträge des Tagebuchs nach Jahr und Monat. Klicken Sie auf einen Eintrag, um ihn anzuzeigen; ein Doppelklick verschiebt den Baum auf die andere Seite.</translation>
    </message>
    <message>
        <source>The entry&apos;s colour, creation and change dates, tips, the date and the keyboard locks. Click the colour square to change the date&apos;s colour.</source>
        <translation>Farbe des Eintrags, Erstellungs- und Änderungsdatum, Tipps, das Datum sowie die Anzeigen für Feststell- und Num-Taste. Ein Klick auf das Farbfeld ändert die Farbe des Tages.</translation>
    </message>
    <message>
        <source>Keep the places of the main window and the calendar for the next start.</source>
        <translation>Die Positionen des Hauptfensters und des Kalenders für den nächsten Start speichern.</translation>
    </message>
    <message>
        <source>Keep the calendar window above the main window.</source>
        <translation>Das Kalenderfenster immer über dem Hauptfenster halten.</translation>
    </message>
    <message>
        <source>Put the cursor at the start of an entry when it is shown.</source>
        <translation>Den Cursor an den Anfang eines Eintrags setzen, wenn er angezeigt wird.</translation>
    </message>
    <message>
        <source>Put the cursor at the end of an entry when it is shown.</source>
        <translation>Den Cursor an das Ende eines Eintrags setzen, wenn er angezeigt wird.</translation>
    </message>
    <message>
        <source>The default font and background of new entries.</source>
        <translation>Standardschrift und Hintergrund neuer Einträge.</translation>
    </message>
    <message>
        <source>Choose the default font of new entries.</source>
        <translation>Die Standardschrift für neue Einträge wählen.</translation>
    </message>
    <message>
        <source>Choose the background colour of the entry window.</source>
        <translation>Die Hintergrundfarbe des Eintragsfensters wählen.</translation>
    </message>
    <message>
        <source>Give the entry window the system&apos;s window colour again.</source>
        <translation>Dem Eintragsfenster wieder die Fensterfarbe des Systems geben.</translation>
    </message>
    <message>
        <source>Write a backup copy beside the diary each time it is closed.</source>
        <translation>Bei jedem Schließen des Tagebuchs eine Sicherungskopie daneben anlegen.</translation>
    </message>
    <message>
        <source>Encrypt diaries when they are created or compacted.</source>
        <translation>Tagebücher beim Anlegen oder Komprimieren verschlüsseln.</translation>
    </message>
    <message>
        <source>Protect the open diary with a password; clearing it removes the password at once.</source>
        <translation>Das geöffnete Tagebuch mit einem Passwort schützen; wenn Sie das Häkchen entfernen, wird das Passwort sofort aufgehoben.</translation>
    </message>
    <message>
        <source>Ask for the diary&apos;s password when the minimised window is brought back.</source>
        <translation>Nach dem Passwort des Tagebuchs fragen, wenn das minimierte Fenster wiederhergestellt wird.</translation>
    </message>
    <message>
        <source>Change the open diary&apos;s password.</source>
        <translation>Das Passwort des geöffneten Tagebuchs ändern.</translation>
    </message>
    <message>
        <source>Save a changed entry without asking when you leave its date.</source>
        <translation>Einen geänderten Eintrag ohne Rückfrage speichern, wenn Sie zu einem anderen Datum wechseln.</translation>
    </message>
    <message>
        <source>Ask before an entry is deleted.</source>
        <translation>Vor dem Löschen eines Eintrags nachfragen.</translation>
    </message>
    <message>
        <source>Open the diary used last when the program starts.</source>
        <translation>Beim Programmstart das zuletzt verwendete Tagebuch öffnen.</translation>
    </message>
    <message>
        <source>Put an icon in the system tray instead of the task bar when the window is minimised.</source>
        <translation>Beim Minimieren ein Symbol im Infobereich statt in der Taskleiste anzeigen.</translation>
    </message>
    <message>
        <source>Show a new tip on the status bar every 30 seconds.</source>
        <translation>Alle 30 Sekunden einen neuen Tipp in der Statusleiste anzeigen.</translation>
    </message>
    <message>
        <source>Show the banner when the program starts.</source>
        <translation>Beim Programmstart den Startbildschirm anzeigen.</translation>
    </message>
    <message>
        <source>Click for help about Velk Diary.</source>
        <translation>Klicken Sie hier, um Hilfe zu Velk Diary zu erhalten.</translation>
    </message>
    <message>
        <source>Open the home page in your web browser.</source>
        <translation>Die Homepage in Ihrem Webbrowser öffnen.</translation>
    </message>
    <message>
        <source>Write to technical support with your mail program.</source>
        <translation>Mit Ihrem E-Mail-Programm an den technischen Support schreiben.</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Inhalt</translation>
    </message>
    <message>
        <source>The main window</source>
        <translation>Das Hauptfenster</translation>
    </message>
    <message>
        <source>File menu</source>
        <translation>Menü „Datei“</translation>
    </message>
    <message>
        <source>Edit menu</source>
        <translation>Menü „Bearbeiten“</translation>
    </message>
    <message>
        <source>Navigation menu and bar</source>
        <translation>Menü „Navigation“ und Navigationsleiste</translation>
    </message>
    <message>
        <source>View menu</source>
        <translation>Menü „Ansicht“</translation>
    </message>
    <message>
        <source>Insert menu</source>
        <translation>Menü „Einfügen“</translation>
    </message>
    <message>
        <source>Format menu and format bar</source>
        <translation>Menü „Format“ und Formatleiste</translation>
    </message>
    <message>
        <source>Help menu</source>
        <translation>Menü „Hilfe“</translation>
    </message>
    <message>
        <source>The calendar</source>
        <translation>Der Kalender</translation>
    </message>
    <message>
        <source>The entry tree</source>
        <translation>Der Eintragsbaum</translation>
    </message>
    <message>
        <source>The notepad</source>
        <translation>Der Notizblock</translation>
    </message>
    <message>
        <source>The status bar and tips</source>
        <translation>Die Statusleiste und Tipps</translation>
    </message>
    <message>
        <source>The main toolbar</source>
        <translation>Die Symbolleiste</translation>
    </message>
    <message>
        <source>Keyboard shortcuts</source>
        <translation>Tastenkürzel</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>Diary password</source>
        <translation>Tagebuchpasswort</translation>
    </message>
    <message>
        <source>Changing a password</source>
        <translation>Passwort ändern</translation>
    </message>
    <message>
        <source>Backup copies</source>
        <translation>Sicherungskopien</translation>
    </message>
    <message>
        <source>System tray and lock on minimize</source>
        <translation>Infobereich und Sperre beim Minimieren</translation>
    </message>
    <message>
        <source>Splash window and release notes</source>
        <translation>Startbildschirm und Versionshinweise</translation>
    </message>
    <message>
        <source>About Velk Diary</source>
        <translation>Über Velk Diary</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Ersetzen</translation>
    </message>
    <message>
        <source>Printing</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Exporting</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>Importing</source>
        <translation>Importieren</translation>
    </message>
    <message>
        <source>Paragraph</source>
        <translation>Absatz</translation>
    </message>
    <message>
        <source>Tab stops</source>
        <translation>Tabstopps</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: see %2.</source>
        <extracomment>What&apos;s This text of a control without a description of its own. %1 is the control&apos;s caption, %2 the title of its help topic (or &quot;the help&quot;).</extracomment>
        <translation>„%1“: siehe %2.</translation>
    </message>
    <message>
        <source>the help</source>
        <translation>die Hilfe</translation>
    </message>
    <message>
        <source>Part of %1.</source>
        <extracomment>What&apos;s This text of a control without caption. %1 is the title of its help topic (or &quot;the window&quot;).</extracomment>
        <translation>Gehört zu: %1.</translation>
    </message>
    <message>
        <source>the window</source>
        <translation>diesem Fenster</translation>
    </message>
</context>
<context>
    <name>ImportSummary</name>
    <message>
        <source>The XML is nested too deeply.</source>
        <translation>Das XML ist zu tief verschachtelt.</translation>
    </message>
    <message>
        <source>The XML declares entities, which Almanah never writes.</source>
        <translation>Das XML deklariert Entitäten, die Almanah nie schreibt.</translation>
    </message>
    <message>
        <source>Broken XML (line %1, column %2): %3</source>
        <extracomment>%3 is the XML reader&apos;s description of the error</extracomment>
        <translation>Fehlerhaftes XML (Zeile %1, Spalte %2): %3</translation>
    </message>
    <message>
        <source>Too many tags to import.</source>
        <translation>Zu viele Schlagwörter für den Import.</translation>
    </message>
    <message>
        <source>The database cannot be read: %1</source>
        <extracomment>%1 is the database engine&apos;s description of the error</extracomment>
        <translation>Die Datenbank kann nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>The file cannot be read: %1</source>
        <translation>Die Datei kann nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>The diary is encrypted; encrypted Almanah databases are not supported.</source>
        <translation>Das Tagebuch ist verschlüsselt; verschlüsselte Almanah-Datenbanken werden nicht unterstützt.</translation>
    </message>
    <message>
        <source>Not an Almanah database (diary.db).</source>
        <translation>Keine Almanah-Datenbank (diary.db).</translation>
    </message>
    <message>
        <source>Not an Almanah database: %1</source>
        <extracomment>%1 says what is wrong with the file</extracomment>
        <translation>Keine Almanah-Datenbank: %1</translation>
    </message>
    <message>
        <source>Too many entries to import.</source>
        <translation>Zu viele Einträge für den Import.</translation>
    </message>
    <message>
        <source>The entry of %1: %2</source>
        <extracomment>%1 is the entry&apos;s date (2024-05-17), %2 what is wrong with it</extracomment>
        <translation>Der Eintrag vom %1: %2</translation>
    </message>
    <message>
        <source>The name is no date (2024-05-17.md).</source>
        <translation>Der Name ist kein Datum (2024-05-17.md).</translation>
    </message>
    <message>
        <source>The file is no UTF-8 text.</source>
        <translation>Die Datei ist kein UTF-8-Text.</translation>
    </message>
    <message>
        <source>The import was cancelled; the diary is unchanged.</source>
        <translation>Der Import wurde abgebrochen; das Tagebuch ist unverändert.</translation>
    </message>
    <message>
        <source>The import failed and the diary is unchanged: %1</source>
        <extracomment>%1 is the database&apos;s description of the error</extracomment>
        <translation>Der Import ist fehlgeschlagen, das Tagebuch ist unverändert: %1</translation>
    </message>
    <message>
        <source>The import failed: %1</source>
        <extracomment>%1 is the database&apos;s description of the error</extracomment>
        <translation>Der Import ist fehlgeschlagen: %1</translation>
    </message>
    <message>
        <source>Imported: %1</source>
        <translation>Importiert: %1</translation>
    </message>
    <message>
        <source>Appended: %1</source>
        <extracomment>How many imported texts were added below an existing entry of their date</extracomment>
        <translation>Angehängt: %1</translation>
    </message>
    <message>
        <source>Replaced: %1</source>
        <extracomment>How many existing entries an imported text took the place of</extracomment>
        <translation>Ersetzt: %1</translation>
    </message>
    <message>
        <source>Skipped: %1</source>
        <extracomment>How many imported dates were left out because they already had an entry</extracomment>
        <translation>Übersprungen: %1</translation>
    </message>
    <message>
        <source>Not carried over as it was:</source>
        <translation>Nicht unverändert übernommen:</translation>
    </message>
    <message>
        <source>Converted:</source>
        <translation>Umgewandelt:</translation>
    </message>
    <message>
        <source>Not imported (%1):</source>
        <extracomment>A heading over the files that could not be read; %1 is how many</extracomment>
        <translation>Nicht importiert (%1):</translation>
    </message>
    <message numerus="yes">
        <source>%n categories became tags</source>
        <translation>
            <numerusform>%n Kategorie wurde zum Schlagwort</numerusform>
            <numerusform>%n Kategorien wurden zu Schlagwörtern</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n tags became #tags in their entries</source>
        <translation>
            <numerusform>%n Schlagwort wurde in seinen Einträgen zum #Schlagwort</numerusform>
            <numerusform>%n Schlagwörter wurden in ihren Einträgen zu #Schlagwörtern</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n days with only categories or tags became entries</source>
        <translation>
            <numerusform>%n Tag, der nur Kategorien oder Schlagwörter hatte, wurde zum Eintrag</numerusform>
            <numerusform>%n Tage, die nur Kategorien oder Schlagwörter hatten, wurden zu Einträgen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n undated entries went to the notes page</source>
        <translation>
            <numerusform>%n Eintrag ohne Datum kam auf die Notizseite</numerusform>
            <numerusform>%n Einträge ohne Datum kamen auf die Notizseite</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n important or starred entries got the %1 colour code</source>
        <extracomment>%1 is the name of a colour code (&quot;red&quot;)</extracomment>
        <translation>
            <numerusform>%n wichtiger oder markierter Eintrag bekam die Farbe %1</numerusform>
            <numerusform>%n wichtige oder markierte Einträge bekamen die Farbe %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n entries of days with several kept their times in their headings</source>
        <translation>
            <numerusform>%n Eintrag eines Tages mit mehreren Einträgen behielt seine Uhrzeit in der Überschrift</numerusform>
            <numerusform>%n Einträge von Tagen mit mehreren Einträgen behielten ihre Uhrzeit in der Überschrift</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n pictures beside the journal went into their entries</source>
        <translation>
            <numerusform>%n Bild neben dem Journal wurde in seinen Eintrag übernommen</numerusform>
            <numerusform>%n Bilder neben dem Journal wurden in ihre Einträge übernommen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n pictures were not found beside the journal or are no PNG or JPEG; their link texts were kept</source>
        <translation>
            <numerusform>%n Bild wurde neben dem Journal nicht gefunden oder ist kein PNG oder JPEG; der Text seines Verweises blieb erhalten</numerusform>
            <numerusform>%n Bilder wurden neben dem Journal nicht gefunden oder sind kein PNG oder JPEG; die Texte ihrer Verweise blieben erhalten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n links to something other than web or mail addresses were kept as plain text</source>
        <translation>
            <numerusform>%n Verweis auf etwas anderes als eine Web- oder E-Mail-Adresse blieb als reiner Text erhalten</numerusform>
            <numerusform>%n Verweise auf etwas anderes als Web- oder E-Mail-Adressen blieben als reiner Text erhalten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n links to other entries were kept as their texts</source>
        <translation>
            <numerusform>%n Verweis auf einen anderen Eintrag blieb als sein Text erhalten</numerusform>
            <numerusform>%n Verweise auf andere Einträge blieben als ihre Texte erhalten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n pictures of Markdown files were not loaded; their texts were kept</source>
        <translation>
            <numerusform>%n Bild aus Markdown-Dateien wurde nicht geladen; sein Text blieb erhalten</numerusform>
            <numerusform>%n Bilder aus Markdown-Dateien wurden nicht geladen; ihre Texte blieben erhalten</numerusform>
        </translation>
    </message>
    <message>
        <source>red</source>
        <extracomment>The name of the colour code marked entries get, put into &quot;... got the %1 colour code&quot;</extracomment>
        <translation>Rot</translation>
    </message>
    <message>
        <source>Not valid JSON (at byte %1): %2</source>
        <translation>Kein gültiges JSON (bei Byte %1): %2</translation>
    </message>
    <message>
        <source>Not a jrnl JSON export: there is no list of entries.</source>
        <translation>Kein JSON-Export von jrnl: Es gibt keine Liste von Einträgen.</translation>
    </message>
    <message>
        <source>Entry %1: &quot;%2&quot; is not a valid date.</source>
        <translation>Eintrag %1: „%2“ ist kein gültiges Datum.</translation>
    </message>
    <message>
        <source>Not a Lifeograph diary: the file is no UTF-8 text.</source>
        <translation>Kein Lifeograph-Tagebuch: Die Datei ist kein UTF-8-Text.</translation>
    </message>
    <message>
        <source>Not a Lifeograph diary: it does not start with LIFEOGRAPHDB.</source>
        <translation>Kein Lifeograph-Tagebuch: Die Datei beginnt nicht mit LIFEOGRAPHDB.</translation>
    </message>
    <message>
        <source>The diary is encrypted; encrypted Lifeograph diaries are not supported. Save an unencrypted copy from Lifeograph first.</source>
        <translation>Das Tagebuch ist verschlüsselt; verschlüsselte Lifeograph-Tagebücher werden nicht unterstützt. Speichern Sie zuerst in Lifeograph eine unverschlüsselte Kopie.</translation>
    </message>
    <message>
        <source>Line %1: an entry without a date.</source>
        <translation>Zeile %1: ein Eintrag ohne Datum.</translation>
    </message>
    <message>
        <source>Line %1: %2</source>
        <extracomment>%1 is a line number of the file, %2 says which date is not valid</extracomment>
        <translation>Zeile %1: %2</translation>
    </message>
    <message>
        <source>Not valid YAML (line %1): %2</source>
        <extracomment>%2 is the YAML reader&apos;s description of the error</extracomment>
        <translation>Kein gültiges YAML (Zeile %1): %2</translation>
    </message>
    <message>
        <source>syntax error</source>
        <translation>Syntaxfehler</translation>
    </message>
    <message>
        <source>Uses YAML anchors or aliases (line %1), which RedNotebook never writes.</source>
        <translation>Verwendet YAML-Anker oder -Aliase (Zeile %1), die RedNotebook nie schreibt.</translation>
    </message>
    <message>
        <source>Nested too deeply (line %1).</source>
        <translation>Zu tief verschachtelt (Zeile %1).</translation>
    </message>
    <message>
        <source>Not a RedNotebook month: it is no mapping of days.</source>
        <translation>Kein RedNotebook-Monat: Die Datei ist keine Zuordnung von Tagen.</translation>
    </message>
    <message>
        <source>Not a RedNotebook month (line %1): a day is no number.</source>
        <translation>Kein RedNotebook-Monat (Zeile %1): Ein Tag ist keine Zahl.</translation>
    </message>
    <message>
        <source>Not a RedNotebook month (line %1): &quot;%2&quot; is no day.</source>
        <translation>Kein RedNotebook-Monat (Zeile %1): „%2“ ist kein Tag.</translation>
    </message>
    <message>
        <source>Not a month: %1.</source>
        <translation>Kein Monat: %1.</translation>
    </message>
    <message>
        <source>Not a RedNotebook month.</source>
        <translation>Kein RedNotebook-Monat.</translation>
    </message>
    <message>
        <source>%1-%2-%3 is not a valid date.</source>
        <extracomment>%1-%2-%3 are the year, month and day as the file gives them</extracomment>
        <translation>%1-%2-%3 ist kein gültiges Datum.</translation>
    </message>
    <message>
        <source>The source must be a folder.</source>
        <translation>Die Quelle muss ein Ordner sein.</translation>
    </message>
    <message>
        <source>The source must be a file.</source>
        <translation>Die Quelle muss eine Datei sein.</translation>
    </message>
</context>
<context>
    <name>Measurement</name>
    <message>
        <source>This is not a valid measurement.</source>
        <translation>Dies ist keine gültige Maßangabe.</translation>
    </message>
    <message>
        <source>The measurement must be between 0&quot; and %1&quot;.</source>
        <extracomment>%1 is the largest length allowed, in inches; &quot; is the inch mark</extracomment>
        <translation>Die Maßangabe muss zwischen 0&quot; und %1&quot; liegen.</translation>
    </message>
</context>
<context>
    <name>NotepadMode</name>
    <message>
        <source>This page is for Common Notes (not specific to any date)</source>
        <extracomment>The text of the page of common notes a diary gets when notepad mode is first used</extracomment>
        <translation>Diese Seite ist für allgemeine Notizen da (ohne Bezug zu einem Datum)</translation>
    </message>
    <message>
        <source>NotePad Mode (Click on Notepad Icon to Return to Diary Mode)</source>
        <translation>Notizblock (zurück zum Tagebuch mit einem Klick auf das Notizblock-Symbol)</translation>
    </message>
    <message>
        <source>For Help, press F1</source>
        <translation>Drücken Sie F1, um Hilfe zu erhalten</translation>
    </message>
</context>
<context>
    <name>PrintDevice</name>
    <message>
        <source>The file %1 cannot be written.</source>
        <extracomment>%1 is the path of the file being printed into</extracomment>
        <translation>Die Datei %1 kann nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>A new page cannot be started.</source>
        <translation>Es kann keine neue Seite begonnen werden.</translation>
    </message>
</context>
<context>
    <name>PrintPlan</name>
    <message>
        <source>%1: %2 %3, %4</source>
        <extracomment>The heading over each printed or exported entry (&quot;Velk Diary: January 05, 1997&quot;): %1 is the program&apos;s name, %2 the month&apos;s name, %3 the day (two digits), %4 the year</extracomment>
        <translation>%1: %3. %2 %4</translation>
    </message>
</context>
<context>
    <name>PrinterProperties</name>
    <message>
        <source>Properties</source>
        <extracomment>The title of the printer&apos;s properties dialog</extracomment>
        <translation>Eigenschaften</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>Printers</name>
    <message>
        <source>The CUPS client library (libcups2) is not installed.</source>
        <translation>Die CUPS-Clientbibliothek (libcups2) ist nicht installiert.</translation>
    </message>
    <message>
        <source>The print system did not take the job.</source>
        <translation>Das Drucksystem hat den Auftrag nicht angenommen.</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>Als PDF speichern</translation>
    </message>
    <message>
        <source>No printer is installed.</source>
        <translation>Es ist kein Drucker installiert.</translation>
    </message>
    <message>
        <source>File</source>
        <extracomment>Where the PDF target prints to: a file.</extracomment>
        <translation>Datei</translation>
    </message>
</context>
<context>
    <name>RangeDateRows</name>
    <message>
        <source>&amp;from:</source>
        <extracomment>The first date of a range of dates to print or export</extracomment>
        <translation>&amp;von:</translation>
    </message>
    <message>
        <source>&amp;to:</source>
        <extracomment>The last date of a range of dates to print or export</extracomment>
        <translation>&amp;bis:</translation>
    </message>
</context>
<context>
    <name>Recordset</name>
    <message>
        <source>No current record</source>
        <translation>Kein aktueller Datensatz</translation>
    </message>
    <message>
        <source>Update or CancelUpdate without AddNew or Edit</source>
        <extracomment>Update, CancelUpdate, AddNew and Edit are the steps of writing a record; they stay as they are.</extracomment>
        <translation>Update oder CancelUpdate ohne AddNew oder Edit</translation>
    </message>
    <message>
        <source>&apos;%1&apos; isn&apos;t an index in this table</source>
        <translation>„%1“ ist kein Index dieser Tabelle</translation>
    </message>
    <message>
        <source>Operation invalid without a current index</source>
        <translation>Ungültige Operation ohne aktuellen Index</translation>
    </message>
    <message>
        <source>Invalid argument: Seek &quot;%1&quot;</source>
        <extracomment>Seek is the step that looks a key up; it stays as it is.</extracomment>
        <translation>Ungültiges Argument: Seek „%1“</translation>
    </message>
    <message>
        <source>Index or primary key cannot contain a Null value</source>
        <translation>Index oder Primärschlüssel darf keinen Nullwert enthalten</translation>
    </message>
    <message>
        <source>Invalid argument: PercentPosition %1</source>
        <extracomment>PercentPosition is the step that moves to a place in the table; it stays as it is.</extracomment>
        <translation>Ungültiges Argument: PercentPosition %1</translation>
    </message>
    <message>
        <source>No such table: %1</source>
        <translation>Tabelle nicht vorhanden: %1</translation>
    </message>
    <message>
        <source>The recordset is closed</source>
        <translation>Das Recordset ist geschlossen</translation>
    </message>
    <message>
        <source>Item not found in this collection: %1</source>
        <translation>Element in dieser Auflistung nicht gefunden: %1</translation>
    </message>
</context>
<context>
    <name>SourceReader</name>
    <message>
        <source>%1 MB</source>
        <extracomment>A size in megabytes: &quot;12.5 MB&quot;</extracomment>
        <translation>%1 MB</translation>
    </message>
    <message>
        <source>The file does not exist.</source>
        <translation>Die Datei existiert nicht.</translation>
    </message>
    <message>
        <source>The file is too large to import (%1; at most %2).</source>
        <translation>Die Datei ist zu groß für den Import (%1; höchstens %2).</translation>
    </message>
    <message>
        <source>The source is too large to import (more than %1 in all).</source>
        <translation>Die Quelle ist zu groß für den Import (insgesamt mehr als %1).</translation>
    </message>
    <message>
        <source>The file cannot be read: %1</source>
        <translation>Die Datei kann nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>The file is too large to import.</source>
        <translation>Die Datei ist zu groß für den Import.</translation>
    </message>
    <message>
        <source>A link to a file outside the folder; it was not followed.</source>
        <translation>Ein Verweis auf eine Datei außerhalb des Ordners; ihm wurde nicht gefolgt.</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>%1 is already Running !!</source>
        <extracomment>%1 is the program&apos;s name</extracomment>
        <translation>%1 läuft bereits!</translation>
    </message>
    <message>
        <source>ERROR</source>
        <extracomment>The title of the box that says the program is already running</extracomment>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Error Saving Diary Entry</source>
        <translation>Fehler beim Speichern des Eintrags</translation>
    </message>
</context>
<context>
    <name>WelcomeEntries</name>
    <message>
        <source>Welcome</source>
        <extracomment>The first word of the welcome entry, in bold.</extracomment>
        <translation>Willkommen</translation>
    </message>
    <message>
        <source>Final Release</source>
        <extracomment>The kind of release, in italics after the version in the welcome entry.</extracomment>
        <translation>Finale Version</translation>
    </message>
    <message>
        <source>%1 to %2 %3 (%4)</source>
        <extracomment>The welcome entry of a new diary: %1 is &quot;Welcome&quot;, %2 the program&apos;s name, %3 its version (v1.15), %4 &quot;Final Release&quot;.</extracomment>
        <translation>%1 bei %2 %3 (%4)</translation>
    </message>
    <message>
        <source>Please send feedback to &apos;%1&apos; if you like the program or have any questions, comments, complaints or a bug to report</source>
        <extracomment>The entry a new diary holds for tomorrow. %1 is the address feedback goes to.</extracomment>
        <translation>Wenn Ihnen das Programm gefällt oder Sie Fragen, Anmerkungen oder Beschwerden haben oder einen Fehler melden möchten, schreiben Sie bitte an %1</translation>
    </message>
</context>
<context>
    <name>frmLink</name>
    <message>
        <source>Link</source>
        <extracomment>Title of the dialog that links the selected text to an address</extracomment>
        <translation>Verweis</translation>
    </message>
    <message>
        <source>&amp;Address:</source>
        <extracomment>A web or mail address</extracomment>
        <translation>&amp;Adresse:</translation>
    </message>
    <message>
        <source>https://... or mailto:...</source>
        <extracomment>Shown in the empty box: the two kinds of address a link takes</extracomment>
        <translation>https://... oder mailto:...</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>frmSplash</name>
    <message>
        <source>A Diary / Journal with Calendar</source>
        <translation>Ein Tagebuch und Journal mit Kalender</translation>
    </message>
    <message>
        <source>Version %1</source>
        <extracomment>%1 is the program&apos;s version number</extracomment>
        <translation>Version %1</translation>
    </message>
</context>
<context>
    <name>velk::DiaryGlobals</name>
    <message>
        <source>n/a</source>
        <extracomment>An entry&apos;s stamp that was never written, after Created: or Modified:.</extracomment>
        <translation>k. A.</translation>
    </message>
    <message>
        <source>No diary is open</source>
        <translation>Kein Tagebuch geöffnet</translation>
    </message>
    <message>
        <source>Created:</source>
        <extracomment>The status bar&apos;s panel of the day an entry was created, for a date that has no entry yet.</extracomment>
        <translation>Erstellt:</translation>
    </message>
    <message>
        <source>Modified:</source>
        <extracomment>The status bar&apos;s panel of the day an entry was last changed, for a date that has no entry yet.</extracomment>
        <translation>Geändert:</translation>
    </message>
    <message>
        <source>Created: %1</source>
        <extracomment>%1 is the date the entry was created, as it was stored.</extracomment>
        <translation>Erstellt: %1</translation>
    </message>
    <message>
        <source>Modified: %1</source>
        <extracomment>%1 is the date the entry was last changed, as it was stored.</extracomment>
        <translation>Geändert: %1</translation>
    </message>
    <message>
        <source>The diary was replaced at its path</source>
        <translation>Die Tagebuchdatei wurde an ihrem Speicherort ersetzt</translation>
    </message>
    <message>
        <source>NotePad</source>
        <extracomment>The name of the notes page, as the Navigate menu names it.</extracomment>
        <translation>Notizblock</translation>
    </message>
    <message>
        <source>Save Changes to %1?</source>
        <extracomment>%1 is the page: NotePad, or the entry&apos;s date as 2026/12/14.</extracomment>
        <translation>Änderungen an %1 speichern?</translation>
    </message>
    <message>
        <source>Unsaved changes were kept in this diary when the program last ended, but they cannot be read. They were not restored and are left in the diary file, in its table %1.</source>
        <extracomment>%1 is the name of a table in the diary file (Recovery or RecoveryDamaged), which stays as it is.</extracomment>
        <translation>Beim letzten Beenden des Programms wurden nicht gespeicherte Änderungen in diesem Tagebuch aufbewahrt, sie lassen sich aber nicht lesen. Sie wurden nicht wiederhergestellt und bleiben in der Tagebuchdatei, in deren Tabelle %1.</translation>
    </message>
    <message>
        <source>Restore the unsaved changes to %1, last typed on %2 at %3?</source>
        <extracomment>%1 is the page (NotePad, or the entry&apos;s date as 2026/12/14), %2 the day and %3 the time the changes were last typed.</extracomment>
        <translation>Nicht gespeicherte Änderungen an %1 wiederherstellen? Sie wurden zuletzt am %2 um %3 eingegeben.</translation>
    </message>
    <message>
        <source>Error Saving Diary Entry</source>
        <translation>Fehler beim Speichern des Eintrags</translation>
    </message>
    <message>
        <source>Save Entry As</source>
        <translation>Eintrag speichern unter</translation>
    </message>
    <message>
        <source>Rich Text Files</source>
        <translation>RTF-Dateien</translation>
    </message>
    <message>
        <source>All Files</source>
        <translation>Alle Dateien</translation>
    </message>
    <message>
        <source>Cannot write %1</source>
        <extracomment>%1 is the path of the file the entry&apos;s text was to be saved in.</extracomment>
        <translation>%1 kann nicht geschrieben werden</translation>
    </message>
    <message>
        <source>Unsaved text could not be kept for recovery: the disk may be full</source>
        <translation>Nicht gespeicherter Text konnte nicht für eine Wiederherstellung aufbewahrt werden: Möglicherweise ist der Datenträger voll</translation>
    </message>
    <message>
        <source>The entry could not be saved (the disk may be full). Save its text to another place?</source>
        <translation>Der Eintrag konnte nicht gespeichert werden (möglicherweise ist der Datenträger voll). Seinen Text an einem anderen Ort speichern?</translation>
    </message>
    <message>
        <source>Error Opening Database</source>
        <translation>Fehler beim Öffnen der Datenbank</translation>
    </message>
    <message>
        <source>An error occured making Backup file</source>
        <translation>Beim Anlegen der Sicherungskopie ist ein Fehler aufgetreten</translation>
    </message>
</context>
<context>
    <name>velk::EntryListWindow</name>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>NotePad</source>
        <extracomment>The row of the notes page: the notes page&apos;s name</extracomment>
        <translation>Notizblock</translation>
    </message>
</context>
<context>
    <name>velk::EntryTree</name>
    <message>
        <source>Delete Existing Diary Entry</source>
        <translation>Diesen Eintrag löschen?</translation>
    </message>
    <message>
        <source>Nothing to Delete</source>
        <translation>Nichts zu löschen</translation>
    </message>
    <message>
        <source>NotePad</source>
        <extracomment>The entry tree&apos;s node of the diary&apos;s page of common notes</extracomment>
        <translation>Notizblock</translation>
    </message>
    <message>
        <source>No Entries Before this date</source>
        <translation>Keine Einträge vor diesem Datum</translation>
    </message>
    <message>
        <source>No Entries After this date</source>
        <translation>Keine Einträge nach diesem Datum</translation>
    </message>
</context>
<context>
    <name>velk::FileCommands</name>
    <message>
        <source>Error Creating Database</source>
        <translation>Fehler beim Anlegen der Datenbank</translation>
    </message>
    <message>
        <source>Error Compacting Database</source>
        <translation>Fehler beim Komprimieren der Datenbank</translation>
    </message>
    <message>
        <source>Backup Path can not be current directory</source>
        <translation>Der Sicherungsordner darf nicht der Ordner des Tagebuchs sein</translation>
    </message>
    <message>
        <source>Overwrite existing file?</source>
        <translation>Vorhandene Datei überschreiben?</translation>
    </message>
    <message>
        <source>Compacting Database . . .</source>
        <translation>Datenbank wird komprimiert...</translation>
    </message>
    <message>
        <source>Compacted %1</source>
        <extracomment>%1 is the diary&apos;s file name.</extracomment>
        <translation>%1 komprimiert</translation>
    </message>
    <message>
        <source>Error Saving Diary Entry</source>
        <translation>Fehler beim Speichern des Eintrags</translation>
    </message>
    <message>
        <source>Diary Files</source>
        <translation>Tagebuchdateien</translation>
    </message>
    <message>
        <source>All Files</source>
        <translation>Alle Dateien</translation>
    </message>
    <message>
        <source>New Diary</source>
        <translation>Neues Tagebuch</translation>
    </message>
    <message>
        <source>Open Diary</source>
        <translation>Tagebuch öffnen</translation>
    </message>
    <message>
        <source>Save Diary As</source>
        <translation>Tagebuch speichern unter</translation>
    </message>
    <message>
        <source>File not found: %1</source>
        <translation>Datei nicht gefunden: %1</translation>
    </message>
</context>
<context>
    <name>velk::HelpWindow</name>
    <message>
        <source>%1 Help</source>
        <extracomment>%1 is the program&apos;s name</extracomment>
        <translation>Hilfe zu %1</translation>
    </message>
    <message>
        <source>&lt; &amp;Back</source>
        <translation>&lt; &amp;Zurück</translation>
    </message>
    <message>
        <source>&amp;Forward &gt;</source>
        <translation>&amp;Vorwärts &gt;</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Inhalt</translation>
    </message>
    <message>
        <source>Search the help</source>
        <translation>Hilfe durchsuchen</translation>
    </message>
    <message>
        <source>Help page</source>
        <translation>Hilfeseite</translation>
    </message>
    <message>
        <source>Not found: &quot;%1&quot;</source>
        <extracomment>%1 is the words searched for</extracomment>
        <translation>Nicht gefunden: „%1“</translation>
    </message>
</context>
<context>
    <name>velk::ImportCommands</name>
    <message>
        <source>Nothing was imported.</source>
        <translation>Es wurde nichts importiert.</translation>
    </message>
    <message>
        <source>The import failed: %1</source>
        <extracomment>%1 is the database&apos;s description of the error</extracomment>
        <translation>Der Import ist fehlgeschlagen: %1</translation>
    </message>
    <message>
        <source>Importing entries...</source>
        <translation>Einträge werden importiert...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importieren</translation>
    </message>
    <message>
        <source>The import is complete.</source>
        <translation>Der Import ist abgeschlossen.</translation>
    </message>
</context>
<context>
    <name>velk::InsertCommands</name>
    <message>
        <source>All File (*.*)</source>
        <extracomment>A file type&apos;s name in the Insert File and Insert Picture dialogs; no | in it</extracomment>
        <translation>Alle Dateien (*.*)</translation>
    </message>
    <message>
        <source>Text Files (*.txt)</source>
        <extracomment>A file type&apos;s name in the Insert File dialog; no | in it</extracomment>
        <translation>Textdateien (*.txt)</translation>
    </message>
    <message>
        <source>Batch Files (*.bat)</source>
        <extracomment>A file type&apos;s name in the Insert File dialog; no | in it</extracomment>
        <translation>Batchdateien (*.bat)</translation>
    </message>
    <message>
        <source>Insert File</source>
        <translation>Textdatei einfügen</translation>
    </message>
    <message>
        <source>Error inserting file, please retry.</source>
        <translation>Fehler beim Einfügen der Datei. Bitte versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Insert Picture</source>
        <translation>Bild einfügen</translation>
    </message>
    <message>
        <source>Pictures (*.png;*.jpg;*.jpeg;*.gif;*.bmp)</source>
        <extracomment>A file type&apos;s name in the Insert Picture dialog; no | in it</extracomment>
        <translation>Bilder (*.png;*.jpg;*.jpeg;*.gif;*.bmp)</translation>
    </message>
    <message>
        <source>This picture is too large for an entry: a picture can hold at most 20 MB.</source>
        <translation>Dieses Bild ist zu groß für einen Eintrag: Ein Bild darf höchstens 20 MB groß sein.</translation>
    </message>
    <message>
        <source>This entry has no room for another picture: the pictures of one entry can hold at most 60 MB together.</source>
        <translation>In diesem Eintrag ist kein Platz für ein weiteres Bild: Die Bilder eines Eintrags dürfen zusammen höchstens 60 MB groß sein.</translation>
    </message>
    <message>
        <source>This file is not a picture that can be shown.</source>
        <translation>Diese Datei ist kein Bild, das angezeigt werden kann.</translation>
    </message>
</context>
<context>
    <name>velk::LanguageOptions</name>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>System language</source>
        <extracomment>The first choice of the program&apos;s language: follow the desktop&apos;s.</extracomment>
        <translation>Systemsprache</translation>
    </message>
    <message>
        <source>A new choice takes effect the next time Velk Diary starts.</source>
        <translation>Eine neue Auswahl wird beim nächsten Start von Velk Diary wirksam.</translation>
    </message>
    <message>
        <source>&amp;Program language:</source>
        <extracomment>The language of the program&apos;s menus, windows and messages.</extracomment>
        <translation>&amp;Programmsprache:</translation>
    </message>
</context>
<context>
    <name>velk::LinkCommands</name>
    <message>
        <source>A link must be a web address (http:// or https://) or a mail address (mailto:)</source>
        <translation>Ein Verweis muss eine Webadresse (http:// oder https://) oder eine E-Mail-Adresse (mailto:) sein</translation>
    </message>
</context>
<context>
    <name>velk::LookBackCommands</name>
    <message numerus="yes">
        <source>On this day: %n entries from earlier years (View, On This Day)</source>
        <extracomment>&quot;View, On This Day&quot; names the menu and the item that list these entries</extracomment>
        <translation>
            <numerusform>An diesem Tag: %n Eintrag aus früheren Jahren (Ansicht, An diesem Tag)</numerusform>
            <numerusform>An diesem Tag: %n Einträge aus früheren Jahren (Ansicht, An diesem Tag)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>velk::MergeCommands</name>
    <message>
        <source>Merge Diary</source>
        <translation>Tagebuch zusammenführen</translation>
    </message>
    <message numerus="yes">
        <source>A sync program left other copies of this diary beside it, from a time when both computers changed it:

%1

Merge them into the diary now? Nothing is lost: an entry changed on both keeps both versions, and each merged copy is moved to %2.</source>
        <extracomment>%1 lists the copies&apos; file names, one a line; %2 is the folder they are moved to.</extracomment>
        <translation>
            <numerusform>Ein Synchronisierungsprogramm hat neben diesem Tagebuch eine weitere Kopie davon hinterlassen, aus einer Zeit, in der beide Computer es geändert haben:

%1

Diese Kopie jetzt mit dem Tagebuch zusammenführen? Es geht nichts verloren: Ein auf beiden Seiten geänderter Eintrag behält beide Versionen, und die Kopie wird danach nach %2 verschoben.</numerusform>
            <numerusform>Ein Synchronisierungsprogramm hat neben diesem Tagebuch weitere Kopien davon hinterlassen, aus einer Zeit, in der beide Computer es geändert haben:

%1

Diese Kopien jetzt mit dem Tagebuch zusammenführen? Es geht nichts verloren: Ein auf beiden Seiten geänderter Eintrag behält beide Versionen, und jede zusammengeführte Kopie wird nach %2 verschoben.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>velk::SearchDialog</name>
    <message>
        <source>Fi&amp;nd What:</source>
        <translation>Suchen &amp;nach:</translation>
    </message>
    <message>
        <source> Match &amp;case</source>
        <translation> Groß-/&amp;Kleinschreibung beachten</translation>
    </message>
    <message>
        <source> Match &amp;whole word only</source>
        <translation> Nur &amp;ganze Wörter</translation>
    </message>
    <message>
        <source>&amp;Find Next</source>
        <translation>&amp;Weitersuchen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>%1 has finished searching this entry</source>
        <extracomment>%1 is the program&apos;s name</extracomment>
        <translation>%1 hat die Suche in diesem Eintrag abgeschlossen</translation>
    </message>
    <message>
        <source>%1 has finished searching this diary</source>
        <extracomment>%1 is the program&apos;s name</extracomment>
        <translation>%1 hat die Suche in diesem Tagebuch abgeschlossen</translation>
    </message>
</context>
<context>
    <name>velk::SpellingCommands</name>
    <message>
        <source>Add to Dictionary</source>
        <extracomment>Spelling menu: adds the word to the user&apos;s own word list</extracomment>
        <translation>Zum Wörterbuch hinzufügen</translation>
    </message>
    <message>
        <source>The word could not be written to %1.</source>
        <extracomment>%1 is the path of the file of the user&apos;s own words</extracomment>
        <translation>Das Wort konnte nicht in %1 geschrieben werden.</translation>
    </message>
    <message>
        <source>Ignore All</source>
        <extracomment>Spelling menu: the word is accepted until the program ends</extracomment>
        <translation>Alle ignorieren</translation>
    </message>
</context>
<context>
    <name>velk::SpellingOptions</name>
    <message>
        <source>Spelling</source>
        <translation>Rechtschreibung</translation>
    </message>
    <message>
        <source>Check spelling as you type</source>
        <translation>Rechtschreibung während der Eingabe prüfen</translation>
    </message>
    <message>
        <source>Lan&amp;guage:</source>
        <translation>S&amp;prache:</translation>
    </message>
    <message>
        <source>None</source>
        <extracomment>The spelling language that checks nothing</extracomment>
        <translation>Keine</translation>
    </message>
</context>
<context>
    <name>velk::StatusBar</name>
    <message>
        <source>Created:</source>
        <extracomment>Status bar: stands before the date the entry on show was written</extracomment>
        <translation>Erstellt:</translation>
    </message>
    <message>
        <source>Modified:</source>
        <extracomment>Status bar: stands before the date the entry on show was last changed</extracomment>
        <translation>Geändert:</translation>
    </message>
    <message>
        <source>For Help, press F1</source>
        <translation>Drücken Sie F1, um Hilfe zu erhalten</translation>
    </message>
    <message>
        <source>CAPS</source>
        <extracomment>Status bar: the Caps Lock indicator; keep it short</extracomment>
        <translation>UF</translation>
    </message>
    <message>
        <source>NUM</source>
        <extracomment>Status bar: the Num Lock indicator; keep it short</extracomment>
        <translation>NUM</translation>
    </message>
    <message>
        <source>Visit &apos;%1&apos;</source>
        <extracomment>%1 is the program&apos;s home page address</extracomment>
        <translation>Besuchen Sie %1</translation>
    </message>
    <message>
        <source>Try using your right mouse button</source>
        <translation>Probieren Sie auch die rechte Maustaste aus</translation>
    </message>
    <message>
        <source>Bug? Question? Comment?  Send feedback...</source>
        <translation>Fehler? Fragen? Anmerkungen? Schreiben Sie uns...</translation>
    </message>
    <message>
        <source>%1 PRO will be available soon!!</source>
        <extracomment>%1 is the program&apos;s name</extracomment>
        <translation>%1 PRO erscheint bald!</translation>
    </message>
    <message>
        <source>You can print your diary in WYSIWYG</source>
        <extracomment>WYSIWYG: the printed page looks as the entry does on the screen</extracomment>
        <translation>Ihr Tagebuch wird genau so gedruckt, wie es auf dem Bildschirm aussieht (WYSIWYG)</translation>
    </message>
    <message>
        <source>Options are located under the &apos;View&apos; menu</source>
        <extracomment>&apos;View&apos; is the name of the View menu</extracomment>
        <translation>Die Optionen finden Sie im Menü „Ansicht“</translation>
    </message>
    <message>
        <source>Remember to backup your diary!</source>
        <translation>Denken Sie daran, Ihr Tagebuch zu sichern!</translation>
    </message>
    <message>
        <source>Compact the database to save space</source>
        <translation>Komprimieren Sie die Datenbank, um Platz zu sparen</translation>
    </message>
    <message>
        <source>Tab setings are under the &apos;Format&apos; menu</source>
        <extracomment>&apos;Format&apos; is the name of the Format menu</extracomment>
        <translation>Tabstopps legen Sie im Menü „Format“ fest</translation>
    </message>
    <message>
        <source>Toggle the toolbars from the &apos;View&apos; menu</source>
        <translation>Die Leisten blenden Sie im Menü „Ansicht“ ein und aus</translation>
    </message>
    <message>
        <source>Paragraph settings are under &apos;Format&apos; Menu</source>
        <translation>Absätze formatieren Sie im Menü „Format“</translation>
    </message>
    <message>
        <source>See Help for over 100 shortcuts</source>
        <translation>Über 100 Tastenkürzel finden Sie in der Hilfe</translation>
    </message>
    <message>
        <source>Drag-n-Drop text in the Diary window</source>
        <translation>Text lässt sich im Tagebuchfenster mit der Maus ziehen und ablegen</translation>
    </message>
    <message>
        <source>Looking for a new feature?  Send feedback...</source>
        <translation>Fehlt Ihnen eine Funktion? Schreiben Sie uns...</translation>
    </message>
    <message>
        <source>Password options are under the &apos;Options&apos; Menu</source>
        <extracomment>&apos;Options&apos; is the Options window, opened from the View menu</extracomment>
        <translation>Die Passworteinstellungen finden Sie in den Optionen</translation>
    </message>
    <message>
        <source>Change your default font under &apos;Options&apos; Menu</source>
        <translation>Ihre Standardschrift ändern Sie in den Optionen</translation>
    </message>
    <message>
        <source>Search Entire Diary, press Ctrl-F</source>
        <extracomment>Ctrl-F is the shortcut of the Find command</extracomment>
        <translation>Mit Strg+F durchsuchen Sie das ganze Tagebuch</translation>
    </message>
    <message>
        <source>&apos;Lock on Minimize&apos; for extra security</source>
        <extracomment>&apos;Lock on Minimize&apos; is the name of a setting in the Options window</extracomment>
        <translation>„Beim Minimieren sperren“ sorgt für mehr Sicherheit</translation>
    </message>
</context>
<context>
    <name>velk::TemplateCommands</name>
    <message>
        <source>There is no template yet. Write one in Options, on the Miscellaneous tab.</source>
        <extracomment>Options and Miscellaneous are the names of the Options window and of its tab</extracomment>
        <translation>Es gibt noch keine Vorlage. Schreiben Sie eine in den Optionen auf der Registerkarte „Verschiedenes“.</translation>
    </message>
</context>
<context>
    <name>velk::TemplateOptions</name>
    <message>
        <source>Template</source>
        <translation>Vorlage</translation>
    </message>
    <message>
        <source>Start &amp;new entries with the template</source>
        <translation>&amp;Neue Einträge mit der Vorlage beginnen</translation>
    </message>
    <message>
        <source>&amp;Edit Template...</source>
        <translation>&amp;Vorlage bearbeiten...</translation>
    </message>
    <message>
        <source>The template could not be saved to %1.</source>
        <extracomment>%1 is the template file&apos;s path</extracomment>
        <translation>Die Vorlage konnte nicht unter %1 gespeichert werden.</translation>
    </message>
</context>
<context>
    <name>velk::TrayAndLock</name>
    <message>
        <source>No system tray here: minimized to the task bar</source>
        <translation>Kein Infobereich vorhanden: in die Taskleiste minimiert</translation>
    </message>
</context>
<context>
    <name>velk::WordsChart</name>
    <message>
        <source>No words yet</source>
        <translation>Noch keine Wörter</translation>
    </message>
    <message>
        <source>most in a month: %1</source>
        <extracomment>Above the chart: %1 is the most words written in one month</extracomment>
        <translation>meiste Wörter in einem Monat: %1</translation>
    </message>
</context>
<context>
    <name>velk::frmAbout</name>
    <message>
        <source>About %1</source>
        <extracomment>%1 is the program&apos;s name</extracomment>
        <translation>Über %1</translation>
    </message>
    <message>
        <source>%1  Version %2</source>
        <extracomment>%1 is the product&apos;s name, %2 its version number (two spaces before &quot;Version&quot;)</extracomment>
        <translation>%1  Version %2</translation>
    </message>
    <message>
        <source>A Diary / Journal with Calendar</source>
        <translation>Ein Tagebuch und Journal mit Kalender</translation>
    </message>
    <message>
        <source>For the latest version, fixes, links and the frequently asked questions, visit the home page:</source>
        <translation>Die neueste Version, Fehlerbehebungen, Verweise und Antworten auf häufig gestellte Fragen finden Sie auf der Homepage:</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Anzeigen</translation>
    </message>
    <message>
        <source>Technical support is freely available by e-mail:</source>
        <translation>Technische Unterstützung erhalten Sie kostenlos per E-Mail:</translation>
    </message>
    <message>
        <source>&amp;Email</source>
        <translation>&amp;E-Mail</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>velk::frmBack</name>
    <message>
        <source>Backup Diary To</source>
        <translation>Tagebuch sichern nach</translation>
    </message>
    <message>
        <source>Folders</source>
        <extracomment>What a screen reader says for the list of folders.</extracomment>
        <translation>Ordner</translation>
    </message>
    <message>
        <source>Drives</source>
        <extracomment>What a screen reader says for the list of drives (the mounted disks).</extracomment>
        <translation>Laufwerke</translation>
    </message>
    <message>
        <source>&amp;Select</source>
        <extracomment>Takes the folder shown as the one the backup copy goes to.</extracomment>
        <translation>&amp;Auswählen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Drive not Available</source>
        <translation>Laufwerk nicht verfügbar</translation>
    </message>
</context>
<context>
    <name>velk::frmCal</name>
    <message>
        <source>Today</source>
        <translation>Heute</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>The calendar&apos;s caption: %1 is the month&apos;s name, %2 the year (&quot;March 2026&quot;)</extracomment>
        <translation>%1 %2</translation>
    </message>
</context>
<context>
    <name>velk::frmChng</name>
    <message>
        <source>Change Password - %1</source>
        <extracomment>%1 is the diary&apos;s file name.</extracomment>
        <translation>Passwort ändern - %1</translation>
    </message>
    <message>
        <source>&amp;Old Password:</source>
        <translation>&amp;Altes Passwort:</translation>
    </message>
    <message>
        <source>&amp;New Password (4-1024):</source>
        <translation>&amp;Neues Passwort (4-1024):</translation>
    </message>
    <message>
        <source>&amp;Re-Type New Password:</source>
        <translation>Neues Passwort &amp;wiederholen:</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Removed the password of %1</source>
        <extracomment>%1 is the diary&apos;s file name.</extracomment>
        <translation>Das Passwort von %1 wurde entfernt</translation>
    </message>
    <message>
        <source>Changed the password of %1</source>
        <extracomment>%1 is the diary&apos;s file name.</extracomment>
        <translation>Das Passwort von %1 wurde geändert</translation>
    </message>
    <message>
        <source>Old Password is incorrect</source>
        <translation>Das alte Passwort ist falsch</translation>
    </message>
    <message>
        <source>New Password did not match</source>
        <translation>Die neuen Passwörter stimmen nicht überein</translation>
    </message>
    <message>
        <source>Error Changing Password</source>
        <translation>Fehler beim Ändern des Passworts</translation>
    </message>
    <message>
        <source>You must first compact this database (from the &apos;File&apos; Menu) before assigning a password</source>
        <extracomment>&apos;File&apos; is the name of the File menu.</extracomment>
        <translation>Bevor Sie ein Passwort festlegen, müssen Sie diese Datenbank komprimieren (im Menü „Datei“)</translation>
    </message>
    <message>
        <source>The password was changed, but the diary could not be opened again</source>
        <translation>Das Passwort wurde geändert, aber das Tagebuch ließ sich nicht wieder öffnen</translation>
    </message>
    <message>
        <source>Password length must be between 4 and 1024 characters</source>
        <translation>Das Passwort muss 4 bis 1024 Zeichen lang sein</translation>
    </message>
</context>
<context>
    <name>velk::frmExport</name>
    <message>
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Export range</source>
        <translation>Exportbereich</translation>
    </message>
    <message>
        <source>&amp;All Entries</source>
        <translation>&amp;Alle Einträge</translation>
    </message>
    <message>
        <source>&amp;Range</source>
        <translation>&amp;Zeitraum</translation>
    </message>
    <message>
        <source>&amp;Current Entry</source>
        <translation>Angezeigter &amp;Eintrag</translation>
    </message>
    <message>
        <source>Include the &amp;Notes Pages</source>
        <translation>&amp;Notizseiten einschließen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Export Diary</source>
        <translation>Tagebuch exportieren</translation>
    </message>
    <message>
        <source>Error Exporting Diary: %1</source>
        <extracomment>%1 says what went wrong</extracomment>
        <translation>Fehler beim Exportieren des Tagebuchs: %1</translation>
    </message>
    <message>
        <source>HTML</source>
        <translation>HTML</translation>
    </message>
    <message>
        <source>Markdown</source>
        <translation>Markdown</translation>
    </message>
    <message>
        <source>Plain Text</source>
        <translation>Nur-Text</translation>
    </message>
    <message>
        <source>PDF</source>
        <translation>PDF</translation>
    </message>
    <message>
        <source>HTML Files (*.html;*.htm)</source>
        <extracomment>The file dialog&apos;s name of the files it shows: the patterns in brackets stay as they are</extracomment>
        <translation>HTML-Dateien (*.html;*.htm)</translation>
    </message>
    <message>
        <source>Markdown Files (*.md)</source>
        <translation>Markdown-Dateien (*.md)</translation>
    </message>
    <message>
        <source>Text Files (*.txt)</source>
        <translation>Textdateien (*.txt)</translation>
    </message>
    <message>
        <source>PDF Files (*.pdf)</source>
        <translation>PDF-Dateien (*.pdf)</translation>
    </message>
    <message>
        <source>All Files (*.*)</source>
        <translation>Alle Dateien (*.*)</translation>
    </message>
</context>
<context>
    <name>velk::frmFind</name>
    <message>
        <source>Advanced Options</source>
        <translation>Erweiterte Optionen</translation>
    </message>
    <message>
        <source>Searh Entire Diary</source>
        <extracomment>&quot;Searh&quot; is the program&apos;s own spelling of &quot;Search&quot;</extracomment>
        <translation>Ganzes Tagebuch durchsuchen</translation>
    </message>
    <message>
        <source>Begin at First Entry</source>
        <translation>Beim ersten Eintrag beginnen</translation>
    </message>
    <message>
        <source>Find A&amp;ll</source>
        <translation>&amp;Alle suchen</translation>
    </message>
    <message>
        <source>%1 can not search entire Diary while in NotePad mode</source>
        <extracomment>%1 is the program&apos;s name; NotePad is the notes page</extracomment>
        <translation>%1 kann nicht das ganze Tagebuch durchsuchen, solange der Notizblock angezeigt wird</translation>
    </message>
    <message>
        <source>Scanning... %1</source>
        <extracomment>The window&apos;s title while the diary is read; %1 is the date key of the entry being read</extracomment>
        <translation>Durchsuchen... %1</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>&amp;Advanced &gt;</source>
        <extracomment>The button that shows the advanced options</extracomment>
        <translation>&amp;Erweitert &gt;</translation>
    </message>
    <message>
        <source>&amp;Basic &lt;</source>
        <extracomment>The button that hides the advanced options again</extracomment>
        <translation>&amp;Einfach &lt;</translation>
    </message>
</context>
<context>
    <name>velk::frmFindAll</name>
    <message>
        <source>Find All</source>
        <translation>Alle suchen</translation>
    </message>
    <message>
        <source>Searching for &quot;%1&quot;...</source>
        <extracomment>%1 is the text searched for</extracomment>
        <translation>Suche nach „%1“...</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was not found.</source>
        <translation>„%1“ wurde nicht gefunden.</translation>
    </message>
    <message numerus="yes">
        <source>%n pages hold &quot;%1&quot;:</source>
        <extracomment>%n is how many pages (entries and the notes page) hold the text %1</extracomment>
        <translation>
            <numerusform>%n Seite enthält „%1“:</numerusform>
            <numerusform>%n Seiten enthalten „%1“:</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>velk::frmImport</name>
    <message>
        <source>Import</source>
        <translation>Importieren</translation>
    </message>
    <message>
        <source>&amp;Browse...</source>
        <translation>&amp;Durchsuchen...</translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <translation>&amp;Importieren</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>&amp;From:</source>
        <translation>&amp;Von:</translation>
    </message>
    <message>
        <source>&amp;Source:</source>
        <translation>&amp;Quelle:</translation>
    </message>
    <message>
        <source>Import From</source>
        <translation>Importieren aus</translation>
    </message>
    <message>
        <source>All Files (*.*)</source>
        <extracomment>The file dialog&apos;s choice of every file: the pattern in brackets stays as it is</extracomment>
        <translation>Alle Dateien (*.*)</translation>
    </message>
    <message>
        <source>RedNotebook journal</source>
        <translation>RedNotebook-Journal</translation>
    </message>
    <message>
        <source>The journal folder, with one file per month (2024-05.txt).</source>
        <translation>Der Journal-Ordner mit einer Datei pro Monat (2024-05.txt).</translation>
    </message>
    <message>
        <source>Almanah diary</source>
        <translation>Almanah-Tagebuch</translation>
    </message>
    <message>
        <source>Almanah&apos;s diary.db (not encrypted).</source>
        <translation>Die Datei diary.db von Almanah (unverschlüsselt).</translation>
    </message>
    <message>
        <source>Almanah Diary (diary.db)</source>
        <extracomment>The file dialog&apos;s name of the files it shows: the file name in brackets stays as it is</extracomment>
        <translation>Almanah-Tagebuch (diary.db)</translation>
    </message>
    <message>
        <source>Lifeograph diary</source>
        <translation>Lifeograph-Tagebuch</translation>
    </message>
    <message>
        <source>A .diary file saved without encryption.</source>
        <translation>Eine ohne Verschlüsselung gespeicherte .diary-Datei.</translation>
    </message>
    <message>
        <source>Lifeograph Diary (*.diary)</source>
        <translation>Lifeograph-Tagebuch (*.diary)</translation>
    </message>
    <message>
        <source>jrnl JSON export</source>
        <translation>jrnl-JSON-Export</translation>
    </message>
    <message>
        <source>The file written by jrnl --export json.</source>
        <extracomment>&quot;jrnl --export json&quot; is a command and stays as it is</extracomment>
        <translation>Die Datei, die jrnl --export json schreibt.</translation>
    </message>
    <message>
        <source>JSON Files (*.json)</source>
        <translation>JSON-Dateien (*.json)</translation>
    </message>
    <message>
        <source>Text or Markdown files</source>
        <translation>Text- oder Markdown-Dateien</translation>
    </message>
    <message>
        <source>A folder of files named by date: 2024-05-17.txt or 2024-05-17.md.</source>
        <translation>Ein Ordner mit Dateien, die nach ihrem Datum benannt sind: 2024-05-17.txt oder 2024-05-17.md.</translation>
    </message>
</context>
<context>
    <name>velk::frmImportClash</name>
    <message>
        <source>Import</source>
        <translation>Importieren</translation>
    </message>
    <message numerus="yes">
        <source>%n imported dates already have an entry in this diary. What should happen to them?</source>
        <translation>
            <numerusform>%n importierter Tag hat in diesem Tagebuch schon einen Eintrag. Was soll damit geschehen?</numerusform>
            <numerusform>%n importierte Tage haben in diesem Tagebuch schon einen Eintrag. Was soll mit ihnen geschehen?</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Append the imported text below the existing entry</source>
        <translation>&amp;Anhängen: den importierten Text unter den vorhandenen Eintrag setzen</translation>
    </message>
    <message>
        <source>&amp;Skip: keep the existing entries as they are</source>
        <translation>&amp;Überspringen: die vorhandenen Einträge lassen, wie sie sind</translation>
    </message>
    <message>
        <source>&amp;Replace the existing entries</source>
        <translation>&amp;Ersetzen: die vorhandenen Einträge ersetzen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>velk::frmMain</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;New Diary...</source>
        <translation>&amp;Neues Tagebuch...</translation>
    </message>
    <message>
        <source>&amp;Open Diary...</source>
        <translation>Tagebuch ö&amp;ffnen...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <extracomment>File menu: closes the open diary</extracomment>
        <translation>S&amp;chließen</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>Save Diary &amp;As...</source>
        <translation>Tagebuch speichern &amp;unter...</translation>
    </message>
    <message>
        <source>&amp;Backup Diary...</source>
        <translation>Tagebuch sic&amp;hern...</translation>
    </message>
    <message>
        <source>Compact &amp;Database</source>
        <extracomment>File menu: makes the diary file smaller</extracomment>
        <translation>Datenbank &amp;komprimieren</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Drucken...</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>&amp;Exportieren...</translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <translation>&amp;Importieren...</translation>
    </message>
    <message>
        <source>&amp;Merge Diary...</source>
        <extracomment>File menu: merges another copy of the diary into this one</extracomment>
        <translation>Tagebuch &amp;zusammenführen...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Ausschneiden</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Einfügen</translation>
    </message>
    <message>
        <source>Cle&amp;ar</source>
        <extracomment>Edit menu: deletes the selected text</extracomment>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>&amp;Select A&amp;ll</source>
        <extracomment>Edit menu: selects the whole page. Keep both &amp; marks; the first is the access key.</extracomment>
        <translation>Alles &amp;mar&amp;kieren</translation>
    </message>
    <message>
        <source>&amp;Find...</source>
        <translation>&amp;Suchen...</translation>
    </message>
    <message>
        <source>Find &amp;Next</source>
        <translation>&amp;Weitersuchen</translation>
    </message>
    <message>
        <source>R&amp;eplace...</source>
        <translation>Erse&amp;tzen...</translation>
    </message>
    <message>
        <source>Open &amp;Link</source>
        <extracomment>Edit menu: opens the link the caret is in</extracomment>
        <translation>&amp;Verweis öffnen</translation>
    </message>
    <message>
        <source>Check Spelling As You Type</source>
        <translation>Rechtschreibung während der Eingabe prüfen</translation>
    </message>
    <message>
        <source>&amp;Navigation</source>
        <translation>&amp;Navigation</translation>
    </message>
    <message>
        <source>&amp;NotePad</source>
        <extracomment>Navigation menu: the diary&apos;s undated notes page</extracomment>
        <translation>&amp;Notizblock</translation>
    </message>
    <message>
        <source>&amp;Calendar</source>
        <extracomment>The Navigation menu&apos;s submenu that steps through the dates, and the View menu&apos;s item that shows or hides the calendar window</extracomment>
        <translation>&amp;Kalender</translation>
    </message>
    <message>
        <source>&amp;TreeView</source>
        <extracomment>Navigation menu: the submenu that steps through the entries</extracomment>
        <translation>&amp;Eintragsbaum</translation>
    </message>
    <message>
        <source>Previous &amp;Month</source>
        <translation>Vorheriger &amp;Monat</translation>
    </message>
    <message>
        <source>Previous &amp;Day</source>
        <translation>Vorheriger &amp;Tag</translation>
    </message>
    <message>
        <source>&amp;Today</source>
        <translation>&amp;Heute</translation>
    </message>
    <message>
        <source>Next D&amp;ay</source>
        <translation>Nächster T&amp;ag</translation>
    </message>
    <message>
        <source>Next M&amp;onth</source>
        <translation>Nächster M&amp;onat</translation>
    </message>
    <message>
        <source>&amp;First Entry</source>
        <translation>&amp;Erster Eintrag</translation>
    </message>
    <message>
        <source>&amp;Previous Entry</source>
        <translation>&amp;Vorheriger Eintrag</translation>
    </message>
    <message>
        <source>&amp;Next Entry</source>
        <translation>&amp;Nächster Eintrag</translation>
    </message>
    <message>
        <source>&amp;Last Entry</source>
        <translation>&amp;Letzter Eintrag</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>&amp;Toolbar</source>
        <translation>&amp;Symbolleiste</translation>
    </message>
    <message>
        <source>&amp;Format Bar</source>
        <translation>&amp;Formatleiste</translation>
    </message>
    <message>
        <source>&amp;Navigation Bar</source>
        <translation>&amp;Navigationsleiste</translation>
    </message>
    <message>
        <source>&amp;Status Bar</source>
        <translation>S&amp;tatusleiste</translation>
    </message>
    <message>
        <source>Tree&amp;View</source>
        <extracomment>View menu: shows or hides the entry tree</extracomment>
        <translation>&amp;Eintragsbaum</translation>
    </message>
    <message>
        <source>&amp;Options...</source>
        <translation>&amp;Optionen...</translation>
    </message>
    <message>
        <source>Ta&amp;gs</source>
        <translation>Schlag&amp;wörter</translation>
    </message>
    <message>
        <source>On This &amp;Day</source>
        <extracomment>View menu: the entries written on this day in earlier years</extracomment>
        <translation>An &amp;diesem Tag</translation>
    </message>
    <message>
        <source>Stat&amp;istics</source>
        <translation>Stat&amp;istik</translation>
    </message>
    <message>
        <source>&amp;Insert</source>
        <translation>&amp;Einfügen</translation>
    </message>
    <message>
        <source>&amp;Time</source>
        <extracomment>Insert menu: inserts the time of day at the caret</extracomment>
        <translation>&amp;Uhrzeit</translation>
    </message>
    <message>
        <source>Text &amp;File...</source>
        <translation>&amp;Textdatei...</translation>
    </message>
    <message>
        <source>&amp;Picture...</source>
        <translation>&amp;Bild...</translation>
    </message>
    <message>
        <source>&amp;Link...</source>
        <extracomment>Insert menu: links the selected text to a web or mail address</extracomment>
        <translation>&amp;Verweis...</translation>
    </message>
    <message>
        <source>Te&amp;mplate</source>
        <extracomment>Insert menu: inserts the entry template</extracomment>
        <translation>Vor&amp;lage</translation>
    </message>
    <message>
        <source>F&amp;ormat</source>
        <translation>F&amp;ormat</translation>
    </message>
    <message>
        <source>&amp;Font...</source>
        <translation>&amp;Schriftart...</translation>
    </message>
    <message>
        <source>&amp;Bullet Style</source>
        <extracomment>Format menu: turns bullets on or off for the selected paragraphs</extracomment>
        <translation>A&amp;ufzählungszeichen</translation>
    </message>
    <message>
        <source>&amp;Paragraph...</source>
        <translation>&amp;Absatz...</translation>
    </message>
    <message>
        <source>&amp;Tabs...</source>
        <translation>&amp;Tabstopps...</translation>
    </message>
    <message>
        <source>Supe&amp;rscript</source>
        <translation>&amp;Hochgestellt</translation>
    </message>
    <message>
        <source>Subs&amp;cript</source>
        <translation>T&amp;iefgestellt</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;Help Topics</source>
        <translation>&amp;Hilfethemen</translation>
    </message>
    <message>
        <source>&amp;Context Sensitive Help</source>
        <translation>&amp;Kontextbezogene Hilfe</translation>
    </message>
    <message>
        <source>&amp;About Velk Diary</source>
        <translation>Ü&amp;ber Velk Diary</translation>
    </message>
    <message>
        <source>System Tray</source>
        <extracomment>Title of the menu of the program&apos;s icon in the system tray</extracomment>
        <translation>Infobereich</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <extracomment>Menu of the program&apos;s icon in the system tray: shows the window again</extracomment>
        <translation>&amp;Wiederherstellen</translation>
    </message>
    <message>
        <source>New Diary</source>
        <translation>Neues Tagebuch</translation>
    </message>
    <message>
        <source>Open Diary</source>
        <translation>Tagebuch öffnen</translation>
    </message>
    <message>
        <source>Save Diary</source>
        <translation>Tagebuch speichern</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Ausschneiden</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>First Entry</source>
        <translation>Erster Eintrag</translation>
    </message>
    <message>
        <source>Previous Entry</source>
        <translation>Vorheriger Eintrag</translation>
    </message>
    <message>
        <source>Next Entry</source>
        <translation>Nächster Eintrag</translation>
    </message>
    <message>
        <source>Last Entry</source>
        <translation>Letzter Eintrag</translation>
    </message>
    <message>
        <source>Delete</source>
        <extracomment>Toolbar tip: deletes the entry on show</extracomment>
        <translation>Eintrag löschen</translation>
    </message>
    <message>
        <source>Insert Time</source>
        <extracomment>Toolbar tip: inserts the time of day at the caret</extracomment>
        <translation>Uhrzeit einfügen</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Fett</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Kursiv</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>Unterstrichen</translation>
    </message>
    <message>
        <source>Color</source>
        <extracomment>Format bar tip: chooses the colour of the selected text</extracomment>
        <translation>Farbe</translation>
    </message>
    <message>
        <source>Align Left</source>
        <translation>Linksbündig</translation>
    </message>
    <message>
        <source>Align Center</source>
        <translation>Zentriert</translation>
    </message>
    <message>
        <source>Align Right</source>
        <translation>Rechtsbündig</translation>
    </message>
    <message>
        <source>Bullets</source>
        <translation>Aufzählungszeichen</translation>
    </message>
    <message>
        <source>Jump One Month Previous</source>
        <translation>Einen Monat zurück</translation>
    </message>
    <message>
        <source>Jump One Day Previous</source>
        <translation>Einen Tag zurück</translation>
    </message>
    <message>
        <source>Jump to Today</source>
        <translation>Zum heutigen Tag</translation>
    </message>
    <message>
        <source>Jump One Day Forward</source>
        <translation>Einen Tag vorwärts</translation>
    </message>
    <message>
        <source>Jump One Month Forward</source>
        <translation>Einen Monat vorwärts</translation>
    </message>
    <message>
        <source>NotePad (Toggle)</source>
        <translation>Notizblock (ein/aus)</translation>
    </message>
    <message>
        <source>Calendar (Toggle)</source>
        <translation>Kalender (ein/aus)</translation>
    </message>
    <message>
        <source>TreeView (toggle)</source>
        <translation>Eintragsbaum (ein/aus)</translation>
    </message>
</context>
<context>
    <name>velk::frmOnThisDay</name>
    <message>
        <source>On This Day</source>
        <translation>An diesem Tag</translation>
    </message>
    <message>
        <source>Written on %1 %2 in earlier years:</source>
        <extracomment>%1 is the day of the month, %2 the month&apos;s name (&quot;17 May&quot;)</extracomment>
        <translation>Am %1. %2 in früheren Jahren geschrieben:</translation>
    </message>
    <message>
        <source>Nothing was written on %1 %2 in earlier years.</source>
        <extracomment>%1 is the day of the month, %2 the month&apos;s name (&quot;17 May&quot;)</extracomment>
        <translation>Am %1. %2 wurde in früheren Jahren nichts geschrieben.</translation>
    </message>
</context>
<context>
    <name>velk::frmOpt</name>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Anzeige</translation>
    </message>
    <message>
        <source>Display Options</source>
        <translation>Anzeigeoptionen</translation>
    </message>
    <message>
        <source>Security</source>
        <translation>Sicherheit</translation>
    </message>
    <message>
        <source>Security Options</source>
        <translation>Sicherheitsoptionen</translation>
    </message>
    <message>
        <source>Miscellaneous</source>
        <translation>Verschiedenes</translation>
    </message>
    <message>
        <source>Miscelaneous Options</source>
        <translation>Verschiedene Optionen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>&amp;Übernehmen</translation>
    </message>
    <message>
        <source>Windows</source>
        <extracomment>The group of the program&apos;s windows (main window and calendar)</extracomment>
        <translation>Fenster</translation>
    </message>
    <message>
        <source>&amp;Save Window Positions</source>
        <translation>&amp;Fensterpositionen speichern</translation>
    </message>
    <message>
        <source>&amp;Calendar always on top</source>
        <translation>&amp;Kalender immer im Vordergrund</translation>
    </message>
    <message>
        <source>Cursor</source>
        <extracomment>The group that says where the text cursor goes in an entry that is shown</extracomment>
        <translation>Cursor</translation>
    </message>
    <message>
        <source>Default to &amp;Top of Entry</source>
        <translation>Cursor am &amp;Anfang des Eintrags</translation>
    </message>
    <message>
        <source>Default to &amp;Bottom of Entry</source>
        <translation>Cursor am &amp;Ende des Eintrags</translation>
    </message>
    <message>
        <source>Default Font</source>
        <translation>Standardschrift</translation>
    </message>
    <message>
        <source>Change &amp;Font</source>
        <translation>Schrift &amp;ändern</translation>
    </message>
    <message>
        <source>Bac&amp;kground</source>
        <translation>&amp;Hintergrund</translation>
    </message>
    <message>
        <source>Defa&amp;ults</source>
        <translation>S&amp;tandard</translation>
    </message>
    <message>
        <source>Global Security</source>
        <translation>Allgemeine Sicherheit</translation>
    </message>
    <message>
        <source>&amp;Create Backup Files</source>
        <translation>&amp;Sicherungskopien anlegen</translation>
    </message>
    <message>
        <source>&amp;Encrypt Diary   (when creating or compacting)</source>
        <translation>Tagebuch &amp;verschlüsseln   (beim Anlegen oder Komprimieren)</translation>
    </message>
    <message>
        <source>Without a password the diary is encrypted with the file key, which is no secret: it keeps other programs from reading the file casually. Only a password protects the diary.</source>
        <translation>Ohne Passwort wird das Tagebuch mit dem Dateischlüssel verschlüsselt, der kein Geheimnis ist: Er hält nur andere Programme davon ab, die Datei nebenbei zu lesen. Schützen kann das Tagebuch allein ein Passwort.</translation>
    </message>
    <message>
        <source>Diary Security</source>
        <translation>Tagebuchsicherheit</translation>
    </message>
    <message>
        <source>&amp;Password</source>
        <translation>&amp;Passwort</translation>
    </message>
    <message>
        <source>&amp;Lock on Minimize</source>
        <translation>Beim &amp;Minimieren sperren</translation>
    </message>
    <message>
        <source>C&amp;hange Password</source>
        <translation>Passwort ä&amp;ndern</translation>
    </message>
    <message>
        <source> min</source>
        <extracomment>After the number of idle minutes, with its leading space</extracomment>
        <translation> min</translation>
    </message>
    <message>
        <source>Never</source>
        <extracomment>An idle time of 0 minutes: the diary never locks when idle</extracomment>
        <translation>Nie</translation>
    </message>
    <message>
        <source>Lock when &amp;idle for:</source>
        <translation>Bei &amp;Inaktivität sperren nach:</translation>
    </message>
    <message>
        <source>Automatically Save &amp;Diary Entries</source>
        <translation>Einträge &amp;automatisch speichern</translation>
    </message>
    <message>
        <source>&amp;Confirm to Delete Diary Enrty</source>
        <translation>&amp;Löschen von Einträgen bestätigen</translation>
    </message>
    <message>
        <source>Automatically &amp;Load Previous Diary</source>
        <translation>&amp;Zuletzt verwendetes Tagebuch automatisch öffnen</translation>
    </message>
    <message>
        <source>&amp;Minimize to System Tray</source>
        <translation>In den &amp;Infobereich minimieren</translation>
    </message>
    <message>
        <source>Show &amp;Tips on Status Bar</source>
        <translation>&amp;Tipps in der Statusleiste anzeigen</translation>
    </message>
    <message>
        <source>&amp;Show Splashscreen at Startup</source>
        <translation>Start&amp;bildschirm anzeigen</translation>
    </message>
    <message>
        <source>%1 Security</source>
        <extracomment>%1 is the open diary&apos;s file name</extracomment>
        <translation>Sicherheit von %1</translation>
    </message>
    <message>
        <source>Error Changing Password</source>
        <translation>Fehler beim Ändern des Passworts</translation>
    </message>
</context>
<context>
    <name>velk::frmOtherPass</name>
    <message>
        <source>Password Entry - %1</source>
        <extracomment>%1 is the other copy&apos;s file name.</extracomment>
        <translation>Passworteingabe - %1</translation>
    </message>
    <message>
        <source>The other copy has another password.
&amp;Password:</source>
        <translation>Die andere Kopie hat ein anderes Passwort.
&amp;Passwort:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>velk::frmPageSetup</name>
    <message>
        <source>Page Setup</source>
        <translation>Seite einrichten</translation>
    </message>
    <message>
        <source>Paper</source>
        <translation>Papier</translation>
    </message>
    <message>
        <source>Margins (1/1000 inch)</source>
        <translation>Ränder (1/1000 Zoll)</translation>
    </message>
    <message>
        <source>&amp;Left:</source>
        <translation>&amp;Links:</translation>
    </message>
    <message>
        <source>&amp;Right:</source>
        <translation>&amp;Rechts:</translation>
    </message>
    <message>
        <source>&amp;Top:</source>
        <translation>&amp;Oben:</translation>
    </message>
    <message>
        <source>&amp;Bottom:</source>
        <translation>&amp;Unten:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>in</source>
        <extracomment>The abbreviation of inches after a paper&apos;s size</extracomment>
        <translation>Zoll</translation>
    </message>
    <message>
        <source>mm</source>
        <extracomment>The abbreviation of millimetres after a paper&apos;s size</extracomment>
        <translation>mm</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>Querformat</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Hochformat</translation>
    </message>
    <message>
        <source>%1 (%2 x %3 %4), %5</source>
        <extracomment>The paper: %1 its name, %2 x %3 its width and height, %4 their unit, %5 the orientation (&quot;Letter (8.5 x 11 in), Portrait&quot;)</extracomment>
        <translation>%1 (%2 x %3 %4), %5</translation>
    </message>
</context>
<context>
    <name>velk::frmPara</name>
    <message>
        <source>Paragraph</source>
        <translation>Absatz</translation>
    </message>
    <message>
        <source>Indentation</source>
        <translation>Einzug</translation>
    </message>
    <message>
        <source>&amp;Left:</source>
        <extracomment>The left indent</extracomment>
        <translation>&amp;Links:</translation>
    </message>
    <message>
        <source>&amp;Right:</source>
        <extracomment>The right indent</extracomment>
        <translation>&amp;Rechts:</translation>
    </message>
    <message>
        <source>&amp;Hanging:</source>
        <extracomment>The hanging indent: how far the lines after the first stand out of it</extracomment>
        <translation>&amp;Hängend:</translation>
    </message>
    <message>
        <source>Left</source>
        <extracomment>The paragraphs&apos; alignment</extracomment>
        <translation>Links</translation>
    </message>
    <message>
        <source>Right</source>
        <extracomment>The paragraphs&apos; alignment</extracomment>
        <translation>Rechts</translation>
    </message>
    <message>
        <source>Center</source>
        <extracomment>The paragraphs&apos; alignment</extracomment>
        <translation>Zentriert</translation>
    </message>
    <message>
        <source>&amp;Alignment</source>
        <translation>&amp;Ausrichtung</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>velk::frmPass</name>
    <message>
        <source>Password Entry - %1</source>
        <extracomment>%1 is the diary&apos;s file name.</extracomment>
        <translation>Passworteingabe - %1</translation>
    </message>
    <message>
        <source>&amp;Password:</source>
        <translation>&amp;Passwort:</translation>
    </message>
    <message>
        <source>&amp;Disable Password</source>
        <translation>Passwort &amp;deaktivieren</translation>
    </message>
    <message>
        <source>&amp;Change Password</source>
        <translation>Passwort &amp;ändern</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Error Changing Password</source>
        <translation>Fehler beim Ändern des Passworts</translation>
    </message>
</context>
<context>
    <name>velk::frmPrint</name>
    <message>
        <source>Print</source>
        <extracomment>The print dialog&apos;s title</extracomment>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>Drucker</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Name:</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Status:</translation>
    </message>
    <message>
        <source>Velk Diary Mode</source>
        <extracomment>The printer&apos;s status as the dialog shows it</extracomment>
        <translation>Velk-Diary-Modus</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Typ:</translation>
    </message>
    <message>
        <source>Where:</source>
        <extracomment>The printer&apos;s port or address</extracomment>
        <translation>Ort:</translation>
    </message>
    <message>
        <source>Comment:</source>
        <translation>Kommentar:</translation>
    </message>
    <message>
        <source>&amp;Properties</source>
        <translation>&amp;Eigenschaften</translation>
    </message>
    <message>
        <source>Page Set&amp;up</source>
        <translation>&amp;Seite einrichten</translation>
    </message>
    <message>
        <source>Print range</source>
        <translation>Druckbereich</translation>
    </message>
    <message>
        <source>&amp;Selection</source>
        <translation>&amp;Markierung</translation>
    </message>
    <message>
        <source>&amp;Current Entry</source>
        <translation>Angezeigter Ein&amp;trag</translation>
    </message>
    <message>
        <source>&amp;All</source>
        <translation>&amp;Alle Einträge</translation>
    </message>
    <message>
        <source>&amp;Range</source>
        <translation>&amp;Zeitraum</translation>
    </message>
    <message>
        <source>Seperate Page for &amp;Each Entry</source>
        <translation>&amp;Jeder Eintrag auf einer eigenen Seite</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>The printer %1 is no longer installed.</source>
        <translation>Der Drucker %1 ist nicht mehr installiert.</translation>
    </message>
    <message>
        <source>Printed to %1</source>
        <extracomment>%1 is the name of the PDF file written</extracomment>
        <translation>In %1 gedruckt</translation>
    </message>
    <message>
        <source>Spooling... %1</source>
        <extracomment>The print dialog&apos;s title while a job runs: %1 is the date key of the entry (1997/01/05)</extracomment>
        <translation>Wird gedruckt... %1</translation>
    </message>
    <message>
        <source>The page margins leave no room on the paper.</source>
        <translation>Die Seitenränder lassen auf dem Papier keinen Platz.</translation>
    </message>
    <message>
        <source>A line does not fit between the page margins.</source>
        <translation>Eine Zeile passt nicht zwischen die Seitenränder.</translation>
    </message>
    <message>
        <source>Invalid Date Range</source>
        <translation>Ungültiger Zeitraum</translation>
    </message>
    <message>
        <source>Error Printing Diary</source>
        <translation>Fehler beim Drucken des Tagebuchs</translation>
    </message>
    <message numerus="yes">
        <source>Print the %n pages made so far?</source>
        <translation>
            <numerusform>Die bisher erstellte Seite drucken?</numerusform>
            <numerusform>Die bisher erstellten %n Seiten drucken?</numerusform>
        </translation>
    </message>
    <message>
        <source>PDF Files (*.pdf)|*.pdf|All Files (*.*)|*.*</source>
        <extracomment>A file dialog&apos;s filter: pairs of a name and its patterns, all parted by &quot;|&quot;. Translate only the names &quot;PDF Files&quot; and &quot;All Files&quot;; keep the patterns and the &quot;|&quot; as they are.</extracomment>
        <translation>PDF-Dateien (*.pdf)|*.pdf|Alle Dateien (*.*)|*.*</translation>
    </message>
</context>
<context>
    <name>velk::frmRep</name>
    <message>
        <source>Replace</source>
        <translation>Ersetzen</translation>
    </message>
    <message>
        <source>Re&amp;place With:</source>
        <translation>Ersetzen &amp;durch:</translation>
    </message>
    <message>
        <source>&amp;Replace</source>
        <translation>&amp;Ersetzen</translation>
    </message>
    <message>
        <source>Replace &amp;All</source>
        <translation>&amp;Alle ersetzen</translation>
    </message>
</context>
<context>
    <name>velk::frmStats</name>
    <message>
        <source>Statistics</source>
        <translation>Statistik</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Entries: %1 in all, %2 in %3</source>
        <extracomment>%1 is the number of entries in all, %2 of this year&apos;s, %3 this year</extracomment>
        <translation>Einträge: %1 insgesamt, %2 im Jahr %3</translation>
    </message>
    <message>
        <source>Words: %1 in all, %2 in %3</source>
        <translation>Wörter: %1 insgesamt, %2 im Jahr %3</translation>
    </message>
    <message>
        <source>Characters: %1 in all, %2 in %3</source>
        <translation>Zeichen: %1 insgesamt, %2 im Jahr %3</translation>
    </message>
    <message>
        <source>Days written in %1: %2</source>
        <extracomment>%1 is this year, %2 the number of its days that have an entry</extracomment>
        <translation>Tage mit Eintrag im Jahr %1: %2</translation>
    </message>
    <message numerus="yes">
        <source>Current run: %Ln days in a row</source>
        <extracomment>The days in a row up to today that have an entry</extracomment>
        <translation>
            <numerusform>Aktuelle Serie: %Ln Tag in Folge</numerusform>
            <numerusform>Aktuelle Serie: %Ln Tage in Folge</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Longest run: %Ln days in a row</source>
        <extracomment>The most days in a row that have an entry</extracomment>
        <translation>
            <numerusform>Längste Serie: %Ln Tag in Folge</numerusform>
            <numerusform>Längste Serie: %Ln Tage in Folge</numerusform>
        </translation>
    </message>
    <message>
        <source>Average words per entry: %1</source>
        <translation>Wörter pro Eintrag im Durchschnitt: %1</translation>
    </message>
    <message>
        <source>Words per month:</source>
        <translation>Wörter pro Monat:</translation>
    </message>
</context>
<context>
    <name>velk::frmTabs</name>
    <message>
        <source>Tabs</source>
        <extracomment>Title of the tab stops dialog</extracomment>
        <translation>Tabstopps</translation>
    </message>
    <message>
        <source>&amp;Tab stop position</source>
        <translation>&amp;Tabstoppposition</translation>
    </message>
    <message>
        <source>&amp;Set</source>
        <extracomment>Adds the typed position to the list of tab stops</extracomment>
        <translation>&amp;Setzen</translation>
    </message>
    <message>
        <source>Cl&amp;ear</source>
        <extracomment>Removes the selected tab stop</extracomment>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>Clear A&amp;ll</source>
        <extracomment>Removes every tab stop</extracomment>
        <translation>&amp;Alle löschen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>A paragraph can hold no more than 32 tab stops.</source>
        <translation>Ein Absatz kann höchstens 32 Tabstopps haben.</translation>
    </message>
</context>
<context>
    <name>velk::frmTags</name>
    <message>
        <source>Tags</source>
        <translation>Schlagwörter</translation>
    </message>
    <message>
        <source>Choose a tag to list its entries.</source>
        <translation>Wählen Sie ein Schlagwort, um seine Einträge aufzulisten.</translation>
    </message>
    <message>
        <source>No entry holds a tag yet: write #word in an entry to tag it.</source>
        <extracomment>&quot;#word&quot; shows how a tag is written: a word after &quot;#&quot;</extracomment>
        <translation>Noch hat kein Eintrag ein Schlagwort: Schreiben Sie #Wort in einen Eintrag, um ihm ein Schlagwort zu geben.</translation>
    </message>
    <message>
        <source>Entries tagged #%1:</source>
        <extracomment>%1 is the tag&apos;s name (written after &quot;#&quot;)</extracomment>
        <translation>Einträge mit #%1:</translation>
    </message>
</context>
<context>
    <name>velk::frmTemplate</name>
    <message>
        <source>Entry Template</source>
        <translation>Eintragsvorlage</translation>
    </message>
    <message>
        <source>B</source>
        <extracomment>The face of the Bold button: one letter, drawn in bold</extracomment>
        <translation>F</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Fett</translation>
    </message>
    <message>
        <source>I</source>
        <extracomment>The face of the Italic button: one letter, drawn in italics</extracomment>
        <translation>K</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Kursiv</translation>
    </message>
    <message>
        <source>U</source>
        <extracomment>The face of the Underline button: one letter, drawn underlined</extracomment>
        <translation>U</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>Unterstrichen</translation>
    </message>
    <message>
        <source>Template</source>
        <translation>Vorlage</translation>
    </message>
    <message>
        <source>{date} becomes the entry&apos;s date.</source>
        <extracomment>Keep &quot;{date}&quot; as it is: the program puts the entry&apos;s date in its place</extracomment>
        <translation>{date} wird zum Datum des Eintrags.</translation>
    </message>
</context>
<context>
    <name>velk::frmWarn</name>
    <message>
        <source>Velk Diary Release Notes</source>
        <translation>Versionshinweise zu Velk Diary</translation>
    </message>
    <message>
        <source>Important</source>
        <translation>Wichtig</translation>
    </message>
    <message>
        <source>&amp;Don&apos;t show this warning again</source>
        <translation>&amp;Diesen Hinweis nicht mehr anzeigen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>velk::spelling::SpellChecker</name>
    <message>
        <source>No spelling dictionary is installed. Install the package %1 or %2.</source>
        <extracomment>%1 and %2 are names of Debian packages of dictionaries</extracomment>
        <translation>Es ist kein Wörterbuch für die Rechtschreibprüfung installiert. Installieren Sie das Paket %1 oder %2.</translation>
    </message>
    <message>
        <source>No spelling dictionary is installed. Install the package %1.</source>
        <extracomment>%1 is the name of a Debian package of a dictionary</extracomment>
        <translation>Es ist kein Wörterbuch für die Rechtschreibprüfung installiert. Installieren Sie das Paket %1.</translation>
    </message>
    <message>
        <source>The dictionary %1 is not installed.</source>
        <extracomment>%1 is the code of the dictionary chosen, as en_US</extracomment>
        <translation>Das Wörterbuch %1 ist nicht installiert.</translation>
    </message>
    <message>
        <source>The dictionary %1 could not be loaded: %2</source>
        <extracomment>%1 is the dictionary&apos;s language, %2 why it could not be loaded</extracomment>
        <translation>Das Wörterbuch %1 konnte nicht geladen werden: %2</translation>
    </message>
    <message>
        <source>The spelling module %1 is missing.</source>
        <extracomment>%1 is the file name of the program&apos;s spelling module</extracomment>
        <translation>Das Rechtschreibmodul %1 fehlt.</translation>
    </message>
</context>
</TS>
