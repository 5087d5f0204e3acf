#pragma once
// Paragraph lengths between the diary's twips and a QTextBlockFormat.
//
// The diary gives indents and tab stops in twips with the rich edit meaning: the first
// line starts at the left indent, the following lines hang in from it by the hanging
// indent, and the right indent is kept from the wrap width. A QTextBlockFormat keeps the
// left margin of every line plus a first-line offset, the way RTF does (\li, \fi), so
//   leftMargin = left + hanging,  textIndent = -hanging,  rightMargin = right.
// The block format's numbers are Qt's layout unit, 1/96 inch (twips / 15), the unit the
// RTF reader and writer use for the same properties (Rtf.h), so a value set here is
// written back unchanged.
#include "editor/rtf/Rtf.h"

#include <QList>
#include <QTextBlockFormat>
#include <QTextOption>
#include <QtGlobal>

namespace velk::richtext {

inline constexpr double UnitsPerInch = 96.0;

inline double unitsFromTwips(int twips)
{
    return rtf::twipsToLayout(twips);
}
inline int twipsFromUnits(double units)
{
    return rtf::layoutToTwips(units);
}

struct ParagraphIndents {
    int left = 0;     // first line, from the left edge
    int hanging = 0;  // following lines, from the first line
    int right = 0;    // from the right edge
    bool operator==(const ParagraphIndents&) const = default;
};

inline ParagraphIndents indentsOf(const QTextBlockFormat& format)
{
    const int leftAll = twipsFromUnits(format.leftMargin());
    const int firstOffset = twipsFromUnits(format.textIndent());
    return {leftAll + firstOffset, -firstOffset, twipsFromUnits(format.rightMargin())};
}

inline void setIndents(QTextBlockFormat& format, const ParagraphIndents& indents)
{
    format.setLeftMargin(unitsFromTwips(indents.left + indents.hanging));
    format.setTextIndent(unitsFromTwips(-indents.hanging));
    format.setRightMargin(unitsFromTwips(indents.right));
}

// Tab stops in twips, in the order the paragraph holds them.
inline QList<int> tabsOf(const QTextBlockFormat& format)
{
    QList<int> twips;
    const QList<QTextOption::Tab> tabs = format.tabPositions();
    twips.reserve(tabs.size());
    for (const QTextOption::Tab& tab : tabs)
        twips.append(twipsFromUnits(tab.position));
    return twips;
}

// Sets left-aligned stops in the given order. The order is kept as written, as a rich
// edit control keeps its array of stops: the tabs dialog first sets the count and then
// each stop in turn, so sorting after every write would move stops under its feet. It
// always ends with the stops in ascending order, which is what the layout needs.
inline void setTabs(QTextBlockFormat& format, const QList<int>& twips)
{
    QList<QTextOption::Tab> tabs;
    tabs.reserve(twips.size());
    for (int t : twips)
        tabs.append(QTextOption::Tab(unitsFromTwips(t), QTextOption::LeftTab));
    if (tabs.isEmpty())
        format.clearProperty(QTextFormat::TabPositions);
    else
        format.setTabPositions(tabs);
}

}  // namespace velk::richtext
