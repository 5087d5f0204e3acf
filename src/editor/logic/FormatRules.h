#pragma once
// Small rules of the format bar and the shortcuts. No widgets.
#include <QString>
#include <cmath>
#include <cstdlib>

namespace velk {

// Toggling an on/off attribute: value := 1 - |value|, so -1 (set) becomes 0, 0 becomes
// 1 (set), and the mixed value stays mixed.
inline int toggledValue(int value, int mixed)
{
    return value == mixed ? mixed : 1 - std::abs(value);
}

// What the size list shows for a size: its whole part (10.5 shows as 10).
inline QString sizeListText(double points)
{
    return QString::number(static_cast<long long>(std::trunc(points)));
}

}  // namespace velk
