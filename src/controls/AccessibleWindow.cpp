#include "controls/AccessibleWindow.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QStackedWidget>
#include <QTabBar>
#include <QTextDocumentFragment>
#include <QWidget>
#include <algorithm>

namespace velk {

namespace {

QString plainCaption(QString text)
{
    if (Qt::mightBeRichText(text))
        text = QTextDocumentFragment::fromHtml(text).toPlainText();
    // "&&" is a written ampersand; a single "&" marks the accelerator.
    text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    text.remove(QLatin1Char('&'));
    text.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    return text.simplified();
}

// The first sentence of a What's This text: what the control is, not the link to its page.
QString firstSentence(const QString& whatsThis)
{
    QString text = plainCaption(whatsThis);
    // The link's text is the help topics' own, in the language of the run.
    text.remove(QCoreApplication::translate("HelpTopics", "More help..."));
    text = text.trimmed();
    const int stop = text.indexOf(QStringLiteral(". "));
    return stop > 0 ? text.left(stop + 1) : text;
}

QRect placeIn(QWidget& window, const QWidget& w)
{
    return QRect(w.mapTo(&window, QPoint(0, 0)), w.size());
}

// A control that is a part of another (the editor inside an editable combo box or a spin
// box, the viewport of a list) takes the focus for its owner.
bool isPartOfAnother(const QWidget& w, const QWidget& window)
{
    if (w.focusProxy())
        return true;
    for (const QWidget* p = w.parentWidget(); p && p != &window; p = p->parentWidget())
        if (qobject_cast<const QComboBox*>(p) || qobject_cast<const QAbstractSpinBox*>(p) ||
            qobject_cast<const QAbstractScrollArea*>(p) || qobject_cast<const QTabBar*>(p))
            return true;
    return false;
}

bool ownedByAnotherWindow(const QWidget& w, const QWidget& window)
{
    return w.window() != &window;
}

// Reading order: rows from the top, a control joining a row when its middle lies within
// the height of the row's first control; each row from the left.
void sortInReadingOrder(QWidget& window, QList<QWidget*>& controls)
{
    std::stable_sort(controls.begin(), controls.end(), [&window](QWidget* a, QWidget* b) {
        return placeIn(window, *a).top() < placeIn(window, *b).top();
    });
    QList<QWidget*> ordered;
    int i = 0;
    while (i < controls.size()) {
        const QRect first = placeIn(window, *controls[i]);
        int end = i + 1;
        while (end < controls.size() && placeIn(window, *controls[end]).center().y() <= first.bottom())
            ++end;
        QList<QWidget*> row = controls.mid(i, end - i);
        std::stable_sort(row.begin(), row.end(), [&window](QWidget* a, QWidget* b) {
            return placeIn(window, *a).left() < placeIn(window, *b).left();
        });
        ordered += row;
        i = end;
    }
    controls = ordered;
}

// The caption of the label nearest to the left on the same row, or just above in the same
// column, within the control's own container.
QString neighbourLabelCaption(QWidget& control)
{
    QWidget* container = control.parentWidget();
    if (!container)
        return QString();
    const QRect place = control.geometry();
    const QLabel* best = nullptr;
    int bestDistance = 0;
    for (QLabel* label : container->findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) {
        if (label->text().isEmpty() || (label->buddy() && label->buddy() != &control))
            continue;
        const QRect l = label->geometry();
        int distance = -1;
        const bool sameRow = l.center().y() >= place.top() && l.center().y() <= place.bottom();
        const bool sameColumn = l.left() <= place.center().x() && l.right() >= place.left();
        if (sameRow && l.right() <= place.left() + 2)
            distance = place.left() - l.right();
        else if (sameColumn && l.bottom() <= place.top() + 2 && place.top() - l.bottom() < 2 * place.height())
            distance = place.top() - l.bottom();
        if (distance >= 0 && (!best || distance < bestDistance)) {
            best = label;
            bestDistance = distance;
        }
    }
    return best ? plainCaption(best->text()) : QString();
}

}  // namespace

QString AccessibleCaptionOf(QWidget& control)
{
    if (QWidget* window = control.window())
        for (QLabel* label : window->findChildren<QLabel*>())
            if (label->buddy() == &control && !label->text().isEmpty())
                return plainCaption(label->text());
    if (const auto* button = qobject_cast<QAbstractButton*>(&control))
        if (const QString caption = plainCaption(button->text()); !caption.isEmpty())
            return caption;
    if (const auto* group = qobject_cast<QGroupBox*>(&control))
        if (const QString caption = plainCaption(group->title()); !caption.isEmpty())
            return caption;
    if (const QString caption = neighbourLabelCaption(control); !caption.isEmpty())
        return caption;
    if (const auto* edit = qobject_cast<QLineEdit*>(&control))
        if (const QString caption = plainCaption(edit->placeholderText()); !caption.isEmpty())
            return caption;
    // Inside a frame with a caption ("Tab stop position"), the frame names what it holds.
    for (QWidget* p = control.parentWidget(); p && !p->isWindow(); p = p->parentWidget())
        if (const auto* group = qobject_cast<QGroupBox*>(p))
            if (const QString caption = plainCaption(group->title()); !caption.isEmpty())
                return caption;
    if (!control.whatsThis().isEmpty())
        return firstSentence(control.whatsThis());
    if (!control.toolTip().isEmpty())
        return plainCaption(control.toolTip());
    return QString();
}

QList<QWidget*> TabControlsInReadingOrder(QWidget& window)
{
    // Only what shows has its place; the rest (another page of a stacked panel) follows,
    // and is put in order when it shows.
    QList<QWidget*> shown;
    QList<QWidget*> hidden;
    for (QWidget* w : window.findChildren<QWidget*>()) {
        if ((w->focusPolicy() & Qt::TabFocus) != Qt::TabFocus || ownedByAnotherWindow(*w, window) ||
            isPartOfAnother(*w, window))
            continue;
        (w->isVisibleTo(&window) ? shown : hidden) << w;
    }
    sortInReadingOrder(window, shown);
    return shown + hidden;
}

void MakeAccessible(QWidget& window)
{
    // A page of a stacked panel (the options' tabs) is laid out only once it shows: the
    // order is taken again after that, before the user's next key.
    for (QStackedWidget* stack : window.findChildren<QStackedWidget*>()) {
        if (stack->property("velkReadingOrder").toBool())
            continue;
        stack->setProperty("velkReadingOrder", true);
        QObject::connect(
            stack, &QStackedWidget::currentChanged, stack,
            [stack] {
                if (QWidget* w = stack->window())
                    MakeAccessible(*w);
            },
            Qt::QueuedConnection);
    }
    const QList<QWidget*> controls = TabControlsInReadingOrder(window);
    for (QWidget* control : controls)
        if (control->accessibleName().isEmpty())
            control->setAccessibleName(AccessibleCaptionOf(*control));
    if (window.property(OwnTabOrderProperty).toBool())
        return;
    for (int i = 1; i < controls.size(); ++i)
        QWidget::setTabOrder(controls[i - 1], controls[i]);
}

}  // namespace velk
