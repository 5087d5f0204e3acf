#pragma once
// A diary handed over by a later start of the program (`velkdiary FILE` while this one
// runs): the window comes to the front and opens it as File > Open does once a file is
// chosen, asking about the changed entry first. A locked diary is unlocked first; while
// one of the program's modal dialogs is up the file waits until it has closed, so that
// nothing is opened under a dialog that is still at work on the current diary.
#include <QObject>
#include <QString>
#include <QTimer>

namespace velk {

class DiaryGlobals;
class TrayAndLock;
class frmMain;

class HandedOverFiles : public QObject {
    Q_OBJECT
public:
    HandedOverFiles(frmMain& f, DiaryGlobals& g, TrayAndLock& tray);

    void open(const QString& file);
    // The file still waiting for a modal dialog to close; empty when none.
    QString pending() const { return m_pending; }

private:
    void openWhenFree();

    frmMain& f;
    DiaryGlobals& g;
    TrayAndLock& tray;
    QString m_pending;
    QTimer m_retry;
};

}  // namespace velk
