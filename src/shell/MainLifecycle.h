#pragma once
// The main window's start-up (its Load) and exit (its Unload), step by step in their
// order. Each step names the work it belongs to; steps whose work is not in the program
// yet are marked where they go.
#include <QObject>
#include <QString>

namespace velk {

class DiaryGlobals;
class RecoveryRecorder;
class ViewToggles;
class frmMain;

class MainLifecycle : public QObject {
    Q_OBJECT
public:
    // Runs the exit steps when the window unloads.
    MainLifecycle(frmMain& f, DiaryGlobals& g, ViewToggles& view, RecoveryRecorder& recovery);

    // Start-up, ending with the window shown and commandLineFile (absolute; empty when
    // none was given) or the most recent diary open.
    void Form_Load(const QString& commandLineFile = QString());
    // Exit: runs when the window closes; cannot be cancelled.
    void Form_Unload();
    // The end asked for from outside (SIGTERM, SIGINT, SIGHUP, the desktop session
    // ending): the exit steps without a box or a question, then the program quits. The
    // entry is saved when AutoSave is 1; otherwise its recovery record is kept for the
    // next open. Open dialogs are closed first.
    void EndUnattended();

    // Start-up steps, in their order.
    void applyBarPreferences();  // bars and windows as the preferences say
    void labelRecentFiles();     // "&1 <path>" ... "&4 <path>"
    void fillFormatLists();      // screen fonts and sizes
    void fillNavigationLists();  // months and the 41 years around the current one
    void showListTexts();        // what the five lists show before a diary is open
    void placeWindow();          // saved position and size

private:
    frmMain& f;
    DiaryGlobals& g;
    ViewToggles& view;
    RecoveryRecorder& recovery;
    bool m_unloaded = false;
};

}  // namespace velk
