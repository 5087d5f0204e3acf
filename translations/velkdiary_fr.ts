<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>CommandLine</name>
    <message>
        <source>Try &apos;velkdiary --help&apos; for more information.</source>
        <translation>Essayez «&#xa0;velkdiary --help&#xa0;» pour en savoir plus.</translation>
    </message>
    <message>
        <source>Not a date for --%1: &apos;%2&apos; (write it as 2024-05-17).</source>
        <extracomment>%1 is the option&apos;s name (from or to), %2 what was typed after it.</extracomment>
        <translation>Date non valide pour --%1&#xa0;: «&#xa0;%2&#xa0;» (écrivez-la sous la forme 2024-05-17).</translation>
    </message>
    <message>
        <source>--merge cannot be given with --export or --import.</source>
        <translation>--merge ne peut pas être utilisé avec --export ou --import.</translation>
    </message>
    <message>
        <source>--%1 does not go with --merge.</source>
        <translation>--%1 ne s&apos;utilise pas avec --merge.</translation>
    </message>
    <message>
        <source>--merge needs OTHER and DIARY.</source>
        <translation>--merge demande AUTRE et JOURNAL.</translation>
    </message>
    <message>
        <source>--export and --import cannot be given together.</source>
        <translation>--export et --import ne peuvent pas être utilisés ensemble.</translation>
    </message>
    <message>
        <source>Unknown format &apos;%1&apos;: use one of %2.</source>
        <translation>Format «&#xa0;%1&#xa0;» inconnu&#xa0;: choisissez parmi %2.</translation>
    </message>
    <message>
        <source>--export needs DIARY and OUTPUT.</source>
        <translation>--export demande JOURNAL et SORTIE.</translation>
    </message>
    <message>
        <source>--import needs SOURCE and DIARY.</source>
        <translation>--import demande SOURCE et JOURNAL.</translation>
    </message>
    <message>
        <source>--on-clash goes with --import.</source>
        <translation>--on-clash s&apos;utilise avec --import.</translation>
    </message>
    <message>
        <source>--from comes after --to.</source>
        <translation>La date de --from est postérieure à celle de --to.</translation>
    </message>
    <message>
        <source>--from and --to go with --export.</source>
        <translation>--from et --to s&apos;utilisent avec --export.</translation>
    </message>
    <message>
        <source>Unknown rule &apos;%1&apos; for --on-clash: use one of %2.</source>
        <translation>Règle «&#xa0;%1&#xa0;» inconnue pour --on-clash&#xa0;: choisissez parmi %2.</translation>
    </message>
    <message>
        <source>%1: a desktop diary, one rich-text entry per day.</source>
        <extracomment>%1 is the program&apos;s name.</extracomment>
        <translation>%1&#xa0;: un journal personnel pour ordinateur, une entrée en texte enrichi par jour.</translation>
    </message>
    <message>
        <source>FILE</source>
        <extracomment>Stands for a diary file in --help; the same word as in the other help texts.</extracomment>
        <translation>FICHIER</translation>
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
        <translation>Le journal à ouvrir au lieu du plus récent.</translation>
    </message>
    <message>
        <source>[FILE]</source>
        <extracomment>The diary file in the usage line of --help; the same word as FILE.</extracomment>
        <translation>[FICHIER]</translation>
    </message>
    <message>
        <source>Write the entries of DIARY to OUTPUT without a window: velkdiary --export FORMAT [--from DATE] [--to DATE] DIARY OUTPUT. FORMAT is one of: %1.</source>
        <extracomment>%1 lists the format names, which stay as they are.</extracomment>
        <translation>Écrit les entrées de JOURNAL dans SORTIE sans ouvrir de fenêtre&#xa0;: velkdiary --export FORMAT [--from DATE] [--to DATE] JOURNAL SORTIE. FORMAT est au choix&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Read SOURCE into DIARY without a window (DIARY is made when missing): velkdiary --import FORMAT SOURCE DIARY. FORMAT is one of: %1.</source>
        <extracomment>%1 lists the format names, which stay as they are.</extracomment>
        <translation>Importe SOURCE dans JOURNAL sans ouvrir de fenêtre (JOURNAL est créé s&apos;il n&apos;existe pas)&#xa0;: velkdiary --import FORMAT SOURCE JOURNAL. FORMAT est au choix&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Export from this date on (2024-05-17).</source>
        <translation>Exporte à partir de cette date (2024-05-17).</translation>
    </message>
    <message>
        <source>Export up to this date.</source>
        <translation>Exporte jusqu&apos;à cette date.</translation>
    </message>
    <message>
        <source>Read the diary&apos;s password from the first line of FILE instead of asking on the terminal.</source>
        <translation>Lit le mot de passe du journal sur la première ligne de FICHIER au lieu de le demander dans le terminal.</translation>
    </message>
    <message>
        <source>What an import does with a date the diary already holds: append (the default), skip or replace.</source>
        <extracomment>append, skip and replace are typed as they are.</extracomment>
        <translation>Ce que fait une importation quand le journal a déjà une entrée à la même date&#xa0;: append (par défaut), skip ou replace.</translation>
    </message>
    <message>
        <source>RULE</source>
        <extracomment>Stands for the rule of --on-clash in --help; the same word as in the usage lines.</extracomment>
        <translation>RÈGLE</translation>
    </message>
    <message>
        <source>Merge OTHER, another copy of the diary, into DIARY entry by entry without a window: velkdiary --merge OTHER DIARY.</source>
        <translation>Fusionne AUTRE, une autre copie du journal, dans JOURNAL, entrée par entrée, sans ouvrir de fenêtre&#xa0;: velkdiary --merge AUTRE JOURNAL.</translation>
    </message>
    <message>
        <source>Usage: velkdiary [options] [FILE]
       velkdiary --export FORMAT [--from DATE] [--to DATE] DIARY OUTPUT
       velkdiary --import FORMAT [--on-clash RULE] SOURCE DIARY
       velkdiary --merge OTHER DIARY</source>
        <extracomment>The usage lines of --help. velkdiary and the options stay as they are, the words in capitals are those of the other help texts, and the lines below the first start under the first velkdiary.</extracomment>
        <translation>Utilisation&#xa0;: velkdiary [options] [FICHIER]
              velkdiary --export FORMAT [--from DATE] [--to DATE] JOURNAL SORTIE
              velkdiary --import FORMAT [--on-clash RÈGLE] SOURCE JOURNAL
              velkdiary --merge AUTRE JOURNAL</translation>
    </message>
    <message>
        <source>--%1 goes with --export, --import or --merge.</source>
        <translation>--%1 s&apos;utilise avec --export, --import ou --merge.</translation>
    </message>
    <message>
        <source>--%1 goes with --export or --import.</source>
        <translation>--%1 s&apos;utilise avec --export ou --import.</translation>
    </message>
    <message>
        <source>Only one FILE can be opened.</source>
        <translation>Un seul FICHIER peut être ouvert.</translation>
    </message>
    <message>
        <source>Cannot read the password file %1: %2</source>
        <extracomment>%1 is the file&apos;s path, %2 the system&apos;s reason.</extracomment>
        <translation>Impossible de lire le fichier de mot de passe %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>The password file %1 can be read or changed by other users; make it yours alone (chmod 600).</source>
        <translation>Le fichier de mot de passe %1 peut être lu ou modifié par d&apos;autres utilisateurs&#xa0;; réservez-le à vous seul (chmod 600).</translation>
    </message>
    <message>
        <source>The diary has a password and there is no terminal to ask for it: give --password-file.</source>
        <translation>Le journal a un mot de passe et aucun terminal ne permet de le demander&#xa0;: indiquez --password-file.</translation>
    </message>
    <message>
        <source>Cannot read the password from the terminal: %1</source>
        <translation>Impossible de lire le mot de passe dans le terminal&#xa0;: %1</translation>
    </message>
    <message>
        <source>File not found: %1</source>
        <translation>Fichier introuvable&#xa0;: %1</translation>
    </message>
    <message>
        <source>Password for %1: </source>
        <extracomment>The question on the terminal, which ends with a space; %1 is the diary&apos;s file name</extracomment>
        <translation>Mot de passe de %1&#xa0;: </translation>
    </message>
    <message>
        <source>Not a valid password for %1.</source>
        <translation>Mot de passe incorrect pour %1.</translation>
    </message>
    <message>
        <source>Cannot open %1: %2</source>
        <extracomment>%1 is the diary&apos;s path, %2 why it cannot be opened</extracomment>
        <translation>Impossible d&apos;ouvrir %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Unknown export format: %1</source>
        <extracomment>%1 is the format the command line named</extracomment>
        <translation>Format d&apos;exportation inconnu&#xa0;: %1</translation>
    </message>
    <message>
        <source>Unknown import format: %1</source>
        <extracomment>%1 is the format the command line named</extracomment>
        <translation>Format d&apos;importation inconnu&#xa0;: %1</translation>
    </message>
    <message>
        <source>Unknown clash rule: %1</source>
        <extracomment>%1 is what the command line gave as the rule for dates that already have an entry</extracomment>
        <translation>Règle de conflit inconnue&#xa0;: %1</translation>
    </message>
    <message>
        <source>Nothing could be imported from %1</source>
        <translation>Rien n&apos;a pu être importé de %1</translation>
    </message>
    <message>
        <source>The password file %1 holds no password.</source>
        <translation>Le fichier de mot de passe %1 ne contient aucun mot de passe.</translation>
    </message>
    <message>
        <source>Cannot create %1: %2</source>
        <translation>Impossible de créer %1&#xa0;: %2</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) could not be read; the rest was imported.</source>
        <translation>
            <numerusform>%n fichier n&apos;a pas pu être lu&#xa0;; le reste a été importé.</numerusform>
            <numerusform>%n fichiers n&apos;ont pas pu être lus&#xa0;; le reste a été importé.</numerusform>
        </translation>
    </message>
    <message>
        <source>OTHER and DIARY are the same file: %1</source>
        <extracomment>OTHER and DIARY name the two files of --merge as --help shows them</extracomment>
        <translation>AUTRE et JOURNAL sont le même fichier&#xa0;: %1</translation>
    </message>
    <message>
        <source>%1 Nothing was merged.</source>
        <extracomment>%1 says why the other copy cannot be opened</extracomment>
        <translation>%1 Rien n&apos;a été fusionné.</translation>
    </message>
    <message>
        <source>%1 is not a diary or is damaged; both files were left as they were.</source>
        <translation>%1 n&apos;est pas un journal ou est endommagé&#xa0;; les deux fichiers sont restés tels quels.</translation>
    </message>
    <message>
        <source>The merge failed (%1); both files were left as they were.</source>
        <extracomment>%1 says what went wrong</extracomment>
        <translation>La fusion a échoué (%1)&#xa0;; les deux fichiers sont restés tels quels.</translation>
    </message>
</context>
<context>
    <name>Database</name>
    <message>
        <source>The database is closed</source>
        <translation>La base de données est fermée</translation>
    </message>
    <message>
        <source>The file already exists: %1</source>
        <translation>Le fichier existe déjà&#xa0;: %1</translation>
    </message>
    <message>
        <source>Cannot create %1: %2</source>
        <translation>Impossible de créer %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>No such file: %1</source>
        <translation>Fichier inexistant&#xa0;: %1</translation>
    </message>
    <message>
        <source>The file is empty: %1</source>
        <translation>Le fichier est vide&#xa0;: %1</translation>
    </message>
    <message>
        <source>Not a valid password</source>
        <translation>Mot de passe incorrect</translation>
    </message>
    <message>
        <source>Not a diary database: %1</source>
        <translation>Ce n&apos;est pas une base de données de journal&#xa0;: %1</translation>
    </message>
    <message>
        <source>Encrypt and Decrypt together</source>
        <extracomment>A program error: a copy cannot be both encrypted and decrypted.</extracomment>
        <translation>Chiffrer et déchiffrer à la fois</translation>
    </message>
    <message>
        <source>The database is open read-only</source>
        <translation>La base de données est ouverte en lecture seule</translation>
    </message>
    <message>
        <source>Cannot replace %1</source>
        <translation>Impossible de remplacer %1</translation>
    </message>
    <message>
        <source>The password was changed but the database could not be reopened: %1</source>
        <extracomment>%1 is the reason the database could not be opened.</extracomment>
        <translation>Le mot de passe a été changé, mais la base de données n&apos;a pas pu être rouverte&#xa0;: %1</translation>
    </message>
    <message>
        <source>The copy does not read back: %1</source>
        <extracomment>%1 is the reason the copy could not be read.</extracomment>
        <translation>La copie ne peut pas être relue&#xa0;: %1</translation>
    </message>
    <message>
        <source>The database file is cut short: %1</source>
        <translation>Le fichier de la base de données est tronqué&#xa0;: %1</translation>
    </message>
    <message>
        <source>The database file is damaged: %1</source>
        <translation>Le fichier de la base de données est endommagé&#xa0;: %1</translation>
    </message>
    <message>
        <source>The Argon2 library (libargon2.so.1) cannot be loaded</source>
        <translation>La bibliothèque Argon2 (libargon2.so.1) ne peut pas être chargée</translation>
    </message>
    <message>
        <source>Argon2 failed with code %1</source>
        <translation>Argon2 a échoué avec le code %1</translation>
    </message>
    <message>
        <source>PBKDF2 failed</source>
        <translation>PBKDF2 a échoué</translation>
    </message>
    <message>
        <source>No random bytes for a salt</source>
        <translation>Aucun octet aléatoire disponible pour le sel</translation>
    </message>
    <message>
        <source>Another program changed %1 while it was open here. Nothing was written to it.</source>
        <extracomment>%1 is the diary&apos;s path</extracomment>
        <translation>Un autre programme a modifié %1 pendant qu&apos;il était ouvert ici. Rien n&apos;y a été écrit.</translation>
    </message>
</context>
<context>
    <name>DiaryExport</name>
    <message numerus="yes">
        <source>Exported %Ln entries to %1</source>
        <extracomment>%1 is the name of the file written</extracomment>
        <translation>
            <numerusform>%Ln entrée exportée vers %1</numerusform>
            <numerusform>%Ln entrées exportées vers %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Exported %Ln entries and %1 to %2</source>
        <extracomment>%1 says how many pictures (&quot;2 pictures&quot;), %2 is the name of the file written</extracomment>
        <translation>
            <numerusform>%Ln entrée et %1 exportées vers %2</numerusform>
            <numerusform>%Ln entrées et %1 exportées vers %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln pictures</source>
        <translation>
            <numerusform>%Ln image</numerusform>
            <numerusform>%Ln images</numerusform>
        </translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <extracomment>%1 is the path of the file, %2 the system&apos;s reason</extracomment>
        <translation>Impossible d&apos;écrire %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Cannot write %1</source>
        <translation>Impossible d&apos;écrire %1</translation>
    </message>
    <message>
        <source>Cannot read the diary: %1</source>
        <translation>Impossible de lire le journal&#xa0;: %1</translation>
    </message>
    <message>
        <source>Invalid Date Range</source>
        <translation>Plage de dates non valide</translation>
    </message>
    <message>
        <source>NotePad</source>
        <extracomment>The heading the notes pages are exported under: the name of the notes page</extracomment>
        <translation>Bloc-notes</translation>
    </message>
    <message>
        <source>Picture %1</source>
        <extracomment>The description of the exported entry&apos;s picture number %1, written into the Markdown file</extracomment>
        <translation>Image %1</translation>
    </message>
</context>
<context>
    <name>DiaryFile</name>
    <message>
        <source>The Diary table has no %1 column</source>
        <extracomment>Diary is the table&apos;s name and %1 the column&apos;s (Text or Date); both stay as they are.</extracomment>
        <translation>La table Diary n&apos;a pas de colonne %1</translation>
    </message>
</context>
<context>
    <name>DiaryMerge</name>
    <message>
        <source>From the other copy, %1, changed %2:</source>
        <extracomment>The line between the two texts of an entry both copies changed. %1 is the other copy&apos;s file name, %2 when it was last changed (2026-12-14 10:15).</extracomment>
        <translation>De l&apos;autre copie, %1, modifiée le %2&#xa0;:</translation>
    </message>
    <message>
        <source>The file holds no diary entries</source>
        <translation>Le fichier ne contient aucune entrée de journal</translation>
    </message>
    <message numerus="yes">
        <source>%n entries from the other copy</source>
        <translation>
            <numerusform>%n entrée reprise de l&apos;autre copie</numerusform>
            <numerusform>%n entrées reprises de l&apos;autre copie</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 kept both versions</source>
        <extracomment>%1 lists the dates of the entries (2026/12/14, 2026/12/15), or NotePad.</extracomment>
        <translation>
            <numerusform>deux versions conservées pour %1</numerusform>
            <numerusform>deux versions conservées pour %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing new in the other copy</source>
        <translation>Rien de nouveau dans l&apos;autre copie</translation>
    </message>
    <message>
        <source>added %1, updated %2, deleted %3, kept both %4, unchanged %5</source>
        <extracomment>The summary of a merge on the command line: how many entries each outcome had.</extracomment>
        <translation>ajoutées&#xa0;: %1, mises à jour&#xa0;: %2, supprimées&#xa0;: %3, deux versions conservées&#xa0;: %4, inchangées&#xa0;: %5</translation>
    </message>
    <message>
        <source>added %1, updated %2, deleted %3, kept both %4 (%5), unchanged %6</source>
        <extracomment>The summary of a merge on the command line: how many entries each outcome had; %5 lists the dates of the entries that kept both versions (2026/12/14, 2026/12/15).</extracomment>
        <translation>ajoutées&#xa0;: %1, mises à jour&#xa0;: %2, supprimées&#xa0;: %3, deux versions conservées&#xa0;: %4 (%5), inchangées&#xa0;: %6</translation>
    </message>
    <message>
        <source>%1 changed again while it was merged</source>
        <translation>%1 a encore changé pendant la fusion</translation>
    </message>
</context>
<context>
    <name>DiaryMerging</name>
    <message>
        <source>%1 is not a diary, or it is damaged. It was not merged and was left as it is.</source>
        <extracomment>%1 is the other copy&apos;s file name.</extracomment>
        <translation>%1 n&apos;est pas un journal, ou il est endommagé. Il n&apos;a pas été fusionné et a été laissé tel quel.</translation>
    </message>
    <message>
        <source>%1 is open in another program. It was not merged.</source>
        <extracomment>%1 is the other copy&apos;s file name.</extracomment>
        <translation>%1 est ouvert dans un autre programme. Il n&apos;a pas été fusionné.</translation>
    </message>
    <message>
        <source>%1 could not be merged: %2. Both diaries were left as they were.</source>
        <extracomment>%1 is the other copy&apos;s file name, %2 the reason.</extracomment>
        <translation>%1 n&apos;a pas pu être fusionné&#xa0;: %2. Les deux journaux sont restés tels quels.</translation>
    </message>
    <message>
        <source>The merged diary could not be written. Both diaries were left as they were.</source>
        <translation>Le journal fusionné n&apos;a pas pu être écrit. Les deux journaux sont restés tels quels.</translation>
    </message>
    <message>
        <source>Error Opening Database</source>
        <translation>Erreur à l&apos;ouverture de la base de données</translation>
    </message>
    <message numerus="yes">
        <source>Both copies changed %1. The entry keeps both versions, this one first, then the other copy&apos;s.</source>
        <extracomment>%1 lists the dates of the entries (2026/12/14, 2026/12/15), or NotePad.</extracomment>
        <translation>
            <numerusform>Entrée modifiée dans les deux copies&#xa0;: %1. Elle garde les deux versions, celle-ci d&apos;abord, puis celle de l&apos;autre copie.</numerusform>
            <numerusform>Entrées modifiées dans les deux copies&#xa0;: %1. Chacune garde les deux versions, celle-ci d&apos;abord, puis celle de l&apos;autre copie.</numerusform>
        </translation>
    </message>
    <message>
        <source>The diary is no longer at %1 and could not be written there again.</source>
        <extracomment>%1 is the diary&apos;s path.</extracomment>
        <translation>Le journal ne se trouve plus à l&apos;emplacement %1 et n&apos;a pas pu y être réécrit.</translation>
    </message>
    <message>
        <source>That is the open diary itself.</source>
        <translation>C&apos;est le journal ouvert lui-même.</translation>
    </message>
    <message>
        <source>Another program changed the diary while %1 was being written here. The page keeps both versions, this one first.</source>
        <extracomment>%1 is the page: NotePad, or the entry&apos;s date as 2026/12/14.</extracomment>
        <translation>Un autre programme a modifié le journal pendant que %1 était en cours d&apos;écriture ici. La page garde les deux versions, celle-ci d&apos;abord.</translation>
    </message>
    <message>
        <source>NotePad</source>
        <extracomment>The name of the notes page, as the Navigate menu names it.</extracomment>
        <translation>Bloc-notes</translation>
    </message>
    <message>
        <source>Another program changed the diary; it shows what the file holds now.</source>
        <translation>Un autre programme a modifié le journal&#xa0;; il montre maintenant ce que contient le fichier.</translation>
    </message>
</context>
<context>
    <name>EntryDocument</name>
    <message>
        <source>picture</source>
        <extracomment>Written into an imported entry, as &quot;[picture](address)&quot;, in place of a Markdown picture that has no description of its own</extracomment>
        <translation>image</translation>
    </message>
</context>
<context>
    <name>FileOps</name>
    <message>
        <source>%1: cannot copy a file onto itself</source>
        <translation>%1&#xa0;: impossible de copier un fichier sur lui-même</translation>
    </message>
    <message>
        <source>%1: a folder is in the way</source>
        <translation>%1&#xa0;: un dossier porte déjà ce nom</translation>
    </message>
    <message>
        <source>%1: cannot link a file onto itself</source>
        <translation>%1&#xa0;: impossible de lier un fichier à lui-même</translation>
    </message>
</context>
<context>
    <name>ForeignDatabase</name>
    <message>
        <source>The database cannot be opened: %1</source>
        <extracomment>%1 is the database engine&apos;s description of the error</extracomment>
        <translation>La base de données ne peut pas être ouverte&#xa0;: %1</translation>
    </message>
    <message>
        <source>The file defines a %1 (&quot;%2&quot;), which the program that made it never writes.</source>
        <extracomment>%1 is the database engine&apos;s word for the kind of thing (&quot;trigger&quot; or &quot;view&quot;), %2 its name</extracomment>
        <translation>Le fichier définit un objet %1 («&#xa0;%2&#xa0;»), ce que le programme qui l&apos;a créé ne fait jamais.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no plain table.</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;est pas une simple table.</translation>
    </message>
    <message>
        <source>There is no table &quot;%1&quot;.</source>
        <translation>Il n&apos;y a pas de table «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>Reading the database would take too much work; it was stopped.</source>
        <translation>La lecture de la base de données demanderait trop de travail&#xa0;; elle a été arrêtée.</translation>
    </message>
</context>
<context>
    <name>HelpTopics</name>
    <message>
        <source>More help...</source>
        <extracomment>The link under every What&apos;s This text, to the page of its help topic.</extracomment>
        <translation>Plus d&apos;aide...</translation>
    </message>
    <message>
        <source>The entry of the date on show. Type here; the entry is saved when you leave the date.</source>
        <translation>L&apos;entrée de la date affichée. Écrivez ici&#xa0;; l&apos;entrée est enregistrée quand vous quittez la date.</translation>
    </message>
    <message>
        <source>The main toolbar: file, print, find, clipboard, entry steps, delete, time and help.</source>
        <translation>La barre d&apos;outils principale&#xa0;: fichier, impression, recherche, presse-papiers, passage d&apos;une entrée à l&apos;autre, suppression, heure et aide.</translation>
    </message>
    <message>
        <source>The format bar: font, size, bold, italic, underline, colour, alignment and bullets.</source>
        <translation>La barre de mise en forme&#xa0;: police, taille, gras, italique, souligné, couleur, alignement et puces.</translation>
    </message>
    <message>
        <source>The font of the selected text. Choose a font or type its name.</source>
        <translation>La police du texte sélectionné. Choisissez une police ou tapez son nom.</translation>
    </message>
    <message>
        <source>The size of the selected text, in points.</source>
        <translation>La taille du texte sélectionné, en points.</translation>
    </message>
    <message>
        <source>The navigation bar: month, day and year, date steps, notepad, calendar and tree.</source>
        <translation>La barre de navigation&#xa0;: mois, jour et année, passage d&apos;une date à l&apos;autre, bloc-notes, calendrier et arborescence.</translation>
    </message>
    <message>
        <source>The month of the date on show.</source>
        <translation>Le mois de la date affichée.</translation>
    </message>
    <message>
        <source>The day of the date on show.</source>
        <translation>Le jour de la date affichée.</translation>
    </message>
    <message>
        <source>The year of the date on show.</source>
        <translation>L&apos;année de la date affichée.</translation>
    </message>
    <message>
        <source>Every entry of the diary by year and month. Click one to show it; double-click to move the tree to the other side.</source>
        <translation>Toutes les entrées du journal, par année et par mois. Cliquez sur une entrée pour l&apos;afficher&#xa0;; double-cliquez pour placer l&apos;arborescence de l&apos;autre côté.</translation>
    </message>
    <message>
        <source>The entry&apos;s colour, creation and change dates, tips, the date and the keyboard locks. Click the colour square to change the date&apos;s colour.</source>
        <translation>La couleur de l&apos;entrée, ses dates de création et de modification, les astuces, la date et l&apos;état des touches de verrouillage. Cliquez sur le carré de couleur pour changer la couleur de la date.</translation>
    </message>
    <message>
        <source>Keep the places of the main window and the calendar for the next start.</source>
        <translation>Retenir la position de la fenêtre principale et du calendrier pour le prochain démarrage.</translation>
    </message>
    <message>
        <source>Keep the calendar window above the main window.</source>
        <translation>Garder la fenêtre du calendrier au-dessus de la fenêtre principale.</translation>
    </message>
    <message>
        <source>Put the cursor at the start of an entry when it is shown.</source>
        <translation>Placer le curseur au début d&apos;une entrée quand elle s&apos;affiche.</translation>
    </message>
    <message>
        <source>Put the cursor at the end of an entry when it is shown.</source>
        <translation>Placer le curseur à la fin d&apos;une entrée quand elle s&apos;affiche.</translation>
    </message>
    <message>
        <source>The default font and background of new entries.</source>
        <translation>La police et l&apos;arrière-plan par défaut des nouvelles entrées.</translation>
    </message>
    <message>
        <source>Choose the default font of new entries.</source>
        <translation>Choisir la police par défaut des nouvelles entrées.</translation>
    </message>
    <message>
        <source>Choose the background colour of the entry window.</source>
        <translation>Choisir la couleur d&apos;arrière-plan de la fenêtre des entrées.</translation>
    </message>
    <message>
        <source>Give the entry window the system&apos;s window colour again.</source>
        <translation>Rendre à la fenêtre des entrées la couleur de fenêtre du système.</translation>
    </message>
    <message>
        <source>Write a backup copy beside the diary each time it is closed.</source>
        <translation>Écrire une copie de sauvegarde à côté du journal à chaque fermeture.</translation>
    </message>
    <message>
        <source>Encrypt diaries when they are created or compacted.</source>
        <translation>Chiffrer les journaux lors de leur création ou de leur compactage.</translation>
    </message>
    <message>
        <source>Protect the open diary with a password; clearing it removes the password at once.</source>
        <translation>Protéger le journal ouvert par un mot de passe&#xa0;; décocher la case supprime aussitôt le mot de passe.</translation>
    </message>
    <message>
        <source>Ask for the diary&apos;s password when the minimised window is brought back.</source>
        <translation>Demander le mot de passe du journal quand la fenêtre réduite est restaurée.</translation>
    </message>
    <message>
        <source>Change the open diary&apos;s password.</source>
        <translation>Changer le mot de passe du journal ouvert.</translation>
    </message>
    <message>
        <source>Save a changed entry without asking when you leave its date.</source>
        <translation>Enregistrer une entrée modifiée sans rien demander quand vous quittez sa date.</translation>
    </message>
    <message>
        <source>Ask before an entry is deleted.</source>
        <translation>Demander confirmation avant de supprimer une entrée.</translation>
    </message>
    <message>
        <source>Open the diary used last when the program starts.</source>
        <translation>Ouvrir le dernier journal utilisé au démarrage du programme.</translation>
    </message>
    <message>
        <source>Put an icon in the system tray instead of the task bar when the window is minimised.</source>
        <translation>Placer une icône dans la zone de notification au lieu de la barre des tâches quand la fenêtre est réduite.</translation>
    </message>
    <message>
        <source>Show a new tip on the status bar every 30 seconds.</source>
        <translation>Afficher une nouvelle astuce dans la barre d&apos;état toutes les 30&#xa0;secondes.</translation>
    </message>
    <message>
        <source>Show the banner when the program starts.</source>
        <translation>Afficher la bannière au démarrage du programme.</translation>
    </message>
    <message>
        <source>Click for help about Velk Diary.</source>
        <translation>Cliquez pour obtenir de l&apos;aide sur Velk Diary.</translation>
    </message>
    <message>
        <source>Open the home page in your web browser.</source>
        <translation>Ouvrir le site de Velk Diary dans votre navigateur web.</translation>
    </message>
    <message>
        <source>Write to technical support with your mail program.</source>
        <translation>Écrire à l&apos;assistance technique avec votre logiciel de messagerie.</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Sommaire</translation>
    </message>
    <message>
        <source>The main window</source>
        <translation>La fenêtre principale</translation>
    </message>
    <message>
        <source>File menu</source>
        <translation>Menu Fichier</translation>
    </message>
    <message>
        <source>Edit menu</source>
        <translation>Menu Édition</translation>
    </message>
    <message>
        <source>Navigation menu and bar</source>
        <translation>Menu et barre de navigation</translation>
    </message>
    <message>
        <source>View menu</source>
        <translation>Menu Affichage</translation>
    </message>
    <message>
        <source>Insert menu</source>
        <translation>Menu Insertion</translation>
    </message>
    <message>
        <source>Format menu and format bar</source>
        <translation>Menu Format et barre de mise en forme</translation>
    </message>
    <message>
        <source>Help menu</source>
        <translation>Menu Aide</translation>
    </message>
    <message>
        <source>The calendar</source>
        <translation>Le calendrier</translation>
    </message>
    <message>
        <source>The entry tree</source>
        <translation>L&apos;arborescence des entrées</translation>
    </message>
    <message>
        <source>The notepad</source>
        <translation>Le bloc-notes</translation>
    </message>
    <message>
        <source>The status bar and tips</source>
        <translation>La barre d&apos;état et les astuces</translation>
    </message>
    <message>
        <source>The main toolbar</source>
        <translation>La barre d&apos;outils principale</translation>
    </message>
    <message>
        <source>Keyboard shortcuts</source>
        <translation>Raccourcis clavier</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Diary password</source>
        <translation>Mot de passe du journal</translation>
    </message>
    <message>
        <source>Changing a password</source>
        <translation>Changer le mot de passe</translation>
    </message>
    <message>
        <source>Backup copies</source>
        <translation>Copies de sauvegarde</translation>
    </message>
    <message>
        <source>System tray and lock on minimize</source>
        <translation>Zone de notification et verrouillage à la réduction</translation>
    </message>
    <message>
        <source>Splash window and release notes</source>
        <translation>Écran d&apos;accueil et notes de version</translation>
    </message>
    <message>
        <source>About Velk Diary</source>
        <translation>À propos de Velk Diary</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Remplacer</translation>
    </message>
    <message>
        <source>Printing</source>
        <translation>Impression</translation>
    </message>
    <message>
        <source>Exporting</source>
        <translation>Exportation</translation>
    </message>
    <message>
        <source>Importing</source>
        <translation>Importation</translation>
    </message>
    <message>
        <source>Paragraph</source>
        <translation>Paragraphe</translation>
    </message>
    <message>
        <source>Tab stops</source>
        <translation>Taquets de tabulation</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: see %2.</source>
        <extracomment>What&apos;s This text of a control without a description of its own. %1 is the control&apos;s caption, %2 the title of its help topic (or &quot;the help&quot;).</extracomment>
        <translation>«&#xa0;%1&#xa0;»&#xa0;: voir %2.</translation>
    </message>
    <message>
        <source>the help</source>
        <translation>l&apos;aide</translation>
    </message>
    <message>
        <source>Part of %1.</source>
        <extracomment>What&apos;s This text of a control without caption. %1 is the title of its help topic (or &quot;the window&quot;).</extracomment>
        <translation>Fait partie de&#xa0;: %1.</translation>
    </message>
    <message>
        <source>the window</source>
        <translation>la fenêtre</translation>
    </message>
</context>
<context>
    <name>ImportSummary</name>
    <message>
        <source>The XML is nested too deeply.</source>
        <translation>Le XML est imbriqué trop profondément.</translation>
    </message>
    <message>
        <source>The XML declares entities, which Almanah never writes.</source>
        <translation>Le XML déclare des entités, ce qu&apos;Almanah ne fait jamais.</translation>
    </message>
    <message>
        <source>Broken XML (line %1, column %2): %3</source>
        <extracomment>%3 is the XML reader&apos;s description of the error</extracomment>
        <translation>XML incorrect (ligne %1, colonne %2)&#xa0;: %3</translation>
    </message>
    <message>
        <source>Too many tags to import.</source>
        <translation>Trop d&apos;étiquettes à importer.</translation>
    </message>
    <message>
        <source>The database cannot be read: %1</source>
        <extracomment>%1 is the database engine&apos;s description of the error</extracomment>
        <translation>La base de données ne peut pas être lue&#xa0;: %1</translation>
    </message>
    <message>
        <source>The file cannot be read: %1</source>
        <translation>Le fichier ne peut pas être lu&#xa0;: %1</translation>
    </message>
    <message>
        <source>The diary is encrypted; encrypted Almanah databases are not supported.</source>
        <translation>Le journal est chiffré&#xa0;; les bases de données Almanah chiffrées ne sont pas prises en charge.</translation>
    </message>
    <message>
        <source>Not an Almanah database (diary.db).</source>
        <translation>Ce n&apos;est pas une base de données Almanah (diary.db).</translation>
    </message>
    <message>
        <source>Not an Almanah database: %1</source>
        <extracomment>%1 says what is wrong with the file</extracomment>
        <translation>Ce n&apos;est pas une base de données Almanah&#xa0;: %1</translation>
    </message>
    <message>
        <source>Too many entries to import.</source>
        <translation>Trop d&apos;entrées à importer.</translation>
    </message>
    <message>
        <source>The entry of %1: %2</source>
        <extracomment>%1 is the entry&apos;s date (2024-05-17), %2 what is wrong with it</extracomment>
        <translation>L&apos;entrée du %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>The name is no date (2024-05-17.md).</source>
        <translation>Le nom n&apos;est pas une date (2024-05-17.md).</translation>
    </message>
    <message>
        <source>The file is no UTF-8 text.</source>
        <translation>Le fichier n&apos;est pas du texte UTF-8.</translation>
    </message>
    <message>
        <source>The import was cancelled; the diary is unchanged.</source>
        <translation>L&apos;importation a été annulée&#xa0;; le journal n&apos;a pas changé.</translation>
    </message>
    <message>
        <source>The import failed and the diary is unchanged: %1</source>
        <extracomment>%1 is the database&apos;s description of the error</extracomment>
        <translation>L&apos;importation a échoué et le journal n&apos;a pas changé&#xa0;: %1</translation>
    </message>
    <message>
        <source>The import failed: %1</source>
        <extracomment>%1 is the database&apos;s description of the error</extracomment>
        <translation>L&apos;importation a échoué&#xa0;: %1</translation>
    </message>
    <message>
        <source>Imported: %1</source>
        <translation>Importées&#xa0;: %1</translation>
    </message>
    <message>
        <source>Appended: %1</source>
        <extracomment>How many imported texts were added below an existing entry of their date</extracomment>
        <translation>Ajoutées&#xa0;: %1</translation>
    </message>
    <message>
        <source>Replaced: %1</source>
        <extracomment>How many existing entries an imported text took the place of</extracomment>
        <translation>Remplacées&#xa0;: %1</translation>
    </message>
    <message>
        <source>Skipped: %1</source>
        <extracomment>How many imported dates were left out because they already had an entry</extracomment>
        <translation>Ignorées&#xa0;: %1</translation>
    </message>
    <message>
        <source>Not carried over as it was:</source>
        <translation>Non repris tel quel&#xa0;:</translation>
    </message>
    <message>
        <source>Converted:</source>
        <translation>Conversions&#xa0;:</translation>
    </message>
    <message>
        <source>Not imported (%1):</source>
        <extracomment>A heading over the files that could not be read; %1 is how many</extracomment>
        <translation>Fichiers non importés (%1)&#xa0;:</translation>
    </message>
    <message numerus="yes">
        <source>%n categories became tags</source>
        <translation>
            <numerusform>%n catégorie est devenue une étiquette</numerusform>
            <numerusform>%n catégories sont devenues des étiquettes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n tags became #tags in their entries</source>
        <translation>
            <numerusform>%n étiquette est devenue une #étiquette dans son entrée</numerusform>
            <numerusform>%n étiquettes sont devenues des #étiquettes dans leurs entrées</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n days with only categories or tags became entries</source>
        <translation>
            <numerusform>%n jour qui n&apos;avait que des catégories ou des étiquettes est devenu une entrée</numerusform>
            <numerusform>%n jours qui n&apos;avaient que des catégories ou des étiquettes sont devenus des entrées</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n undated entries went to the notes page</source>
        <translation>
            <numerusform>%n entrée sans date a rejoint le bloc-notes</numerusform>
            <numerusform>%n entrées sans date ont rejoint le bloc-notes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n important or starred entries got the %1 colour code</source>
        <extracomment>%1 is the name of a colour code (&quot;red&quot;)</extracomment>
        <translation>
            <numerusform>%n entrée importante ou marquée d&apos;une étoile a reçu la couleur %1</numerusform>
            <numerusform>%n entrées importantes ou marquées d&apos;une étoile ont reçu la couleur %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n entries of days with several kept their times in their headings</source>
        <translation>
            <numerusform>%n entrée d&apos;un jour qui en comptait plusieurs a gardé son heure dans son titre</numerusform>
            <numerusform>%n entrées de jours qui en comptaient plusieurs ont gardé leur heure dans leur titre</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n pictures beside the journal went into their entries</source>
        <translation>
            <numerusform>%n image située à côté du journal importé a rejoint son entrée</numerusform>
            <numerusform>%n images situées à côté du journal importé ont rejoint leurs entrées</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n pictures were not found beside the journal or are no PNG or JPEG; their link texts were kept</source>
        <translation>
            <numerusform>%n image est introuvable à côté du journal importé ou n&apos;est ni en PNG ni en JPEG&#xa0;; le texte de son lien a été conservé</numerusform>
            <numerusform>%n images sont introuvables à côté du journal importé ou ne sont ni en PNG ni en JPEG&#xa0;; le texte de leur lien a été conservé</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n links to something other than web or mail addresses were kept as plain text</source>
        <translation>
            <numerusform>%n lien vers autre chose qu&apos;une adresse web ou e-mail a été conservé en texte brut</numerusform>
            <numerusform>%n liens vers autre chose que des adresses web ou e-mail ont été conservés en texte brut</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n links to other entries were kept as their texts</source>
        <translation>
            <numerusform>%n lien vers une autre entrée a été conservé sous forme de texte</numerusform>
            <numerusform>%n liens vers d&apos;autres entrées ont été conservés sous forme de texte</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n pictures of Markdown files were not loaded; their texts were kept</source>
        <translation>
            <numerusform>%n image de fichier Markdown n&apos;a pas été chargée&#xa0;; son texte a été conservé</numerusform>
            <numerusform>%n images de fichiers Markdown n&apos;ont pas été chargées&#xa0;; leur texte a été conservé</numerusform>
        </translation>
    </message>
    <message>
        <source>red</source>
        <extracomment>The name of the colour code marked entries get, put into &quot;... got the %1 colour code&quot;</extracomment>
        <translation>rouge</translation>
    </message>
    <message>
        <source>Not valid JSON (at byte %1): %2</source>
        <translation>JSON non valide (à l&apos;octet %1)&#xa0;: %2</translation>
    </message>
    <message>
        <source>Not a jrnl JSON export: there is no list of entries.</source>
        <translation>Ce n&apos;est pas un export JSON de jrnl&#xa0;: il n&apos;y a pas de liste d&apos;entrées.</translation>
    </message>
    <message>
        <source>Entry %1: &quot;%2&quot; is not a valid date.</source>
        <translation>Entrée %1&#xa0;: «&#xa0;%2&#xa0;» n&apos;est pas une date valide.</translation>
    </message>
    <message>
        <source>Not a Lifeograph diary: the file is no UTF-8 text.</source>
        <translation>Ce n&apos;est pas un journal Lifeograph&#xa0;: le fichier n&apos;est pas du texte UTF-8.</translation>
    </message>
    <message>
        <source>Not a Lifeograph diary: it does not start with LIFEOGRAPHDB.</source>
        <translation>Ce n&apos;est pas un journal Lifeograph&#xa0;: il ne commence pas par LIFEOGRAPHDB.</translation>
    </message>
    <message>
        <source>The diary is encrypted; encrypted Lifeograph diaries are not supported. Save an unencrypted copy from Lifeograph first.</source>
        <translation>Le journal est chiffré&#xa0;; les journaux Lifeograph chiffrés ne sont pas pris en charge. Enregistrez d&apos;abord une copie non chiffrée depuis Lifeograph.</translation>
    </message>
    <message>
        <source>Line %1: an entry without a date.</source>
        <translation>Ligne %1&#xa0;: une entrée sans date.</translation>
    </message>
    <message>
        <source>Line %1: %2</source>
        <extracomment>%1 is a line number of the file, %2 says which date is not valid</extracomment>
        <translation>Ligne %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Not valid YAML (line %1): %2</source>
        <extracomment>%2 is the YAML reader&apos;s description of the error</extracomment>
        <translation>YAML non valide (ligne %1)&#xa0;: %2</translation>
    </message>
    <message>
        <source>syntax error</source>
        <translation>erreur de syntaxe</translation>
    </message>
    <message>
        <source>Uses YAML anchors or aliases (line %1), which RedNotebook never writes.</source>
        <translation>Utilise des ancres ou des alias YAML (ligne %1), ce que RedNotebook ne fait jamais.</translation>
    </message>
    <message>
        <source>Nested too deeply (line %1).</source>
        <translation>Imbrication trop profonde (ligne %1).</translation>
    </message>
    <message>
        <source>Not a RedNotebook month: it is no mapping of days.</source>
        <translation>Ce n&apos;est pas un mois RedNotebook&#xa0;: ce n&apos;est pas une table de jours.</translation>
    </message>
    <message>
        <source>Not a RedNotebook month (line %1): a day is no number.</source>
        <translation>Ce n&apos;est pas un mois RedNotebook (ligne %1)&#xa0;: un jour n&apos;est pas un nombre.</translation>
    </message>
    <message>
        <source>Not a RedNotebook month (line %1): &quot;%2&quot; is no day.</source>
        <translation>Ce n&apos;est pas un mois RedNotebook (ligne %1)&#xa0;: «&#xa0;%2&#xa0;» n&apos;est pas un jour.</translation>
    </message>
    <message>
        <source>Not a month: %1.</source>
        <translation>Ce n&apos;est pas un mois&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Not a RedNotebook month.</source>
        <translation>Ce n&apos;est pas un mois RedNotebook.</translation>
    </message>
    <message>
        <source>%1-%2-%3 is not a valid date.</source>
        <extracomment>%1-%2-%3 are the year, month and day as the file gives them</extracomment>
        <translation>%1-%2-%3 n&apos;est pas une date valide.</translation>
    </message>
    <message>
        <source>The source must be a folder.</source>
        <translation>La source doit être un dossier.</translation>
    </message>
    <message>
        <source>The source must be a file.</source>
        <translation>La source doit être un fichier.</translation>
    </message>
</context>
<context>
    <name>Measurement</name>
    <message>
        <source>This is not a valid measurement.</source>
        <translation>Ce n&apos;est pas une mesure valide.</translation>
    </message>
    <message>
        <source>The measurement must be between 0&quot; and %1&quot;.</source>
        <extracomment>%1 is the largest length allowed, in inches; &quot; is the inch mark</extracomment>
        <translation>La mesure doit être comprise entre 0&quot; et %1&quot;.</translation>
    </message>
</context>
<context>
    <name>NotepadMode</name>
    <message>
        <source>This page is for Common Notes (not specific to any date)</source>
        <extracomment>The text of the page of common notes a diary gets when notepad mode is first used</extracomment>
        <translation>Cette page est destinée aux notes communes (sans date particulière)</translation>
    </message>
    <message>
        <source>NotePad Mode (Click on Notepad Icon to Return to Diary Mode)</source>
        <translation>Mode Bloc-notes (cliquez sur l&apos;icône du bloc-notes pour revenir au journal)</translation>
    </message>
    <message>
        <source>For Help, press F1</source>
        <translation>Pour obtenir de l&apos;aide, appuyez sur F1</translation>
    </message>
</context>
<context>
    <name>PrintDevice</name>
    <message>
        <source>The file %1 cannot be written.</source>
        <extracomment>%1 is the path of the file being printed into</extracomment>
        <translation>Le fichier %1 ne peut pas être écrit.</translation>
    </message>
    <message>
        <source>A new page cannot be started.</source>
        <translation>Impossible de commencer une nouvelle page.</translation>
    </message>
</context>
<context>
    <name>PrintPlan</name>
    <message>
        <source>%1: %2 %3, %4</source>
        <extracomment>The heading over each printed or exported entry (&quot;Velk Diary: January 05, 1997&quot;): %1 is the program&apos;s name, %2 the month&apos;s name, %3 the day (two digits), %4 the year</extracomment>
        <translation>%1&#xa0;: %3 %2 %4</translation>
    </message>
</context>
<context>
    <name>PrinterProperties</name>
    <message>
        <source>Properties</source>
        <extracomment>The title of the printer&apos;s properties dialog</extracomment>
        <translation>Propriétés</translation>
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
        <translation>La bibliothèque cliente CUPS (libcups2) n&apos;est pas installée.</translation>
    </message>
    <message>
        <source>The print system did not take the job.</source>
        <translation>Le système d&apos;impression n&apos;a pas accepté la tâche.</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>Enregistrer en PDF</translation>
    </message>
    <message>
        <source>No printer is installed.</source>
        <translation>Aucune imprimante n&apos;est installée.</translation>
    </message>
    <message>
        <source>File</source>
        <extracomment>Where the PDF target prints to: a file.</extracomment>
        <translation>Fichier</translation>
    </message>
</context>
<context>
    <name>RangeDateRows</name>
    <message>
        <source>&amp;from:</source>
        <extracomment>The first date of a range of dates to print or export</extracomment>
        <translation>&amp;du&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;to:</source>
        <extracomment>The last date of a range of dates to print or export</extracomment>
        <translation>a&amp;u&#xa0;:</translation>
    </message>
</context>
<context>
    <name>Recordset</name>
    <message>
        <source>No current record</source>
        <translation>Aucun enregistrement courant</translation>
    </message>
    <message>
        <source>Update or CancelUpdate without AddNew or Edit</source>
        <extracomment>Update, CancelUpdate, AddNew and Edit are the steps of writing a record; they stay as they are.</extracomment>
        <translation>Update ou CancelUpdate sans AddNew ni Edit</translation>
    </message>
    <message>
        <source>&apos;%1&apos; isn&apos;t an index in this table</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;est pas un index de cette table</translation>
    </message>
    <message>
        <source>Operation invalid without a current index</source>
        <translation>Opération non valide sans index courant</translation>
    </message>
    <message>
        <source>Invalid argument: Seek &quot;%1&quot;</source>
        <extracomment>Seek is the step that looks a key up; it stays as it is.</extracomment>
        <translation>Argument non valide&#xa0;: Seek «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>Index or primary key cannot contain a Null value</source>
        <translation>Un index ou une clé primaire ne peut pas contenir de valeur Null</translation>
    </message>
    <message>
        <source>Invalid argument: PercentPosition %1</source>
        <extracomment>PercentPosition is the step that moves to a place in the table; it stays as it is.</extracomment>
        <translation>Argument non valide&#xa0;: PercentPosition %1</translation>
    </message>
    <message>
        <source>No such table: %1</source>
        <translation>Table inexistante&#xa0;: %1</translation>
    </message>
    <message>
        <source>The recordset is closed</source>
        <translation>Le jeu d&apos;enregistrements est fermé</translation>
    </message>
    <message>
        <source>Item not found in this collection: %1</source>
        <translation>Élément introuvable dans cette collection&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>SourceReader</name>
    <message>
        <source>%1 MB</source>
        <extracomment>A size in megabytes: &quot;12.5 MB&quot;</extracomment>
        <translation>%1 Mo</translation>
    </message>
    <message>
        <source>The file does not exist.</source>
        <translation>Le fichier n&apos;existe pas.</translation>
    </message>
    <message>
        <source>The file is too large to import (%1; at most %2).</source>
        <translation>Le fichier est trop volumineux pour être importé (%1&#xa0;; %2 au maximum).</translation>
    </message>
    <message>
        <source>The source is too large to import (more than %1 in all).</source>
        <translation>La source est trop volumineuse pour être importée (plus de %1 au total).</translation>
    </message>
    <message>
        <source>The file cannot be read: %1</source>
        <translation>Le fichier ne peut pas être lu&#xa0;: %1</translation>
    </message>
    <message>
        <source>The file is too large to import.</source>
        <translation>Le fichier est trop volumineux pour être importé.</translation>
    </message>
    <message>
        <source>A link to a file outside the folder; it was not followed.</source>
        <translation>Un lien vers un fichier situé hors du dossier&#xa0;; il n&apos;a pas été suivi.</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>%1 is already Running !!</source>
        <extracomment>%1 is the program&apos;s name</extracomment>
        <translation>%1 est déjà en cours d&apos;exécution&#xa0;!</translation>
    </message>
    <message>
        <source>ERROR</source>
        <extracomment>The title of the box that says the program is already running</extracomment>
        <translation>ERREUR</translation>
    </message>
    <message>
        <source>Error Saving Diary Entry</source>
        <translation>Erreur à l&apos;enregistrement de l&apos;entrée</translation>
    </message>
</context>
<context>
    <name>WelcomeEntries</name>
    <message>
        <source>Welcome</source>
        <extracomment>The first word of the welcome entry, in bold.</extracomment>
        <translation>Bienvenue</translation>
    </message>
    <message>
        <source>Final Release</source>
        <extracomment>The kind of release, in italics after the version in the welcome entry.</extracomment>
        <translation>version finale</translation>
    </message>
    <message>
        <source>%1 to %2 %3 (%4)</source>
        <extracomment>The welcome entry of a new diary: %1 is &quot;Welcome&quot;, %2 the program&apos;s name, %3 its version (v1.15), %4 &quot;Final Release&quot;.</extracomment>
        <translation>%1 dans %2 %3 (%4)</translation>
    </message>
    <message>
        <source>Please send feedback to &apos;%1&apos; if you like the program or have any questions, comments, complaints or a bug to report</source>
        <extracomment>The entry a new diary holds for tomorrow. %1 is the address feedback goes to.</extracomment>
        <translation>N&apos;hésitez pas à écrire à «&#xa0;%1&#xa0;» si le programme vous plaît ou si vous avez des questions, des remarques, des réclamations ou un bogue à signaler</translation>
    </message>
</context>
<context>
    <name>frmLink</name>
    <message>
        <source>Link</source>
        <extracomment>Title of the dialog that links the selected text to an address</extracomment>
        <translation>Lien</translation>
    </message>
    <message>
        <source>&amp;Address:</source>
        <extracomment>A web or mail address</extracomment>
        <translation>&amp;Adresse&#xa0;:</translation>
    </message>
    <message>
        <source>https://... or mailto:...</source>
        <extracomment>Shown in the empty box: the two kinds of address a link takes</extracomment>
        <translation>https://... ou mailto:...</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>frmSplash</name>
    <message>
        <source>A Diary / Journal with Calendar</source>
        <translation>Un journal personnel avec calendrier</translation>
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
        <translation>n/d</translation>
    </message>
    <message>
        <source>No diary is open</source>
        <translation>Aucun journal n&apos;est ouvert</translation>
    </message>
    <message>
        <source>Created:</source>
        <extracomment>The status bar&apos;s panel of the day an entry was created, for a date that has no entry yet.</extracomment>
        <translation>Créée&#xa0;:</translation>
    </message>
    <message>
        <source>Modified:</source>
        <extracomment>The status bar&apos;s panel of the day an entry was last changed, for a date that has no entry yet.</extracomment>
        <translation>Modifiée&#xa0;:</translation>
    </message>
    <message>
        <source>Created: %1</source>
        <extracomment>%1 is the date the entry was created, as it was stored.</extracomment>
        <translation>Créée&#xa0;: %1</translation>
    </message>
    <message>
        <source>Modified: %1</source>
        <extracomment>%1 is the date the entry was last changed, as it was stored.</extracomment>
        <translation>Modifiée&#xa0;: %1</translation>
    </message>
    <message>
        <source>The diary was replaced at its path</source>
        <translation>Le journal a été remplacé à son emplacement</translation>
    </message>
    <message>
        <source>NotePad</source>
        <extracomment>The name of the notes page, as the Navigate menu names it.</extracomment>
        <translation>Bloc-notes</translation>
    </message>
    <message>
        <source>Save Changes to %1?</source>
        <extracomment>%1 is the page: NotePad, or the entry&apos;s date as 2026/12/14.</extracomment>
        <translation>Enregistrer les modifications du %1&#xa0;?</translation>
    </message>
    <message>
        <source>Unsaved changes were kept in this diary when the program last ended, but they cannot be read. They were not restored and are left in the diary file, in its table %1.</source>
        <extracomment>%1 is the name of a table in the diary file (Recovery or RecoveryDamaged), which stays as it is.</extracomment>
        <translation>Des modifications non enregistrées ont été conservées dans ce journal à la dernière fermeture du programme, mais elles sont illisibles. Elles n&apos;ont pas été restaurées et restent dans le fichier du journal, dans sa table %1.</translation>
    </message>
    <message>
        <source>Restore the unsaved changes to %1, last typed on %2 at %3?</source>
        <extracomment>%1 is the page (NotePad, or the entry&apos;s date as 2026/12/14), %2 the day and %3 the time the changes were last typed.</extracomment>
        <translation>Restaurer les modifications non enregistrées du %1, tapées pour la dernière fois le %2 à %3&#xa0;?</translation>
    </message>
    <message>
        <source>Error Saving Diary Entry</source>
        <translation>Erreur à l&apos;enregistrement de l&apos;entrée</translation>
    </message>
    <message>
        <source>Save Entry As</source>
        <translation>Enregistrer l&apos;entrée sous</translation>
    </message>
    <message>
        <source>Rich Text Files</source>
        <translation>Fichiers texte enrichi</translation>
    </message>
    <message>
        <source>All Files</source>
        <translation>Tous les fichiers</translation>
    </message>
    <message>
        <source>Cannot write %1</source>
        <extracomment>%1 is the path of the file the entry&apos;s text was to be saved in.</extracomment>
        <translation>Impossible d&apos;écrire %1</translation>
    </message>
    <message>
        <source>Unsaved text could not be kept for recovery: the disk may be full</source>
        <translation>Le texte non enregistré n&apos;a pas pu être conservé en vue d&apos;une récupération&#xa0;: le disque est peut-être plein</translation>
    </message>
    <message>
        <source>The entry could not be saved (the disk may be full). Save its text to another place?</source>
        <translation>L&apos;entrée n&apos;a pas pu être enregistrée (le disque est peut-être plein). Enregistrer son texte à un autre endroit&#xa0;?</translation>
    </message>
    <message>
        <source>Error Opening Database</source>
        <translation>Erreur à l&apos;ouverture de la base de données</translation>
    </message>
    <message>
        <source>An error occured making Backup file</source>
        <translation>Une erreur s&apos;est produite lors de la création de la copie de sauvegarde</translation>
    </message>
</context>
<context>
    <name>velk::EntryListWindow</name>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texte</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>NotePad</source>
        <extracomment>The row of the notes page: the notes page&apos;s name</extracomment>
        <translation>Bloc-notes</translation>
    </message>
</context>
<context>
    <name>velk::EntryTree</name>
    <message>
        <source>NotePad</source>
        <extracomment>The entry tree&apos;s node of the diary&apos;s page of common notes</extracomment>
        <translation>Bloc-notes</translation>
    </message>
    <message>
        <source>Delete Existing Diary Entry</source>
        <translation>Supprimer l&apos;entrée existante&#xa0;?</translation>
    </message>
    <message>
        <source>Nothing to Delete</source>
        <translation>Rien à supprimer</translation>
    </message>
    <message>
        <source>No Entries Before this date</source>
        <translation>Aucune entrée avant cette date</translation>
    </message>
    <message>
        <source>No Entries After this date</source>
        <translation>Aucune entrée après cette date</translation>
    </message>
</context>
<context>
    <name>velk::FileCommands</name>
    <message>
        <source>Error Creating Database</source>
        <translation>Erreur à la création de la base de données</translation>
    </message>
    <message>
        <source>Error Compacting Database</source>
        <translation>Erreur au compactage de la base de données</translation>
    </message>
    <message>
        <source>Backup Path can not be current directory</source>
        <translation>Le dossier de sauvegarde ne peut pas être le dossier actuel</translation>
    </message>
    <message>
        <source>Overwrite existing file?</source>
        <translation>Remplacer le fichier existant&#xa0;?</translation>
    </message>
    <message>
        <source>Compacting Database . . .</source>
        <translation>Compactage de la base de données . . .</translation>
    </message>
    <message>
        <source>Compacted %1</source>
        <extracomment>%1 is the diary&apos;s file name.</extracomment>
        <translation>%1 compacté</translation>
    </message>
    <message>
        <source>Error Saving Diary Entry</source>
        <translation>Erreur à l&apos;enregistrement de l&apos;entrée</translation>
    </message>
    <message>
        <source>Diary Files</source>
        <translation>Fichiers de journal</translation>
    </message>
    <message>
        <source>All Files</source>
        <translation>Tous les fichiers</translation>
    </message>
    <message>
        <source>New Diary</source>
        <translation>Nouveau journal</translation>
    </message>
    <message>
        <source>Open Diary</source>
        <translation>Ouvrir un journal</translation>
    </message>
    <message>
        <source>Save Diary As</source>
        <translation>Enregistrer le journal sous</translation>
    </message>
    <message>
        <source>File not found: %1</source>
        <translation>Fichier introuvable&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>velk::HelpWindow</name>
    <message>
        <source>%1 Help</source>
        <extracomment>%1 is the program&apos;s name</extracomment>
        <translation>Aide de %1</translation>
    </message>
    <message>
        <source>&lt; &amp;Back</source>
        <translation>&lt; &amp;Précédent</translation>
    </message>
    <message>
        <source>&amp;Forward &gt;</source>
        <translation>&amp;Suivant &gt;</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>S&amp;ommaire</translation>
    </message>
    <message>
        <source>Search the help</source>
        <translation>Rechercher dans l&apos;aide</translation>
    </message>
    <message>
        <source>Help page</source>
        <translation>Page d&apos;aide</translation>
    </message>
    <message>
        <source>Not found: &quot;%1&quot;</source>
        <extracomment>%1 is the words searched for</extracomment>
        <translation>Introuvable&#xa0;: «&#xa0;%1&#xa0;»</translation>
    </message>
</context>
<context>
    <name>velk::ImportCommands</name>
    <message>
        <source>Nothing was imported.</source>
        <translation>Rien n&apos;a été importé.</translation>
    </message>
    <message>
        <source>The import failed: %1</source>
        <extracomment>%1 is the database&apos;s description of the error</extracomment>
        <translation>L&apos;importation a échoué&#xa0;: %1</translation>
    </message>
    <message>
        <source>Importing entries...</source>
        <translation>Importation des entrées...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importer</translation>
    </message>
    <message>
        <source>The import is complete.</source>
        <translation>L&apos;importation est terminée.</translation>
    </message>
</context>
<context>
    <name>velk::InsertCommands</name>
    <message>
        <source>All File (*.*)</source>
        <extracomment>A file type&apos;s name in the Insert File and Insert Picture dialogs; no | in it</extracomment>
        <translation>Tous les fichiers (*.*)</translation>
    </message>
    <message>
        <source>Text Files (*.txt)</source>
        <extracomment>A file type&apos;s name in the Insert File dialog; no | in it</extracomment>
        <translation>Fichiers texte (*.txt)</translation>
    </message>
    <message>
        <source>Batch Files (*.bat)</source>
        <extracomment>A file type&apos;s name in the Insert File dialog; no | in it</extracomment>
        <translation>Fichiers de commandes (*.bat)</translation>
    </message>
    <message>
        <source>Insert File</source>
        <translation>Insérer un fichier</translation>
    </message>
    <message>
        <source>Error inserting file, please retry.</source>
        <translation>Erreur à l&apos;insertion du fichier, veuillez réessayer.</translation>
    </message>
    <message>
        <source>Insert Picture</source>
        <translation>Insérer une image</translation>
    </message>
    <message>
        <source>Pictures (*.png;*.jpg;*.jpeg;*.gif;*.bmp)</source>
        <extracomment>A file type&apos;s name in the Insert Picture dialog; no | in it</extracomment>
        <translation>Images (*.png;*.jpg;*.jpeg;*.gif;*.bmp)</translation>
    </message>
    <message>
        <source>This picture is too large for an entry: a picture can hold at most 20 MB.</source>
        <translation>Cette image est trop volumineuse pour une entrée&#xa0;: une image peut occuper au plus 20&#xa0;Mo.</translation>
    </message>
    <message>
        <source>This entry has no room for another picture: the pictures of one entry can hold at most 60 MB together.</source>
        <translation>Cette entrée n&apos;a plus de place pour une autre image&#xa0;: les images d&apos;une entrée peuvent occuper au plus 60&#xa0;Mo à elles toutes.</translation>
    </message>
    <message>
        <source>This file is not a picture that can be shown.</source>
        <translation>Ce fichier n&apos;est pas une image affichable.</translation>
    </message>
</context>
<context>
    <name>velk::LanguageOptions</name>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>System language</source>
        <extracomment>The first choice of the program&apos;s language: follow the desktop&apos;s.</extracomment>
        <translation>Langue du système</translation>
    </message>
    <message>
        <source>A new choice takes effect the next time Velk Diary starts.</source>
        <translation>Un nouveau choix prend effet au prochain démarrage de Velk Diary.</translation>
    </message>
    <message>
        <source>&amp;Program language:</source>
        <extracomment>The language of the program&apos;s menus, windows and messages.</extracomment>
        <translation>&amp;Langue du programme&#xa0;:</translation>
    </message>
</context>
<context>
    <name>velk::LinkCommands</name>
    <message>
        <source>A link must be a web address (http:// or https://) or a mail address (mailto:)</source>
        <translation>Un lien doit être une adresse web (http:// ou https://) ou une adresse e-mail (mailto:)</translation>
    </message>
</context>
<context>
    <name>velk::LookBackCommands</name>
    <message numerus="yes">
        <source>On this day: %n entries from earlier years (View, On This Day)</source>
        <extracomment>&quot;View, On This Day&quot; names the menu and the item that list these entries</extracomment>
        <translation>
            <numerusform>En ce jour&#xa0;: %n entrée des années précédentes (Affichage, En ce jour)</numerusform>
            <numerusform>En ce jour&#xa0;: %n entrées des années précédentes (Affichage, En ce jour)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>velk::MergeCommands</name>
    <message>
        <source>Merge Diary</source>
        <translation>Fusionner un journal</translation>
    </message>
    <message numerus="yes">
        <source>A sync program left other copies of this diary beside it, from a time when both computers changed it:

%1

Merge them into the diary now? Nothing is lost: an entry changed on both keeps both versions, and each merged copy is moved to %2.</source>
        <extracomment>%1 lists the copies&apos; file names, one a line; %2 is the folder they are moved to.</extracomment>
        <translation>
            <numerusform>Un programme de synchronisation a laissé une autre copie de ce journal à côté de lui, datant d&apos;un moment où les deux ordinateurs l&apos;ont modifié&#xa0;:

%1

La fusionner dans le journal maintenant&#xa0;? Rien n&apos;est perdu&#xa0;: une entrée modifiée des deux côtés garde ses deux versions, et la copie fusionnée est déplacée dans %2.</numerusform>
            <numerusform>Un programme de synchronisation a laissé d&apos;autres copies de ce journal à côté de lui, datant d&apos;un moment où les deux ordinateurs l&apos;ont modifié&#xa0;:

%1

Les fusionner dans le journal maintenant&#xa0;? Rien n&apos;est perdu&#xa0;: une entrée modifiée des deux côtés garde ses deux versions, et chaque copie fusionnée est déplacée dans %2.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>velk::SearchDialog</name>
    <message>
        <source>%1 has finished searching this entry</source>
        <extracomment>%1 is the program&apos;s name</extracomment>
        <translation>%1 a fini de rechercher dans cette entrée</translation>
    </message>
    <message>
        <source>%1 has finished searching this diary</source>
        <extracomment>%1 is the program&apos;s name</extracomment>
        <translation>%1 a fini de rechercher dans ce journal</translation>
    </message>
    <message>
        <source>Fi&amp;nd What:</source>
        <translation>Rec&amp;hercher&#xa0;:</translation>
    </message>
    <message>
        <source> Match &amp;case</source>
        <translation> Respecter la &amp;casse</translation>
    </message>
    <message>
        <source> Match &amp;whole word only</source>
        <translation> &amp;Mot entier uniquement</translation>
    </message>
    <message>
        <source>&amp;Find Next</source>
        <translation>&amp;Suivant</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>velk::SpellingCommands</name>
    <message>
        <source>Add to Dictionary</source>
        <extracomment>Spelling menu: adds the word to the user&apos;s own word list</extracomment>
        <translation>Ajouter au dictionnaire</translation>
    </message>
    <message>
        <source>The word could not be written to %1.</source>
        <extracomment>%1 is the path of the file of the user&apos;s own words</extracomment>
        <translation>Le mot n&apos;a pas pu être écrit dans %1.</translation>
    </message>
    <message>
        <source>Ignore All</source>
        <extracomment>Spelling menu: the word is accepted until the program ends</extracomment>
        <translation>Tout ignorer</translation>
    </message>
</context>
<context>
    <name>velk::SpellingOptions</name>
    <message>
        <source>Spelling</source>
        <translation>Orthographe</translation>
    </message>
    <message>
        <source>Check spelling as you type</source>
        <translation>Vérifier l&apos;orthographe pendant la frappe</translation>
    </message>
    <message>
        <source>Lan&amp;guage:</source>
        <translation>Lan&amp;gue&#xa0;:</translation>
    </message>
    <message>
        <source>None</source>
        <extracomment>The spelling language that checks nothing</extracomment>
        <translation>Aucune</translation>
    </message>
</context>
<context>
    <name>velk::StatusBar</name>
    <message>
        <source>Created:</source>
        <extracomment>Status bar: stands before the date the entry on show was written</extracomment>
        <translation>Créée&#xa0;:</translation>
    </message>
    <message>
        <source>Modified:</source>
        <extracomment>Status bar: stands before the date the entry on show was last changed</extracomment>
        <translation>Modifiée&#xa0;:</translation>
    </message>
    <message>
        <source>For Help, press F1</source>
        <translation>Pour obtenir de l&apos;aide, appuyez sur F1</translation>
    </message>
    <message>
        <source>CAPS</source>
        <extracomment>Status bar: the Caps Lock indicator; keep it short</extracomment>
        <translation>MAJ</translation>
    </message>
    <message>
        <source>NUM</source>
        <extracomment>Status bar: the Num Lock indicator; keep it short</extracomment>
        <translation>NUM</translation>
    </message>
    <message>
        <source>Visit &apos;%1&apos;</source>
        <extracomment>%1 is the program&apos;s home page address</extracomment>
        <translation>Visitez «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>Try using your right mouse button</source>
        <translation>Essayez le bouton droit de la souris</translation>
    </message>
    <message>
        <source>Bug? Question? Comment?  Send feedback...</source>
        <translation>Un bogue&#xa0;? Une question&#xa0;? Une remarque&#xa0;?  Écrivez-nous...</translation>
    </message>
    <message>
        <source>%1 PRO will be available soon!!</source>
        <extracomment>%1 is the program&apos;s name</extracomment>
        <translation>%1 PRO sera bientôt disponible&#xa0;!</translation>
    </message>
    <message>
        <source>You can print your diary in WYSIWYG</source>
        <extracomment>WYSIWYG: the printed page looks as the entry does on the screen</extracomment>
        <translation>Vous pouvez imprimer votre journal tel qu&apos;il s&apos;affiche à l&apos;écran (WYSIWYG)</translation>
    </message>
    <message>
        <source>Options are located under the &apos;View&apos; menu</source>
        <extracomment>&apos;View&apos; is the name of the View menu</extracomment>
        <translation>Les options se trouvent dans le menu «&#xa0;Affichage&#xa0;»</translation>
    </message>
    <message>
        <source>Remember to backup your diary!</source>
        <translation>Pensez à sauvegarder votre journal&#xa0;!</translation>
    </message>
    <message>
        <source>Compact the database to save space</source>
        <translation>Compactez la base de données pour gagner de la place</translation>
    </message>
    <message>
        <source>Tab setings are under the &apos;Format&apos; menu</source>
        <extracomment>&apos;Format&apos; is the name of the Format menu</extracomment>
        <translation>Les réglages des tabulations se trouvent dans le menu «&#xa0;Format&#xa0;»</translation>
    </message>
    <message>
        <source>Toggle the toolbars from the &apos;View&apos; menu</source>
        <translation>Affichez ou masquez les barres d&apos;outils depuis le menu «&#xa0;Affichage&#xa0;»</translation>
    </message>
    <message>
        <source>Paragraph settings are under &apos;Format&apos; Menu</source>
        <translation>Les réglages de paragraphe se trouvent dans le menu «&#xa0;Format&#xa0;»</translation>
    </message>
    <message>
        <source>See Help for over 100 shortcuts</source>
        <translation>Plus de 100 raccourcis clavier vous attendent dans l&apos;aide</translation>
    </message>
    <message>
        <source>Drag-n-Drop text in the Diary window</source>
        <translation>Glissez-déposez du texte dans la fenêtre du journal</translation>
    </message>
    <message>
        <source>Looking for a new feature?  Send feedback...</source>
        <translation>Une fonction vous manque&#xa0;?  Écrivez-nous...</translation>
    </message>
    <message>
        <source>Password options are under the &apos;Options&apos; Menu</source>
        <extracomment>&apos;Options&apos; is the Options window, opened from the View menu</extracomment>
        <translation>Les réglages du mot de passe se trouvent dans les «&#xa0;Options&#xa0;»</translation>
    </message>
    <message>
        <source>Change your default font under &apos;Options&apos; Menu</source>
        <translation>Changez la police par défaut dans les «&#xa0;Options&#xa0;»</translation>
    </message>
    <message>
        <source>Search Entire Diary, press Ctrl-F</source>
        <extracomment>Ctrl-F is the shortcut of the Find command</extracomment>
        <translation>Pour rechercher dans tout le journal, appuyez sur Ctrl+F</translation>
    </message>
    <message>
        <source>&apos;Lock on Minimize&apos; for extra security</source>
        <extracomment>&apos;Lock on Minimize&apos; is the name of a setting in the Options window</extracomment>
        <translation>«&#xa0;Verrouiller à la réduction&#xa0;» pour plus de sécurité</translation>
    </message>
</context>
<context>
    <name>velk::TemplateCommands</name>
    <message>
        <source>There is no template yet. Write one in Options, on the Miscellaneous tab.</source>
        <extracomment>Options and Miscellaneous are the names of the Options window and of its tab</extracomment>
        <translation>Il n&apos;y a pas encore de modèle. Rédigez-en un dans les Options, sous l&apos;onglet Divers.</translation>
    </message>
</context>
<context>
    <name>velk::TemplateOptions</name>
    <message>
        <source>Template</source>
        <translation>Modèle</translation>
    </message>
    <message>
        <source>Start &amp;new entries with the template</source>
        <translation>Commencer les &amp;nouvelles entrées par le modèle</translation>
    </message>
    <message>
        <source>&amp;Edit Template...</source>
        <translation>&amp;Modifier le modèle...</translation>
    </message>
    <message>
        <source>The template could not be saved to %1.</source>
        <extracomment>%1 is the template file&apos;s path</extracomment>
        <translation>Le modèle n&apos;a pas pu être enregistré dans %1.</translation>
    </message>
</context>
<context>
    <name>velk::TrayAndLock</name>
    <message>
        <source>No system tray here: minimized to the task bar</source>
        <translation>Pas de zone de notification ici&#xa0;: fenêtre réduite dans la barre des tâches</translation>
    </message>
</context>
<context>
    <name>velk::WordsChart</name>
    <message>
        <source>No words yet</source>
        <translation>Aucun mot pour l&apos;instant</translation>
    </message>
    <message>
        <source>most in a month: %1</source>
        <extracomment>Above the chart: %1 is the most words written in one month</extracomment>
        <translation>maximum sur un mois&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>velk::frmAbout</name>
    <message>
        <source>About %1</source>
        <extracomment>%1 is the program&apos;s name</extracomment>
        <translation>À propos de %1</translation>
    </message>
    <message>
        <source>%1  Version %2</source>
        <extracomment>%1 is the product&apos;s name, %2 its version number (two spaces before &quot;Version&quot;)</extracomment>
        <translation>%1  version %2</translation>
    </message>
    <message>
        <source>A Diary / Journal with Calendar</source>
        <translation>Un journal personnel avec calendrier</translation>
    </message>
    <message>
        <source>For the latest version, fixes, links and the frequently asked questions, visit the home page:</source>
        <translation>Pour la dernière version, les correctifs, les liens et les questions fréquentes, rendez-vous sur le site&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Voir</translation>
    </message>
    <message>
        <source>Technical support is freely available by e-mail:</source>
        <translation>L&apos;assistance technique est gratuite, par e-mail&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Email</source>
        <translation>&amp;E-mail</translation>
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
        <translation>Sauvegarder le journal dans</translation>
    </message>
    <message>
        <source>Folders</source>
        <extracomment>What a screen reader says for the list of folders.</extracomment>
        <translation>Dossiers</translation>
    </message>
    <message>
        <source>Drives</source>
        <extracomment>What a screen reader says for the list of drives (the mounted disks).</extracomment>
        <translation>Lecteurs</translation>
    </message>
    <message>
        <source>&amp;Select</source>
        <extracomment>Takes the folder shown as the one the backup copy goes to.</extracomment>
        <translation>&amp;Sélectionner</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Drive not Available</source>
        <translation>Lecteur non disponible</translation>
    </message>
</context>
<context>
    <name>velk::frmCal</name>
    <message>
        <source>Today</source>
        <translation>Aujourd&apos;hui</translation>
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
        <translation>Changer le mot de passe - %1</translation>
    </message>
    <message>
        <source>&amp;Old Password:</source>
        <translation>&amp;Ancien mot de passe&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;New Password (4-1024):</source>
        <translation>&amp;Nouveau mot de passe (4-1024)&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Re-Type New Password:</source>
        <translation>&amp;Retapez le nouveau mot de passe&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Removed the password of %1</source>
        <extracomment>%1 is the diary&apos;s file name.</extracomment>
        <translation>Mot de passe de %1 supprimé</translation>
    </message>
    <message>
        <source>Changed the password of %1</source>
        <extracomment>%1 is the diary&apos;s file name.</extracomment>
        <translation>Mot de passe de %1 changé</translation>
    </message>
    <message>
        <source>Old Password is incorrect</source>
        <translation>L&apos;ancien mot de passe est incorrect</translation>
    </message>
    <message>
        <source>New Password did not match</source>
        <translation>Les deux saisies du nouveau mot de passe ne correspondent pas</translation>
    </message>
    <message>
        <source>Error Changing Password</source>
        <translation>Erreur lors du changement de mot de passe</translation>
    </message>
    <message>
        <source>You must first compact this database (from the &apos;File&apos; Menu) before assigning a password</source>
        <extracomment>&apos;File&apos; is the name of the File menu.</extracomment>
        <translation>Vous devez d&apos;abord compacter cette base (menu «&#xa0;Fichier&#xa0;») avant de définir un mot de passe</translation>
    </message>
    <message>
        <source>The password was changed, but the diary could not be opened again</source>
        <translation>Le mot de passe a été changé, mais le journal n&apos;a pas pu être rouvert</translation>
    </message>
    <message>
        <source>Password length must be between 4 and 1024 characters</source>
        <translation>Le mot de passe doit compter entre 4 et 1024 caractères</translation>
    </message>
</context>
<context>
    <name>velk::frmExport</name>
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
        <translation>Texte brut</translation>
    </message>
    <message>
        <source>PDF</source>
        <translation>PDF</translation>
    </message>
    <message>
        <source>HTML Files (*.html;*.htm)</source>
        <extracomment>The file dialog&apos;s name of the files it shows: the patterns in brackets stay as they are</extracomment>
        <translation>Fichiers HTML (*.html;*.htm)</translation>
    </message>
    <message>
        <source>Markdown Files (*.md)</source>
        <translation>Fichiers Markdown (*.md)</translation>
    </message>
    <message>
        <source>Text Files (*.txt)</source>
        <translation>Fichiers texte (*.txt)</translation>
    </message>
    <message>
        <source>PDF Files (*.pdf)</source>
        <translation>Fichiers PDF (*.pdf)</translation>
    </message>
    <message>
        <source>All Files (*.*)</source>
        <translation>Tous les fichiers (*.*)</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Export range</source>
        <translation>Entrées à exporter</translation>
    </message>
    <message>
        <source>&amp;All Entries</source>
        <translation>&amp;Toutes les entrées</translation>
    </message>
    <message>
        <source>&amp;Range</source>
        <translation>&amp;Plage de dates</translation>
    </message>
    <message>
        <source>&amp;Current Entry</source>
        <translation>&amp;Entrée affichée</translation>
    </message>
    <message>
        <source>Include the &amp;Notes Pages</source>
        <translation>Inclure les pages de &amp;notes</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Export Diary</source>
        <translation>Exporter le journal</translation>
    </message>
    <message>
        <source>Error Exporting Diary: %1</source>
        <extracomment>%1 says what went wrong</extracomment>
        <translation>Erreur lors de l&apos;exportation du journal&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>velk::frmFind</name>
    <message>
        <source>Find</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <source>&amp;Advanced &gt;</source>
        <extracomment>The button that shows the advanced options</extracomment>
        <translation>&amp;Avancé &gt;</translation>
    </message>
    <message>
        <source>&amp;Basic &lt;</source>
        <extracomment>The button that hides the advanced options again</extracomment>
        <translation>&amp;Basique &lt;</translation>
    </message>
    <message>
        <source>Advanced Options</source>
        <translation>Options avancées</translation>
    </message>
    <message>
        <source>Searh Entire Diary</source>
        <extracomment>&quot;Searh&quot; is the program&apos;s own spelling of &quot;Search&quot;</extracomment>
        <translation>Rechercher dans tout le journal</translation>
    </message>
    <message>
        <source>Begin at First Entry</source>
        <translation>Commencer à la première entrée</translation>
    </message>
    <message>
        <source>Find A&amp;ll</source>
        <translation>&amp;Tout rechercher</translation>
    </message>
    <message>
        <source>%1 can not search entire Diary while in NotePad mode</source>
        <extracomment>%1 is the program&apos;s name; NotePad is the notes page</extracomment>
        <translation>%1 ne peut pas rechercher dans tout le journal en mode Bloc-notes</translation>
    </message>
    <message>
        <source>Scanning... %1</source>
        <extracomment>The window&apos;s title while the diary is read; %1 is the date key of the entry being read</extracomment>
        <translation>Lecture... %1</translation>
    </message>
</context>
<context>
    <name>velk::frmFindAll</name>
    <message>
        <source>Find All</source>
        <translation>Tout rechercher</translation>
    </message>
    <message>
        <source>Searching for &quot;%1&quot;...</source>
        <extracomment>%1 is the text searched for</extracomment>
        <translation>Recherche de «&#xa0;%1&#xa0;»...</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was not found.</source>
        <translation>«&#xa0;%1&#xa0;» est introuvable.</translation>
    </message>
    <message numerus="yes">
        <source>%n pages hold &quot;%1&quot;:</source>
        <extracomment>%n is how many pages (entries and the notes page) hold the text %1</extracomment>
        <translation>
            <numerusform>%n page contient «&#xa0;%1&#xa0;»&#xa0;:</numerusform>
            <numerusform>%n pages contiennent «&#xa0;%1&#xa0;»&#xa0;:</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>velk::frmImport</name>
    <message>
        <source>RedNotebook journal</source>
        <translation>Journal RedNotebook</translation>
    </message>
    <message>
        <source>The journal folder, with one file per month (2024-05.txt).</source>
        <translation>Le dossier du journal, avec un fichier par mois (2024-05.txt).</translation>
    </message>
    <message>
        <source>Almanah diary</source>
        <translation>Journal Almanah</translation>
    </message>
    <message>
        <source>Almanah&apos;s diary.db (not encrypted).</source>
        <translation>Le fichier diary.db d&apos;Almanah (non chiffré).</translation>
    </message>
    <message>
        <source>Almanah Diary (diary.db)</source>
        <extracomment>The file dialog&apos;s name of the files it shows: the file name in brackets stays as it is</extracomment>
        <translation>Journal Almanah (diary.db)</translation>
    </message>
    <message>
        <source>Lifeograph diary</source>
        <translation>Journal Lifeograph</translation>
    </message>
    <message>
        <source>A .diary file saved without encryption.</source>
        <translation>Un fichier .diary enregistré sans chiffrement.</translation>
    </message>
    <message>
        <source>Lifeograph Diary (*.diary)</source>
        <translation>Journal Lifeograph (*.diary)</translation>
    </message>
    <message>
        <source>jrnl JSON export</source>
        <translation>Export JSON de jrnl</translation>
    </message>
    <message>
        <source>The file written by jrnl --export json.</source>
        <extracomment>&quot;jrnl --export json&quot; is a command and stays as it is</extracomment>
        <translation>Le fichier écrit par jrnl --export json.</translation>
    </message>
    <message>
        <source>JSON Files (*.json)</source>
        <translation>Fichiers JSON (*.json)</translation>
    </message>
    <message>
        <source>Text or Markdown files</source>
        <translation>Fichiers texte ou Markdown</translation>
    </message>
    <message>
        <source>A folder of files named by date: 2024-05-17.txt or 2024-05-17.md.</source>
        <translation>Un dossier de fichiers nommés d&apos;après leur date&#xa0;: 2024-05-17.txt ou 2024-05-17.md.</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importer</translation>
    </message>
    <message>
        <source>&amp;Browse...</source>
        <translation>P&amp;arcourir...</translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <translation>&amp;Importer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>&amp;From:</source>
        <translation>&amp;Provenance&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Source:</source>
        <translation>&amp;Source&#xa0;:</translation>
    </message>
    <message>
        <source>Import From</source>
        <translation>Importer depuis</translation>
    </message>
    <message>
        <source>All Files (*.*)</source>
        <extracomment>The file dialog&apos;s choice of every file: the pattern in brackets stays as it is</extracomment>
        <translation>Tous les fichiers (*.*)</translation>
    </message>
</context>
<context>
    <name>velk::frmImportClash</name>
    <message>
        <source>Import</source>
        <translation>Importer</translation>
    </message>
    <message numerus="yes">
        <source>%n imported dates already have an entry in this diary. What should happen to them?</source>
        <translation>
            <numerusform>%n date importée a déjà une entrée dans ce journal. Que faut-il en faire&#xa0;?</numerusform>
            <numerusform>%n dates importées ont déjà une entrée dans ce journal. Que faut-il en faire&#xa0;?</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Append the imported text below the existing entry</source>
        <translation>&amp;Ajouter le texte importé sous l&apos;entrée existante</translation>
    </message>
    <message>
        <source>&amp;Skip: keep the existing entries as they are</source>
        <translation>&amp;Ignorer&#xa0;: garder les entrées existantes telles quelles</translation>
    </message>
    <message>
        <source>&amp;Replace the existing entries</source>
        <translation>&amp;Remplacer les entrées existantes</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>velk::frmMain</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;New Diary...</source>
        <translation>&amp;Nouveau journal...</translation>
    </message>
    <message>
        <source>&amp;Open Diary...</source>
        <translation>&amp;Ouvrir un journal...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <extracomment>File menu: closes the open diary</extracomment>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <source>Save Diary &amp;As...</source>
        <translation>Enregistrer le journal &amp;sous...</translation>
    </message>
    <message>
        <source>&amp;Backup Diary...</source>
        <translation>Sauve&amp;garder le journal...</translation>
    </message>
    <message>
        <source>Compact &amp;Database</source>
        <extracomment>File menu: makes the diary file smaller</extracomment>
        <translation>Compacter la &amp;base</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Imprimer...</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>E&amp;xporter...</translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <translation>I&amp;mporter...</translation>
    </message>
    <message>
        <source>&amp;Merge Diary...</source>
        <extracomment>File menu: merges another copy of the diary into this one</extracomment>
        <translation>F&amp;usionner un journal...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>É&amp;dition</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Co&amp;uper</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copier</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>C&amp;oller</translation>
    </message>
    <message>
        <source>Cle&amp;ar</source>
        <extracomment>Edit menu: deletes the selected text</extracomment>
        <translation>&amp;Effacer</translation>
    </message>
    <message>
        <source>&amp;Select A&amp;ll</source>
        <extracomment>Edit menu: selects the whole page. Keep both &amp; marks; the first is the access key.</extracomment>
        <translation>&amp;Tout sélect&amp;ionner</translation>
    </message>
    <message>
        <source>&amp;Find...</source>
        <translation>&amp;Rechercher...</translation>
    </message>
    <message>
        <source>Find &amp;Next</source>
        <translation>&amp;Suivant</translation>
    </message>
    <message>
        <source>R&amp;eplace...</source>
        <translation>Re&amp;mplacer...</translation>
    </message>
    <message>
        <source>Open &amp;Link</source>
        <extracomment>Edit menu: opens the link the caret is in</extracomment>
        <translation>Ouvrir le &amp;lien</translation>
    </message>
    <message>
        <source>Check Spelling As You Type</source>
        <translation>Vérifier l&apos;orthographe pendant la frappe</translation>
    </message>
    <message>
        <source>&amp;Navigation</source>
        <translation>&amp;Navigation</translation>
    </message>
    <message>
        <source>&amp;NotePad</source>
        <extracomment>Navigation menu: the diary&apos;s undated notes page</extracomment>
        <translation>&amp;Bloc-notes</translation>
    </message>
    <message>
        <source>&amp;Calendar</source>
        <extracomment>The Navigation menu&apos;s submenu that steps through the dates, and the View menu&apos;s item that shows or hides the calendar window</extracomment>
        <translation>&amp;Calendrier</translation>
    </message>
    <message>
        <source>&amp;TreeView</source>
        <extracomment>Navigation menu: the submenu that steps through the entries</extracomment>
        <translation>&amp;Arborescence</translation>
    </message>
    <message>
        <source>Previous &amp;Month</source>
        <translation>Mois &amp;précédent</translation>
    </message>
    <message>
        <source>Previous &amp;Day</source>
        <translation>&amp;Jour précédent</translation>
    </message>
    <message>
        <source>&amp;Today</source>
        <translation>&amp;Aujourd&apos;hui</translation>
    </message>
    <message>
        <source>Next D&amp;ay</source>
        <translation>Jour &amp;suivant</translation>
    </message>
    <message>
        <source>Next M&amp;onth</source>
        <translation>&amp;Mois suivant</translation>
    </message>
    <message>
        <source>&amp;First Entry</source>
        <translation>&amp;Première entrée</translation>
    </message>
    <message>
        <source>&amp;Previous Entry</source>
        <translation>Entrée pré&amp;cédente</translation>
    </message>
    <message>
        <source>&amp;Next Entry</source>
        <translation>Entrée &amp;suivante</translation>
    </message>
    <message>
        <source>&amp;Last Entry</source>
        <translation>&amp;Dernière entrée</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Affichage</translation>
    </message>
    <message>
        <source>&amp;Toolbar</source>
        <translation>Barre d&apos;&amp;outils</translation>
    </message>
    <message>
        <source>&amp;Format Bar</source>
        <translation>Barre de &amp;mise en forme</translation>
    </message>
    <message>
        <source>&amp;Navigation Bar</source>
        <translation>Barre de &amp;navigation</translation>
    </message>
    <message>
        <source>&amp;Status Bar</source>
        <translation>Barre d&apos;é&amp;tat</translation>
    </message>
    <message>
        <source>Tree&amp;View</source>
        <extracomment>View menu: shows or hides the entry tree</extracomment>
        <translation>&amp;Arborescence</translation>
    </message>
    <message>
        <source>&amp;Options...</source>
        <translation>O&amp;ptions...</translation>
    </message>
    <message>
        <source>Ta&amp;gs</source>
        <translation>Étiq&amp;uettes</translation>
    </message>
    <message>
        <source>On This &amp;Day</source>
        <extracomment>View menu: the entries written on this day in earlier years</extracomment>
        <translation>En ce &amp;jour</translation>
    </message>
    <message>
        <source>Stat&amp;istics</source>
        <translation>&amp;Statistiques</translation>
    </message>
    <message>
        <source>&amp;Insert</source>
        <translation>&amp;Insertion</translation>
    </message>
    <message>
        <source>&amp;Time</source>
        <extracomment>Insert menu: inserts the time of day at the caret</extracomment>
        <translation>&amp;Heure</translation>
    </message>
    <message>
        <source>Text &amp;File...</source>
        <translation>&amp;Fichier texte...</translation>
    </message>
    <message>
        <source>&amp;Picture...</source>
        <translation>&amp;Image...</translation>
    </message>
    <message>
        <source>&amp;Link...</source>
        <extracomment>Insert menu: links the selected text to a web or mail address</extracomment>
        <translation>&amp;Lien...</translation>
    </message>
    <message>
        <source>Te&amp;mplate</source>
        <extracomment>Insert menu: inserts the entry template</extracomment>
        <translation>&amp;Modèle</translation>
    </message>
    <message>
        <source>F&amp;ormat</source>
        <translation>F&amp;ormat</translation>
    </message>
    <message>
        <source>&amp;Font...</source>
        <translation>&amp;Police...</translation>
    </message>
    <message>
        <source>&amp;Bullet Style</source>
        <extracomment>Format menu: turns bullets on or off for the selected paragraphs</extracomment>
        <translation>P&amp;uces</translation>
    </message>
    <message>
        <source>&amp;Paragraph...</source>
        <translation>Pa&amp;ragraphe...</translation>
    </message>
    <message>
        <source>&amp;Tabs...</source>
        <translation>&amp;Tabulations...</translation>
    </message>
    <message>
        <source>Supe&amp;rscript</source>
        <translation>&amp;Exposant</translation>
    </message>
    <message>
        <source>Subs&amp;cript</source>
        <translation>&amp;Indice</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Aid&amp;e</translation>
    </message>
    <message>
        <source>&amp;Help Topics</source>
        <translation>&amp;Rubriques d&apos;aide</translation>
    </message>
    <message>
        <source>&amp;Context Sensitive Help</source>
        <translation>Aide &amp;contextuelle</translation>
    </message>
    <message>
        <source>&amp;About Velk Diary</source>
        <translation>À &amp;propos de Velk Diary</translation>
    </message>
    <message>
        <source>System Tray</source>
        <extracomment>Title of the menu of the program&apos;s icon in the system tray</extracomment>
        <translation>Zone de notification</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <extracomment>Menu of the program&apos;s icon in the system tray: shows the window again</extracomment>
        <translation>&amp;Restaurer</translation>
    </message>
    <message>
        <source>New Diary</source>
        <translation>Nouveau journal</translation>
    </message>
    <message>
        <source>Open Diary</source>
        <translation>Ouvrir un journal</translation>
    </message>
    <message>
        <source>Save Diary</source>
        <translation>Enregistrer le journal</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Couper</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Coller</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>First Entry</source>
        <translation>Première entrée</translation>
    </message>
    <message>
        <source>Previous Entry</source>
        <translation>Entrée précédente</translation>
    </message>
    <message>
        <source>Next Entry</source>
        <translation>Entrée suivante</translation>
    </message>
    <message>
        <source>Last Entry</source>
        <translation>Dernière entrée</translation>
    </message>
    <message>
        <source>Delete</source>
        <extracomment>Toolbar tip: deletes the entry on show</extracomment>
        <translation>Supprimer l&apos;entrée</translation>
    </message>
    <message>
        <source>Insert Time</source>
        <extracomment>Toolbar tip: inserts the time of day at the caret</extracomment>
        <translation>Insérer l&apos;heure</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Gras</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Italique</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>Souligné</translation>
    </message>
    <message>
        <source>Color</source>
        <extracomment>Format bar tip: chooses the colour of the selected text</extracomment>
        <translation>Couleur</translation>
    </message>
    <message>
        <source>Align Left</source>
        <translation>Aligner à gauche</translation>
    </message>
    <message>
        <source>Align Center</source>
        <translation>Centrer</translation>
    </message>
    <message>
        <source>Align Right</source>
        <translation>Aligner à droite</translation>
    </message>
    <message>
        <source>Bullets</source>
        <translation>Puces</translation>
    </message>
    <message>
        <source>Jump One Month Previous</source>
        <translation>Reculer d&apos;un mois</translation>
    </message>
    <message>
        <source>Jump One Day Previous</source>
        <translation>Reculer d&apos;un jour</translation>
    </message>
    <message>
        <source>Jump to Today</source>
        <translation>Aller à aujourd&apos;hui</translation>
    </message>
    <message>
        <source>Jump One Day Forward</source>
        <translation>Avancer d&apos;un jour</translation>
    </message>
    <message>
        <source>Jump One Month Forward</source>
        <translation>Avancer d&apos;un mois</translation>
    </message>
    <message>
        <source>NotePad (Toggle)</source>
        <translation>Bloc-notes (ouvrir/quitter)</translation>
    </message>
    <message>
        <source>Calendar (Toggle)</source>
        <translation>Calendrier (afficher/masquer)</translation>
    </message>
    <message>
        <source>TreeView (toggle)</source>
        <translation>Arborescence (afficher/masquer)</translation>
    </message>
</context>
<context>
    <name>velk::frmOnThisDay</name>
    <message>
        <source>On This Day</source>
        <translation>En ce jour</translation>
    </message>
    <message>
        <source>Written on %1 %2 in earlier years:</source>
        <extracomment>%1 is the day of the month, %2 the month&apos;s name (&quot;17 May&quot;)</extracomment>
        <translation>Écrit le %1 %2 des années précédentes&#xa0;:</translation>
    </message>
    <message>
        <source>Nothing was written on %1 %2 in earlier years.</source>
        <extracomment>%1 is the day of the month, %2 the month&apos;s name (&quot;17 May&quot;)</extracomment>
        <translation>Rien n&apos;a été écrit le %1 %2 des années précédentes.</translation>
    </message>
</context>
<context>
    <name>velk::frmOpt</name>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Affichage</translation>
    </message>
    <message>
        <source>Display Options</source>
        <translation>Options d&apos;affichage</translation>
    </message>
    <message>
        <source>Security</source>
        <translation>Sécurité</translation>
    </message>
    <message>
        <source>Security Options</source>
        <translation>Options de sécurité</translation>
    </message>
    <message>
        <source>Miscellaneous</source>
        <translation>Divers</translation>
    </message>
    <message>
        <source>Miscelaneous Options</source>
        <translation>Options diverses</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>&amp;Appliquer</translation>
    </message>
    <message>
        <source>Windows</source>
        <extracomment>The group of the program&apos;s windows (main window and calendar)</extracomment>
        <translation>Fenêtres</translation>
    </message>
    <message>
        <source>&amp;Save Window Positions</source>
        <translation>&amp;Enregistrer la position des fenêtres</translation>
    </message>
    <message>
        <source>&amp;Calendar always on top</source>
        <translation>&amp;Calendrier toujours au premier plan</translation>
    </message>
    <message>
        <source>Cursor</source>
        <extracomment>The group that says where the text cursor goes in an entry that is shown</extracomment>
        <translation>Curseur</translation>
    </message>
    <message>
        <source>Default to &amp;Top of Entry</source>
        <translation>Curseur en &amp;haut de l&apos;entrée</translation>
    </message>
    <message>
        <source>Default to &amp;Bottom of Entry</source>
        <translation>Curseur en &amp;bas de l&apos;entrée</translation>
    </message>
    <message>
        <source>Default Font</source>
        <translation>Police par défaut</translation>
    </message>
    <message>
        <source>Change &amp;Font</source>
        <translation>Changer la &amp;police</translation>
    </message>
    <message>
        <source>Bac&amp;kground</source>
        <translation>A&amp;rrière-plan</translation>
    </message>
    <message>
        <source>Defa&amp;ults</source>
        <translation>Par &amp;défaut</translation>
    </message>
    <message>
        <source>Global Security</source>
        <translation>Sécurité générale</translation>
    </message>
    <message>
        <source>&amp;Create Backup Files</source>
        <translation>&amp;Créer des copies de sauvegarde</translation>
    </message>
    <message>
        <source>&amp;Encrypt Diary   (when creating or compacting)</source>
        <translation>Chiffrer le &amp;journal   (à la création ou au compactage)</translation>
    </message>
    <message>
        <source>Without a password the diary is encrypted with the file key, which is no secret: it keeps other programs from reading the file casually. Only a password protects the diary.</source>
        <translation>Sans mot de passe, le journal est chiffré avec la clé de fichier, qui n&apos;a rien de secret&#xa0;: elle empêche seulement les autres programmes de lire le fichier par hasard. Seul un mot de passe protège le journal.</translation>
    </message>
    <message>
        <source>Diary Security</source>
        <translation>Sécurité du journal</translation>
    </message>
    <message>
        <source>&amp;Password</source>
        <translation>&amp;Mot de passe</translation>
    </message>
    <message>
        <source>&amp;Lock on Minimize</source>
        <translation>&amp;Verrouiller à la réduction</translation>
    </message>
    <message>
        <source>C&amp;hange Password</source>
        <translation>C&amp;hanger le mot de passe</translation>
    </message>
    <message>
        <source> min</source>
        <extracomment>After the number of idle minutes, with its leading space</extracomment>
        <translation> min</translation>
    </message>
    <message>
        <source>Never</source>
        <extracomment>An idle time of 0 minutes: the diary never locks when idle</extracomment>
        <translation>Jamais</translation>
    </message>
    <message>
        <source>Lock when &amp;idle for:</source>
        <translation>Verrouiller après une &amp;inactivité de&#xa0;:</translation>
    </message>
    <message>
        <source>Automatically Save &amp;Diary Entries</source>
        <translation>Enregistrer automatiquement les &amp;entrées</translation>
    </message>
    <message>
        <source>&amp;Confirm to Delete Diary Enrty</source>
        <translation>&amp;Confirmer la suppression d&apos;une entrée</translation>
    </message>
    <message>
        <source>Automatically &amp;Load Previous Diary</source>
        <translation>&amp;Ouvrir automatiquement le dernier journal</translation>
    </message>
    <message>
        <source>&amp;Minimize to System Tray</source>
        <translation>&amp;Réduire dans la zone de notification</translation>
    </message>
    <message>
        <source>Show &amp;Tips on Status Bar</source>
        <translation>Afficher les as&amp;tuces dans la barre d&apos;état</translation>
    </message>
    <message>
        <source>&amp;Show Splashscreen at Startup</source>
        <translation>Afficher l&apos;écran d&apos;accueil au &amp;démarrage</translation>
    </message>
    <message>
        <source>%1 Security</source>
        <extracomment>%1 is the open diary&apos;s file name</extracomment>
        <translation>Sécurité de %1</translation>
    </message>
    <message>
        <source>Error Changing Password</source>
        <translation>Erreur lors du changement de mot de passe</translation>
    </message>
</context>
<context>
    <name>velk::frmOtherPass</name>
    <message>
        <source>Password Entry - %1</source>
        <extracomment>%1 is the other copy&apos;s file name.</extracomment>
        <translation>Saisie du mot de passe - %1</translation>
    </message>
    <message>
        <source>The other copy has another password.
&amp;Password:</source>
        <translation>L&apos;autre copie a un autre mot de passe.
&amp;Mot de passe&#xa0;:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>velk::frmPageSetup</name>
    <message>
        <source>in</source>
        <extracomment>The abbreviation of inches after a paper&apos;s size</extracomment>
        <translation>po</translation>
    </message>
    <message>
        <source>mm</source>
        <extracomment>The abbreviation of millimetres after a paper&apos;s size</extracomment>
        <translation>mm</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>Paysage</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Portrait</translation>
    </message>
    <message>
        <source>%1 (%2 x %3 %4), %5</source>
        <extracomment>The paper: %1 its name, %2 x %3 its width and height, %4 their unit, %5 the orientation (&quot;Letter (8.5 x 11 in), Portrait&quot;)</extracomment>
        <translation>%1 (%2 x %3 %4), %5</translation>
    </message>
    <message>
        <source>Page Setup</source>
        <translation>Mise en page</translation>
    </message>
    <message>
        <source>Paper</source>
        <translation>Papier</translation>
    </message>
    <message>
        <source>Margins (1/1000 inch)</source>
        <translation>Marges (1/1000 de pouce)</translation>
    </message>
    <message>
        <source>&amp;Left:</source>
        <translation>&amp;Gauche&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Right:</source>
        <translation>&amp;Droite&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Top:</source>
        <translation>&amp;Haut&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Bottom:</source>
        <translation>&amp;Bas&#xa0;:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>velk::frmPara</name>
    <message>
        <source>Paragraph</source>
        <translation>Paragraphe</translation>
    </message>
    <message>
        <source>Indentation</source>
        <translation>Retraits</translation>
    </message>
    <message>
        <source>&amp;Left:</source>
        <extracomment>The left indent</extracomment>
        <translation>&amp;Gauche&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Right:</source>
        <extracomment>The right indent</extracomment>
        <translation>&amp;Droite&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Hanging:</source>
        <extracomment>The hanging indent: how far the lines after the first stand out of it</extracomment>
        <translation>&amp;Suspendu&#xa0;:</translation>
    </message>
    <message>
        <source>Left</source>
        <extracomment>The paragraphs&apos; alignment</extracomment>
        <translation>Gauche</translation>
    </message>
    <message>
        <source>Right</source>
        <extracomment>The paragraphs&apos; alignment</extracomment>
        <translation>Droite</translation>
    </message>
    <message>
        <source>Center</source>
        <extracomment>The paragraphs&apos; alignment</extracomment>
        <translation>Centré</translation>
    </message>
    <message>
        <source>&amp;Alignment</source>
        <translation>&amp;Alignement</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>velk::frmPass</name>
    <message>
        <source>Password Entry - %1</source>
        <extracomment>%1 is the diary&apos;s file name.</extracomment>
        <translation>Saisie du mot de passe - %1</translation>
    </message>
    <message>
        <source>&amp;Password:</source>
        <translation>&amp;Mot de passe&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Disable Password</source>
        <translation>&amp;Désactiver le mot de passe</translation>
    </message>
    <message>
        <source>&amp;Change Password</source>
        <translation>&amp;Changer le mot de passe</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Error Changing Password</source>
        <translation>Erreur lors du changement de mot de passe</translation>
    </message>
</context>
<context>
    <name>velk::frmPrint</name>
    <message>
        <source>Print</source>
        <extracomment>The print dialog&apos;s title</extracomment>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>Imprimante</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Nom&#xa0;:</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>État&#xa0;:</translation>
    </message>
    <message>
        <source>Velk Diary Mode</source>
        <extracomment>The printer&apos;s status as the dialog shows it</extracomment>
        <translation>Mode Velk Diary</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Type&#xa0;:</translation>
    </message>
    <message>
        <source>Where:</source>
        <extracomment>The printer&apos;s port or address</extracomment>
        <translation>Emplacement&#xa0;:</translation>
    </message>
    <message>
        <source>Comment:</source>
        <translation>Commentaire&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Properties</source>
        <translation>P&amp;ropriétés</translation>
    </message>
    <message>
        <source>Page Set&amp;up</source>
        <translation>&amp;Mise en page</translation>
    </message>
    <message>
        <source>Print range</source>
        <translation>Entrées à imprimer</translation>
    </message>
    <message>
        <source>&amp;Selection</source>
        <translation>&amp;Sélection</translation>
    </message>
    <message>
        <source>&amp;Current Entry</source>
        <translation>&amp;Entrée affichée</translation>
    </message>
    <message>
        <source>&amp;All</source>
        <translation>&amp;Tout</translation>
    </message>
    <message>
        <source>&amp;Range</source>
        <translation>&amp;Plage de dates</translation>
    </message>
    <message>
        <source>Seperate Page for &amp;Each Entry</source>
        <translation>&amp;Chaque entrée sur une nouvelle page</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Invalid Date Range</source>
        <translation>Plage de dates non valide</translation>
    </message>
    <message>
        <source>Error Printing Diary</source>
        <translation>Erreur lors de l&apos;impression du journal</translation>
    </message>
    <message numerus="yes">
        <source>Print the %n pages made so far?</source>
        <translation>
            <numerusform>Imprimer la page déjà préparée&#xa0;?</numerusform>
            <numerusform>Imprimer les %n pages déjà préparées&#xa0;?</numerusform>
        </translation>
    </message>
    <message>
        <source>PDF Files (*.pdf)|*.pdf|All Files (*.*)|*.*</source>
        <extracomment>A file dialog&apos;s filter: pairs of a name and its patterns, all parted by &quot;|&quot;. Translate only the names &quot;PDF Files&quot; and &quot;All Files&quot;; keep the patterns and the &quot;|&quot; as they are.</extracomment>
        <translation>Fichiers PDF (*.pdf)|*.pdf|Tous les fichiers (*.*)|*.*</translation>
    </message>
    <message>
        <source>The printer %1 is no longer installed.</source>
        <translation>L&apos;imprimante %1 n&apos;est plus installée.</translation>
    </message>
    <message>
        <source>Printed to %1</source>
        <extracomment>%1 is the name of the PDF file written</extracomment>
        <translation>Imprimé dans %1</translation>
    </message>
    <message>
        <source>Spooling... %1</source>
        <extracomment>The print dialog&apos;s title while a job runs: %1 is the date key of the entry (1997/01/05)</extracomment>
        <translation>Impression... %1</translation>
    </message>
    <message>
        <source>The page margins leave no room on the paper.</source>
        <translation>Les marges ne laissent aucune place sur le papier.</translation>
    </message>
    <message>
        <source>A line does not fit between the page margins.</source>
        <translation>Une ligne ne tient pas entre les marges de la page.</translation>
    </message>
</context>
<context>
    <name>velk::frmRep</name>
    <message>
        <source>Replace</source>
        <translation>Remplacer</translation>
    </message>
    <message>
        <source>Re&amp;place With:</source>
        <translation>Remplacer &amp;par&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Replace</source>
        <translation>Rempl&amp;acer</translation>
    </message>
    <message>
        <source>Replace &amp;All</source>
        <translation>&amp;Tout remplacer</translation>
    </message>
</context>
<context>
    <name>velk::frmStats</name>
    <message>
        <source>Entries: %1 in all, %2 in %3</source>
        <extracomment>%1 is the number of entries in all, %2 of this year&apos;s, %3 this year</extracomment>
        <translation>Entrées&#xa0;: %1 au total, %2 en %3</translation>
    </message>
    <message>
        <source>Words: %1 in all, %2 in %3</source>
        <translation>Mots&#xa0;: %1 au total, %2 en %3</translation>
    </message>
    <message>
        <source>Characters: %1 in all, %2 in %3</source>
        <translation>Caractères&#xa0;: %1 au total, %2 en %3</translation>
    </message>
    <message>
        <source>Days written in %1: %2</source>
        <extracomment>%1 is this year, %2 the number of its days that have an entry</extracomment>
        <translation>Jours avec une entrée en %1&#xa0;: %2</translation>
    </message>
    <message numerus="yes">
        <source>Current run: %Ln days in a row</source>
        <extracomment>The days in a row up to today that have an entry</extracomment>
        <translation>
            <numerusform>Série en cours&#xa0;: %Ln jour d&apos;affilée</numerusform>
            <numerusform>Série en cours&#xa0;: %Ln jours d&apos;affilée</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Longest run: %Ln days in a row</source>
        <extracomment>The most days in a row that have an entry</extracomment>
        <translation>
            <numerusform>Plus longue série&#xa0;: %Ln jour d&apos;affilée</numerusform>
            <numerusform>Plus longue série&#xa0;: %Ln jours d&apos;affilée</numerusform>
        </translation>
    </message>
    <message>
        <source>Average words per entry: %1</source>
        <translation>Nombre moyen de mots par entrée&#xa0;: %1</translation>
    </message>
    <message>
        <source>Words per month:</source>
        <translation>Mots par mois&#xa0;:</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistiques</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copier</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>velk::frmTabs</name>
    <message>
        <source>Tabs</source>
        <extracomment>Title of the tab stops dialog</extracomment>
        <translation>Tabulations</translation>
    </message>
    <message>
        <source>&amp;Tab stop position</source>
        <translation>&amp;Position du taquet</translation>
    </message>
    <message>
        <source>&amp;Set</source>
        <extracomment>Adds the typed position to the list of tab stops</extracomment>
        <translation>&amp;Définir</translation>
    </message>
    <message>
        <source>Cl&amp;ear</source>
        <extracomment>Removes the selected tab stop</extracomment>
        <translation>&amp;Effacer</translation>
    </message>
    <message>
        <source>Clear A&amp;ll</source>
        <extracomment>Removes every tab stop</extracomment>
        <translation>&amp;Tout effacer</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>A paragraph can hold no more than 32 tab stops.</source>
        <translation>Un paragraphe ne peut pas avoir plus de 32 taquets de tabulation.</translation>
    </message>
</context>
<context>
    <name>velk::frmTags</name>
    <message>
        <source>Tags</source>
        <translation>Étiquettes</translation>
    </message>
    <message>
        <source>Choose a tag to list its entries.</source>
        <translation>Choisissez une étiquette pour afficher ses entrées.</translation>
    </message>
    <message>
        <source>No entry holds a tag yet: write #word in an entry to tag it.</source>
        <extracomment>&quot;#word&quot; shows how a tag is written: a word after &quot;#&quot;</extracomment>
        <translation>Aucune entrée n&apos;a encore d&apos;étiquette&#xa0;: écrivez #mot dans une entrée pour l&apos;étiqueter.</translation>
    </message>
    <message>
        <source>Entries tagged #%1:</source>
        <extracomment>%1 is the tag&apos;s name (written after &quot;#&quot;)</extracomment>
        <translation>Entrées avec l&apos;étiquette #%1&#xa0;:</translation>
    </message>
</context>
<context>
    <name>velk::frmTemplate</name>
    <message>
        <source>Entry Template</source>
        <translation>Modèle d&apos;entrée</translation>
    </message>
    <message>
        <source>B</source>
        <extracomment>The face of the Bold button: one letter, drawn in bold</extracomment>
        <translation>G</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Gras</translation>
    </message>
    <message>
        <source>I</source>
        <extracomment>The face of the Italic button: one letter, drawn in italics</extracomment>
        <translation>I</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Italique</translation>
    </message>
    <message>
        <source>U</source>
        <extracomment>The face of the Underline button: one letter, drawn underlined</extracomment>
        <translation>S</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>Souligné</translation>
    </message>
    <message>
        <source>Template</source>
        <translation>Modèle</translation>
    </message>
    <message>
        <source>{date} becomes the entry&apos;s date.</source>
        <extracomment>Keep &quot;{date}&quot; as it is: the program puts the entry&apos;s date in its place</extracomment>
        <translation>{date} est remplacé par la date de l&apos;entrée.</translation>
    </message>
</context>
<context>
    <name>velk::frmWarn</name>
    <message>
        <source>Velk Diary Release Notes</source>
        <translation>Notes de version de Velk Diary</translation>
    </message>
    <message>
        <source>Important</source>
        <translation>Important</translation>
    </message>
    <message>
        <source>&amp;Don&apos;t show this warning again</source>
        <translation>&amp;Ne plus afficher cet avertissement</translation>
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
        <translation>Aucun dictionnaire orthographique n&apos;est installé. Installez le paquet %1 ou %2.</translation>
    </message>
    <message>
        <source>No spelling dictionary is installed. Install the package %1.</source>
        <extracomment>%1 is the name of a Debian package of a dictionary</extracomment>
        <translation>Aucun dictionnaire orthographique n&apos;est installé. Installez le paquet %1.</translation>
    </message>
    <message>
        <source>The dictionary %1 is not installed.</source>
        <extracomment>%1 is the code of the dictionary chosen, as en_US</extracomment>
        <translation>Le dictionnaire %1 n&apos;est pas installé.</translation>
    </message>
    <message>
        <source>The dictionary %1 could not be loaded: %2</source>
        <extracomment>%1 is the dictionary&apos;s language, %2 why it could not be loaded</extracomment>
        <translation>Le dictionnaire %1 n&apos;a pas pu être chargé&#xa0;: %2</translation>
    </message>
    <message>
        <source>The spelling module %1 is missing.</source>
        <extracomment>%1 is the file name of the program&apos;s spelling module</extracomment>
        <translation>Le module d&apos;orthographe %1 est introuvable.</translation>
    </message>
</context>
</TS>
