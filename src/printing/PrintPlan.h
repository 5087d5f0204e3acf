#pragma once
// The print job's rules that need no printer: the date heading before each entry, how
// entries are gathered into documents (the batch limit), which dates a range covers, and
// how a position of the range scroll bars names an entry.
#include <QString>
#include <array>

namespace velk::print {

// A document handed to the rich text control for one run of pages stays below this
// many characters of rich-text source.
inline constexpr qsizetype BatchLimit = 100000;

// The rule under each heading: 38 hyphens.
inline const QString HeadingRule = QString(38, QLatin1Char('-'));

// "Velk Diary: January 05, 1997" for the date key "1997/01/05"; the day keeps its
// leading zero. monthNames is indexed 1 to 12.
QString dateHeadingLine(const QString& dateKey, const std::array<QString, 13>& monthNames);
// The heading as inserted: the line, a line feed, the rule and a line feed.
QString dateHeading(const QString& dateKey, const std::array<QString, 13>& monthNames);

// Whether an entry of entryRtfLength characters of rich text joins the document under
// construction (documentRtfLength characters) rather than starting a new one.
bool joinsDocument(qsizetype entryRtfLength, qsizetype documentRtfLength);

// The three ways the range option can run, from its from and to date keys.
enum class RangeKind {
    OneDay,   // from and to are the same date
    Invalid,  // from is later than to: "Invalid Date Range", nothing printed
    Span,     // every entry from `from` to `to`, both included
};
RangeKind rangeKind(const QString& fromKey, const QString& toKey);
// Whether the entry with dateKey lies beyond the range's last date.
bool pastRange(const QString& dateKey, const QString& toKey);

// The percent position that selects the entry `value` places after the first of
// `count` entries (value 0 to count - 1): (value x 100 + 100) / (count + 1).
double percentForEntry(int value, int count);

}  // namespace velk::print
