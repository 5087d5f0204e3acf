#pragma once
// The figures of Statistics: how much was written, in all and this year, the runs of days
// in a row, and the words of each month, from the dated entries' plain texts.
#include <QDate>
#include <QString>
#include <map>

namespace velk::search {

struct DiaryStatistics {
    int entries = 0, entriesThisYear = 0;
    qint64 words = 0, wordsThisYear = 0;
    qint64 characters = 0, charactersThisYear = 0;  // line breaks not counted
    int daysThisYear = 0;                           // days of this year with an entry
    // Days in a row with an entry: the run that reaches today (or yesterday, while today
    // may still be written), and the longest of all.
    int currentRun = 0, longestRun = 0;
    std::map<int, qint64> wordsPerMonth;  // by year * 100 + month, months with entries only

    double averageWords() const { return entries ? double(words) / entries : 0.0; }
};

// Counts the words of a text: runs of characters without blanks that hold a letter or a digit.
int wordCount(QStringView text);

// Adds entries one at a time, in any order.
class StatisticsCounter {
public:
    explicit StatisticsCounter(const QDate& today) : m_today(today) {}
    void add(const QDate& date, QStringView text);
    DiaryStatistics result() const;

private:
    QDate m_today;
    DiaryStatistics m_figures;
    std::map<qint64, bool> m_days;  // julian day numbers with an entry
};

// The figures as text, one per line, for the window and the clipboard.
QString statisticsText(const DiaryStatistics& s, int thisYear);

}  // namespace velk::search
