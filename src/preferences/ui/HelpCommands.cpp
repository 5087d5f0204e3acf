/*
 * Wires the Help menu's three items and serves What's This help across the program through one
 * application-wide event filter. The constructor gives texts to the main window's controls and
 * actions. Each window whose name starts with "frm" gets its texts as it shows. A link clicked in
 * a What's This text opens its topic in the help window, which is made on first use. F1 on a
 * focused control shows the nearest text up its parent chain instead of the contents. The
 * destructor removes the filter.
 */
#include "preferences/ui/HelpCommands.h"

#include "controls/AccessibleWindow.h"
#include "preferences/desktop/HelpTopics.h"
#include "preferences/ui/HelpWindow.h"
#include "preferences/ui/frmAbout.h"
#include "window/DiaryGlobals.h"
#include "window/frmMain.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QWhatsThis>
#include <QWhatsThisClickedEvent>

namespace velk {

namespace {

// Gives the visible caption of a button, group box or label, which is handed to whatsThisText with
// the names; it is empty for any other widget.
QString captionOf(const QWidget& w)
{
    if (const auto* b = qobject_cast<const QAbstractButton*>(&w))
        return b->text();
    if (const auto* g = qobject_cast<const QGroupBox*>(&w))
        return g->title();
    if (const auto* l = qobject_cast<const QLabel*>(&w))
        return l->text();
    return QString();
}

bool named(const QObject& o)
{
    // Widgets and actions with no name, or with one of Qt's internal qt_ names, get no text.
    return !o.objectName().isEmpty() && !o.objectName().startsWith(QLatin1String("qt_"));
}

}  // namespace

HelpCommands::HelpCommands(frmMain& form, DiaryGlobals& globals) : f(form), g(globals)
{
    f.mnuHelpItem[HelpItem::ContextHelp]->setShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F1));
    for (int i : {HelpItem::HelpTopics, HelpItem::ContextHelp, HelpItem::About})
        frmMain::onClick(f.mnuHelpItem[i], this, [this, i] { mnuHelpItem_Click(i); });
    giveWhatsThis(f);
    // Every window gets its texts (and its accessible names and reading-order Tab) when
    // it shows, and a text's link opens its page.
    qApp->installEventFilter(this);
}

HelpCommands::~HelpCommands()
{
    qApp->removeEventFilter(this);
    // The help window is made with no parent, so nothing else deletes it. QPointer is null if it
    // was never made or was already destroyed, and deleting null does nothing.
    delete m_help.data();
}

HelpWindow& HelpCommands::helpWindow()
{
    if (!m_help)
        m_help = new HelpWindow;
    return *m_help;
}

void HelpCommands::mnuHelpItem_Click(int Index)
{
    switch (Index) {
    case HelpItem::HelpTopics: helpWindow().showTopic(ContentsTopic); break;
    case HelpItem::ContextHelp: QWhatsThis::enterWhatsThisMode(); break;
    case HelpItem::About: {
        frmAbout about(g, &f);
        g.ui.exec(about);
        break;
    }
    default: break;
    }
}

void HelpCommands::giveWhatsThis(QWidget& window)
{
    const QString windowName = window.objectName();
    // A control that already has a text keeps it, so this can run on every show of a window
    // without overwriting anything.
    for (QWidget* w : window.findChildren<QWidget*>()) {
        // Another window it owns (the calendar, a dialog) gets its own texts; its menus
        // belong to it.
        if (!named(*w) || !w->whatsThis().isEmpty() || (w->isWindow() && !qobject_cast<QMenu*>(w)))
            continue;
        w->setWhatsThis(whatsThisText(windowName, w->objectName(), captionOf(*w)));
    }
    for (QAction* a : window.findChildren<QAction*>()) {
        if (!named(*a) || a->isSeparator() || !a->whatsThis().isEmpty())
            continue;
        a->setWhatsThis(whatsThisText(windowName, a->objectName(), a->text()));
    }
}

bool HelpCommands::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::WhatsThisClicked) {
        const auto* clicked = static_cast<QWhatsThisClickedEvent*>(event);
        // A zero result means no topic, and the event then passes on to Qt unhandled.
        if (const int topic = helpTopicFromLink(clicked->href())) {
            helpWindow().showTopic(topic);
            return true;
        }
    } else if (event->type() == QEvent::Shortcut && watched == f.mnuHelpItem[HelpItem::HelpTopics]) {
        // F1 on a control shows what the control does, with the link to its page; the
        // menu item itself opens the contents.
        QWidget* focus = QApplication::focusWidget();
        // Climbs from the focused control to the first ancestor that has a text, stopping at its
        // window. With no focus or no text, the filter returns false, so the shortcut proceeds and
        // the menu item opens the contents.
        while (focus && focus->whatsThis().isEmpty() && !focus->isWindow())
            focus = focus->parentWidget();
        if (focus && !focus->whatsThis().isEmpty()) {
            QWhatsThis::showText(focus->mapToGlobal(focus->rect().center()), focus->whatsThis(), focus);
            return true;
        }
    } else if (event->type() == QEvent::Show && watched->isWidgetType()) {
        auto* w = static_cast<QWidget*>(watched);
        // Runs on each show, which is harmless since controls that already have a text are
        // skipped.
        if (w->isWindow() && w->objectName().startsWith(QLatin1String("frm")))
            giveWhatsThis(*w);
        // Every named window except a menu is also passed to MakeAccessible each time it shows.
        if (w->isWindow() && named(*w) && !qobject_cast<QMenu*>(w))
            MakeAccessible(*w);
    }
    // Every event not handled above goes on unchanged.
    return QObject::eventFilter(watched, event);
}

}  // namespace velk
