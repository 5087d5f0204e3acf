#pragma once
// The main window's status bar: seven panels, the first four keyed ("color", "created",
// "modified", "VelkTip"), then the date, Caps Lock and Num Lock, which the bar keeps
// current itself.
#include <QLabel>
#include <QList>
#include <QPixmap>
#include <QStatusBar>

class QTimer;

namespace velk {

class Clock;

class StatusPanel : public QLabel {
    Q_OBJECT
public:
    StatusPanel(const QString& key, QWidget* parent = nullptr);
    QString key() const { return m_key; }
    // The panel's picture (the colour square); a null pixmap clears it.
    void setPicture(const QPixmap& picture);
    QPixmap picture() const { return m_picture; }
    // Greyed look (Caps Lock / Num Lock off).
    void setGreyed(bool greyed);
    bool greyed() const { return m_greyed; }

signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QString m_key;
    QPixmap m_picture;
    bool m_greyed = false;
};

class StatusBar : public QStatusBar {
    Q_OBJECT
public:
    StatusBar(const Clock& clock, QWidget* parent = nullptr);

    // Panel by key ("color", "created", "modified", "VelkTip"), or nullptr.
    StatusPanel* panel(const QString& key) const;
    // Panel by number, 1 to 7 as the bar shows them left to right, or nullptr.
    StatusPanel* panel(int number) const;
    int panelCount() const { return int(m_panels.size()); }
    // The narrowest width at which every panel, shown or not, gets its room side by side
    // (the tip panel, which takes what is left, excepted).
    int widthForEveryPanel() const;

    // Picture n (1 blue, 2 green, 3 yellow, 4 red) of the colour square: code n - 1.
    static QPixmap colorPicture(int number);

    // Re-reads the date and the Caps Lock / Num Lock states.
    void refreshIndicators();
    // Lock states as last known (from the keyboard where the platform tells, otherwise
    // from the lock keys seen).
    bool capsLock() const { return m_caps; }
    bool numLock() const { return m_num; }

signals:
    void PanelClick(StatusPanel* panel);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void addPanel(StatusPanel* panel, int minWidthPixels, int stretch);
    void readLockStates();

    const Clock& m_clock;
    QList<StatusPanel*> m_panels;
    QTimer* m_tick = nullptr;
    bool m_caps = false;
    bool m_num = false;
    bool m_platformKnowsLocks = false;
};

}  // namespace velk
