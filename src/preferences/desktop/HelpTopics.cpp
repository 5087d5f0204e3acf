/*
 * Maps the program's windows and controls to numbered help topics, each a page among the
 * resources, and builds the What's This HTML for a control. controlHelp() holds the topics and
 * descriptions of single controls, keyed by "window/objectName". menuTopic() covers the main
 * window's menu items by name prefix, and windowTopic() is the fallback for a whole window;
 * helpTopicOf() tries them in that order. Texts are stored untranslated with QT_TRANSLATE_NOOP in
 * the "HelpTopics" context and are translated in that same context when shown.
 */
#include "preferences/desktop/HelpTopics.h"

#include "platform/Translations.h"

#include <QCoreApplication>
#include <QHash>

namespace velk {

namespace {

// One control's help: the topic its "More help" link opens, and its own description.
struct ControlHelp {
    int topic;
    const char* text;  // marked for translation; translated where it is shown
};

// Controls with a topic or a description of their own, by window and objectName.
const QHash<QString, ControlHelp>& controlHelp()
{
    // Keys join the window's objectName and the control's with '/', the same key that
    // helpTopicOf() and whatsThisText() build. Most frmOpt controls share topic 200, the options
    // page, while the password, lock, tray, tip and splash controls point at topics of their own.
    static const QHash<QString, ControlHelp> table = {
        {QStringLiteral("frmMain/MainText1"),
         {10,
          QT_TRANSLATE_NOOP("HelpTopics",
                            "The entry of the date on show. Type here; the entry is saved when you leave the date.")}},
        {QStringLiteral("frmMain/Toolbar1"),
         {140,
          QT_TRANSLATE_NOOP("HelpTopics",
                            "The main toolbar: file, print, find, clipboard, entry steps, delete, time and help.")}},
        {QStringLiteral("frmMain/Toolbar2"),
         {70,
          QT_TRANSLATE_NOOP("HelpTopics",
                            "The format bar: font, size, bold, italic, underline, colour, alignment and bullets.")}},
        {QStringLiteral("frmMain/Combo1"),
         {70, QT_TRANSLATE_NOOP("HelpTopics", "The font of the selected text. Choose a font or type its name.")}},
        {QStringLiteral("frmMain/Combo2"),
         {70, QT_TRANSLATE_NOOP("HelpTopics", "The size of the selected text, in points.")}},
        {QStringLiteral("frmMain/Toolbar3"),
         {40, QT_TRANSLATE_NOOP("HelpTopics",
                                "The navigation bar: month, day and year, date steps, notepad, calendar and tree.")}},
        {QStringLiteral("frmMain/Combo3"), {40, QT_TRANSLATE_NOOP("HelpTopics", "The month of the date on show.")}},
        {QStringLiteral("frmMain/Combo4"), {40, QT_TRANSLATE_NOOP("HelpTopics", "The day of the date on show.")}},
        {QStringLiteral("frmMain/Combo5"), {40, QT_TRANSLATE_NOOP("HelpTopics", "The year of the date on show.")}},
        {QStringLiteral("frmMain/TreeView1"),
         {110,
          QT_TRANSLATE_NOOP(
              "HelpTopics",
              "Every entry of the diary by year and month. Click one to show it; double-click to move the tree to the "
              "other side.")}},
        {QStringLiteral("frmMain/StatusBar1"),
         {130,
          QT_TRANSLATE_NOOP(
              "HelpTopics",
              "The entry's colour, creation and change dates, tips, the date and the keyboard locks. Click the colour "
              "square to change the date's colour.")}},
        {QStringLiteral("frmOpt/CheckSavePositions"),
         {200,
          QT_TRANSLATE_NOOP("HelpTopics", "Keep the places of the main window and the calendar for the next start.")}},
        {QStringLiteral("frmOpt/CheckCalOnTop"),
         {200, QT_TRANSLATE_NOOP("HelpTopics", "Keep the calendar window above the main window.")}},
        {QStringLiteral("frmOpt/Option1"),
         {200, QT_TRANSLATE_NOOP("HelpTopics", "Put the cursor at the start of an entry when it is shown.")}},
        {QStringLiteral("frmOpt/Option2"),
         {200, QT_TRANSLATE_NOOP("HelpTopics", "Put the cursor at the end of an entry when it is shown.")}},
        {QStringLiteral("frmOpt/Text1"),
         {200, QT_TRANSLATE_NOOP("HelpTopics", "The default font and background of new entries.")}},
        {QStringLiteral("frmOpt/Command5"),
         {200, QT_TRANSLATE_NOOP("HelpTopics", "Choose the default font of new entries.")}},
        {QStringLiteral("frmOpt/Command6"),
         {200, QT_TRANSLATE_NOOP("HelpTopics", "Choose the background colour of the entry window.")}},
        {QStringLiteral("frmOpt/Command7"),
         {200, QT_TRANSLATE_NOOP("HelpTopics", "Give the entry window the system's window colour again.")}},
        {QStringLiteral("frmOpt/CheckBackups"),
         {200, QT_TRANSLATE_NOOP("HelpTopics", "Write a backup copy beside the diary each time it is closed.")}},
        {QStringLiteral("frmOpt/CheckEncrypt"),
         {200, QT_TRANSLATE_NOOP("HelpTopics", "Encrypt diaries when they are created or compacted.")}},
        {QStringLiteral("frmOpt/CheckPassword"),
         {210, QT_TRANSLATE_NOOP("HelpTopics",
                                 "Protect the open diary with a password; clearing it removes the password at once.")}},
        {QStringLiteral("frmOpt/CheckLock"),
         {220,
          QT_TRANSLATE_NOOP("HelpTopics", "Ask for the diary's password when the minimised window is brought back.")}},
        {QStringLiteral("frmOpt/Command4"),
         {211, QT_TRANSLATE_NOOP("HelpTopics", "Change the open diary's password.")}},
        {QStringLiteral("frmOpt/CheckAutoSave"),
         {200, QT_TRANSLATE_NOOP("HelpTopics", "Save a changed entry without asking when you leave its date.")}},
        {QStringLiteral("frmOpt/CheckAutoDelete"),
         {200, QT_TRANSLATE_NOOP("HelpTopics", "Ask before an entry is deleted.")}},
        {QStringLiteral("frmOpt/CheckLoad"),
         {200, QT_TRANSLATE_NOOP("HelpTopics", "Open the diary used last when the program starts.")}},
        {QStringLiteral("frmOpt/CheckTray"),
         {220,
          QT_TRANSLATE_NOOP("HelpTopics",
                            "Put an icon in the system tray instead of the task bar when the window is minimised.")}},
        {QStringLiteral("frmOpt/CheckTip"),
         {130, QT_TRANSLATE_NOOP("HelpTopics", "Show a new tip on the status bar every 30 seconds.")}},
        {QStringLiteral("frmOpt/CheckSplash"),
         {221, QT_TRANSLATE_NOOP("HelpTopics", "Show the banner when the program starts.")}},
        {QStringLiteral("frmAbout/Picture1"),
         {224, QT_TRANSLATE_NOOP("HelpTopics", "Click for help about Velk Diary.")}},
        {QStringLiteral("frmAbout/Command1"),
         {224, QT_TRANSLATE_NOOP("HelpTopics", "Open the home page in your web browser.")}},
        {QStringLiteral("frmAbout/Command2"),
         {224, QT_TRANSLATE_NOOP("HelpTopics", "Write to technical support with your mail program.")}},
    };
    return table;
}

// The topic of each window, by its objectName.
int windowTopic(const QString& window)
{
    // frmWarn and frmSplash share topic 221; HelpWindow leads to the contents.
    static const QHash<QString, int> table = {
        {QStringLiteral("frmMain"), 10},    {QStringLiteral("frmCal"), 100},
        {QStringLiteral("frmOpt"), 200},    {QStringLiteral("frmPass"), 210},
        {QStringLiteral("frmChng"), 211},   {QStringLiteral("frmBack"), 212},
        {QStringLiteral("frmWarn"), 221},   {QStringLiteral("frmSplash"), 221},
        {QStringLiteral("frmAbout"), 224},  {QStringLiteral("frmFind"), 300},
        {QStringLiteral("frmRep"), 310},    {QStringLiteral("frmPrint"), 400},
        {QStringLiteral("frmExport"), 410}, {QStringLiteral("frmImport"), 420},
        {QStringLiteral("frmLink"), 60},    {QStringLiteral("frmPara"), 500},
        {QStringLiteral("frmTabs"), 510},   {QStringLiteral("HelpWindow"), ContentsTopic},
    };
    // 0 means the window has no topic, and helpTopicOf() turns that into the contents.
    return table.value(window, 0);
}

}  // namespace

const QList<HelpTopic>& helpTopics()
{
    // Every id appears once, so the first match in findHelpTopic() is the only one.
    static const QList<HelpTopic> topics = {
        {ContentsTopic, QStringLiteral("index.html"), QT_TRANSLATE_NOOP("HelpTopics", "Contents")},
        {10, QStringLiteral("main-window.html"), QT_TRANSLATE_NOOP("HelpTopics", "The main window")},
        {20, QStringLiteral("file-menu.html"), QT_TRANSLATE_NOOP("HelpTopics", "File menu")},
        {30, QStringLiteral("edit-menu.html"), QT_TRANSLATE_NOOP("HelpTopics", "Edit menu")},
        {40, QStringLiteral("navigation-menu.html"), QT_TRANSLATE_NOOP("HelpTopics", "Navigation menu and bar")},
        {50, QStringLiteral("view-menu.html"), QT_TRANSLATE_NOOP("HelpTopics", "View menu")},
        {60, QStringLiteral("insert-menu.html"), QT_TRANSLATE_NOOP("HelpTopics", "Insert menu")},
        {70, QStringLiteral("format-menu.html"), QT_TRANSLATE_NOOP("HelpTopics", "Format menu and format bar")},
        {80, QStringLiteral("help-menu.html"), QT_TRANSLATE_NOOP("HelpTopics", "Help menu")},
        {100, QStringLiteral("calendar.html"), QT_TRANSLATE_NOOP("HelpTopics", "The calendar")},
        {110, QStringLiteral("tree-view.html"), QT_TRANSLATE_NOOP("HelpTopics", "The entry tree")},
        {120, QStringLiteral("notepad.html"), QT_TRANSLATE_NOOP("HelpTopics", "The notepad")},
        {130, QStringLiteral("status-bar.html"), QT_TRANSLATE_NOOP("HelpTopics", "The status bar and tips")},
        {140, QStringLiteral("toolbar.html"), QT_TRANSLATE_NOOP("HelpTopics", "The main toolbar")},
        {150, QStringLiteral("shortcuts.html"), QT_TRANSLATE_NOOP("HelpTopics", "Keyboard shortcuts")},
        {200, QStringLiteral("options.html"), QT_TRANSLATE_NOOP("HelpTopics", "Options")},
        {210, QStringLiteral("password.html"), QT_TRANSLATE_NOOP("HelpTopics", "Diary password")},
        {211, QStringLiteral("change-password.html"), QT_TRANSLATE_NOOP("HelpTopics", "Changing a password")},
        {212, QStringLiteral("backup.html"), QT_TRANSLATE_NOOP("HelpTopics", "Backup copies")},
        {220, QStringLiteral("tray-and-lock.html"),
         QT_TRANSLATE_NOOP("HelpTopics", "System tray and lock on minimize")},
        {221, QStringLiteral("start-up.html"), QT_TRANSLATE_NOOP("HelpTopics", "Splash window and release notes")},
        {AboutTopic, QStringLiteral("about.html"), QT_TRANSLATE_NOOP("HelpTopics", "About Velk Diary")},
        {300, QStringLiteral("find.html"), QT_TRANSLATE_NOOP("HelpTopics", "Find")},
        {310, QStringLiteral("replace.html"), QT_TRANSLATE_NOOP("HelpTopics", "Replace")},
        {400, QStringLiteral("print.html"), QT_TRANSLATE_NOOP("HelpTopics", "Printing")},
        {410, QStringLiteral("export.html"), QT_TRANSLATE_NOOP("HelpTopics", "Exporting")},
        {420, QStringLiteral("import.html"), QT_TRANSLATE_NOOP("HelpTopics", "Importing")},
        {500, QStringLiteral("paragraph.html"), QT_TRANSLATE_NOOP("HelpTopics", "Paragraph")},
        {510, QStringLiteral("tabs.html"), QT_TRANSLATE_NOOP("HelpTopics", "Tab stops")},
    };
    return topics;
}

const HelpTopic* findHelpTopic(int id)
{
    // A linear search of the static list; the pointer it returns stays valid for the whole run.
    for (const HelpTopic& t : helpTopics())
        if (t.id == id)
            return &t;
    return nullptr;
}

QString helpPagePath(int id)
{
    const HelpTopic* t = findHelpTopic(id);
    // An unknown id gives an empty path instead of a page.
    return t ? TranslatedResource(QStringLiteral(":/velk/help"), t->page) : QString();
}

QString helpTopicLink(int id)
{
    // helpTopicFromLink() reads this form back.
    return QStringLiteral("topic:") + QString::number(id);
}

int helpTopicFromLink(const QString& link)
{
    // A link of any other scheme, such as a web address, gives 0.
    if (!link.startsWith(QLatin1String("topic:")))
        return 0;
    // 6 is the length of "topic:". A non-numeric rest fails toInt and gives 0, and so does
    // "topic:" alone.
    return link.mid(6).toInt();
}

// The main window's menus, by the name of their item arrays.
static int menuTopic(const QString& control)
{
    // Item names start with their menu's array name, so a name such as "RecentFile2" finds topic
    // 20 by prefix; the first matching prefix in list order wins.
    static const QList<QPair<QString, int>> table = {
        {QStringLiteral("mnuFile"), 20},     {QStringLiteral("RecentFile"), 20}, {QStringLiteral("mnuExit"), 20},
        {QStringLiteral("mnuEdit"), 30},     {QStringLiteral("mnuNav"), 40},     {QStringLiteral("mnuView"), 50},
        {QStringLiteral("mnuInsert"), 60},   {QStringLiteral("mnuFormat"), 70},  {QStringLiteral("mnuHelp"), 80},
        {QStringLiteral("mnuSysTray"), 220},
    };
    for (const auto& [prefix, topic] : table)
        if (control.startsWith(prefix))
            return topic;
    // 0 lets helpTopicOf() go on to the window's topic.
    return 0;
}

int helpTopicOf(const QString& window, const QString& control)
{
    // The control's own entry wins: "frmOpt/CheckTip" gives 130, although its window's topic is
    // 200.
    const auto it = controlHelp().constFind(window + QLatin1Char('/') + control);
    if (it != controlHelp().constEnd())
        return it->topic;
    // Menu prefixes are checked for the main window only, so a control in another window whose
    // name starts with "mnuFile" still takes its window's topic.
    if (window == QLatin1String("frmMain"))
        if (const int topic = menuTopic(control))
            return topic;
    const int topic = windowTopic(window);
    // A window with no topic, and any window not in the table, lands on the contents: "frmFind"
    // gives 300, an unlisted window 1.
    return topic ? topic : ContentsTopic;
}

QString helpTopicTitle(const HelpTopic& topic)
{
    // The context must be the same "HelpTopics" the titles were marked with; otherwise the lookup
    // finds no translation and returns the untranslated title.
    return QCoreApplication::translate("HelpTopics", topic.title);
}

QString whatsThisText(const QString& window, const QString& control, const QString& caption)
{
    const int topic = helpTopicOf(window, control);
    // When t is null, the texts below name "the help" or "the window" instead of a topic's title.
    const HelpTopic* t = findHelpTopic(topic);
    QString text;
    const auto it = controlHelp().constFind(window + QLatin1Char('/') + control);
    QString name = caption;
    // Removes the '&' of keyboard mnemonics, so "&Save" reads "Save".
    name.remove(QLatin1Char('&'));
    // There are three cases: the control's own description; otherwise its caption with its topic's
    // title; otherwise, when there is no caption either, only the topic's title.
    if (it != controlHelp().constEnd())
        text = QCoreApplication::translate("HelpTopics", it->text);
    else if (!name.isEmpty())
        //: What's This text of a control without a description of its own. %1 is the
        //: control's caption, %2 the title of its help topic (or "the help").
        text = QCoreApplication::translate("HelpTopics", "\"%1\": see %2.")
                   .arg(name, t ? helpTopicTitle(*t) : QCoreApplication::translate("HelpTopics", "the help"));
    else
        //: What's This text of a control without caption. %1 is the title of its help
        //: topic (or "the window").
        text = QCoreApplication::translate("HelpTopics", "Part of %1.")
                   .arg(t ? helpTopicTitle(*t) : QCoreApplication::translate("HelpTopics", "the window"));
    //: The link under every What's This text, to the page of its help topic.
    const QString more = QCoreApplication::translate("HelpTopics", "More help...");
    // The texts are escaped because the result is rich text; the link is "topic:" followed by
    // digits and needs no escaping.
    return QStringLiteral("<p>%1</p><p><a href=\"%2\">%3</a></p>")
        .arg(text.toHtmlEscaped(), helpTopicLink(topic), more.toHtmlEscaped());
}

}  // namespace velk
