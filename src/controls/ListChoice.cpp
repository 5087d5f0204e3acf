#include "controls/ListChoice.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>

namespace velk {

ListChoiceWatcher::ListChoiceWatcher(QComboBox* combo, std::function<void()> onChoice) : QObject(combo), m_view(combo->view())
{
    // A typed name must never become a new entry of the list either.
    combo->setInsertPolicy(QComboBox::NoInsert);
    combo->installEventFilter(this);
    if (QLineEdit* edit = combo->lineEdit()) {
        edit->installEventFilter(this);
        connect(edit, &QLineEdit::textEdited, this, [this] { m_typed = true; });
    }
    m_view->installEventFilter(this);
    connect(combo, &QComboBox::activated, this, [this, onChoice = std::move(onChoice)] {
        if (!m_typed)
            onChoice();
    });
}

bool ListChoiceWatcher::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_view && event->type() == QEvent::Show) {
        m_typed = false;  // the drop-down is open: what comes next is a choice from it
    } else if (event->type() == QEvent::KeyPress) {
        switch (static_cast<QKeyEvent*>(event)->key()) {
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_PageUp:
        case Qt::Key_PageDown: m_typed = false; break;
        default: break;
        }
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace velk
