#pragma once
// Which entry-tree nodes stand for a date, without widgets.
#include "navigation/CalendarSteps.h"

#include <QString>
#include <optional>

namespace velk {

// The date a date key names: "yyyy/mm/dd" in digits, a year the calendar can show and a
// day that its month has (by the program's leap rule). Nothing for any other key: a diary
// written by another program or damaged may hold "2026/13/05" or "hello", and such a
// record never becomes the current date.
std::optional<CalendarDate> EntryKeyDate(const QString& key);

// The date a click on the node keyed `key` with caption `text` goes to: only a day node
// (keyed by its entry's date key, captioned with a day number of one or two digits)
// leads to a date. The root, the "NotePad" node, years and months give nothing, and so
// does a root whose diary name is as short as a day number, or a key that names no date
// the calendar can show.
std::optional<CalendarDate> DayNodeDate(const QString& key, const QString& text);

}  // namespace velk
