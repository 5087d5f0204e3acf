// The calendar window on the real widgets: its cells and buttons, the refresh that every
// change of date ends in (grid, colours, selection, caption, navigation lists), clicks
// on grey cells at the year limits, the pop-up menu, the close box and the owner.
#include "MainWindowFixture.h"
#include "navigation/ui/frmCal.h"
#include "navigation/ui/NotepadMode.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QApplication>
#include <QCloseEvent>
#include <QTest>
#include <cstdlib>
#include <QtTest/qtestspontaneevent.h>

using namespace velk;
using velk::test::DiaryWorld;
using velk::test::rtfEntry;

namespace {

// Day cells and headers are QLabels named "Label2_<n>" under the calendar window. Null if there is
// no such child.
QLabel* cell(DiaryWorld& w, int n)
{
    return w.g.cal->findChild<QLabel*>(QStringLiteral("Label2_%1").arg(n));
}
QPushButton* button(DiaryWorld& w, int i)
{
    // The five buttons are named "Command1_0" to "Command1_4".
    return w.g.cal->findChild<QPushButton*>(QStringLiteral("Command1_%1").arg(i));
}
// The colour a cell's number is drawn in, read from the drawn pixels rather than the
// palette: of the pixels inside the cell's border, the one farthest from the
// background, which is a fully covered pixel of a glyph.
QColor textColor(QLabel* label)
{
    const QImage image = label->grab().toImage().convertToFormat(QImage::Format_RGB32);
    // Pixel (2,2) stands for the background. The scan keeps a two-pixel margin on every side so a
    // selected cell's box frame is not taken for text.
    const QColor background = image.pixelColor(2, 2);
    auto distance = [&background](const QColor& c) {
        return std::abs(c.red() - background.red()) + std::abs(c.green() - background.green()) +
               std::abs(c.blue() - background.blue());
    };
    QColor farthest = background;
    for (int y = 2; y < image.height() - 2; ++y)
        for (int x = 2; x < image.width() - 2; ++x) {
            const QColor c = image.pixelColor(x, y);
            // Distance is the sum of the channel differences. The strict > keeps the first of
            // equally distant pixels.
            if (distance(c) > distance(farthest))
                farthest = c;
        }
    return farthest;
}

// Drawn text is smoothed at its edges, so a colour counts as drawn when its most
// covered pixel is close to it.
bool drawnIn(QLabel* label, const QColor& expected)
{
    const QColor c = textColor(label);
    // Each channel may differ by up to 40 from the expected colour.
    return std::abs(c.red() - expected.red()) <= 40 && std::abs(c.green() - expected.green()) <= 40 &&
           std::abs(c.blue() - expected.blue()) <= 40;
}

// On failure the message shows the colour actually found, as #rrggbb.
#define VERIFY_DRAWN_IN(label, expected) QVERIFY2(drawnIn(label, expected), qPrintable(textColor(label).name()))

// Opens an empty diary with one entry (so no welcome entries appear) and refreshes on the
// given date with the calendar shown.
void openOn(DiaryWorld& w, int year, int month, int day)
{
    w.createAndOpen();
    w.putEntry(QStringLiteral("1500/01/01"), rtfEntry("Far away"));
    w.goTo(year, month, day);
    w.g.cal->show();
    QVERIFY(QTest::qWaitForWindowExposed(w.g.cal));
}

}  // namespace

class tst_calendar : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { test::enterTestMode(); }

    void window_hasNamedControlsAtTheirPlaces()
    {
        DiaryWorld w;
        // CalLeft and CalTop are in the same units as the design sizes below. The window's
        // position must be these values times px and py.
        w.g.CalLeft = 1500;
        w.g.CalTop = 750;
        frmCal& cal = CalendarWindow(w.g);
        QCOMPARE(w.g.cal, &cal);
        QCOMPARE(cal.objectName(), QStringLiteral("frmCal"));
        QVERIFY(cal.windowFlags() & Qt::Tool);
        QVERIFY(!(cal.windowFlags() & Qt::WindowMinimizeButtonHint));
        QVERIFY(!(cal.windowFlags() & Qt::WindowMaximizeButtonHint));
        QCOMPARE(cal.parentWidget(), w.f);  // CalOnTop 1 by default

        // px and py scale design lengths by logical DPI / 1440. At 96 dpi the width of 2790
        // becomes 2790 × 96 / 1440 = 186 pixels.
        const double px = cal.logicalDpiX() / 1440.0;
        const double py = cal.logicalDpiY() / 1440.0;
        QCOMPARE(cal.width(), qRound(2790 * px));
        // 300 is added to the grid height for the month strip, Label1.
        QCOMPARE(cal.height(), qRound((2565 + 300) * py));  // the month strip on top
        QCOMPARE(cal.pos(), QPoint(qRound(1500 * px), qRound(750 * py)));

        const QStringList headers = {"Su", "Mo", "Tu", "We", "Th", "Fr", "Sa"};
        for (int i = 0; i < 7; ++i) {
            // Header labels use the indices in frmCal::HeaderIndices, since 1–42 hold the days.
            // Each header sits 360 units right of the previous one, starting at 120.
            auto* h = cal.findChild<QLabel*>(QStringLiteral("Label2_%1").arg(frmCal::HeaderIndices[size_t(i)]));
            QVERIFY(h);
            QCOMPARE(h->text(), headers[i]);
            QCOMPARE(h->x(), qRound((120 + 360 * i) * px));
        }
        for (int n = 1; n <= 42; ++n)
            QVERIFY(cal.findChild<QLabel*>(QStringLiteral("Label2_%1").arg(n)));
        // Cell 42 is in column 6 and row 5, with rows 240 units apart.
        QCOMPARE(cal.Label2[42]->geometry().topLeft(),
                 QPoint(qRound((120 + 360 * 6) * px), qRound((120 + 240 * 5) * py)));
        const QStringList captions = {"<<", "<", "Today", ">", ">>"};
        for (int i = 0; i < 5; ++i)
            QCOMPARE(cal.findChild<QPushButton*>(QStringLiteral("Command1_%1").arg(i))->text(), captions[i]);
    }

    void window_withoutCalOnTop_hasNoOwnerAndFollowsTheSetting()
    {
        DiaryWorld w;
        w.g.CalOnTop = 0;
        // With CalOnTop 0 the window is created without a parent.
        frmCal& cal = CalendarWindow(w.g);
        QCOMPARE(cal.parentWidget(), nullptr);
        cal.show();
        const QPoint where = cal.pos();

        w.g.CalOnTop = 1;
        // ApplyCalendarOnTop reparents the existing window without hiding or moving it.
        ApplyCalendarOnTop(w.g);
        QCOMPARE(cal.parentWidget(), w.f);
        QVERIFY(cal.isVisible());
        QCOMPARE(cal.pos(), where);

        w.g.CalOnTop = 0;
        ApplyCalendarOnTop(w.g);
        QCOMPARE(cal.parentWidget(), nullptr);  // the owner it had before
        QVERIFY(cal.isVisible());
    }

    void refresh_february1998_greyNeighboursSelectionAndCaption()
    {
        DiaryWorld w;
        openOn(w, 1998, 2, 12);
        frmCal& cal = *w.g.cal;
        QCOMPARE(cal.windowTitle(), QStringLiteral("February 1998"));
        // The month and year show inside the window too, whole: a window manager's
        // caption bar is too short for them.
        QCOMPARE(cal.Label1->text(), QStringLiteral("February 1998"));
        QVERIFY(cal.Label1->isVisible());
        QVERIFY(cal.rect().contains(cal.Label1->geometry()));
        QVERIFY(cal.Label1->fontMetrics().horizontalAdvance(QStringLiteral("September 2026")) <=
                cal.Label1->contentsRect().width());
        QVERIFY(!cal.Label1->geometry().intersects(cal.Picture2->geometry()));
        // February 1998 has offset 7: cells 1–7 are grey 25–31, cell 8 is the 1st, cell 35 the
        // 28th, and cells 36–42 are grey 1–7.
        QCOMPARE(cal.MonthGridOffset, 7);
        for (int n = 1; n <= 7; ++n) {
            QCOMPARE(cell(w, n)->text(), QString::number(24 + n));
            VERIFY_DRAWN_IN(cell(w, n), QColor(128, 128, 128));
        }
        QCOMPARE(cell(w, 8)->text(), QStringLiteral("1"));
        VERIFY_DRAWN_IN(cell(w, 8), QColor(0, 0, 0));
        QCOMPARE(cell(w, 35)->text(), QStringLiteral("28"));
        for (int n = 36; n <= 42; ++n) {
            QCOMPARE(cell(w, n)->text(), QString::number(n - 35));
            VERIFY_DRAWN_IN(cell(w, n), QColor(128, 128, 128));
        }
        // The 12th sits in cell 12 + 7 = 19, which is marked by a box frame.
        QCOMPARE(cal.SelectedDayCell, 19);
        QCOMPARE(cell(w, 19)->frameShape(), QFrame::Box);

        w.goTo(1998, 3, 1);  // the border moves with the selection
        QCOMPARE(cal.SelectedDayCell, 1 + MonthGridOffset(1998, 3));
        QCOMPARE(cell(w, 19)->frameShape(), QFrame::NoFrame);
        QCOMPARE(cell(w, cal.SelectedDayCell)->frameShape(), QFrame::Box);
        QCOMPARE(cal.windowTitle(), QStringLiteral("March 1998"));
    }

    void refresh_colourOfEachDayFollowsItsEntry()
    {
        DiaryWorld w;
        w.createAndOpen();
        // Codes 0, 1, 2 and 3 give blue, green, yellow and red, and an entry with no code is drawn
        // blue. Today's entry with code 0 is drawn red.
        w.putEntry(QStringLiteral("2026/12/13"), rtfEntry("Today"), 0);  // the pinned clock's today
        w.putEntry(QStringLiteral("2026/12/01"), rtfEntry("Yellow"), 2);
        w.putEntry(QStringLiteral("2026/12/02"), rtfEntry("Green"), 1);
        w.putEntry(QStringLiteral("2026/12/03"), rtfEntry("Red"), 3);
        w.putEntry(QStringLiteral("2026/12/04"), rtfEntry("No colour yet"));
        w.putEntry(QStringLiteral("2026/12/05"), rtfEntry("Blue"), 0);
        w.putEntry(QStringLiteral("2026/11/30"), rtfEntry("Last month"), 2);
        w.goTo(2026, 12, 20);
        // off counts the grey cells before day 1. Day d sits in cell d + off, and cell off holds
        // the last day of November.
        const int off = w.g.cal->MonthGridOffset;
        VERIFY_DRAWN_IN(cell(w, 13 + off), QColor(255, 0, 0));
        VERIFY_DRAWN_IN(cell(w, 1 + off), QColor(255, 255, 0));
        VERIFY_DRAWN_IN(cell(w, 2 + off), QColor(0, 255, 0));
        VERIFY_DRAWN_IN(cell(w, 3 + off), QColor(255, 0, 0));
        VERIFY_DRAWN_IN(cell(w, 4 + off), QColor(0, 0, 255));
        VERIFY_DRAWN_IN(cell(w, 5 + off), QColor(0, 0, 255));
        // The 6th has no entry, so it stays black.
        VERIFY_DRAWN_IN(cell(w, 6 + off), QColor(0, 0, 0));
        VERIFY_DRAWN_IN(cell(w, off), QColor(128, 128, 128));  // 30 November: grey anyway
    }

    void refresh_clampsTheDayToTheMonth_data()
    {
        QTest::addColumn<int>("year");
        QTest::addColumn<int>("expectedDay");
        QTest::newRow("1998") << 1998 << 28;
        QTest::newRow("2000") << 2000 << 29;
        QTest::newRow("1900 has a 29 February") << 1900 << 29;
    }

    // From 31 March, "<" keeps the 31 and the refresh clamps it to February's length.
    // MonthLengths[2], the selected cell and the day list Combo4 must all follow the new length.
    void refresh_clampsTheDayToTheMonth()
    {
        QFETCH(int, year);
        QFETCH(int, expectedDay);
        DiaryWorld w;
        openOn(w, year, 3, 31);
        button(w, 1)->click();  // "<"
        QCOMPARE(w.g.CurrentMonth, qint16(2));
        QCOMPARE(w.g.CurrentDay, qint16(expectedDay));
        QCOMPARE(w.g.MonthLengths[2], qint16(expectedDay));
        QCOMPARE(w.g.CurrentDateKey, QStringLiteral("%1/02/%2").arg(year).arg(expectedDay));
        QCOMPARE(w.g.cal->SelectedDayCell, expectedDay + MonthGridOffset(year, 2));
        QCOMPARE(w.f->Combo4->count(), expectedDay);
    }

    void cellClick_selectsDayIncludingGreyCellsAtTheLimits_data()
    {
        QTest::addColumn<QDate>("shown");
        QTest::addColumn<int>("cell");
        QTest::addColumn<QString>("key");
        // Cell 20 with offset 7 is the 13th.
        QTest::newRow("a day of the month") << QDate(1998, 2, 12) << 20 << "1998/02/13";
        QTest::newRow("grey cell of January") << QDate(1998, 2, 12) << 1 << "1998/01/25";
        QTest::newRow("grey cell of March") << QDate(1998, 2, 12) << 42 << "1998/03/07";
        // A grey cell at a year limit keeps the shown year: below December 9999 comes January
        // 9999, and above January 1000 comes December 1000.
        QTest::newRow("under December 9999") << QDate(9999, 12, 15) << 42 << "9999/01/08";
        QTest::newRow("under January 1000") << QDate(1000, 1, 15) << 1 << "1000/12/29";
    }

    void cellClick_selectsDayIncludingGreyCellsAtTheLimits()
    {
        QFETCH(QDate, shown);
        QFETCH(int, cell);
        QFETCH(QString, key);
        DiaryWorld w;
        openOn(w, shown.year(), shown.month(), shown.day());
        // ::cell names the helper function, since the local variable cell hides it.
        QTest::mouseClick(::cell(w, cell), Qt::LeftButton);
        QCOMPARE(w.g.CurrentDateKey, key);
    }

    void headerClick_changesNothing()
    {
        DiaryWorld w;
        openOn(w, 1998, 2, 12);
        // With AutoSave 0 and EntryChanged set, any refresh would ask whether to save. An empty
        // message list therefore shows that the header clicks ran no refresh.
        w.g.AutoSave = 0;
        w.g.EntryChanged = true;  // a refresh would ask to save
        QTest::mouseClick(cell(w, 66), Qt::LeftButton);
        QTest::mouseClick(cell(w, 78), Qt::LeftButton);
        QCOMPARE(w.g.CurrentDateKey, QStringLiteral("1998/02/12"));
        QVERIFY(w.ui.messages().isEmpty());
    }

    void buttons_stepMonthYearAndToday_data()
    {
        QTest::addColumn<QDate>("from");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("key");
        QTest::newRow("<< a year back") << QDate(1998, 5, 10) << 0 << "1997/05/10";
        QTest::newRow("<< at 1000 stays") << QDate(1000, 5, 10) << 0 << "1000/05/10";
        QTest::newRow("< from January 1000") << QDate(1000, 1, 10) << 1 << "1000/12/10";
        QTest::newRow("Today") << QDate(1998, 5, 10) << 2 << "2026/12/13";
        // > keeps the 31, which January has. >> from 29 February 2000 lands in 2001, where the
        // refresh clamps the day to 28.
        QTest::newRow("> from December") << QDate(1999, 12, 31) << 3 << "2000/01/31";
        QTest::newRow("> from December 9999") << QDate(9999, 12, 31) << 3 << "9999/01/31";
        QTest::newRow(">> to a short February") << QDate(2000, 2, 29) << 4 << "2001/02/28";
        QTest::newRow(">> at 9999 stays") << QDate(9999, 5, 10) << 4 << "9999/05/10";
    }

    void buttons_stepMonthYearAndToday()
    {
        QFETCH(QDate, from);
        QFETCH(int, index);
        QFETCH(QString, key);
        DiaryWorld w;
        openOn(w, from.year(), from.month(), from.day());
        QTest::mouseClick(button(w, index), Qt::LeftButton);
        QCOMPARE(w.g.CurrentDateKey, key);
    }

    void buttonAtTheLimit_stillSavesAndReloads()
    {
        DiaryWorld w;
        openOn(w, 1000, 6, 1);
        // Even when "<<" cannot move the date, the click saves the edited text and reloads the
        // entry, which clears EntryChanged.
        w.g.AutoSave = 1;
        w.f->MainText1->setText(QStringLiteral("The first June"));
        button(w, 0)->click();  // "<<" cannot go below 1000
        QCOMPARE(w.g.CurrentDateKey, QStringLiteral("1000/06/01"));
        QVERIFY(w.entry(QStringLiteral("1000/06/01")));
        QVERIFY(!w.g.EntryChanged);
    }

    void enter_runsToday()
    {
        DiaryWorld w;
        openOn(w, 1998, 5, 10);
        w.g.cal->activateWindow();
        w.g.cal->setFocus();
        // Return in the calendar window acts as Today and gives the pinned 2026/12/13.
        QTest::keyClick(w.g.cal, Qt::Key_Return);
        QCOMPARE(w.g.CurrentDateKey, QStringLiteral("2026/12/13"));
    }

    void rightButtonRelease_popsUpTheNavigationMenu()
    {
        DiaryWorld w;
        openOn(w, 1998, 2, 12);
        // A right-button release on a header, a day, a button, the picture or the window itself
        // emits navigationMenuRequested once each and changes no date.
        QSignalSpy spy(w.g.cal, &frmCal::navigationMenuRequested);
        QTest::mouseClick(cell(w, 66), Qt::RightButton);  // a weekday header
        QTest::mouseClick(cell(w, 10), Qt::RightButton);  // a day
        QTest::mouseClick(button(w, 2), Qt::RightButton);
        QTest::mouseClick(w.g.cal->Picture1, Qt::RightButton, {}, QPoint(2, 2));
        QTest::mouseClick(w.g.cal, Qt::RightButton, {}, QPoint(w.g.cal->width() - 2, w.g.cal->height() - 2));
        QCOMPARE(spy.count(), 5);
        QCOMPARE(w.g.CurrentDateKey, QStringLiteral("1998/02/12"));
        // The menu appears after the event loop has run, so QTRY_VERIFY waits for it. It is then
        // hidden so it does not stay open.
        QTRY_VERIFY(w.f->mnuNav->isVisible());
        w.f->mnuNav->hide();
    }

    void closeBox_hidesThroughTheToggle()
    {
        DiaryWorld w;
        openOn(w, 1998, 2, 12);
        w.g.Calendar = 1;
        w.f->mnuViewItem[4]->setChecked(true);
        w.f->Toolbar3->setValue(QStringLiteral("calendar"), 1);
        frmCal* cal = w.g.cal;

        QCloseEvent closeBox;  // the close box: the window system's close
        // A spontaneous close event stands for the close box. The window ignores it and hides, and
        // the Calendar setting, the View check mark and the toolbar value all turn off together.
        QSpontaneKeyEvent::setSpontaneous(&closeBox);
        // close() would send an event that is not spontaneous, which the window accepts, as the
        // end of this test shows.
        qApp->notify(cal, &closeBox);  // delivered as the window system delivers it
        QVERIFY(!closeBox.isAccepted());
        QVERIFY(!cal->isVisible());
        QCOMPARE(w.g.cal, cal);  // hidden, not destroyed
        QCOMPARE(w.g.Calendar, qint16(0));
        QVERIFY(!w.f->mnuViewItem[4]->isChecked());
        QCOMPARE(w.f->Toolbar3->value(QStringLiteral("calendar")), 0);

        // trigger does nothing on a disabled action, so the item is enabled first.
        w.f->mnuViewItem[4]->setEnabled(true);  // a diary is open
        w.f->mnuViewItem[4]->trigger();         // View, "&Calendar": back again
        QVERIFY(cal->isVisible());
        QCOMPARE(w.g.Calendar, qint16(1));
        QVERIFY(w.f->mnuViewItem[4]->isChecked());
        QCOMPARE(w.f->Toolbar3->value(QStringLiteral("calendar")), 1);

        // The program's own close is accepted and hides the window, but it leaves Calendar at 1.
        QVERIFY(cal->close());  // the program's own close goes ahead
        QVERIFY(!cal->isVisible());
        QCOMPARE(w.g.Calendar, qint16(1));
    }

    // View > "&Calendar" holds the choice: whichever control toggles it, the window, the
    // button, the check mark and Calendar agree.
    void calendarChoice_followsTheViewItem_data()
    {
        QTest::addColumn<QString>("control");
        QTest::newRow("View menu") << "menu";
        QTest::newRow("navigation bar button") << "button";
        QTest::newRow("check mark set by the program") << "mark";
    }
    void calendarChoice_followsTheViewItem()
    {
        QFETCH(QString, control);
        DiaryWorld w;
        openOn(w, 1998, 2, 12);
        w.g.SetCommandState(1);  // the menu and the button are on while a diary is open
        w.g.Calendar = 1;
        QAction* item = w.f->mnuViewItem[ViewItem::Calendar];
        QVERIFY(item->isChecked());
        // Three toggles: off, on, off. The menu and the toolbar trigger a flip, while "mark" sets
        // the check directly. After each toggle the window, the check mark, the toolbar value and
        // Calendar must agree.
        for (const bool shown : {false, true, false}) {
            if (control == QLatin1String("menu"))
                item->trigger();
            else if (control == QLatin1String("button"))
                w.f->Toolbar3->button(QStringLiteral("calendar"))->trigger();
            else
                item->setChecked(shown);
            QCOMPARE(w.g.cal->isVisible(), shown);
            QCOMPARE(item->isChecked(), shown);
            QCOMPARE(w.f->Toolbar3->value(QStringLiteral("calendar")), shown ? 1 : 0);
            QCOMPARE(w.g.Calendar, qint16(shown ? 1 : 0));
        }
    }

    void refresh_bringsTheNavigationListsInLine()
    {
        DiaryWorld w;
        // Month names are added so the refresh has a month list to select in. Index 11 is
        // December.
        w.f->Combo3->addItems({"January", "February", "March", "April", "May", "June", "July", "August", "September",
                               "October", "November", "December"});
        openOn(w, 1999, 12, 31);
        QCOMPARE(w.f->Combo4->count(), 31);
        QCOMPARE(w.f->Combo4->itemText(0), QStringLiteral("01"));
        QCOMPARE(w.f->Combo4->itemText(30), QStringLiteral("31"));
        QCOMPARE(w.f->Combo4->currentIndex(), 30);
        QCOMPARE(w.f->Combo3->currentIndex(), 11);
        QCOMPARE(w.f->Combo3->currentText(), QStringLiteral("December"));
        // The year list spans 20 years either side: 1979..2019 for 1999, 41 entries.
        QCOMPARE(w.f->Combo5->count(), 41);
        QCOMPARE(w.f->Combo5->itemText(0), QStringLiteral("1979"));
        QCOMPARE(w.f->Combo5->currentText(), QStringLiteral("1999"));

        // Every selection change the refresh makes happens while CalendarRefreshing is set.
        QList<bool> flags;
        // Each index change records the flag at that moment. A false would mean a selection change
        // happened outside the refresh.
        for (QComboBox* list : {w.f->Combo3, w.f->Combo4, w.f->Combo5})
            connect(list, &QComboBox::currentIndexChanged, this, [&] { flags << w.g.CalendarRefreshing; });
        w.goTo(2000, 2, 3);
        QVERIFY(!flags.isEmpty());
        QVERIFY(!flags.contains(false));
        QVERIFY(!w.g.CalendarRefreshing);
        QCOMPARE(w.f->Combo4->count(), 29);
        QCOMPARE(w.f->Combo4->currentText(), QStringLiteral("03"));
        // For 2000 the list is rebuilt as 1980..2020, with 2000 at index 20.
        QCOMPARE(w.f->Combo5->itemText(0), QStringLiteral("1980"));
        QCOMPARE(w.f->Combo5->itemText(40), QStringLiteral("2020"));
        QCOMPARE(w.f->Combo5->currentIndex(), 20);
        QCOMPARE(w.f->Combo3->currentText(), QStringLiteral("February"));
    }

    void refresh_leavesNotepadModeFirst()
    {
        DiaryWorld w;
        openOn(w, 1998, 2, 12);
        w.g.AutoSave = 1;
        // NotepadToggle puts the main text on the common notes page and checks mnuNavItem[0].
        NotepadToggle(w.g);
        QVERIFY(w.f->mnuNavItem[0]->isChecked());
        w.f->MainText1->setText(QStringLiteral("Common notes, edited"));

        // Clicking a day first leaves notepad mode: the recordset returns to Diary and the edited
        // notes go to the Notes table's Text field, not into the 12th's entry.
        QTest::mouseClick(cell(w, 20), Qt::LeftButton);  // 13 February
        QCOMPARE(w.g.DiaryRecordset->Name(), QStringLiteral("Diary"));
        QVERIFY(!w.f->mnuNavItem[0]->isChecked());
        QCOMPARE(w.g.CurrentDateKey, QStringLiteral("1998/02/13"));
        QVERIFY(!w.entry(QStringLiteral("1998/02/12")));  // the notes went to their page only
        auto notes = w.g.DiaryDatabase->OpenRecordset(QStringLiteral("Notes"));
        notes->MoveFirst();
        QVERIFY(notes->FieldText(QStringLiteral("Text")).contains(QStringLiteral("Common notes, edited")));
    }

    void failedRefresh_clearsTheRefreshingFlag()
    {
        DiaryWorld w;
        openOn(w, 1998, 2, 12);
        w.g.DiaryRecordset.reset();  // the diary went away under the window
        // With DiaryRecordset reset, the refresh throws store::DbError, and the flag must already
        // be cleared when it does.
        QVERIFY_THROWS_EXCEPTION(store::DbError, w.g.RefreshCalendar());
        QVERIFY(!w.g.CalendarRefreshing);
        // A click reports the failure instead of letting it escape the handler.
        button(w, 3)->click();
        // Exactly one message is shown for the failed refresh.
        QCOMPARE(w.ui.messages().size(), 1);
    }

    void initTables_fillsMonthNamesAndLengths()
    {
        DiaryWorld w;
        w.g.CurrentYear = 1900;
        // InitTables takes February's length from CurrentYear: 1900 gives 29 and 1901 gives 28.
        // Index 0 is unused.
        w.g.InitTables();
        QCOMPARE(w.g.MonthNames[1], QStringLiteral("January"));
        QCOMPARE(w.g.MonthNames[12], QStringLiteral("December"));
        const qint16 lengths[13] = {0, 31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
        for (int m = 1; m <= 12; ++m)
            QCOMPARE(w.g.MonthLengths[size_t(m)], lengths[m]);
        w.g.CurrentYear = 1901;
        w.g.InitTables();
        QCOMPARE(w.g.MonthLengths[2], qint16(28));
    }
};

// QTEST_MAIN rather than the GUI-less form, since these tests create, draw and grab real widgets.
QTEST_MAIN(tst_calendar)
#include "tst_calendar.moc"
