#pragma once
// The splash window: a banner over the main window at start, gone after four seconds,
// on a click, when the main window goes to the tray, or at exit.
#include <QWidget>

class QLabel;
class QTimer;

namespace velk {

class frmSplash : public QWidget {
    Q_OBJECT
public:
    // owner: the main window, so that the splash stays above it.
    explicit frmSplash(QWidget* owner);
    ~frmSplash() override;

    QLabel* Picture1 = nullptr;
    QTimer* Timer1 = nullptr;

    static constexpr int ShowMilliseconds = 4000;

    void Timer1_Timer();
    void Picture1_Click();

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
};

// The banner: the application's name in large letters, 467 by 205 pixels.
QPixmap SplashPicture();

// Shows the splash window over owner without waiting.
frmSplash* ShowSplash(QWidget* owner);
// The splash window on show, or nullptr.
frmSplash* CurrentSplash();
// Unloads the splash window if it is still there.
void CloseSplash();

}  // namespace velk
