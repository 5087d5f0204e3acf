#pragma once
// Marks the entry on show as changed. A mouse-button release over the editor and the
// colour square mark it; so does every change of the editor's text or formatting (typed,
// pasted, dropped, inserted, formatted from the keyboard or the bars), so that no edit is
// lost when the date changes by keyboard. The program's own filling of the editor
// (loading an entry) is not a change: it runs inside a Suspend.
#include <QObject>

namespace velk {

class DiaryGlobals;
class frmMain;

class EntryChangeTracker : public QObject {
    Q_OBJECT
public:
    // Connects itself to the main window's editor.
    EntryChangeTracker(frmMain& f, DiaryGlobals& g);

    // While one lives, editor changes do not mark the entry.
    class Suspend {
    public:
        explicit Suspend(DiaryGlobals& g);
        ~Suspend();
        Suspend(const Suspend&) = delete;
        Suspend& operator=(const Suspend&) = delete;

    private:
        DiaryGlobals& m_g;
    };

private:
    void markChanged();

    DiaryGlobals& g;
};

}  // namespace velk
