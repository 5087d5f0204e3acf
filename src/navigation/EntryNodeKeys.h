#pragma once
// The keys and texts of the entry tree's nodes: "root", "NotePad", a year "y1998", a
// month "y1998-March" and a day, keyed by its entry's date key "1998/03/05" and showing
// "5". Keys are unique within the tree.
#include "store/diary/DateKey.h"

#include <QString>
#include <array>

namespace velk {

inline const QString RootNodeKey = QStringLiteral("root");
inline const QString NotePadNodeKey = QStringLiteral("NotePad");

QString YearNodeKey(const QString& yearText);  // "y" + the key's four year characters
QString MonthNodeKey(const QString& yearText, const QString& monthName);
QString DayNodeText(int day);  // without a leading zero

// The keys of the nodes that stand above a day node, from its date key; empty when the
// key's month lies outside 1..12 (such an entry gets only its year node).
struct DayNodePath {
    QString yearKey;
    QString yearText;
    QString monthKey;  // empty: no month node
    QString monthName;
    QString dayText;
};
DayNodePath DayNodePathOf(const QString& dateKey, const std::array<QString, 13>& monthNames);

}  // namespace velk
