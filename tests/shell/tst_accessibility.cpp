// Every window of the program without a mouse: each control Tab can reach has an
// accessible name a screen reader can speak, and Tab visits the controls in reading order
// (top to bottom, each row left to right).
#include "MainWindowFixture.h"
#include "controls/AccessibleWindow.h"
#include "editor/ui/frmPara.h"
#include "editor/ui/frmTabs.h"
#include "navigation/ui/frmCal.h"
#include "preferences/ui/HelpWindow.h"
#include "preferences/ui/frmAbout.h"
#include "preferences/ui/frmOpt.h"
#include "preferences/ui/frmWarn.h"
#include "printing/ui/frmPageSetup.h"
#include "printing/ui/frmPrint.h"
#include "search/ui/frmFind.h"
#include "search/ui/frmRep.h"
#include "store/ui/frmBack.h"
#include "store/ui/frmChng.h"
#include "store/ui/frmPass.h"

#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QTabBar>
#include <functional>

using namespace velk;
using namespace velk::test;

namespace {

using WindowMaker = std::function<QWidget*(MainWorld&)>;

// Returns true for a widget that is only a piece of a larger control: one that hands its focus to
// a proxy, or one that sits anywhere below a combo box, spin box, scroll area or tab bar inside
// the window. Such pieces, like a spin box's inner line edit, are spoken and reached through their
// outer control, so they are not counted as stops of their own.
bool isPartOfAnother(const QWidget* w, const QWidget* window)
{
    if (w->focusProxy())
        return true;
    // The walk ends at the window itself, so containers above it never count. A null parent also
    // ends it, for a widget that has been moved out of the tree.
    for (const QWidget* p = w->parentWidget(); p && p != window; p = p->parentWidget())
        if (qobject_cast<const QComboBox*>(p) || qobject_cast<const QAbstractSpinBox*>(p) ||
            qobject_cast<const QAbstractScrollArea*>(p) || qobject_cast<const QTabBar*>(p))
            return true;
    return false;
}

// What the user can reach with Tab now: shown, enabled, taking focus by Tab.
bool reachable(const QWidget* w, const QWidget* window)
{
    // findChildren also returns widgets of dialogs parented to this window, so window() must
    // match. isVisibleTo judges visibility against the window alone, so hidden pages drop out.
    // Only StrongFocus and WheelFocus carry the TabFocus bit; ClickFocus does not, so controls
    // reached only by clicking are not stops.
    return w->window() == window && w->isVisibleTo(window) && w->isEnabled() &&
           (w->focusPolicy() & Qt::TabFocus) == Qt::TabFocus && !isPartOfAnother(w, window);
}

// Maps every control to the window's own coordinates, so controls under different parents can be
// compared on one grid.
QRect placeIn(const QWidget* window, const QWidget* w)
{
    return QRect(w->mapTo(window, QPoint(0, 0)), w->size());
}

// Builds the failure text from the object name, the class and the place, as in "okButton
// (QPushButton) at 10,20 80x24".
QString describe(const QWidget* window, const QWidget* w)
{
    const QRect r = placeIn(window, w);
    return QStringLiteral("%1 (%2) at %3,%4 %5x%6")
        .arg(w->objectName(), QString::fromLatin1(w->metaObject()->className()))
        .arg(r.x())
        .arg(r.y())
        .arg(r.width())
        .arg(r.height());
}

}  // namespace

class tst_accessibility : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { enterTestMode(); }

    // Each row gets its own MainWorld and builds its window from it. The main window and the
    // calendar come from the world; every other window is made with new here.
    void everyWindow_isReadableAndInReadingOrder_data()
    {
        QTest::addColumn<WindowMaker>("make");
        QTest::newRow("frmMain") << WindowMaker([](MainWorld& w) -> QWidget* { return w.f; });
        // The main window is also walked with a diary open and its tree shown, so the controls of
        // that state are checked too.
        QTest::newRow("frmMain with a diary") << WindowMaker([](MainWorld& w) -> QWidget* {
            store::CreateDiaryFile(w.path(), false);
            w.openDirect(w.path());
            w.f->TreeView1->show();
            return w.f;
        });
        QTest::newRow("frmCal") << WindowMaker([](MainWorld& w) -> QWidget* { return &CalendarWindow(w.g); });
        QTest::newRow("frmFind") << WindowMaker([](MainWorld& w) -> QWidget* { return new frmFind(w.g, *w.f); });
        QTest::newRow("frmRep") << WindowMaker([](MainWorld& w) -> QWidget* { return new frmRep(w.g, *w.f); });
        QTest::newRow("frmOpt") << WindowMaker([](MainWorld& w) -> QWidget* { return new frmOpt(w.g, w.f); });
        QTest::newRow("frmPrint") << WindowMaker(
            [](MainWorld& w) -> QWidget* { return new frmPrint(w.g, *w.f->MainText1, w.f); });
        QTest::newRow("frmPageSetup") << WindowMaker([](MainWorld& w) -> QWidget* {
            return new frmPageSetup(print::Margins{}, PdfOnlyPrinters().settings(PdfTargetName), w.f);
        });
        QTest::newRow("frmPara") << WindowMaker([](MainWorld& w) -> QWidget* { return new frmPara(w.g, *w.f); });
        QTest::newRow("frmTabs") << WindowMaker([](MainWorld& w) -> QWidget* { return new frmTabs(w.g, *w.f); });
        QTest::newRow("frmPass") << WindowMaker([](MainWorld& w) -> QWidget* { return new frmPass(w.g, w.f); });
        QTest::newRow("frmChng") << WindowMaker([](MainWorld& w) -> QWidget* { return new frmChng(w.g, w.f); });
        QTest::newRow("frmBack") << WindowMaker(
            [](MainWorld& w) -> QWidget* { return new frmBack(w.g, w.dir.path(), w.f); });
        QTest::newRow("frmAbout") << WindowMaker([](MainWorld& w) -> QWidget* { return new frmAbout(w.g, w.f); });
        QTest::newRow("frmWarn") << WindowMaker([](MainWorld& w) -> QWidget* { return new frmWarn(w.g, w.f); });
        QTest::newRow("help window") << WindowMaker([](MainWorld&) -> QWidget* { return new HelpWindow; });
    }

    void everyWindow_isReadableAndInReadingOrder()
    {
        QFETCH(WindowMaker, make);
        // A fresh world for every row, so no window leaves focus or state behind for the next.
        // InitTables and SetToday run before make, so the window is built with the tables and
        // today already set.
        MainWorld w;
        w.g.InitTables();
        w.g.SetToday();
        QWidget* window = make(w);
        // The main window belongs to MainWorld's unique_ptr, and the calendar is reached through
        // w.g.cal, so neither is handed to the scoped pointer. Deleting the main window here would
        // delete it twice.
        QScopedPointer<QWidget> owned(window == w.f || window == w.g.cal ? nullptr : window);
        window->show();
        // Geometry and visibility are read only after the window is exposed, so the places
        // compared are the ones the user sees.
        QVERIFY(QTest::qWaitForWindowExposed(window));

        // Every tab stop of every page: the options' pages are walked one by one.
        auto* pages = window->findChild<QTabBar*>();
        // The tab bar counts only when it belongs to this window itself, not to a dialog under it.
        // A window with three pages is walked three times; any other window is walked once.
        const int pageCount = pages && pages->window() == window ? pages->count() : 1;
        for (int page = 0; page < pageCount; ++page) {
            if (pages && pages->window() == window) {
                pages->setCurrentIndex(page);
                // Lets the page switch take effect, so controls of the hidden pages are no longer
                // visible to the window and reachable() leaves them out.
                QCoreApplication::processEvents();  // as before the user's next key
            }
            QList<QWidget*> stops;
            for (QWidget* c : window->findChildren<QWidget*>())
                if (reachable(c, window))
                    stops << c;
            // The calendar is the one window allowed to have no tab stop at all.
            QVERIFY2(!stops.isEmpty() || window == w.g.cal, "no control takes the keyboard");
            for (QWidget* c : stops) {
                // trimmed() makes a name of only spaces fail as well. The message names the
                // control and its place.
                QVERIFY2(!c->accessibleName().trimmed().isEmpty(), qPrintable(describe(window, c)));
                // With VELK_SHOW_NAMES set, every spoken name is printed even when the check
                // passes, so the names can be read through by hand.
                if (qEnvironmentVariableIsSet("VELK_SHOW_NAMES"))
                    qDebug() << describe(window, c) << c->accessibleName();
            }
            if (stops.isEmpty())
                continue;

            // Tab from the first control in the chain: each next stop lies lower, or on the
            // same row further right, until the chain comes back round.
            QWidget* start = window;
            QList<QWidget*> visited;
            // The focus chain runs through every widget of the window and comes back to the
            // window, so one lap is enough. Widgets that are not stops are skipped, and a stop met
            // twice is recorded once.
            for (QWidget* n = window->nextInFocusChain(); n != window; n = n->nextInFocusChain())
                if (stops.contains(n) && !visited.contains(n))
                    visited << n;
            // Equal sizes mean every stop found by reachable() also lies in the focus chain, so
            // Tab can reach all of them.
            QCOMPARE(visited.size(), stops.size());
            Q_UNUSED(start);
            // A window that reads in columns keeps its own order (its own test checks it).
            if (window->property(OwnTabOrderProperty).toBool())
                continue;
            // The chain is a ring; start where the reading starts (the top-left stop).
            const auto first = std::min_element(visited.begin(), visited.end(), [window](QWidget* a, QWidget* b) {
                // The stop with the smaller top comes first, and a tie goes to the smaller left. A
                // stop at (200,10) comes before one at (10,40).
                const QRect ra = placeIn(window, a), rb = placeIn(window, b);
                return ra.top() != rb.top() ? ra.top() < rb.top() : ra.left() < rb.left();
            });
            // Rotation keeps the cyclic Tab order but makes the list begin at the top-left stop,
            // so the one wrap-around of the ring is not checked as a step.
            std::rotate(visited.begin(), first, visited.end());
            for (int i = 1; i < visited.size(); ++i) {
                const QRect a = placeIn(window, visited[i - 1]);
                const QRect b = placeIn(window, visited[i]);
                // The next stop is on the same row when its vertical centre lies within the
                // previous stop's top and bottom. With a from top 10 to bottom 30, and b at top 15
                // with height 20, b's centre is 25, which is within the span, so b must lie
                // further right.
                const bool sameRow = b.center().y() >= a.top() && b.center().y() <= a.bottom();
                // Otherwise b must lie lower. With a as above and b at top 40, b's centre is below
                // a's bottom of 30, so the step is in order.
                const bool below = b.center().y() > a.bottom() || (b.top() >= a.top() && !sameRow);
                const bool inOrder = sameRow ? b.left() > a.left() : below;
                QVERIFY2(inOrder, qPrintable(describe(window, visited[i - 1]) + QStringLiteral(" then ") +
                                             describe(window, visited[i])));
            }
        }
    }
};

QTEST_MAIN(tst_accessibility)
#include "tst_accessibility.moc"
