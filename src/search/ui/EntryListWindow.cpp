/*
 * Serves as the base of the list windows. Each row stores its entry key, position and length in
 * user-data roles of column 0. choose reads them back, changes the page on show to that entry or
 * to the notes page, and then selects the range in the editor. ShowEntryOf changes the entry by
 * setting the three parts of the current date and asking the calendar to refresh.
 */
#include "search/ui/EntryListWindow.h"

#include "controls/RichTextBox.h"
#include "navigation/ui/NotepadMode.h"
#include "store/diary/DateKey.h"
#include "store/diary/Recovery.h"
#include "store/engine/DbError.h"
#include "window/DiaryGlobals.h"
#include "window/frmMain.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace velk {

namespace {

// All three roles are stored on column 0 of the row, where choose reads them back.
constexpr int KeyRole = Qt::UserRole;
constexpr int PositionRole = Qt::UserRole + 1;
constexpr int LengthRole = Qt::UserRole + 2;

}  // namespace

void ShowEntryOf(DiaryGlobals& g, const QString& key)
{
    // The key is split into year, month and day; RefreshCalendar is called only after all three
    // are set.
    const DateKeyParts date = ParseDateKey(key);
    g.CurrentYear = qint16(date.year);
    g.CurrentMonth = qint16(date.month);
    g.CurrentDay = qint16(date.day);
    g.RefreshCalendar();
}

EntryListWindow::EntryListWindow(DiaryGlobals& globals, frmMain& window, const QString& objectName,
                                 const QString& caption)
    : QWidget(&window, Qt::Tool), g(globals), m(window)
{
    setObjectName(objectName);
    setWindowTitle(caption);
    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    List1 = new QTreeWidget(this);
    List1->setObjectName(QStringLiteral("List1"));
    List1->setHeaderLabels({tr("Date"), tr("Text")});
    List1->setRootIsDecorated(false);
    List1->setUniformRowHeights(true);
    List1->setAllColumnsShowFocus(true);
    List1->header()->setStretchLastSection(true);
    // Column 0 fits the dates, and the stretched last column gets the rest of the width.
    List1->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    Label1->setBuddy(List1);
    Command1 = new QPushButton(tr("Close"), this);
    Command1->setObjectName(QStringLiteral("Command1"));

    auto* column = new QVBoxLayout(this);
    column->addWidget(Label1);
    m_body = new QHBoxLayout;
    m_body->addWidget(List1, 1);
    column->addLayout(m_body, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(Command1);
    column->addLayout(buttons);
    // The size is in twips and is converted by the main window: 7200 by 4800.
    resize(m.toPixelsX(7200), m.toPixelsY(4800));

    // Close only hides, so the window and its rows remain for the next showing.
    connect(Command1, &QPushButton::clicked, this, &QWidget::hide);
    connect(List1, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* row) { choose(row); });
    // Both click and activation choose, so Enter on a row picked with the keyboard works like a
    // click.
    connect(List1, &QTreeWidget::itemActivated, this, [this](QTreeWidgetItem* row) { choose(row); });
}

void EntryListWindow::clearRows()
{
    List1->clear();
}

int EntryListWindow::rowCount() const
{
    return List1->topLevelItemCount();
}

void EntryListWindow::addRow(const QString& key, const QString& text, int position, int length)
{
    auto* row = new QTreeWidgetItem(List1);
    // The notes page gets a name; every other key is read as a date and shown in the clock's short
    // format.
    if (key == store::NotesPage) {
        //: The row of the notes page: the notes page's name
        row->setText(0, tr("NotePad"));
    } else {
        const DateKeyParts d = ParseDateKey(key);
        row->setText(0, g.clock.shortDate(QDate(d.year, d.month, d.day)));
    }
    row->setText(1, text);
    row->setToolTip(1, text);
    row->setData(0, KeyRole, key);
    row->setData(0, PositionRole, position);
    row->setData(0, LengthRole, length);
}

void EntryListWindow::bringUp()
{
    // The window is centred on the main window only when it is not already visible; a visible
    // window stays where it was moved.
    if (!isVisible())
        move(m.geometry().center() - rect().center());
    show();
    raise();
    activateWindow();
}

void EntryListWindow::choose(QTreeWidgetItem* row)
{
    // Without g.DiaryRecordset the row does nothing.
    if (!row || !g.DiaryRecordset)
        return;
    const QString key = row->data(0, KeyRole).toString();
    try {
        if (key == store::NotesPage) {
            if (!g.inNotepadMode())
                NotepadToggle(g);
        } else if (key != g.CurrentDateKey || g.inNotepadMode()) {
            ShowEntryOf(g, key);
        }
    } catch (const store::DbError& e) {
        g.msg(e.description());
        return;
    }
    RichTextBox& editor = *m.MainText1;
    const int position = row->data(0, PositionRole).toInt();
    // A position of -1 means the row stands for the whole entry, so the selection is left as
    // loading left it.
    if (position >= 0) {
        editor.setSelStart(position);
        editor.setSelLength(row->data(0, LengthRole).toInt());
    }
    m.activateWindow();
    editor.setFocus();
}

}  // namespace velk
