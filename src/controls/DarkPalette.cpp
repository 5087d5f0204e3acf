/*
 * Builds a fixed dark QPalette by giving each colour role its own value, and tells a dark palette
 * from a light one by comparing the lightness of the window text with that of the window behind
 * it.
 */
#include "controls/DarkPalette.h"

namespace velk {

QPalette DarkPalette()
{
    const QColor window(45, 45, 48);
    const QColor base(30, 30, 32);
    const QColor text(230, 230, 230);
    const QColor disabledText(130, 130, 130);
    // Constructing from the window colour fills every role from it; each setColor without a group
    // below then sets that role for all colour groups, so the Disabled overrides must come after
    // them.
    QPalette p(window);
    p.setColor(QPalette::Window, window);
    p.setColor(QPalette::WindowText, text);
    p.setColor(QPalette::Base, base);
    p.setColor(QPalette::AlternateBase, window);
    p.setColor(QPalette::ToolTipBase, base);
    p.setColor(QPalette::ToolTipText, text);
    p.setColor(QPalette::PlaceholderText, disabledText);
    p.setColor(QPalette::Text, text);
    p.setColor(QPalette::Button, window);
    p.setColor(QPalette::ButtonText, text);
    p.setColor(QPalette::BrightText, QColor(255, 80, 80));
    p.setColor(QPalette::Light, QColor(70, 70, 74));
    p.setColor(QPalette::Midlight, QColor(58, 58, 62));
    p.setColor(QPalette::Mid, QColor(38, 38, 40));
    p.setColor(QPalette::Dark, QColor(20, 20, 22));
    p.setColor(QPalette::Shadow, Qt::black);
    p.setColor(QPalette::Highlight, QColor(42, 130, 218));
    p.setColor(QPalette::HighlightedText, Qt::white);
    p.setColor(QPalette::Link, QColor(100, 170, 255));
    p.setColor(QPalette::LinkVisited, QColor(190, 140, 255));
    // Disabled text of every kind takes the same grey as placeholders, so it stands apart from the
    // light enabled text on the same ground.
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        p.setColor(QPalette::Disabled, role, disabledText);
    // Whatever the style draws in Light on disabled controls takes the window's own colour and so
    // blends into the background.
    p.setColor(QPalette::Disabled, QPalette::Light, window);
    return p;
}

bool IsDarkPalette(const QPalette& palette)
{
    // Reads the current colour group. For DarkPalette the text is 230 grey against a window near
    // 46, so the result is true.
    return palette.color(QPalette::WindowText).lightness() > palette.color(QPalette::Window).lightness();
}

}  // namespace velk
