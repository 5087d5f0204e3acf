/*
 * Wraps the application's style in a proxy whose standardIcon hands out an unfilled icon for the
 * two toolbar-extension pictures and passes every other picture through. DeferredIconEngine keeps
 * a factory and runs it the first time any question about the icon reaches it, then keeps the icon
 * it got. The factory asks the base style, through a guarded pointer to the proxy, so a picture is
 * only read when something sizes or paints it.
 */
#include "controls/OverflowPictureStyle.h"

#include <QApplication>
#include <QIconEngine>
#include <QPainter>
#include <QPointer>
#include <QProxyStyle>

#include <functional>

namespace velk {

namespace {

// An icon that asks for the real one the first time anything about it is needed.
class DeferredIconEngine : public QIconEngine {
public:
    explicit DeferredIconEngine(std::function<QIcon()> make) : m_make(std::move(make)) {}

    // A clone copies the factory if it has not run yet, so each clone made before first use reads
    // the picture on its own.
    QIconEngine* clone() const override { return new DeferredIconEngine(*this); }
    QString key() const override { return QStringLiteral("velk-deferred"); }
    bool isNull() override { return real().isNull(); }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return real().actualSize(size, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override
    {
        return real().availableSizes(mode, state);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return real().pixmap(size, mode, state);
    }
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale) override
    {
        // QIcon::pixmap takes a logical size plus a device pixel ratio. A request for 32 by 32
        // device pixels at scale 2 becomes 16 by 16 at ratio 2.
        return real().pixmap(size / scale, scale, mode, state);
    }
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        // The icon is always centred in the given rect, whatever alignment the caller had in mind.
        real().paint(painter, rect, Qt::AlignCenter, mode, state);
    }

private:
    const QIcon& real()
    {
        // The factory is dropped after its one call, so it runs at most once per engine, and
        // m_real is kept from then on even if it came back null.
        if (m_make) {
            m_real = m_make();
            m_make = nullptr;
        }
        return m_real;
    }

    std::function<QIcon()> m_make;
    QIcon m_real;
};

class OverflowPictureStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    QIcon standardIcon(StandardPixmap picture, const QStyleOption* option, const QWidget* widget) const override
    {
        if (picture != SP_ToolBarHorizontalExtensionButton && picture != SP_ToolBarVerticalExtensionButton)
            return QProxyStyle::standardIcon(picture, option, widget);
        // Read later through the style itself; a style replaced meanwhile is not asked.
        const QPointer<const QProxyStyle> style(this);
        return QIcon(new DeferredIconEngine(
            [style, picture]() -> QIcon { return style ? style->baseStyle()->standardIcon(picture) : QIcon(); }));
    }
};

}  // namespace

void DeferOverflowPictures()
{
    // The proxy is built from the current style's name, so it makes a fresh base style of that
    // name instead of wrapping the current style object. QApplication::setStyle then installs the
    // proxy in its place.
    QApplication::setStyle(new OverflowPictureStyle(QApplication::style()->name()));
}

}  // namespace velk
