/*
 * A proxy style that lets the base style draw each primitive and complex control first, then
 * strokes a one-pixel outline over it, but only under a dark palette. drawPrimitive and
 * drawComplexControl choose a shape for each kind of element, and outline picks the ink and draws
 * it. The ink is the halfway colour from ControlOutlineColor, the disabled text colour on a
 * disabled control, or the highlight while the control has keyboard focus.
 * MakeOutlinedControlsStyle is the only way to get this style.
 */
#include "controls/OutlinedControlsStyle.h"

#include "controls/DarkPalette.h"

#include <QPainter>
#include <QProxyStyle>
#include <QStyleOption>

namespace velk {

namespace {

enum class Shape { Square, Rounded, Round };

class OutlinedControlsStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    // The base draws first so the outline lies on top of whatever it drew, its own darker outline
    // included.
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override
    {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        switch (element) {
        case PE_IndicatorCheckBox:
        case PE_IndicatorItemViewItemCheck: outline(option, option->rect, painter, Shape::Square); break;
        case PE_IndicatorRadioButton: outline(option, option->rect, painter, Shape::Round); break;
        case PE_FrameLineEdit:
        case PE_PanelButtonCommand: outline(option, option->rect, painter, Shape::Rounded); break;
        case PE_Frame:
        case PE_FrameGroupBox:
            // A frame no more than 4 pixels wide or high gets no outline.
            if (option->rect.width() > 4 && option->rect.height() > 4)
                outline(option, option->rect, painter, Shape::Square);
            break;
        default: break;
        }
    }

    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget) const override
    {
        QProxyStyle::drawComplexControl(control, option, painter, widget);
        if (control == CC_ComboBox || control == CC_SpinBox)
            outline(option, option->rect, painter, Shape::Rounded);
    }

private:
    static void outline(const QStyleOption* option, const QRect& rect, QPainter* painter, Shape shape)
    {
        // On a light palette nothing is drawn over the base style's work, and an empty rectangle
        // has nothing to outline.
        if (!IsDarkPalette(option->palette) || rect.isEmpty())
            return;
        // The pen, brush and render hints set below would otherwise stay on the caller's painter
        // for whatever it draws next.
        painter->save();
        QColor ink = ControlOutlineColor(option->palette);
        if (!(option->state & QStyle::State_Enabled))
            ink = option->palette.color(QPalette::Disabled, QPalette::WindowText);
        // The focus test comes after the disabled test, so keyboard focus wins. Focus reached by a
        // mouse click keeps the normal ink, because State_KeyboardFocusChange is then not set.
        if ((option->state & QStyle::State_HasFocus) && (option->state & QStyle::State_KeyboardFocusChange))
            ink = option->palette.color(QPalette::Highlight);
        painter->setPen(QPen(ink, 1));
        painter->setBrush(Qt::NoBrush);
        // Moving the edges half a pixel inward puts the 1-pixel pen on pixel centres inside the
        // rectangle. A 20 by 20 rect gives a line from 0.5 to 19.5, covering pixels 0 to 19
        // exactly.
        const QRectF line = QRectF(rect).adjusted(0.5, 0.5, -0.5, -0.5);
        switch (shape) {
        case Shape::Square: painter->drawRect(line); break;
        case Shape::Rounded:
            painter->setRenderHint(QPainter::Antialiasing, true);
            painter->drawRoundedRect(line, 2, 2);
            break;
        case Shape::Round:
            painter->setRenderHint(QPainter::Antialiasing, true);
            painter->drawEllipse(line);
            break;
        }
        painter->restore();
    }
};

}  // namespace

QColor ControlOutlineColor(const QPalette& palette)
{
    const QColor a = palette.color(QPalette::Window);
    const QColor b = palette.color(QPalette::WindowText);
    // A channel-by-channel integer average, opaque. On DarkPalette, window 45 and text 230 give
    // (45 + 230) / 2 = 137 in each channel.
    return QColor((a.red() + b.red()) / 2, (a.green() + b.green()) / 2, (a.blue() + b.blue()) / 2);
}

QStyle* MakeOutlinedControlsStyle(QStyle* base)
{
    // The QProxyStyle constructor taking a style pointer takes ownership of base.
    return new OutlinedControlsStyle(base);
}

}  // namespace velk
