/*
 * Builds a fixed, icon-only toolbar whose entries are QActions looked up by object name, and
 * leaves their pressed state to the caller. addButton wires each action's triggered signal to put
 * the checked state back before emitting ButtonClick, so only setValue changes whether a button is
 * pressed. The mixed flag is a dynamic property on the action, shown by a style sheet on the
 * action's QToolButton that updateMixedLook sets again after every setValue or setMixedState.
 */
#include "controls/ToolBar.h"

#include <QAction>
#include <QSignalBlocker>
#include <QToolButton>
#include <QWidgetAction>

namespace velk {

namespace {
// Dynamic property on each QAction holding the mixed flag; an action without it reads as not
// mixed, since an invalid QVariant converts to false.
const char* const MixedProperty = "velkMixed";
}

ToolBar::ToolBar(const QString& name, QWidget* parent) : QToolBar(parent)
{
    setObjectName(name);
    setMovable(false);
    setFloatable(false);
    setIconSize(QSize(16, 16));
    setToolButtonStyle(Qt::ToolButtonIconOnly);
    setContextMenuPolicy(Qt::PreventContextMenu);
}

QAction* ToolBar::button(const QString& key) const
{
    // Linear search; the first non-separator action with that key wins, so a duplicate key hides
    // the later one, and placeholders match as well.
    for (QAction* a : actions())
        if (!a->isSeparator() && a->objectName() == key)
            return a;
    return nullptr;
}

QAction* ToolBar::addButton(const QString& key, const QString& toolTip, const QIcon& icon, bool enabled,
                            bool canBePressed)
{
    auto* a = addAction(icon, toolTip.isEmpty() ? key : toolTip);
    a->setObjectName(key);
    a->setToolTip(toolTip);
    a->setEnabled(enabled);
    a->setCheckable(canBePressed);
    if (toolTip.isEmpty())
        a->setText(QString());
    // A click leaves the pressed state as it was; the handler decides.
    connect(a, &QAction::triggered, this, [this, a](bool checked) {
        // Qt toggles a checkable action before emitting triggered, so checked is already the new
        // state; setting it back under the blocker undoes the toggle without any signal from the
        // action.
        if (a->isCheckable()) {
            QSignalBlocker block(a);
            a->setChecked(!checked);
        }
        emit ButtonClick(a);
    });
    if (auto* b = qobject_cast<QToolButton*>(widgetForAction(a))) {
        // The button's name joins the bar's name and the key, e.g. "Toolbar1" and "save" give
        // "Toolbar1_save".
        b->setObjectName(objectName() + QLatin1Char('_') + key);
        b->setAutoRaise(true);
    }
    return a;
}

QAction* ToolBar::addPlaceholder(const QString& key, QWidget* widget)
{
    QAction* a = addWidget(widget);
    a->setObjectName(key);
    return a;
}

void ToolBar::addSeparatorItem()
{
    addSeparator();
}

void ToolBar::setValue(const QString& key, int value)
{
    if (QAction* a = button(key)) {
        // A button not made pressable becomes checkable here, so any button can take a pressed
        // state; any nonzero value presses it, e.g. 2 presses it and value() then reports 1.
        if (!a->isCheckable())
            a->setCheckable(true);
        QSignalBlocker block(a);
        a->setChecked(value != 0);
        updateMixedLook(a);
    }
}

int ToolBar::value(const QString& key) const
{
    QAction* a = button(key);
    // An unknown key reads as released.
    return a && a->isChecked() ? 1 : 0;
}

void ToolBar::setMixedState(const QString& key, bool mixed)
{
    if (QAction* a = button(key)) {
        a->setProperty(MixedProperty, mixed);
        updateMixedLook(a);
    }
}

bool ToolBar::mixedState(const QString& key) const
{
    QAction* a = button(key);
    return a && a->property(MixedProperty).toBool();
}

void ToolBar::setButtonEnabled(const QString& key, bool enabled)
{
    if (QAction* a = button(key))
        a->setEnabled(enabled);
}

bool ToolBar::buttonEnabled(const QString& key) const
{
    QAction* a = button(key);
    return a && a->isEnabled();
}

void ToolBar::updateMixedLook(QAction* action)
{
    // Placeholders' widgets are not QToolButtons, so they keep the flag but never show the mixed
    // look.
    auto* b = qobject_cast<QToolButton*>(widgetForAction(action));
    if (!b)
        return;
    // The mixed look: a dotted frame, neither sunk nor flat, whatever the pressed state.
    if (action->property(MixedProperty).toBool())
        b->setStyleSheet(
            QStringLiteral("QToolButton { border: 1px dotted palette(mid); border-radius: 2px;"
                           " background: palette(midlight); }"));
    else
        b->setStyleSheet(QString());
}

}  // namespace velk
