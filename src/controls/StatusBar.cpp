#include "controls/StatusBar.h"

#include "controls/ThemedIcon.h"
#include "platform/Clock.h"

#include <QApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QSizeGrip>
#include <QLibrary>
#include <QMouseEvent>
#include <QTimer>
#include <algorithm>

#if __has_include(<QtGui/qguiapplication_platform.h>)
#include <QtGui/qguiapplication_platform.h>
#endif

namespace velk {

namespace {

int twipsToPixels(const QWidget* w, int twips)
{
    return qRound(twips * w->logicalDpiX() / 1440.0);
}

// Caps Lock and Num Lock as the X server's keyboard indicators say. The X library is
// looked up at run time, so the program needs no X development files to build and runs
// on other platforms, where the bar follows the lock keys it sees instead.
struct XLockIndicators {
    using Display = void;
    using InternAtomFn = unsigned long (*)(Display*, const char*, int);
    using NamedIndicatorFn = int (*)(Display*, unsigned long, int*, int*, void*, void*);

    bool read(bool& caps, bool& num)
    {
#if QT_CONFIG(xcb)
        auto* x11 = qApp ? qApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
        if (!x11 || !x11->display())
            return false;
        if (!resolved) {
            resolved = true;
            QLibrary lib(QStringLiteral("X11"), 6);
            internAtom = reinterpret_cast<InternAtomFn>(lib.resolve("XInternAtom"));
            namedIndicator = reinterpret_cast<NamedIndicatorFn>(lib.resolve("XkbGetNamedIndicator"));
        }
        if (!internAtom || !namedIndicator)
            return false;
        Display* d = x11->display();
        int capsOn = 0, numOn = 0;
        const bool okCaps = namedIndicator(d, internAtom(d, "Caps Lock", 0), nullptr, &capsOn, nullptr, nullptr);
        const bool okNum = namedIndicator(d, internAtom(d, "Num Lock", 0), nullptr, &numOn, nullptr, nullptr);
        if (!okCaps || !okNum)
            return false;
        caps = capsOn != 0;
        num = numOn != 0;
        return true;
#else
        Q_UNUSED(caps);
        Q_UNUSED(num);
        return false;
#endif
    }

    bool resolved = false;
    InternAtomFn internAtom = nullptr;
    NamedIndicatorFn namedIndicator = nullptr;
};

XLockIndicators& xIndicators()
{
    static XLockIndicators instance;
    return instance;
}

}  // namespace

StatusPanel::StatusPanel(const QString& key, QWidget* parent) : QLabel(parent), m_key(key)
{
    setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    setMargin(0);
    setIndent(3);
}

void StatusPanel::setPicture(const QPixmap& picture)
{
    m_picture = picture;
    setPixmap(picture);
}

void StatusPanel::setGreyed(bool greyed)
{
    m_greyed = greyed;
    const QPalette app = QApplication::palette();
    QPalette p = palette();
    p.setColor(QPalette::WindowText, app.color(greyed ? QPalette::Disabled : QPalette::Active, QPalette::WindowText));
    setPalette(p);
}

void StatusPanel::mouseReleaseEvent(QMouseEvent* event)
{
    QLabel::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
}

StatusBar::StatusBar(const Clock& clock, QWidget* parent) : QStatusBar(parent), m_clock(clock)
{
    setObjectName(QStringLiteral("StatusBar1"));
    setSizeGripEnabled(true);

    auto* color = new StatusPanel(QStringLiteral("color"), this);
    color->setFrameStyle(QFrame::StyledPanel | QFrame::Raised);
    color->setAlignment(Qt::AlignCenter);
    color->setPicture(colorPicture(1));
    addPanel(color, twipsToPixels(this, 397), 0);

    auto* created = new StatusPanel(QStringLiteral("created"), this);
    //: Status bar: stands before the date the entry on show was written
    created->setText(tr("Created:"));
    addPanel(created, twipsToPixels(this, 2646), 0);

    auto* modified = new StatusPanel(QStringLiteral("modified"), this);
    //: Status bar: stands before the date the entry on show was last changed
    modified->setText(tr("Modified:"));
    addPanel(modified, twipsToPixels(this, 2646), 0);

    auto* tip = new StatusPanel(QStringLiteral("VelkTip"), this);
    tip->setFrameStyle(QFrame::NoFrame);
    tip->setText(tr("For Help, press F1"));
    tip->setMinimumWidth(1);
    addPanel(tip, 0, 1);

    auto* date = new StatusPanel(QString(), this);
    date->setAlignment(Qt::AlignCenter);
    addPanel(date, twipsToPixels(this, 1587), 0);

    auto* caps = new StatusPanel(QString(), this);
    //: Status bar: the Caps Lock indicator; keep it short
    caps->setText(tr("CAPS"));
    caps->setAlignment(Qt::AlignCenter);
    addPanel(caps, twipsToPixels(this, 176), 0);

    auto* num = new StatusPanel(QString(), this);
    //: Status bar: the Num Lock indicator; keep it short
    num->setText(tr("NUM"));
    num->setAlignment(Qt::AlignCenter);
    addPanel(num, twipsToPixels(this, 176), 0);

    // The three that are shown only with a diary open start hidden.
    color->setVisible(false);
    created->setVisible(false);
    modified->setVisible(false);

    const QStringList names = {QStringLiteral("color"),   QStringLiteral("created"), QStringLiteral("modified"),
                               QStringLiteral("VelkTip"), QStringLiteral("date"),    QStringLiteral("caps"),
                               QStringLiteral("num")};
    for (int i = 0; i < m_panels.size(); ++i) {
        m_panels[i]->setObjectName(QStringLiteral("StatusBar1_") + names[i]);
        StatusPanel* p = m_panels[i];
        connect(p, &StatusPanel::clicked, this, [this, p] { emit PanelClick(p); });
    }

    if (qApp)
        qApp->installEventFilter(this);
    m_tick = new QTimer(this);
    m_tick->setInterval(1000);
    connect(m_tick, &QTimer::timeout, this, &StatusBar::refreshIndicators);
    m_tick->start();
    readLockStates();
    refreshIndicators();
}

void StatusBar::addPanel(StatusPanel* panel, int minWidthPixels, int stretch)
{
    // A fixed panel is never narrower than its text ("CAPS" needs more than its design
    // width at most fonts); the stretching tip panel takes what is left.
    if (stretch == 0)
        minWidthPixels = std::max(minWidthPixels, panel->minimumSizeHint().width());
    if (minWidthPixels > 0)
        panel->setMinimumWidth(minWidthPixels);
    m_panels << panel;
    if (stretch > 0)
        addWidget(panel, stretch);
    else if (m_panels.size() <= 3)
        addWidget(panel, 0);
    else
        addPermanentWidget(panel, 0);
}

int StatusBar::widthForEveryPanel() const
{
    // The bar keeps 2 pixels at each end and 6 between neighbours, the size grip last.
    constexpr int Spacing = 6;
    constexpr int Ends = 4;
    const auto* grip = findChild<QSizeGrip*>();
    int width = Ends + (grip ? grip->sizeHint().width() + Spacing : 0);
    for (const StatusPanel* p : m_panels)
        width += p->minimumWidth() + Spacing;
    return width - Spacing;
}

StatusPanel* StatusBar::panel(const QString& key) const
{
    if (key.isEmpty())
        return nullptr;
    for (StatusPanel* p : m_panels)
        if (p->key() == key)
            return p;
    return nullptr;
}

StatusPanel* StatusBar::panel(int number) const
{
    return number >= 1 && number <= m_panels.size() ? m_panels[number - 1] : nullptr;
}

QPixmap StatusBar::colorPicture(int number)
{
    static const char* const names[] = {"blue", "green", "yellow", "red"};
    if (number < 1 || number > 4)
        number = 1;
    return ThemedIcon(QStringLiteral("color_%1").arg(QLatin1String(names[number - 1]))).pixmap(QSize(16, 16));
}

void StatusBar::readLockStates()
{
    m_platformKnowsLocks = xIndicators().read(m_caps, m_num);
}

void StatusBar::refreshIndicators()
{
    readLockStates();
    if (StatusPanel* date = panel(5))
        date->setText(m_clock.shortDate(m_clock.today()));
    if (StatusPanel* caps = panel(6))
        caps->setGreyed(!m_caps);
    if (StatusPanel* num = panel(7))
        num->setGreyed(!m_num);
}

bool StatusBar::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease) {
        auto* key = static_cast<QKeyEvent*>(event);
        // Each key event reaches the filter once per receiver in the chain; count the
        // lock keys only at the window, where every key arrives once.
        if (watched->isWindowType()) {
            if (m_platformKnowsLocks) {
                refreshIndicators();
            } else if (event->type() == QEvent::KeyPress && !key->isAutoRepeat()) {
                if (key->key() == Qt::Key_CapsLock)
                    m_caps = !m_caps;
                else if (key->key() == Qt::Key_NumLock)
                    m_num = !m_num;
                else
                    return false;
                if (StatusPanel* caps = panel(6))
                    caps->setGreyed(!m_caps);
                if (StatusPanel* num = panel(7))
                    num->setGreyed(!m_num);
            }
        }
    }
    return false;
}

}  // namespace velk
