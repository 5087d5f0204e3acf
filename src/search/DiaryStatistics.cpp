#include "search/DiaryStatistics.h"

#include <QLocale>

#include <algorithm>

namespace velk::search {

int wordCount(QStringView text)
{
    int words = 0;
    bool counted = false;  // the run of characters under way is counted already
    for (const QChar c : text) {
        if (c.isSpace())
            counted = false;
        else if (!counted && c.isLetterOrNumber()) {
            ++words;
            counted = true;
        }
    }
    return words;
}

void StatisticsCounter::add(const QDate& date, QStringView text)
{
    const int words = wordCount(text);
    const qint64 characters = text.size() - text.count(QLatin1Char('\n'));
    DiaryStatistics& f = m_figures;
    ++f.entries;
    f.words += words;
    f.characters += characters;
    if (date.year() == m_today.year()) {
        ++f.entriesThisYear;
        f.wordsThisYear += words;
        f.charactersThisYear += characters;
        ++f.daysThisYear;
    }
    f.wordsPerMonth[date.year() * 100 + date.month()] += words;
    m_days[date.toJulianDay()] = true;
}

DiaryStatistics StatisticsCounter::result() const
{
    DiaryStatistics f = m_figures;
    int run = 0;
    qint64 previous = 0;
    for (const auto& [day, written] : m_days) {
        run = run > 0 && day == previous + 1 ? run + 1 : 1;
        previous = day;
        f.longestRun = std::max(f.longestRun, run);
    }
    // The run that ends today, or yesterday when today has no entry yet.
    qint64 day = m_today.toJulianDay();
    if (!m_days.count(day))
        --day;
    while (m_days.count(day)) {
        ++f.currentRun;
        --day;
    }
    return f;
}

QString statisticsText(const DiaryStatistics& s, int thisYear)
{
    const QLocale locale = QLocale::system();
    const auto n = [&](qint64 v) { return locale.toString(v); };
    const auto days = [&](int v) { return v == 1 ? QStringLiteral("1 day") : QStringLiteral("%1 days").arg(n(v)); };
    QString text;
    text += QStringLiteral("Entries: %1 in all, %2 in %3\n").arg(n(s.entries), n(s.entriesThisYear)).arg(thisYear);
    text += QStringLiteral("Words: %1 in all, %2 in %3\n").arg(n(s.words), n(s.wordsThisYear)).arg(thisYear);
    text +=
        QStringLiteral("Characters: %1 in all, %2 in %3\n").arg(n(s.characters), n(s.charactersThisYear)).arg(thisYear);
    text += QStringLiteral("Days written in %1: %2\n").arg(thisYear).arg(n(s.daysThisYear));
    text += QStringLiteral("Current run: %1 in a row\n").arg(days(s.currentRun));
    text += QStringLiteral("Longest run: %1 in a row\n").arg(days(s.longestRun));
    text += QStringLiteral("Average words per entry: %1\n").arg(locale.toString(s.averageWords(), 'f', 1));
    if (!s.wordsPerMonth.empty()) {
        text += QStringLiteral("\nWords per month:\n");
        for (const auto& [month, words] : s.wordsPerMonth)
            text +=
                QStringLiteral("%1-%2\t%3\n").arg(month / 100).arg(month % 100, 2, 10, QLatin1Char('0')).arg(n(words));
    }
    return text;
}

}  // namespace velk::search
