#pragma once
// The main window: the menus, the three bar strips with their toolbars and lists, the
// entry tree, the editor, the status bar and the two timers, each a public member named
// as the program names it (and carrying that name as its objectName).
//
// This file holds the widgets and their placement only. The handlers of each menu, bar
// and control live in the ui/ folder of the subsystem they belong to and connect
// themselves to these members; shell/MainAssembly makes them all, once.
#include "controls/RichTextBox.h"
#include "controls/StatusBar.h"
#include "controls/ToolBar.h"
#include "controls/TreeView.h"
#include "window/MainLayout.h"
#include "window/MenuIndex.h"

#include <QList>
#include <QMainWindow>
#include <QPointer>
#include <functional>

class QAction;
class QComboBox;
class QFrame;
class QMenu;
class QTimer;

namespace velk {

class DiaryGlobals;

// What the window's resize handling asks when the window is minimised or comes back;
// the tray and lock handler answers. The form knows no handler, only this.
class WindowStateSteps {
public:
    virtual ~WindowStateSteps() = default;
    // The window has been minimised; nothing else of the resize handling runs.
    virtual void Minimized() = 0;
    // The window is normal or maximised; false ends the resize handling here (the
    // window went back to minimised).
    virtual bool Restored() = 0;
};

class frmMain : public QMainWindow {
    Q_OBJECT
public:
    explicit frmMain(DiaryGlobals& g, QWidget* parent = nullptr);
    ~frmMain() override;

    DiaryGlobals& g;

    // Menus. Each list is the menu's control array: element i is item i (separators
    // included, as QAction separators), objectName "<array>_<i>"; MenuIndex.h names them.
    QMenu* mnuFile = nullptr;
    QMenu* mnuEdit = nullptr;
    QMenu* mnuNav = nullptr;      // "&Navigation"; also the pop-up menu of the calendar and the tree
    QMenu* mnuNavCal = nullptr;   // submenu of mnuNavItem(2)
    QMenu* mnuNavTree = nullptr;  // submenu of mnuNavItem(3)
    QMenu* mnuView = nullptr;
    QMenu* mnuInsert = nullptr;
    QMenu* mnuFormat = nullptr;
    QMenu* mnuHelp = nullptr;
    QMenu* mnuSysTray = nullptr;  // "System Tray": never in the menu bar

    QList<QAction*> mnuFileItem;     // 0..13
    QList<QAction*> RecentFile;      // 0 separator, 1..4 the recent diaries
    QList<QAction*> mnuExitItem;     // 0 separator, 1 "E&xit"
    QList<QAction*> mnuEditItem;     // 0..12
    QList<QAction*> mnuNavItem;      // 0 "&NotePad", 1 separator, 2 "&Calendar", 3 "&TreeView"
    QList<QAction*> mnuNavCalItem;   // 0..4 the date steps
    QList<QAction*> mnuNavTreeItem;  // 0..3 the entry steps
    QList<QAction*> mnuViewItem;     // 0..11
    QList<QAction*> mnuInsertItem;   // 0..4 (MenuIndex.h)
    QList<QAction*> mnuFormatItem;   // 0..6
    QList<QAction*> mnuHelpItem;  // 0 "&Help Topics", 1 "&Context Sensitive Help", 2 separator, 3 "&About Velk Diary"
    QList<QAction*> mnuSysTrayItem;  // 0 "&Restore", 1 separator, 2 "E&xit"

    // The etched rule under the menu bar (objectNames Line1_0, Line2_0).
    QFrame* Line1 = nullptr;
    QFrame* Line2 = nullptr;

    // The bar strips and their contents.
    QWidget* Picture1 = nullptr;  // main toolbar strip
    QWidget* Picture2 = nullptr;  // format bar strip
    QWidget* Picture3 = nullptr;  // navigation bar strip
    ToolBar* Toolbar1 = nullptr;  // main toolbar: Toolbar1->button("save") ...
    ToolBar* Toolbar2 = nullptr;  // format bar
    ToolBar* Toolbar3 = nullptr;  // navigation bar
    QComboBox* Combo1 = nullptr;  // font names (format bar)
    QComboBox* Combo2 = nullptr;  // font sizes (format bar)
    QComboBox* Combo3 = nullptr;  // month names (navigation bar)
    QComboBox* Combo4 = nullptr;  // days (navigation bar)
    QComboBox* Combo5 = nullptr;  // years (navigation bar)

    TreeView* TreeView1 = nullptr;
    RichTextBox* MainText1 = nullptr;
    StatusBar* StatusBar1 = nullptr;  // StatusBar1->panel("color") ...

    QTimer* Timer1 = nullptr;  // 100 ms poll
    QTimer* Timer2 = nullptr;  // 30 s tip rotation

    // The client area (below the menu bar) that the layout places everything in.
    QWidget* client() const { return m_client; }

    // Twips <-> pixels with this window's logical DPI (15 twips a pixel at 96 DPI).
    double twipsPerPixelX() const;
    double twipsPerPixelY() const;
    int toPixelsX(int twips) const;
    int toPixelsY(int twips) const;
    int toTwipsX(int pixels) const;
    int toTwipsY(int pixels) const;

    // Inner (client) size in twips, status bar included.
    int innerWidthTwips() const;
    int innerHeightTwips() const;

    // Runs fn when the user (or code, through trigger()) clicks the action. For an
    // action with a check mark the click does not change the mark by itself: the
    // handler decides, as the program's toggles expect.
    static void onClick(QAction* action, QObject* context, std::function<void()> fn);

    // Tells on the status bar's tip panel what a command has just done ("Exported 12
    // entries to diary.html"); the next tip replaces it.
    void showDone(const QString& what);

    // Places the strips, the editor, the tree and the status bar for the window's
    // inner size, the bars the View menu shows and the tree's side (TreeLeft).
    void placeControls();
    // What the placement is computed from, as the window stands now.
    layout::LayoutInput layoutInput() const;

    // Where a dialog of the given size (twips) opens near this window: by its lower left
    // corner, at least 500 twips inside the screen. In pixels.
    QPoint dialogPositionNear(int widthTwips, int heightTwips) const;
    // The smallest inner area in which every bar shows all its buttons, the status bar
    // all its panels side by side, and the editor a few lines under three bars.
    QSize minimumInnerSize() const;

    // Who runs the minimise and restore steps of the resize handling (none: only the layout).
    void setWindowStateSteps(WindowStateSteps* steps) { m_stateSteps = steps; }
    // Asked when the user closes the window; false keeps it open (an entry that could
    // not be saved stays in the editor).
    void setCloseCheck(std::function<bool()> check) { m_closeCheck = std::move(check); }

signals:
    // The window is closing: the exit sequence runs on this (it cannot be cancelled).
    void Unload();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void buildMenus();
    void buildBars();
    void buildBody();
    void Form_Resize();

    QWidget* m_client = nullptr;
    WindowStateSteps* m_stateSteps = nullptr;
    std::function<bool()> m_closeCheck;
};

}  // namespace velk
