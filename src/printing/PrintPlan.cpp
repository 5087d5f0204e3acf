#include "printing/PrintPlan.h"

#include "platform/Version.h"

#include <QCoreApplication>

namespace velk::print {

QString dateHeadingLine(const QString& dateKey, const std::array<QString, 13>& monthNames)
{
    const int month = dateKey.mid(5, 2).toInt();
    const QString name = month >= 1 && month <= 12 ? monthNames[size_t(month)] : QString();
    //: The heading over each printed or exported entry ("Velk Diary: January 05, 1997"):
    //: %1 is the program's name, %2 the month's name, %3 the day (two digits), %4 the year
    return QCoreApplication::translate("PrintPlan", "%1: %2 %3, %4")
        .arg(AppTitle, name, dateKey.mid(8, 2), dateKey.left(4));
}

QString dateHeading(const QString& dateKey, const std::array<QString, 13>& monthNames)
{
    return dateHeadingLine(dateKey, monthNames) + QChar(10) + HeadingRule + QChar(10);
}

bool joinsDocument(qsizetype entryRtfLength, qsizetype documentRtfLength)
{
    return entryRtfLength + documentRtfLength < BatchLimit;
}

RangeKind rangeKind(const QString& fromKey, const QString& toKey)
{
    if (fromKey == toKey)
        return RangeKind::OneDay;
    return fromKey > toKey ? RangeKind::Invalid : RangeKind::Span;
}

bool pastRange(const QString& dateKey, const QString& toKey)
{
    return dateKey > toKey;
}

double percentForEntry(int value, int count)
{
    return (double(value) * 100 + 100) / (count + 1);
}

}  // namespace velk::print
