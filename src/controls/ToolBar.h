#pragma once
// A toolbar whose buttons are QActions named by their key ("save", "bold", "rr").
// Buttons may be pressed (value 1), released (0) or show the mixed look; a click does not
// change the pressed state by itself: the handler sets it, as the program expects.
// Placeholders ("combo1" ...) are widget actions holding the lists laid over the bar.
#include <QIcon>
#include <QString>
#include <QToolBar>

class QAction;

namespace velk {

class ToolBar : public QToolBar {
    Q_OBJECT
public:
    explicit ToolBar(const QString& name, QWidget* parent = nullptr);

    // The button (or placeholder) with that key, or nullptr.
    QAction* button(const QString& key) const;

    // Builders, in left-to-right order.
    QAction* addButton(const QString& key, const QString& toolTip, const QIcon& icon, bool enabled = true,
                       bool canBePressed = false);
    QAction* addPlaceholder(const QString& key, QWidget* widget);
    void addSeparatorItem();

    // Value: 1 pressed, 0 released.
    void setValue(const QString& key, int value);
    int value(const QString& key) const;
    // The mixed look (neither pressed nor released); the pressed state stays as it was.
    void setMixedState(const QString& key, bool mixed);
    bool mixedState(const QString& key) const;

    void setButtonEnabled(const QString& key, bool enabled);
    bool buttonEnabled(const QString& key) const;

signals:
    // A button was clicked (or its action triggered); its pressed state is as before.
    void ButtonClick(QAction* button);

private:
    void updateMixedLook(QAction* action);
};

}  // namespace velk
