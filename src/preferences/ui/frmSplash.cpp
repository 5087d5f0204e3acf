/*
 * Builds the splash banner as a pixmap and shows it in a frameless window that closes itself after
 * ShowMilliseconds or on a mouse press on the picture. A file-wide guarded pointer tracks the one
 * splash on show. ShowSplash closes any earlier one before it makes a new window. Both closeEvent
 * and the destructor clear the pointer, so CurrentSplash and CloseSplash treat the window as gone
 * from the moment it closes, before its deferred deletion.
 */
#include "preferences/ui/frmSplash.h"

#include "controls/CentreOnScreen.h"
#include "platform/Version.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPointer>
#include <QSvgRenderer>
#include <QTimer>

namespace velk {

namespace {

// Null when no splash is on show; QPointer also nulls itself if the window is deleted without
// being closed first.
QPointer<frmSplash> current;

}  // namespace

QPixmap SplashPicture()
{
    QPixmap picture(467, 205);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sky(0, 0, 0, 205);
    sky.setColorAt(0, QColor(24, 52, 104));
    sky.setColorAt(1, QColor(70, 120, 190));
    // The gradient covers the whole pixmap, so no uninitialised pixels are left under the drawing.
    p.fillRect(picture.rect(), sky);

    QSvgRenderer logo(QStringLiteral(":/velk/icons/velk.svg"));
    logo.render(&p, QRectF(24, 52, 96, 96));

    p.setPen(Qt::white);
    QFont title(QStringLiteral("Liberation Serif"));
    title.setPixelSize(52);
    title.setBold(true);
    p.setFont(title);
    p.drawText(QRect(136, 40, 320, 70), Qt::AlignLeft | Qt::AlignVCenter, AppTitle);

    QFont line(QStringLiteral("Liberation Sans"));
    line.setPixelSize(16);
    p.setFont(line);
    p.drawText(QRect(140, 112, 320, 24), Qt::AlignLeft | Qt::AlignVCenter,
               QCoreApplication::translate("frmSplash", "A Diary / Journal with Calendar"));
    line.setPixelSize(12);
    p.setFont(line);
    p.setPen(QColor(210, 222, 240));
    //: %1 is the program's version number
    p.drawText(QRect(140, 140, 320, 20), Qt::AlignLeft | Qt::AlignVCenter,
               QCoreApplication::translate("frmSplash", "Version %1").arg(appVersion()));

    p.setPen(QPen(QColor(255, 255, 255, 120), 1));
    // Shrinking by one pixel keeps the one-pixel frame inside the 467 by 205 picture, with its
    // right edge on x = 466.
    p.drawRect(picture.rect().adjusted(0, 0, -1, -1));
    return picture;
}

frmSplash::frmSplash(QWidget* owner) : QWidget(owner, Qt::SplashScreen | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("frmSplash"));
    // Closing deletes the window, which is why it is reached from elsewhere only through the
    // guarded pointer.
    setAttribute(Qt::WA_DeleteOnClose);
    Picture1 = new QLabel(this);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    const QPixmap picture = SplashPicture();
    Picture1->setPixmap(picture);
    Picture1->setGeometry(0, 0, picture.width(), picture.height());
    // The label takes the mouse, so the press is caught here through eventFilter rather than in
    // the window's own handler.
    Picture1->installEventFilter(this);
    setFixedSize(picture.size());
    CentreOnScreen(*this);

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setSingleShot(true);
    Timer1->setInterval(ShowMilliseconds);
    connect(Timer1, &QTimer::timeout, this, &frmSplash::Timer1_Timer);
    Timer1->start();
    current = this;
}

frmSplash::~frmSplash()
{
    if (current == this)
        current = nullptr;
}

void frmSplash::Timer1_Timer()
{
    close();
}

void frmSplash::Picture1_Click()
{
    Timer1->stop();
    close();
}

void frmSplash::closeEvent(QCloseEvent* event)
{
    // Gone for everyone at once, though the window itself is deleted a moment later.
    if (current == this)
        current = nullptr;
    QWidget::closeEvent(event);
}

bool frmSplash::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == Picture1 && event->type() == QEvent::MouseButtonPress) {
        Picture1_Click();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

frmSplash* ShowSplash(QWidget* owner)
{
    CloseSplash();
    auto* splash = new frmSplash(owner);
    splash->show();
    return splash;
}

frmSplash* CurrentSplash()
{
    return current.data();
}

void CloseSplash()
{
    if (current)
        current->close();
}

}  // namespace velk
