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

struct Item {
    const char* caption;  // "-" for a separator
    QKeySequence shortcut = {};
    bool enabled = true;
};

// Builds a menu's control array: element i is item i, named "<array>_<i>".
QList<QAction*> addItems(QMenu* menu, const QString& array, std::initializer_list<Item> items)
{
    QList<QAction*> out;
    int index = 0;
    for (const Item& it : items) {
        QAction* a = nullptr;
        if (qstrcmp(it.caption, "-") == 0) {
            a = menu->addSeparator();
        } else {
            a = menu->addAction(QString::fromUtf8(it.caption));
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

    m_client = new QWidget(this);
    m_client->setObjectName(QStringLiteral("frmMainClient"));
    setCentralWidget(m_client);
    m_client->installEventFilter(this);

    buildMenus();
    buildBars();
    buildBody();

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(100);
    Timer2 = new QTimer(this);
    Timer2->setObjectName(QStringLiteral("Timer2"));
    Timer2->setInterval(30000);
    Timer1->start();
    Timer2->start();

    resize(toPixelsX(9090), toPixelsY(6000));
    m_client->setMinimumSize(minimumInnerSize());
    KeepOnScreen(*this);
}

frmMain::~frmMain() = default;

void frmMain::buildMenus()
{
    QMenuBar* bar = menuBar();

    mnuFile = bar->addMenu(QStringLiteral("&File"));
    mnuFile->setObjectName(QStringLiteral("mnuFile"));
    mnuFileItem = addItems(mnuFile, QStringLiteral("mnuFileItem"),
                           {{"&New Diary...", QKeySequence(Qt::CTRL | Qt::Key_N)},
                            {"&Open Diary...", QKeySequence(Qt::CTRL | Qt::Key_O)},
                            {"&Close", QKeySequence(Qt::CTRL | Qt::Key_W), false},
                            {"-"},
                            {"&Save", QKeySequence(Qt::CTRL | Qt::Key_S), false},
                            {"Save Diary &As...", {}, false},
                            {"&Backup Diary...", {}, false},
                            {"-"},
                            {"Compact &Database", {}, false},
                            {"-"},
                            {"&Print...", QKeySequence(Qt::CTRL | Qt::Key_P), false},
                            {"&Export...", {}, false},
                            {"&Import...", {}, false},
                            {"&Merge Diary...", {}, false}});
    RecentFile = addItems(mnuFile, QStringLiteral("RecentFile"), {{"-"}, {"&1 "}, {"&2 "}, {"&3 "}, {"&4 "}});
    mnuExitItem = addItems(mnuFile, QStringLiteral("mnuExitItem"), {{"-"}, {"E&xit"}});
    connect(mnuExitItem[ExitItem::Exit], &QAction::triggered, this, &QWidget::close);

    mnuEdit = bar->addMenu(QStringLiteral("&Edit"));
    mnuEdit->setObjectName(QStringLiteral("mnuEdit"));
    mnuEditItem = addItems(mnuEdit, QStringLiteral("mnuEditItem"),
                           {{"&Undo", QKeySequence(Qt::CTRL | Qt::Key_Z), false},
                            {"-"},
                            {"Cu&t", QKeySequence(Qt::CTRL | Qt::Key_X), false},
                            {"&Copy", QKeySequence(Qt::CTRL | Qt::Key_C), false},
                            {"&Paste", QKeySequence(Qt::CTRL | Qt::Key_V), false},
                            {"Cle&ar", QKeySequence(Qt::Key_Delete), false},
                            {"&Select A&ll", QKeySequence(Qt::CTRL | Qt::Key_A), false},
                            {"-"},
                            {"&Find...", QKeySequence(Qt::CTRL | Qt::Key_F), false},
                            {"Find &Next", QKeySequence(Qt::Key_F3), false},
                            {"R&eplace...", QKeySequence(Qt::CTRL | Qt::Key_H), false},
                            {"-"},
                            {"Open &Link", {}, false},
                            {"-"},
                            {"Check Spelling As You Type"}});
    mnuEditItem[EditItem::CheckSpelling]->setCheckable(true);

    mnuNav = bar->addMenu(QStringLiteral("&Navigation"));
    mnuNav->setObjectName(QStringLiteral("mnuNav"));
    mnuNavItem = addItems(mnuNav, QStringLiteral("mnuNavItem"),
                          {{"&NotePad", {}, false}, {"-"}, {"&Calendar", {}, false}, {"&TreeView", {}, false}});
    mnuNavItem[NavItem::NotePad]->setCheckable(true);
    mnuNavCal = new QMenu(QStringLiteral("&Calendar"), this);
    mnuNavCal->setObjectName(QStringLiteral("mnuNavCal"));
    mnuNavCalItem = addItems(mnuNavCal, QStringLiteral("mnuNavCalItem"),
                             {{"Previous &Month"}, {"Previous &Day"}, {"&Today"}, {"Next D&ay"}, {"Next M&onth"}});
    mnuNavItem[NavItem::Calendar]->setMenu(mnuNavCal);
    mnuNavTree = new QMenu(QStringLiteral("&TreeView"), this);
    mnuNavTree->setObjectName(QStringLiteral("mnuNavTree"));
    mnuNavTreeItem = addItems(mnuNavTree, QStringLiteral("mnuNavTreeItem"),
                              {{"&First Entry"}, {"&Previous Entry"}, {"&Next Entry"}, {"&Last Entry"}});
    mnuNavItem[NavItem::TreeView]->setMenu(mnuNavTree);

    mnuView = bar->addMenu(QStringLiteral("&View"));
    mnuView->setObjectName(QStringLiteral("mnuView"));
    mnuViewItem = addItems(mnuView, QStringLiteral("mnuViewItem"),
                           {{"&Toolbar"},
                            {"&Format Bar"},
                            {"&Navigation Bar"},
                            {"&Status Bar"},
                            {"&Calendar", {}, false},
                            {"Tree&View", {}, false},
                            {"-"},
                            {"&Options..."},
                            {"-"},
                            {"Ta&gs", {}, false},
                            {"On This &Day", {}, false},
                            {"Stat&istics", {}, false}});
    // The bars start shown, the tree hidden.
    for (int i = ViewItem::Toolbar; i <= ViewItem::TreeView; ++i) {
        mnuViewItem[i]->setCheckable(true);
        mnuViewItem[i]->setChecked(i != ViewItem::TreeView);
    }

    mnuInsert = bar->addMenu(QStringLiteral("&Insert"));
    mnuInsert->setObjectName(QStringLiteral("mnuInsert"));
    mnuInsertItem = addItems(mnuInsert, QStringLiteral("mnuInsertItem"),
                             {{"&Time", QKeySequence(Qt::CTRL | Qt::Key_D), false},
                              {"Text &File...", {}, false},
                              {"&Picture...", {}, false},
                              {"&Link...", {}, false},
                              {"Te&mplate", {}, false}});

    mnuFormat = bar->addMenu(QStringLiteral("F&ormat"));
    mnuFormat->setObjectName(QStringLiteral("mnuFormat"));
    mnuFormatItem = addItems(mnuFormat, QStringLiteral("mnuFormatItem"),
                             {{"&Font...", {}, false},
                              {"&Bullet Style", {}, false},
                              {"&Paragraph...", {}, false},
                              {"&Tabs...", {}, false},
                              {"-"},
                              {"Supe&rscript", {}, false},
                              {"Subs&cript", {}, false}});
    mnuFormatItem[FormatItem::Superscript]->setCheckable(true);
    mnuFormatItem[FormatItem::Subscript]->setCheckable(true);

    mnuHelp = bar->addMenu(QStringLiteral("&Help"));
    mnuHelp->setObjectName(QStringLiteral("mnuHelp"));
    mnuHelpItem = addItems(
        mnuHelp, QStringLiteral("mnuHelpItem"),
        {{"&Help Topics", QKeySequence(Qt::Key_F1)}, {"&Context Sensitive Help"}, {"-"}, {"&About Velk Diary"}});

    mnuSysTray = new QMenu(QStringLiteral("System Tray"), this);
    mnuSysTray->setObjectName(QStringLiteral("mnuSysTray"));
    mnuSysTrayItem = addItems(mnuSysTray, QStringLiteral("mnuSysTrayItem"), {{"&Restore"}, {"-"}, {"E&xit"}});
}

void frmMain::buildBars()
{
    Picture1 = new QWidget(m_client);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Toolbar1 = new ToolBar(QStringLiteral("Toolbar1"), Picture1);
    ToolBar* t = Toolbar1;
    t->addSeparatorItem();
    t->addButton(QStringLiteral("new"), QStringLiteral("New Diary"), icon("new"));
    t->addButton(QStringLiteral("open"), QStringLiteral("Open Diary"), icon("open"));
    t->addButton(QStringLiteral("save"), QStringLiteral("Save Diary"), icon("save"), false);
    t->addSeparatorItem();
    t->addButton(QStringLiteral("print"), QStringLiteral("Print"), icon("print"), false);
    t->addSeparatorItem();
    t->addButton(QStringLiteral("find"), QStringLiteral("Find"), icon("find"), false);
    t->addSeparatorItem();
    t->addButton(QStringLiteral("cut"), QStringLiteral("Cut"), icon("cut"), false);
    t->addButton(QStringLiteral("copy"), QStringLiteral("Copy"), icon("copy"), false);
    t->addButton(QStringLiteral("paste"), QStringLiteral("Paste"), icon("paste"), false);
    t->addButton(QStringLiteral("undo"), QStringLiteral("Undo"), icon("undo"), false);
    t->addSeparatorItem();
    t->addButton(QStringLiteral("first"), QStringLiteral("First Entry"), icon("first"), false);
    t->addButton(QStringLiteral("previous"), QStringLiteral("Previous Entry"), icon("previous"), false);
    t->addButton(QStringLiteral("next"), QStringLiteral("Next Entry"), icon("next"), false);
    t->addButton(QStringLiteral("last"), QStringLiteral("Last Entry"), icon("last"), false);
    t->addSeparatorItem();
    t->addButton(QStringLiteral("delete"), QStringLiteral("Delete"), icon("delete"), false);
    t->addSeparatorItem();
    t->addButton(QStringLiteral("time"), QStringLiteral("Insert Time"), icon("time"), false);
    t->addSeparatorItem();
    t->addButton(QStringLiteral("help"), QString(), icon("help"));

    Picture2 = new QWidget(m_client);
    Picture2->setObjectName(QStringLiteral("Picture2"));
    Toolbar2 = new ToolBar(QStringLiteral("Toolbar2"), Picture2);
    t = Toolbar2;
    Combo1 = listBox("Combo1");
    Combo1->setFixedWidth(toPixelsX(2400 - 45));
    Combo2 = listBox("Combo2");
    Combo2->setFixedWidth(toPixelsX(750));
    t->addSeparatorItem();
    t->addPlaceholder(QStringLiteral("combo1"), Combo1);
    t->addSeparatorItem();
    t->addPlaceholder(QStringLiteral("combo2"), Combo2);
    t->addSeparatorItem();
    t->addButton(QStringLiteral("bold"), QStringLiteral("Bold"), icon("bold"), false, true);
    t->addButton(QStringLiteral("italic"), QStringLiteral("Italic"), icon("italic"), false, true);
    t->addButton(QStringLiteral("underline"), QStringLiteral("Underline"), icon("underline"), false, true);
    t->addButton(QStringLiteral("color"), QStringLiteral("Color"), icon("color"), false);
    t->addSeparatorItem();
    t->addButton(QStringLiteral("left"), QStringLiteral("Align Left"), icon("left"), false, true);
    t->addButton(QStringLiteral("center"), QStringLiteral("Align Center"), icon("center"), false, true);
    t->addButton(QStringLiteral("right"), QStringLiteral("Align Right"), icon("right"), false, true);
    t->addSeparatorItem();
    t->addButton(QStringLiteral("bullet"), QStringLiteral("Bullets"), icon("bullet"), false, true);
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
    t->addButton(QStringLiteral("rr"), QStringLiteral("Jump One Month Previous"), icon("rr"), false);
    t->addButton(QStringLiteral("prev"), QStringLiteral("Jump One Day Previous"), icon("prev"), false);
    t->addButton(QStringLiteral("today"), QStringLiteral("Jump to Today"), icon("today"), false);
    t->addButton(QStringLiteral("next"), QStringLiteral("Jump One Day Forward"), icon("nextday"), false);
    t->addButton(QStringLiteral("ff"), QStringLiteral("Jump One Month Forward"), icon("ff"), false);
    t->addSeparatorItem();
    t->addButton(QStringLiteral("notes"), QStringLiteral("NotePad (Toggle)"), icon("notes"), false, true);
    t->addSeparatorItem();
    t->addButton(QStringLiteral("calendar"), QStringLiteral("Calendar (Toggle)"), icon("calendar"), false, true);
    t->addButton(QStringLiteral("viewtree"), QStringLiteral("TreeView (toggle)"), icon("viewtree"), false, true);
    t->setValue(QStringLiteral("calendar"), 1);
}

void frmMain::buildBody()
{
    Line1 = new QFrame(m_client);
    Line1->setObjectName(QStringLiteral("Line1_0"));
    // The etched line under the menu: its shadow and its light from the theme.
    Line1->setAutoFillBackground(true);
    Line1->setBackgroundRole(QPalette::Mid);
    Line2 = new QFrame(m_client);
    Line2->setObjectName(QStringLiteral("Line2_0"));
    Line2->setAutoFillBackground(true);
    Line2->setBackgroundRole(QPalette::Light);

    TreeView1 = new TreeView(m_client);
    TreeView1->setVisible(false);

    MainText1 = new RichTextBox(m_client);
    MainText1->setObjectName(QStringLiteral("MainText1"));
    MainText1->setEnabled(false);

    StatusBar1 = new StatusBar(g.clock, m_client);
}

double frmMain::twipsPerPixelX() const
{
    return 1440.0 / logicalDpiX();
}
double frmMain::twipsPerPixelY() const
{
    return 1440.0 / logicalDpiY();
}
int frmMain::toPixelsX(int twips) const
{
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
    return toTwipsX(m_client->width());
}
int frmMain::innerHeightTwips() const
{
    return toTwipsY(m_client->height());
}

void frmMain::showDone(const QString& what)
{
    if (StatusPanel* tip = StatusBar1->panel(QStringLiteral("VelkTip")))
        tip->setText(what);
}

void frmMain::onClick(QAction* action, QObject* context, std::function<void()> fn)
{
    QObject::connect(action, &QAction::triggered, context, [action, fn](bool checked) {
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
    return QMainWindow::eventFilter(watched, event);
}

void frmMain::changeEvent(QEvent* event)
{
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange)
        Form_Resize();
}

void frmMain::Form_Resize()
{
    if (isMinimized()) {
        if (m_stateSteps)
            m_stateSteps->Minimized();
        return;
    }
    if (m_stateSteps && !m_stateSteps->Restored())
        return;
    placeControls();
}

void frmMain::closeEvent(QCloseEvent* event)
{
    if (m_closeCheck && !m_closeCheck()) {
        event->ignore();
        return;
    }
    emit Unload();
    event->accept();
}

}  // namespace velk
