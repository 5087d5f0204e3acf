#pragma once
// Keeps the recovery record in step with the typing: a change of the editor's text that
// is not yet in the record writes it once the pacing's wait is over (about two seconds),
// and at once when the main window loses the focus or is minimised, or the program is
// about to end.
#include "store/diary/RecoveryPacing.h"

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

namespace velk {

class DiaryGlobals;
class frmMain;

class RecoveryRecorder : public QObject {
    Q_OBJECT
public:
    // Connects itself to the editor and watches the main window.
    RecoveryRecorder(frmMain& f, DiaryGlobals& g);

    // Writes the record now when a write is due.
    void flush();
    // Writes the record now whenever the page on show has unsaved text.
    void recordNow();
    bool isWritePending() const { return m_pacing.due().has_value(); }
    int waitMs() const { return int(m_pacing.waitMs()); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void textChanged();

    frmMain& f;
    DiaryGlobals& g;
    store::RecoveryPacing m_pacing;
    QElapsedTimer m_steady;
    QTimer m_timer;
};

}  // namespace velk
