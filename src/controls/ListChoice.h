#pragma once
// Tells a choice from an editable list's drop-down (by mouse or by the arrow keys) from
// text typed into its box: only the first may be applied. A typed text that matches an
// item would otherwise also make the box report it as chosen, on Enter or when the box
// loses the focus.
#include <QObject>
#include <functional>

class QComboBox;

namespace velk {

class ListChoiceWatcher : public QObject {
    Q_OBJECT
public:
    // Calls onChoice for every choice from the list of `combo`.
    ListChoiceWatcher(QComboBox* combo, std::function<void()> onChoice);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The drop-down, kept from the start: the box may already be half destroyed when
    // its last events arrive here.
    QObject* m_view;
    bool m_typed = false;  // the box holds text typed since the list was last used
};

}  // namespace velk
