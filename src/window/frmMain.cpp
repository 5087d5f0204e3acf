/*
 * Builds the diary's main window: the menus, three bar strips, etched rule, entry tree, rich-text
 * editor and status bar, all children of one client widget, plus two running timers. The
 * constructor builds the menus, bars and body in that order, sizes the window from twips, and then
 * hands it to KeepOnScreen. Unit helpers convert between twips and pixels using the window's
 * logical DPI. Resizes of the client widget and window-state changes both go through Form_Resize,
 * which consults m_stateSteps when it is set before placeControls lays out the children. Closing
 * consults m_closeCheck when it is set, and emits Unload only when the close goes ahead.
 */
#include "window/frmMain.h"

#include "controls/ThemedIcon.h"
#include "window/DiaryGlobals.h"
#include "window/KeepOnScreen.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QFrame>
#include <QMenu>
#include <QMenuBar>
#include <QSignalBlocker>
#include <QTimer>

namespace velk {

namespace {

QIcon icon(const char* name)
{
    return ThemedIcon(QLatin1String(name));
}

// One menu entry. A separator needs only its caption; its shortcut and enabled flag are never
// read.
struct Item {
    const char* caption;  // "-" for a separator
    QKeySequence shortcut = {};
    bool enabled = true;
};

// Builds a menu's control array: element i is item i, named "<array>_<i>". The captions
// are marked where the menus are listed (frmMain::buildMenus) and read here in the user's
// language.
QList<QAction*> addItems(QMenu* menu, const QString& array, std::initializer_list<Item> items)
{
    QList<QAction*> out;
    // The index counts separators too, so names and list positions match the MenuIndex constants.
    // For example, Save is mnuFileItem_4 because the separator after Close takes index 3.
    int index = 0;
    for (const Item& it : items) {
        QAction* a = nullptr;
        if (qstrcmp(it.caption, "-") == 0) {
            a = menu->addSeparator();
        } else {
            // The caption was only marked with QT_TR_NOOP where the menu is listed; tr translates
            // it here. The recent-file placeholders such as "&1 " pass through tr as well.
            a = menu->addAction(frmMain::tr(it.caption));
            a->setShortcut(it.shortcut);
            a->setEnabled(it.enabled);
        }
        a->setObjectName(array + QLatin1Char('_') + QString::number(index++));
        out << a;
    }
    return out;
}

// The lists over the bars: drop-down lists with a text box. Text typed into the box is
// never added to the list.
QComboBox* listBox(const char* name)
{
    auto* c = new QComboBox;
    c->setObjectName(QLatin1String(name));
    c->setEditable(true);
    // NoInsert keeps Return in the text box from adding the typed text as a new list entry. Every
    // list starts disabled.
    c->setInsertPolicy(QComboBox::NoInsert);
    c->setEnabled(false);
    c->setFocusPolicy(Qt::StrongFocus);
    return c;
}

}  // namespace

frmMain::frmMain(DiaryGlobals& globals, QWidget* parent) : QMainWindow(parent), g(globals)
{
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(appCaption());
    // The program gives every window its picture once; each window drawing its own copy
    // would draw the picture again at every size the window system asks for.
    if (QApplication::windowIcon().isNull())
        setWindowIcon(ProgramIcon());

    // All controls are children of this client widget. The filter lets its own resizes, rather
    // than the frame's, drive the layout.
    m_client = new QWidget(this);
    m_client->setObjectName(QStringLiteral("frmMainClient"));
    setCentralWidget(m_client);
    m_client->installEventFilter(this);

    // The menus come first because the bars and body go into m_client, which must already be the
    // central widget.
    buildMenus();
    buildBars();
    buildBody();

    // Timer1 fires every 100 ms and Timer2 every 30000 ms (30 s). Both run from construction on.
    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(100);
    Timer2 = new QTimer(this);
    Timer2->setObjectName(QStringLiteral("Timer2"));
    Timer2->setInterval(30000);
    Timer1->start();
    Timer2->start();

    // 9090 x 6000 twips; at 96 dpi (15 twips per pixel) that is 606 x 400 pixels.
    resize(toPixelsX(9090), toPixelsY(6000));
    // The minimum goes on the client rather than the window, so it excludes the menu bar.
    // KeepOnScreen comes last so that it fits the window at its final size.
    m_client->setMinimumSize(minimumInnerSize());
    KeepOnScreen(*this);
}

frmMain::~frmMain() = default;

void frmMain::buildMenus()
{
    QMenuBar* bar = menuBar();

    mnuFile = bar->addMenu(tr("&File"));
    mnuFile->setObjectName(QStringLiteral("mnuFile"));
    mnuFileItem = addItems(mnuFile, QStringLiteral("mnuFileItem"),
                           {{QT_TR_NOOP("&New Diary..."), QKeySequence(Qt::CTRL | Qt::Key_N)},
                            {QT_TR_NOOP("&Open Diary..."), QKeySequence(Qt::CTRL | Qt::Key_O)},
                            //: File menu: closes the open diary
                            {QT_TR_NOOP("&Close"), QKeySequence(Qt::CTRL | Qt::Key_W), false},
                            {"-"},
                            {QT_TR_NOOP("&Save"), QKeySequence(Qt::CTRL | Qt::Key_S), false},
                            {QT_TR_NOOP("Save Diary &As..."), {}, false},
                            {QT_TR_NOOP("&Backup Diary..."), {}, false},
                            {"-"},
                            //: File menu: makes the diary file smaller
                            {QT_TR_NOOP("Compact &Database"), {}, false},
                            {"-"},
                            {QT_TR_NOOP("&Print..."), QKeySequence(Qt::CTRL | Qt::Key_P), false},
                            {QT_TR_NOOP("&Export..."), {}, false},
                            {QT_TR_NOOP("&Import..."), {}, false},
                            //: File menu: merges another copy of the diary into this one
                            {QT_TR_NOOP("&Merge Diary..."), {}, false}});
    // RecentFile index 0 is the separator and 1..4 are the placeholders matching
    // RecentItem::First..Last. Their captions are just an access key and a space.
    RecentFile = addItems(mnuFile, QStringLiteral("RecentFile"), {{"-"}, {"&1 "}, {"&2 "}, {"&3 "}, {"&4 "}});
    mnuExitItem = addItems(mnuFile, QStringLiteral("mnuExitItem"), {{"-"}, {QT_TR_NOOP("E&xit")}});
    // Exit goes through close(), so closeEvent's check can still cancel it.
    connect(mnuExitItem[ExitItem::Exit], &QAction::triggered, this, &QWidget::close);

    mnuEdit = bar->addMenu(tr("&Edit"));
    mnuEdit->setObjectName(QStringLiteral("mnuEdit"));
    mnuEditItem = addItems(mnuEdit, QStringLiteral("mnuEditItem"),
                           {{QT_TR_NOOP("&Undo"), QKeySequence(Qt::CTRL | Qt::Key_Z), false},
                            {"-"},
                            {QT_TR_NOOP("Cu&t"), QKeySequence(Qt::CTRL | Qt::Key_X), false},
                            {QT_TR_NOOP("&Copy"), QKeySequence(Qt::CTRL | Qt::Key_C), false},
                            {QT_TR_NOOP("&Paste"), QKeySequence(Qt::CTRL | Qt::Key_V), false},
                            //: Edit menu: deletes the selected text
                            {QT_TR_NOOP("Cle&ar"), QKeySequence(Qt::Key_Delete), false},
                            //: Edit menu: selects the whole page. Keep both & marks; the first is the access key.
                            {QT_TR_NOOP("&Select A&ll"), QKeySequence(Qt::CTRL | Qt::Key_A), false},
                            {"-"},
                            {QT_TR_NOOP("&Find..."), QKeySequence(Qt::CTRL | Qt::Key_F), false},
                            {QT_TR_NOOP("Find &Next"), QKeySequence(Qt::Key_F3), false},
                            {QT_TR_NOOP("R&eplace..."), QKeySequence(Qt::CTRL | Qt::Key_H), false},
                            {"-"},
                            //: Edit menu: opens the link the caret is in
                            {QT_TR_NOOP("Open &Link"), {}, false},
                            {"-"},
                            {QT_TR_NOOP("Check Spelling As You Type")}});
    // Check Spelling is the only enabled, checkable Edit item, and it starts unchecked.
    mnuEditItem[EditItem::CheckSpelling]->setCheckable(true);

    mnuNav = bar->addMenu(tr("&Navigation"));
    mnuNav->setObjectName(QStringLiteral("mnuNav"));
    mnuNavItem = addItems(mnuNav, QStringLiteral("mnuNavItem"),
                          {//: Navigation menu: the diary's undated notes page
                           {QT_TR_NOOP("&NotePad"), {}, false},
                           {"-"},
                           {QT_TR_NOOP("&Calendar"), {}, false},
                           {QT_TR_NOOP("&TreeView"), {}, false}});
    mnuNavItem[NavItem::NotePad]->setCheckable(true);
    //: The Navigation menu's submenu that steps through the dates, and the View menu's item
    //: that shows or hides the calendar window
    mnuNavCal = new QMenu(tr("&Calendar"), this);
    // This submenu is parented to the window rather than added to the menu bar; setMenu below
    // hangs it on Navigation item 2.
    mnuNavCal->setObjectName(QStringLiteral("mnuNavCal"));
    mnuNavCalItem = addItems(mnuNavCal, QStringLiteral("mnuNavCalItem"),
                             {{QT_TR_NOOP("Previous &Month")},
                              {QT_TR_NOOP("Previous &Day")},
                              {QT_TR_NOOP("&Today")},
                              {QT_TR_NOOP("Next D&ay")},
                              {QT_TR_NOOP("Next M&onth")}});
    mnuNavItem[NavItem::Calendar]->setMenu(mnuNavCal);
    //: Navigation menu: the submenu that steps through the entries
    mnuNavTree = new QMenu(tr("&TreeView"), this);
    mnuNavTree->setObjectName(QStringLiteral("mnuNavTree"));
    mnuNavTreeItem = addItems(mnuNavTree, QStringLiteral("mnuNavTreeItem"),
                              {{QT_TR_NOOP("&First Entry")},
                               {QT_TR_NOOP("&Previous Entry")},
                               {QT_TR_NOOP("&Next Entry")},
                               {QT_TR_NOOP("&Last Entry")}});
    mnuNavItem[NavItem::TreeView]->setMenu(mnuNavTree);

    mnuView = bar->addMenu(tr("&View"));
    mnuView->setObjectName(QStringLiteral("mnuView"));
    mnuViewItem = addItems(mnuView, QStringLiteral("mnuViewItem"),
                           {{QT_TR_NOOP("&Toolbar")},
                            {QT_TR_NOOP("&Format Bar")},
                            {QT_TR_NOOP("&Navigation Bar")},
                            {QT_TR_NOOP("&Status Bar")},
                            {QT_TR_NOOP("&Calendar"), {}, false},
                            //: View menu: shows or hides the entry tree
                            {QT_TR_NOOP("Tree&View"), {}, false},
                            {"-"},
                            {QT_TR_NOOP("&Options...")},
                            {"-"},
                            {QT_TR_NOOP("Ta&gs"), {}, false},
                            //: View menu: the entries written on this day in earlier years
                            {QT_TR_NOOP("On This &Day"), {}, false},
                            {QT_TR_NOOP("Stat&istics"), {}, false}});
    // The bars start shown, the tree hidden.
    for (int i = ViewItem::Toolbar; i <= ViewItem::TreeView; ++i) {
        // Toolbar..TreeView are indexes 0..5 with no separator between them, so the loop covers
        // exactly the six view toggles. Options at 7 stays a plain item.
        mnuViewItem[i]->setCheckable(true);
        mnuViewItem[i]->setChecked(i != ViewItem::TreeView);
    }

    mnuInsert = bar->addMenu(tr("&Insert"));
    mnuInsert->setObjectName(QStringLiteral("mnuInsert"));
    mnuInsertItem = addItems(mnuInsert, QStringLiteral("mnuInsertItem"),
                             {//: Insert menu: inserts the time of day at the caret
                              {QT_TR_NOOP("&Time"), QKeySequence(Qt::CTRL | Qt::Key_D), false},
                              {QT_TR_NOOP("Text &File..."), {}, false},
                              {QT_TR_NOOP("&Picture..."), {}, false},
                              //: Insert menu: links the selected text to a web or mail address
                              {QT_TR_NOOP("&Link..."), {}, false},
                              //: Insert menu: inserts the entry template
                              {QT_TR_NOOP("Te&mplate"), {}, false}});

    mnuFormat = bar->addMenu(tr("F&ormat"));
    mnuFormat->setObjectName(QStringLiteral("mnuFormat"));
    mnuFormatItem = addItems(mnuFormat, QStringLiteral("mnuFormatItem"),
                             {{QT_TR_NOOP("&Font..."), {}, false},
                              //: Format menu: turns bullets on or off for the selected paragraphs
                              {QT_TR_NOOP("&Bullet Style"), {}, false},
                              {QT_TR_NOOP("&Paragraph..."), {}, false},
                              {QT_TR_NOOP("&Tabs..."), {}, false},
                              {"-"},
                              {QT_TR_NOOP("Supe&rscript"), {}, false},
                              {QT_TR_NOOP("Subs&cript"), {}, false}});
    // Superscript and Subscript are checkable but start disabled, like the other Format items.
    mnuFormatItem[FormatItem::Superscript]->setCheckable(true);
    mnuFormatItem[FormatItem::Subscript]->setCheckable(true);

    mnuHelp = bar->addMenu(tr("&Help"));
    mnuHelp->setObjectName(QStringLiteral("mnuHelp"));
    mnuHelpItem = addItems(mnuHelp, QStringLiteral("mnuHelpItem"),
                           {{QT_TR_NOOP("&Help Topics"), QKeySequence(Qt::Key_F1)},
                            {QT_TR_NOOP("&Context Sensitive Help")},
                            {"-"},
                            {QT_TR_NOOP("&About Velk Diary")}});

    //: Title of the menu of the program's icon in the system tray
    mnuSysTray = new QMenu(tr("System Tray"), this);
    // The tray menu is never added to the menu bar; the window owns it.
    mnuSysTray->setObjectName(QStringLiteral("mnuSysTray"));
    mnuSysTrayItem = addItems(mnuSysTray, QStringLiteral("mnuSysTrayItem"),
                              {//: Menu of the program's icon in the system tray: shows the window again
                               {QT_TR_NOOP("&Restore")},
                               {"-"},
                               {QT_TR_NOOP("E&xit")}});
}

void frmMain::buildBars()
{
    // Each strip is a plain widget holding its toolbar. The strip's place and width come from the
    // layout in twips.
    Picture1 = new QWidget(m_client);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Toolbar1 = new ToolBar(QStringLiteral("Toolbar1"), Picture1);
    ToolBar* t = Toolbar1;
    t->addSeparatorItem();
    t->addButton(QStringLiteral("new"), tr("New Diary"), icon("new"));
    t->addButton(QStringLiteral("open"), tr("Open Diary"), icon("open"));
    t->addButton(QStringLiteral("save"), tr("Save Diary"), icon("save"), false);
    t->addSeparatorItem();
    t->addButton(QStringLiteral("print"), tr("Print"), icon("print"), false);
    t->addSeparatorItem();
    t->addButton(QStringLiteral("find"), tr("Find"), icon("find"), false);
    t->addSeparatorItem();
    t->addButton(QStringLiteral("cut"), tr("Cut"), icon("cut"), false);
    t->addButton(QStringLiteral("copy"), tr("Copy"), icon("copy"), false);
    t->addButton(QStringLiteral("paste"), tr("Paste"), icon("paste"), false);
    t->addButton(QStringLiteral("undo"), tr("Undo"), icon("undo"), false);
    t->addSeparatorItem();
    t->addButton(QStringLiteral("first"), tr("First Entry"), icon("first"), false);
    t->addButton(QStringLiteral("previous"), tr("Previous Entry"), icon("previous"), false);
    t->addButton(QStringLiteral("next"), tr("Next Entry"), icon("next"), false);
    t->addButton(QStringLiteral("last"), tr("Last Entry"), icon("last"), false);
    t->addSeparatorItem();
    //: Toolbar tip: deletes the entry on show
    t->addButton(QStringLiteral("delete"), tr("Delete"), icon("delete"), false);
    t->addSeparatorItem();
    //: Toolbar tip: inserts the time of day at the caret
    t->addButton(QStringLiteral("time"), tr("Insert Time"), icon("time"), false);
    t->addSeparatorItem();
    // The help button is the only one without a tip text.
    t->addButton(QStringLiteral("help"), QString(), icon("help"));

    Picture2 = new QWidget(m_client);
    Picture2->setObjectName(QStringLiteral("Picture2"));
    Toolbar2 = new ToolBar(QStringLiteral("Toolbar2"), Picture2);
    t = Toolbar2;
    Combo1 = listBox("Combo1");
    // 2400 - 45 twips is 2355; at 96 dpi that is 157 pixels.
    Combo1->setFixedWidth(toPixelsX(2400 - 45));
    Combo2 = listBox("Combo2");
    Combo2->setFixedWidth(toPixelsX(750));
    t->addSeparatorItem();
    t->addPlaceholder(QStringLiteral("combo1"), Combo1);
    t->addSeparatorItem();
    t->addPlaceholder(QStringLiteral("combo2"), Combo2);
    t->addSeparatorItem();
    t->addButton(QStringLiteral("bold"), tr("Bold"), icon("bold"), false, true);
    t->addButton(QStringLiteral("italic"), tr("Italic"), icon("italic"), false, true);
    t->addButton(QStringLiteral("underline"), tr("Underline"), icon("underline"), false, true);
    //: Format bar tip: chooses the colour of the selected text
    t->addButton(QStringLiteral("color"), tr("Color"), icon("color"), false);
    t->addSeparatorItem();
    t->addButton(QStringLiteral("left"), tr("Align Left"), icon("left"), false, true);
    t->addButton(QStringLiteral("center"), tr("Align Center"), icon("center"), false, true);
    t->addButton(QStringLiteral("right"), tr("Align Right"), icon("right"), false, true);
    t->addSeparatorItem();
    t->addButton(QStringLiteral("bullet"), tr("Bullets"), icon("bullet"), false, true);
    t->setValue(QStringLiteral("left"), 1);

    Picture3 = new QWidget(m_client);
    Picture3->setObjectName(QStringLiteral("Picture3"));
    Toolbar3 = new ToolBar(QStringLiteral("Toolbar3"), Picture3);
    t = Toolbar3;
    Combo3 = listBox("Combo3");
    Combo3->setFixedWidth(toPixelsX(1875));
    Combo4 = listBox("Combo4");
    Combo4->setFixedWidth(toPixelsX(750));
    Combo5 = listBox("Combo5");
    Combo5->setFixedWidth(toPixelsX(975));
    t->addSeparatorItem();
    t->addPlaceholder(QStringLiteral("combo3"), Combo3);
    t->addSeparatorItem();
    t->addPlaceholder(QStringLiteral("combo4"), Combo4);
    t->addSeparatorItem();
    t->addPlaceholder(QStringLiteral("combo5"), Combo5);
    t->addSeparatorItem();
    t->addButton(QStringLiteral("rr"), tr("Jump One Month Previous"), icon("rr"), false);
    t->addButton(QStringLiteral("prev"), tr("Jump One Day Previous"), icon("prev"), false);
    t->addButton(QStringLiteral("today"), tr("Jump to Today"), icon("today"), false);
    // The key "next" also names a button in Toolbar1; keys are per toolbar, and this one uses the
    // "nextday" icon.
    t->addButton(QStringLiteral("next"), tr("Jump One Day Forward"), icon("nextday"), false);
    t->addButton(QStringLiteral("ff"), tr("Jump One Month Forward"), icon("ff"), false);
    t->addSeparatorItem();
    t->addButton(QStringLiteral("notes"), tr("NotePad (Toggle)"), icon("notes"), false, true);
    t->addSeparatorItem();
    t->addButton(QStringLiteral("calendar"), tr("Calendar (Toggle)"), icon("calendar"), false, true);
    t->addButton(QStringLiteral("viewtree"), tr("TreeView (toggle)"), icon("viewtree"), false, true);
    t->setValue(QStringLiteral("calendar"), 1);
}

void frmMain::buildBody()
{
    Line1 = new QFrame(m_client);
    // The object names follow the array_index pattern used for the menus.
    Line1->setObjectName(QStringLiteral("Line1_0"));
    // The etched line under the menu: its shadow and its light from the theme.
    Line1->setAutoFillBackground(true);
    Line1->setBackgroundRole(QPalette::Mid);
    Line2 = new QFrame(m_client);
    Line2->setObjectName(QStringLiteral("Line2_0"));
    Line2->setAutoFillBackground(true);
    Line2->setBackgroundRole(QPalette::Light);

    TreeView1 = new TreeView(m_client);
    // The tree starts hidden, matching the unchecked TreeView item in the View menu.
    TreeView1->setVisible(false);

    MainText1 = new RichTextBox(m_client);
    MainText1->setObjectName(QStringLiteral("MainText1"));
    // The editor starts disabled, as do the editing menu items and buttons.
    MainText1->setEnabled(false);

    // The status bar is given the shared clock from the diary globals.
    StatusBar1 = new StatusBar(g.clock, m_client);
}

double frmMain::twipsPerPixelX() const
{
    // Twips per pixel is 1440 twips per inch divided by dots per inch: 15 at 96 dpi, 10 at 144
    // dpi.
    return 1440.0 / logicalDpiX();
}
double frmMain::twipsPerPixelY() const
{
    return 1440.0 / logicalDpiY();
}
int frmMain::toPixelsX(int twips) const
{
    // Rounding to the nearest pixel means a round trip can drift. At 120 dpi (12 twips per pixel),
    // 2355 twips become 196 pixels, which convert back to 2352 twips.
    return qRound(twips / twipsPerPixelX());
}
int frmMain::toPixelsY(int twips) const
{
    return qRound(twips / twipsPerPixelY());
}
int frmMain::toTwipsX(int pixels) const
{
    return qRound(pixels * twipsPerPixelX());
}
int frmMain::toTwipsY(int pixels) const
{
    return qRound(pixels * twipsPerPixelY());
}
int frmMain::innerWidthTwips() const
{
    // The inner size is measured on the client widget, so the menu bar is not included.
    return toTwipsX(m_client->width());
}
int frmMain::innerHeightTwips() const
{
    return toTwipsY(m_client->height());
}

void frmMain::showDone(const QString& what)
{
    // The text is set only when the status bar has a panel named "VelkTip"; otherwise nothing
    // happens.
    if (StatusPanel* tip = StatusBar1->panel(QStringLiteral("VelkTip")))
        tip->setText(what);
}

void frmMain::onClick(QAction* action, QObject* context, std::function<void()> fn)
{
    // The context object ends the connection when it is destroyed.
    QObject::connect(action, &QAction::triggered, context, [action, fn](bool checked) {
        // Qt has already flipped a checkable action before triggered arrives. This flips it back
        // under a signal blocker, so fn finds the old state and decides the new one itself. For
        // example, clicking an unchecked item emits triggered(true); the lambda unchecks it
        // without emitting toggled or changed, then calls fn.
        if (action->isCheckable()) {
            QSignalBlocker block(action);
            action->setChecked(!checked);
        }
        fn();
    });
}

bool frmMain::eventFilter(QObject* watched, QEvent* event)
{
    // The layout works on the client area, so it follows that area's size (which also
    // changes when the menu bar wraps) rather than the frame's.
    if (watched == m_client && event->type() == QEvent::Resize)
        Form_Resize();
    // The event is passed on and never consumed here.
    return QMainWindow::eventFilter(watched, event);
}

void frmMain::changeEvent(QEvent* event)
{
    // The base class runs first, so isMinimized already reflects the new state when Form_Resize
    // reads it.
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange)
        Form_Resize();
}

void frmMain::Form_Resize()
{
    // While minimised nothing is laid out; m_stateSteps, when set, is only told of the change.
    if (isMinimized()) {
        if (m_stateSteps)
            m_stateSteps->Minimized();
        return;
    }
    // When m_stateSteps is set and Restored() returns false, the layout is skipped for this
    // resize.
    if (m_stateSteps && !m_stateSteps->Restored())
        return;
    placeControls();
}

void frmMain::closeEvent(QCloseEvent* event)
{
    // Without a check, every close goes ahead; a check that returns false cancels it.
    if (m_closeCheck && !m_closeCheck()) {
        event->ignore();
        return;
    }
    // Unload is emitted before the event is accepted, so listeners run while the window is still
    // open.
    emit Unload();
    event->accept();
}

}  // namespace velk
