#include "navigation/ui/frmCal.h"

#include "controls/CentreOnScreen.h"
#include "controls/RichTextBox.h"
#include "navigation/CalendarSteps.h"
#include "window/DiaryGlobals.h"
#include "window/frmMain.h"
#include "window/KeepOnScreen.h"
#include "window/ScreenFit.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScreen>

namespace velk {

namespace {

// Client area and controls, in twips. A strip on top names the shown month: the
// caption bar of a tool window is too short for it under most window managers. The
// controls below keep their places relative to one another, lowered by the strip.
constexpr int CaptionHeight = 300;
constexpr int ClientWidth = 2790;
constexpr int ClientHeight = 2565 + CaptionHeight;

// The weekday header of column c (0 Sunday .. 6 Saturday): the first two letters of the
// day's short name in the user's language, "Su" to "Sa" in English.
QString weekdayCaption(int c)
{
    QString name = QLocale().standaloneDayName(c == 0 ? 7 : c, QLocale::ShortFormat).left(2);
    if (!name.isEmpty())
        name[0] = name[0].toUpper();
    return name;
}

struct ButtonPlace {
    const char* caption;
    int left, top, width, height;
};
constexpr ButtonPlace ButtonPlaces[5] = {
    {"<<", 0, 2160, 492, 372},
    {"<", 480, 2160, 492, 372},
    {QT_TRANSLATE_NOOP("velk::frmCal", "Today"), 960, 2160, 855, 375},
    {">", 1800, 2160, 492, 372},
    {">>", 2280, 2160, 492, 372},
};

constexpr Qt::WindowFlags CalendarFlags =
    Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;

// A cell of the calendar: its number drawn in the day's colour, and the selection
// border in the grid's text colour whatever that colour (a plain frame would take the
// text's colour).
class DayCell : public QLabel {
public:
    using QLabel::QLabel;

protected:
    void paintEvent(QPaintEvent* event) override
    {
        QLabel::paintEvent(event);
        if (frameShape() != QFrame::Box)
            return;
        QPainter painter(this);
        const QWidget* grid = parentWidget() ? parentWidget() : this;
        painter.setPen(QPen(grid->palette().color(QPalette::Text), lineWidth()));
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
};

void setTextColor(QLabel* label, const QColor& color)
{
    QPalette p = label->palette();
    if (p.color(QPalette::WindowText) == color)
        return;
    p.setColor(QPalette::WindowText, color);
    label->setPalette(p);
}

}  // namespace

frmCal::frmCal(DiaryGlobals& globals) : QWidget(nullptr, CalendarFlags), g(globals)
{
    setObjectName(QStringLiteral("frmCal"));
    setAttribute(Qt::WA_DeleteOnClose, false);
    buildControls();
    setFixedSize(toPixelsX(ClientWidth), toPixelsY(ClientHeight));
}

frmCal::~frmCal()
{
    if (g.cal == this)
        g.cal = nullptr;
}

int frmCal::toPixelsX(int twips) const
{
    return qRound(twips * logicalDpiX() / 1440.0);
}
int frmCal::toPixelsY(int twips) const
{
    return qRound(twips * logicalDpiY() / 1440.0);
}

void frmCal::place(QWidget* w, int left, int top, int width, int height)
{
    w->setGeometry(toPixelsX(left), toPixelsY(top), toPixelsX(width), toPixelsY(height));
}

void frmCal::buildControls()
{
    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setAlignment(Qt::AlignCenter);
    QFont bold = Label1->font();
    bold.setBold(true);
    Label1->setFont(bold);
    place(Label1, 0, 0, 2790, CaptionHeight);
    Label1->installEventFilter(this);

    Picture2 = new QWidget(this);
    Picture2->setObjectName(QStringLiteral("Picture2"));
    Picture2->setAutoFillBackground(true);
    Picture2->setBackgroundRole(QPalette::Button);
    place(Picture2, 0, CaptionHeight, 2775, 375);
    Picture2->installEventFilter(this);

    Picture1 = new QWidget(this);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setAutoFillBackground(true);
    Picture1->setBackgroundRole(QPalette::Base);
    place(Picture1, 0, CaptionHeight + 360, 2775, 1695);
    Picture1->installEventFilter(this);

    auto makeLabel = [this](QWidget* parent, int index, const QString& caption, int left, int top) {
        auto* label = new DayCell(caption, parent);
        label->setObjectName(QStringLiteral("Label2_%1").arg(index));
        label->setAlignment(Qt::AlignCenter);
        label->setAutoFillBackground(false);
        label->setFrameStyle(QFrame::NoFrame);
        // A label draws with the text role that goes with its background: in the grid
        // (a Base background) that is Text, not WindowText. The day's colour is set on
        // WindowText, so the role is fixed here or every day would show in the theme's
        // text colour.
        label->setForegroundRole(QPalette::WindowText);
        place(label, left, top, 300, 255);
        label->installEventFilter(this);
        Label2[size_t(index)] = label;
    };
    for (int c = 0; c < 7; ++c)
        makeLabel(Picture2, HeaderIndices[size_t(c)], weekdayCaption(c), 120 + 360 * c, 60);
    for (int n = 1; n <= CalendarCellCount; ++n) {
        const int c = (n - 1) % 7;
        const int r = (n - 1) / 7;
        makeLabel(Picture1, n, QString(), 120 + 360 * c, 120 + 240 * r);
    }

    for (int i = 0; i < 5; ++i) {
        const ButtonPlace& b = ButtonPlaces[i];
        // Only "Today" is a word; the arrows come back as they are.
        auto* button = new QPushButton(tr(b.caption), this);
        button->setObjectName(QStringLiteral("Command1_%1").arg(i));
        place(button, b.left, CaptionHeight + b.top, b.width, b.height);
        button->installEventFilter(this);
        connect(button, &QPushButton::clicked, this, [this, i] { Command1_Click(i); });
        Command1[size_t(i)] = button;
    }
    // "Today" answers Enter (see keyPressEvent).
    Command1[2]->setDefault(true);
}

void frmCal::showMonth(const MonthGridCells& grid, int selectedDay, const QString& caption)
{
    MonthGridOffset = grid.offset;
    if (SelectedDayCell >= 1 && SelectedDayCell <= CalendarCellCount)
        Label2[size_t(SelectedDayCell)]->setFrameStyle(QFrame::NoFrame);
    SelectedDayCell = selectedDay + grid.offset;
    if (SelectedDayCell >= 1 && SelectedDayCell <= CalendarCellCount) {
        QLabel* selected = Label2[size_t(SelectedDayCell)];
        selected->setFrameStyle(QFrame::Box | QFrame::Plain);
        selected->setLineWidth(1);
    }

    setWindowTitle(caption);
    Label1->setText(caption);

    for (int n = 1; n <= CalendarCellCount; ++n) {
        QLabel* cell = Label2[size_t(n)];
        const CalendarCell& c = grid.cells[size_t(n)];
        const QString text = QString::number(c.day);
        if (cell->text() != text)
            cell->setText(text);
        m_cellColors[size_t(n)] = c.color;
    }
    colorCells();
}

void frmCal::colorCells()
{
    const QPalette& p = Picture1->palette();
    const quint32 text = p.color(QPalette::Text).rgb() & 0xFFFFFF;
    const quint32 background = p.color(QPalette::Base).rgb() & 0xFFFFFF;
    for (int n = 1; n <= CalendarCellCount; ++n)
        setTextColor(Label2[size_t(n)], QColor::fromRgb(DayInkRgb(m_cellColors[size_t(n)], text, background)));
}

// The inner corner, as the place is saved (DiaryGlobals::windowSnapshot).
void frmCal::moveToTwips(int left, int top)
{
    setGeometry(QRect(QPoint(toPixelsX(left), toPixelsY(top)), size()));
}

bool frmCal::ownedByMain() const
{
    return g.main && parentWidget() == g.main;
}

void frmCal::setOwnedByMain(bool owned)
{
    QWidget* target = owned ? static_cast<QWidget*>(g.main) : SavedCalendarOwner.data();
    if (owned && !g.main)
        return;
    if (parentWidget() == target)
        return;
    if (owned)
        SavedCalendarOwner = parentWidget();
    // The inner rectangle: the new window's frame is not known until it is drawn.
    const QRect where = geometry();
    const bool shown = isVisible();
    setParent(target, CalendarFlags);  // reparenting hides the window
    setGeometry(where);
    if (shown)
        show();
}

void frmCal::runGuarded(const std::function<void()>& step)
{
    try {
        step();
    } catch (const store::DbError& e) {
        g.msg(e.description());
    }
}

void frmCal::Label2_Click(int index)
{
    const auto date = DateOfCalendarCell(index, {g.CurrentYear, g.CurrentMonth}, MonthGridOffset);
    if (!date)
        return;  // a weekday header
    g.CurrentYear = qint16(date->year);
    g.CurrentMonth = qint16(date->month);
    g.CurrentDay = qint16(date->day);
    runGuarded([this] { g.RefreshCalendar(); });
}

void frmCal::Command1_Click(int index)
{
    if (index == 2) {
        g.SetToday();
    } else if (const auto step = StepForCalendarButton(index, {g.CurrentYear, g.CurrentMonth})) {
        g.CurrentYear = qint16(step->year);
        g.CurrentMonth = qint16(step->month);
    } else {
        return;
    }
    runGuarded([this] { g.RefreshCalendar(); });
}

bool frmCal::eventFilter(QObject* watched, QEvent* event)
{
    // A new desktop theme (light to dark) changes the grid's background: the days are
    // drawn again in colours readable on it.
    if (watched == Picture1 && event->type() == QEvent::PaletteChange)
        colorCells();
    if (event->type() != QEvent::MouseButtonRelease)
        return QWidget::eventFilter(watched, event);
    auto* mouse = static_cast<QMouseEvent*>(event);
    if (mouse->button() == Qt::RightButton) {
        emit navigationMenuRequested(mouse->globalPosition().toPoint());
        return true;
    }
    if (mouse->button() == Qt::LeftButton) {
        if (auto* label = qobject_cast<QLabel*>(watched)) {
            const auto it = std::find(Label2.begin(), Label2.end(), label);
            if (it != Label2.end() && label->rect().contains(mouse->position().toPoint())) {
                Label2_Click(int(it - Label2.begin()));
                return true;
            }
        }
    }
    return QWidget::eventFilter(watched, event);
}

void frmCal::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::RightButton) {
        emit navigationMenuRequested(event->globalPosition().toPoint());
        return;
    }
    QWidget::mouseReleaseEvent(event);
}

void frmCal::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // A focused button takes Enter for itself; otherwise "Today" is the default.
        auto* focused = qobject_cast<QPushButton*>(focusWidget());
        const bool ours = std::find(Command1.begin(), Command1.end(), focused) != Command1.end();
        (ours ? focused : Command1[2])->click();
        return;
    }
    QWidget::keyPressEvent(event);
}

void frmCal::closeEvent(QCloseEvent* event)
{
    // The close box and the window menu only hide the window, through the toggle; a
    // close the program asks for (at exit) goes ahead.
    if (event->spontaneous()) {
        event->ignore();
        ToggleCalendar(g);
        return;
    }
    event->accept();
}

void frmCal::showEvent(QShowEvent* event)
{
    // Before the window is mapped, so it appears in its place.
    if (m_placeBesideMain && g.main && g.main->isVisible() && !g.main->isMinimized()) {
        m_placeBesideMain = false;
        placeBesideMain();
    }
    QWidget::showEvent(event);
}

void frmCal::placeBesideMain()
{
    const frmMain& main = *g.main;
    const QScreen* screen = main.screen();
    if (!screen)
        return;
    const QMargins frame = ExpectedWindowFrame();
    // Before the window manager has framed the main window, its frame is estimated.
    QRect mainFrame = main.frameGeometry();
    if (mainFrame == main.geometry())
        mainFrame = main.geometry().marginsAdded(frame);
    const int barsBottom = main.MainText1->mapTo(&main, QPoint(0, 0)).y() + main.geometry().top();
    const QPoint at = layout::besideWindow(mainFrame, size().grownBy(frame), screen->availableGeometry(), barsBottom);
    setGeometry(QRect(at + QPoint(frame.left(), frame.top()), size()));
}

void frmCal::setVisible(bool visible)
{
    QWidget::setVisible(visible && !g.DiaryLocked);
}

frmCal& CalendarWindow(DiaryGlobals& g)
{
    if (g.cal)
        return *g.cal;
    auto* cal = new frmCal(g);
    g.cal = cal;
    if (g.main) {
        // Not a child of the main window unless it owns it; it goes with the main window.
        QObject::connect(g.main, &QObject::destroyed, cal, [cal] { delete cal; });
        QObject::connect(cal, &frmCal::navigationMenuRequested, g.main, [&g](const QPoint& at) {
            if (g.main && g.main->mnuNav)
                g.main->mnuNav->popup(at);
        });
    }
    if (g.CalOnTop == 1)
        cal->setOwnedByMain(true);
    cal->moveToTwips(g.CalLeft, g.CalTop);
    cal->m_placeBesideMain = !g.CalendarPlaceSaved;
    // A place saved on a larger screen, or under another window manager's frame, must
    // not leave the calendar out of reach.
    FitOnScreen(*cal);
    KeepOnScreen(*cal);
    return *cal;
}

void ToggleCalendar(DiaryGlobals& g)
{
    const bool shown = g.Calendar != 1;
    QAction* item = g.main ? g.main->mnuViewItem[ViewItem::Calendar] : nullptr;
    if (item && item->isChecked() != shown)
        item->setChecked(shown);  // the rest follows its toggled signal
    else
        FollowCalendarItem(g, shown);
}

void FollowCalendarItem(DiaryGlobals& g, bool shown)
{
    CalendarWindow(g).setVisible(shown);
    if (g.main)
        g.main->Toolbar3->setValue(QStringLiteral("calendar"), shown ? 1 : 0);
    g.Calendar = shown ? 1 : 0;
}

void ApplyCalendarOnTop(DiaryGlobals& g)
{
    if (g.cal)
        g.cal->setOwnedByMain(g.CalOnTop == 1);
}

}  // namespace velk
