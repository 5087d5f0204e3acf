/*
 * Counts the open diary's stored entries and shows the totals as text over a words-per-month chart
 * in a tool window. The constructor lays out a read-only text box fixed at about eight lines, the
 * chart taking the rest of the height, and a Copy and a Close button. showFigures walks every
 * stored entry, feeds each dated one to a StatisticsCounter and keeps the whole statistics text in
 * m_text. The window shows only the part before the first blank line, while Copy puts all of
 * m_text on the clipboard.
 */
#include "search/ui/frmStats.h"

#include "navigation/DayNodeDate.h"
#include "search/DiaryStatistics.h"
#include "search/PlainCopies.h"
#include "search/ui/WordsChart.h"
#include "store/engine/DbError.h"
#include "window/DiaryGlobals.h"
#include "window/frmMain.h"

#include <QApplication>
#include <QClipboard>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace velk {

frmStats::frmStats(DiaryGlobals& globals, frmMain& window) : QWidget(&window, Qt::Tool), g(globals), m(window)
{
    setObjectName(QStringLiteral("frmStats"));
    setWindowTitle(tr("Statistics"));
    Text1 = new QPlainTextEdit(this);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setReadOnly(true);
    Text1->setLineWrapMode(QPlainTextEdit::NoWrap);
    // Eight text lines plus both frame borders plus 8 pixels: with a line spacing of 16 and a
    // frame of 1 that is 128 + 2 + 8 = 138 pixels.
    Text1->setFixedHeight(Text1->fontMetrics().lineSpacing() * 8 + 2 * Text1->frameWidth() + 8);
    Picture1 = new WordsChart(this);
    Command1 = new QPushButton(tr("&Copy"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command2 = new QPushButton(tr("Close"), this);
    Command2->setObjectName(QStringLiteral("Command2"));

    auto* column = new QVBoxLayout(this);
    column->addWidget(Text1);
    // Stretch 1 gives the chart all spare height, since the text box has a fixed height.
    column->addWidget(Picture1, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(Command1);
    buttons->addWidget(Command2);
    column->addLayout(buttons);
    resize(m.toPixelsX(7200), m.toPixelsY(6000));

    // Copies m_text as the last showFigures left it; before the first count it is empty.
    connect(Command1, &QPushButton::clicked, this, [this] { QApplication::clipboard()->setText(m_text); });
    // Close only hides, so the window and its last figures are reused by the next showFigures.
    connect(Command2, &QPushButton::clicked, this, &QWidget::hide);
}

void frmStats::showFigures()
{
    // With no diary open nothing is counted and the window is not shown.
    if (!g.DiaryDatabase)
        return;
    // One date serves both the counter and the year passed to statisticsText, so the two agree.
    const QDate today = g.clock.today();
    search::StatisticsCounter counter(today);
    try {
        search::WalkStoredEntries(*g.DiaryDatabase, {}, [&](const search::StoredEntry& entry) {
            // Entries whose key gives no date are skipped; returning true keeps the walk going.
            if (const auto d = EntryKeyDate(QString::fromUtf8(entry.key)))
                counter.add(QDate(d->year, d->month, d->day), entry.text());
            return true;
        });
    } catch (const store::DbError& e) {
        // On a database error m_text, the text box and the chart keep their earlier contents and
        // the window is not shown.
        g.msg(e.description());
        return;
    }
    const search::DiaryStatistics figures = counter.result();
    m_text = search::statisticsText(figures, today.year());
    // The window shows the figures above the chart; the words of each month are the chart's.
    const qsizetype cut = m_text.indexOf(QStringLiteral("\n\n"));
    // For "A\nB\n\nJan 3" the box shows "A\nB"; with no blank line it shows the whole text,
    // trimmed.
    Text1->setPlainText(cut < 0 ? m_text.trimmed() : m_text.left(cut));
    Picture1->setWordsPerMonth(figures.wordsPerMonth);
    // Centred over the main window only when it appears, so a window already on show stays where
    // the user put it.
    if (!isVisible())
        move(m.geometry().center() - rect().center());
    show();
    raise();
    activateWindow();
}

}  // namespace velk
