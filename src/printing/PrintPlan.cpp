#include "printing/PrintPlan.h"

#include "platform/Version.h"

namespace velk::print {

QString dateHeadingLine(const QString& dateKey, const std::array<QString, 13>& monthNames)
{
    const int month = dateKey.mid(5, 2).toInt();
    const QString name = month >= 1 && month <= 12 ? monthNames[size_t(month)] : QString();
    return AppTitle + QStringLiteral(": ") + name + QLatin1Char(' ') + dateKey.mid(8, 2) + QStringLiteral(", ") +
           dateKey.left(4);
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
