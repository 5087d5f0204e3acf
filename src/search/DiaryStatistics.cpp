#include "search/DiaryStatistics.h"

#include <QCoreApplication>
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
    // Numbers as the default locale writes them: the user's language's when one was chosen.
    const QLocale locale;
    const auto n = [&](qint64 v) { return locale.toString(v); };
    const QLatin1Char newline('\n');
    QString text;
    //: %1 is the number of entries in all, %2 of this year's, %3 this year
    text += QCoreApplication::translate("velk::frmStats", "Entries: %1 in all, %2 in %3")
                .arg(n(s.entries), n(s.entriesThisYear))
                .arg(thisYear) +
            newline;
    text += QCoreApplication::translate("velk::frmStats", "Words: %1 in all, %2 in %3")
                .arg(n(s.words), n(s.wordsThisYear))
                .arg(thisYear) +
            newline;
    text += QCoreApplication::translate("velk::frmStats", "Characters: %1 in all, %2 in %3")
                .arg(n(s.characters), n(s.charactersThisYear))
                .arg(thisYear) +
            newline;
    //: %1 is this year, %2 the number of its days that have an entry
    text += QCoreApplication::translate("velk::frmStats", "Days written in %1: %2").arg(thisYear).arg(n(s.daysThisYear)) +
            newline;
    //: The days in a row up to today that have an entry
    text += QCoreApplication::translate("velk::frmStats", "Current run: %Ln days in a row", nullptr, s.currentRun) + newline;
    //: The most days in a row that have an entry
    text += QCoreApplication::translate("velk::frmStats", "Longest run: %Ln days in a row", nullptr, s.longestRun) + newline;
    text += QCoreApplication::translate("velk::frmStats", "Average words per entry: %1")
                .arg(locale.toString(s.averageWords(), 'f', 1)) +
            newline;
    if (!s.wordsPerMonth.empty()) {
        text += newline + QCoreApplication::translate("velk::frmStats", "Words per month:") + newline;
        for (const auto& [month, words] : s.wordsPerMonth)
            text +=
                QStringLiteral("%1-%2\t%3\n").arg(month / 100).arg(month % 100, 2, 10, QLatin1Char('0')).arg(n(words));
    }
    return text;
}

}  // namespace velk::search
