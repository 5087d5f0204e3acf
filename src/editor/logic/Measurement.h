#pragma once
// Lengths typed and shown in inches (a number followed by the inch mark) and stored in
// twips, as the paragraph and tab stops dialogs take them. No widgets.
#include <QString>
#include <QStringView>

namespace velk::measure {

inline constexpr QChar InchMark = u'"';
inline constexpr int TwipsPerInch = 1440;
inline constexpr int TwipsPerTenth = 144;
inline constexpr int ParagraphLimit = 4;  // inches, paragraph dialog
inline constexpr int TabLimit = 8;        // inches, tab stops dialog

// The length in whole tenths of an inch (rounded down), with a zero before the point:
// 720 -> 0.5", 1440 -> 1", 360 -> 0.2", -576 -> -0.4".
QString shownForm(int twips);
// What a length the editor reports as mixed shows: the inch mark alone.
QString mixedShownForm();

// The number at the start of the text: an optional minus sign, digits, at most one point
// and more digits; reading stops at the first character that cannot continue it. No
// number at all reads 0.
double valueOf(QStringView text);

// The value cut to whole tenths of an inch (rounded down, towards minus infinity):
// 1.27 -> 12, -0.45 -> -5. Exact on the decimal digits, never through binary fractions.
qint64 appliedTenths(QStringView text);
// The applied length in twips: appliedTenths × 144 (1.27 -> 1728).
int appliedTwips(QStringView text);

// A tab stop as the tab list writes a new one: whole tenths in short number form
// followed by the inch mark; no zero before the point between -1 and 1
// (5 -> .5", -5 -> -.5", 0 -> 0", 15 -> 1.5", 20 -> 2").
QString shortForm(qint64 tenths);

enum class Verdict { Accepted, NotValid, OutOfRange };

// The measurement check of both dialogs. A trailing inch mark is dropped from `text`
// (the caller's copy, never the box it came from); then every character must be one of
// "-.0123456789", and the value rounded to the nearest whole number (a half to the even
// neighbour) must lie from 0 to `limit`. A number too large to hold is out of range.
Verdict check(QString& text, int limit);

// The messages of the two refusals, exactly as shown.
QString notValidMessage();
QString outOfRangeMessage(int limit);

}  // namespace velk::measure
