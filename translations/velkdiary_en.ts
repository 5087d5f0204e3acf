<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>CommandLine</name>
    <message numerus="yes">
        <source>%n file(s) could not be read; the rest was imported.</source>
        <translation>
            <numerusform>%n file(s) could not be read; the rest was imported.</numerusform>
            <numerusform>%n file(s) could not be read; the rest was imported.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DiaryExport</name>
    <message numerus="yes">
        <source>Exported %Ln entries to %1</source>
        <extracomment>%1 is the name of the file written</extracomment>
        <translation>
            <numerusform>Exported %Ln entry to %1</numerusform>
            <numerusform>Exported %Ln entries to %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Exported %Ln entries and %1 to %2</source>
        <extracomment>%1 says how many pictures (&quot;2 pictures&quot;), %2 is the name of the file written</extracomment>
        <translation>
            <numerusform>Exported %Ln entry and %1 to %2</numerusform>
            <numerusform>Exported %Ln entries and %1 to %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln pictures</source>
        <translation>
            <numerusform>%Ln picture</numerusform>
            <numerusform>%Ln pictures</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DiaryMerge</name>
    <message numerus="yes">
        <source>%n entries from the other copy</source>
        <translation>
            <numerusform>%n entry from the other copy</numerusform>
            <numerusform>%n entries from the other copy</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 kept both versions</source>
        <extracomment>%1 lists the dates of the entries (2026/12/14, 2026/12/15), or NotePad.</extracomment>
        <translation>
            <numerusform>%1 kept both versions</numerusform>
            <numerusform>%1 kept both versions</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DiaryMerging</name>
    <message numerus="yes">
        <source>Both copies changed %1. The entry keeps both versions, this one first, then the other copy&apos;s.</source>
        <extracomment>%1 lists the dates of the entries (2026/12/14, 2026/12/15), or NotePad.</extracomment>
        <translation>
            <numerusform>Both copies changed %1. The entry keeps both versions, this one first, then the other copy&apos;s.</numerusform>
            <numerusform>Both copies changed %1. The entry keeps both versions, this one first, then the other copy&apos;s.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ImportSummary</name>
    <message numerus="yes">
        <source>%n categories became tags</source>
        <translation>
            <numerusform>%n category became a tag</numerusform>
            <numerusform>%n categories became tags</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n tags became #tags in their entries</source>
        <translation>
            <numerusform>%n tag became a #tag in its entry</numerusform>
            <numerusform>%n tags became #tags in their entries</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n days with only categories or tags became entries</source>
        <translation>
            <numerusform>%n day with only categories or tags became an entry</numerusform>
            <numerusform>%n days with only categories or tags became entries</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n undated entries went to the notes page</source>
        <translation>
            <numerusform>%n undated entry went to the notes page</numerusform>
            <numerusform>%n undated entries went to the notes page</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n important or starred entries got the %1 colour code</source>
        <extracomment>%1 is the name of a colour code (&quot;red&quot;)</extracomment>
        <translation>
            <numerusform>%n important or starred entry got the %1 colour code</numerusform>
            <numerusform>%n important or starred entries got the %1 colour code</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n entries of days with several kept their times in their headings</source>
        <translation>
            <numerusform>%n entry of a day with several kept its time in its heading</numerusform>
            <numerusform>%n entries of days with several kept their times in their headings</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n pictures beside the journal went into their entries</source>
        <translation>
            <numerusform>%n picture beside the journal went into its entry</numerusform>
            <numerusform>%n pictures beside the journal went into their entries</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n pictures were not found beside the journal or are no PNG or JPEG; their link texts were kept</source>
        <translation>
            <numerusform>%n picture was not found beside the journal or is no PNG or JPEG; its link text was kept</numerusform>
            <numerusform>%n pictures were not found beside the journal or are no PNG or JPEG; their link texts were kept</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n links to something other than web or mail addresses were kept as plain text</source>
        <translation>
            <numerusform>%n link to something other than a web or mail address was kept as plain text</numerusform>
            <numerusform>%n links to something other than web or mail addresses were kept as plain text</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n links to other entries were kept as their texts</source>
        <translation>
            <numerusform>%n link to another entry was kept as its text</numerusform>
            <numerusform>%n links to other entries were kept as their texts</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n pictures of Markdown files were not loaded; their texts were kept</source>
        <translation>
            <numerusform>%n picture of a Markdown file was not loaded; its text was kept</numerusform>
            <numerusform>%n pictures of Markdown files were not loaded; their texts were kept</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>velk::LookBackCommands</name>
    <message numerus="yes">
        <source>On this day: %n entries from earlier years (View, On This Day)</source>
        <extracomment>&quot;View, On This Day&quot; names the menu and the item that list these entries</extracomment>
        <translation>
            <numerusform>On this day: %n entry from an earlier year (View, On This Day)</numerusform>
            <numerusform>On this day: %n entries from earlier years (View, On This Day)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>velk::MergeCommands</name>
    <message numerus="yes">
        <source>A sync program left other copies of this diary beside it, from a time when both computers changed it:

%1

Merge them into the diary now? Nothing is lost: an entry changed on both keeps both versions, and each merged copy is moved to %2.</source>
        <extracomment>%1 lists the copies&apos; file names, one a line; %2 is the folder they are moved to.</extracomment>
        <translation>
            <numerusform>A sync program left another copy of this diary beside it, from a time when both computers changed it:

%1

Merge it into the diary now? Nothing is lost: an entry changed on both keeps both versions, and each merged copy is moved to %2.</numerusform>
            <numerusform>A sync program left other copies of this diary beside it, from a time when both computers changed it:

%1

Merge them into the diary now? Nothing is lost: an entry changed on both keeps both versions, and each merged copy is moved to %2.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>velk::frmFindAll</name>
    <message numerus="yes">
        <source>%n pages hold &quot;%1&quot;:</source>
        <extracomment>%n is how many pages (entries and the notes page) hold the text %1</extracomment>
        <translation>
            <numerusform>%n page holds &quot;%1&quot;:</numerusform>
            <numerusform>%n pages hold &quot;%1&quot;:</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>velk::frmImportClash</name>
    <message numerus="yes">
        <source>%n imported dates already have an entry in this diary. What should happen to them?</source>
        <translation>
            <numerusform>%n imported date already has an entry in this diary. What should happen to it?</numerusform>
            <numerusform>%n imported dates already have an entry in this diary. What should happen to them?</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>velk::frmPrint</name>
    <message numerus="yes">
        <source>Print the %n pages made so far?</source>
        <translation>
            <numerusform>Print the %n page made so far?</numerusform>
            <numerusform>Print the %n pages made so far?</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>velk::frmStats</name>
    <message numerus="yes">
        <source>Current run: %Ln days in a row</source>
        <extracomment>The days in a row up to today that have an entry</extracomment>
        <translation>
            <numerusform>Current run: %Ln day in a row</numerusform>
            <numerusform>Current run: %Ln days in a row</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Longest run: %Ln days in a row</source>
        <extracomment>The most days in a row that have an entry</extracomment>
        <translation>
            <numerusform>Longest run: %Ln day in a row</numerusform>
            <numerusform>Longest run: %Ln days in a row</numerusform>
        </translation>
    </message>
</context>
</TS>
