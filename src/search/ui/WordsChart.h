#pragma once
// The chart of Statistics: the words written in each month, one bar a month from the
// diary's first month to its last, the years marked below.
#include <QWidget>
#include <map>

namespace velk {

class WordsChart : public QWidget {
    Q_OBJECT
public:
    explicit WordsChart(QWidget* parent = nullptr);

    // By year * 100 + month.
    void setWordsPerMonth(std::map<int, qint64> words);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::map<int, qint64> m_words;
};

}  // namespace velk
