#pragma once
// A window of the look-backs that lists entries: each row a date and a piece of its text;
// choosing a row (click, Enter) puts that entry (or the notes page) on show and selects
// what the row points at. Modeless, owned by the main window so that it stays above it,
// and kept until the program ends (Close only hides it).
#include <QWidget>

class QLabel;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;
class QHBoxLayout;

namespace velk {

class DiaryGlobals;
class frmMain;

class EntryListWindow : public QWidget {
    Q_OBJECT
public:
    EntryListWindow(DiaryGlobals& g, frmMain& m, const QString& objectName, const QString& caption);

    QLabel* Label1 = nullptr;         // what the list holds
    QTreeWidget* List1 = nullptr;     // the entries: "Date", "Text"
    QPushButton* Command1 = nullptr;  // "Close"

    void clearRows();
    // A row for the entry of key (or the notes page, store::NotesPage) showing text; choosing
    // it selects length characters at position of the entry's text (nothing when position < 0).
    void addRow(const QString& key, const QString& text, int position = -1, int length = 0);
    int rowCount() const;

    // Shows the window and brings it to the front.
    void bringUp();

protected:
    // The row of the list, for a derived window that puts more beside it.
    QHBoxLayout* body() const { return m_body; }

    DiaryGlobals& g;
    frmMain& m;

private:
    void choose(QTreeWidgetItem* row);
    QHBoxLayout* m_body = nullptr;
};

// Puts the entry of key on show as choosing its date does (the page on show saved first).
void ShowEntryOf(DiaryGlobals& g, const QString& key);

}  // namespace velk
