/*
 * Draws the monthly word counts as bars. setWordsPerMonth stores the map, keyed by year * 100 +
 * month, and asks for a repaint. paintEvent then lays out whole years, from January of the first
 * year to December of the last, and scales each bar against the largest count. It marks every year
 * below the axis, labelling only as many of them as fit.
 */
#include "search/ui/WordsChart.h"

#include <QLocale>
#include <QPainter>

#include <algorithm>

namespace velk {

namespace {

int monthIndex(int yearMonth)
{
    // Turns a year * 100 + month key into a running month count, so that neighbouring months
    // differ by one: 202312 gives 24287 and 202401 gives 24288.
    return (yearMonth / 100) * 12 + (yearMonth % 100 - 1);
}

}  // namespace

WordsChart::WordsChart(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Picture1"));
    setBackgroundRole(QPalette::Base);
    setAutoFillBackground(true);
    setMinimumHeight(fontMetrics().height() * 6);
}

void WordsChart::setWordsPerMonth(std::map<int, qint64> words)
{
    m_words = std::move(words);
    update();
}

QSize WordsChart::sizeHint() const
{
    return {fontMetrics().height() * 30, fontMetrics().height() * 10};
}

void WordsChart::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const QPalette& pal = palette();
    const int line = fontMetrics().height();
    // Leaves half a line at the sides and a line and a half above and below, which is room for the
    // caption on top and the year labels underneath.
    const QRect area = rect().adjusted(line / 2, line + line / 2, -line / 2, -line - line / 2);
    p.setPen(pal.color(QPalette::Text));
    if (m_words.empty()) {
        p.drawText(rect(), Qt::AlignCenter, tr("No words yet"));
        return;
    }
    // Both ends are rounded to whole years, so months is a multiple of 12: keys 202303 and 202405
    // give 24 bars, January 2023 to December 2024.
    const int first = monthIndex(m_words.begin()->first) / 12 * 12;  // from January of the first year
    const int last = monthIndex(m_words.rbegin()->first) / 12 * 12 + 11;
    const int months = last - first + 1;
    // Starting at 1 keeps the division below away from zero when every month holds zero words.
    qint64 most = 1;
    for (const auto& [month, words] : m_words)
        most = std::max(most, words);
    const double width = double(area.width()) / months;

    p.drawLine(area.bottomLeft(), area.bottomRight());
    const QColor bar = pal.color(QPalette::Highlight);
    for (const auto& [month, words] : m_words) {
        const int i = monthIndex(month) - first;
        const int height = int(double(area.height()) * double(words) / double(most));
        // A one-pixel gap separates bars wider than 3 pixels, and a bar is never narrower than 1
        // pixel.
        const QRectF r(area.left() + i * width, area.bottom() - height, std::max(1.0, width - (width > 3 ? 1 : 0)),
                       height);
        p.fillRect(r, bar);
    }
    // Each year's mark and, where there is room, its number.
    const int years = months / 12;
    const int labelWidth = fontMetrics().horizontalAdvance(QStringLiteral("0000 "));
    // Sets how many years one label spans: with a 40-pixel label and 1 pixel per month (12 per
    // year), 40 / 12 = 3, plus 1, so every 4th year gets its number.
    const int every = std::max(1, int(labelWidth / std::max(1.0, width * 12)) + 1);
    for (int y = 0; y < years; ++y) {
        const int x = area.left() + int(y * 12 * width);
        p.drawLine(x, area.bottom(), x, area.bottom() + line / 3);
        if (y % every == 0)
            p.drawText(QRect(x, area.bottom() + line / 3, labelWidth, line), Qt::AlignLeft,
                       QString::number((first + y * 12) / 12));
    }
    // The caption sits at the top right, inside the line and a half kept free above the area.
    p.drawText(QRect(area.left(), line / 4, area.width(), line), Qt::AlignRight,
               //: Above the chart: %1 is the most words written in one month
               tr("most in a month: %1").arg(QLocale().toString(most)));
}

}  // namespace velk
