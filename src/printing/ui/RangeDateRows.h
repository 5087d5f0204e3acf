#pragma once
// The from and to rows of a date range, in the print and export dialogs alike: a label,
// the sunken box showing the date, and a scroll bar stepping through the entries.
#include "controls/NamedControls.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QPalette>
#include <QScrollBar>
#include <QString>

#include <array>
#include <functional>

namespace velk {

struct RangeDateRows {
    QLabel* from = nullptr;          // "&from:"
    QLabel* to = nullptr;            // "&to:"
    std::array<QLabel*, 2> dates{};  // the from and to date keys
    std::array<QScrollBar*, 2> bars{};
};

inline QLabel* RangeDateBox(QWidget* parent, int index)
{
    auto* box = new QLabel(parent);
    box->setObjectName(QStringLiteral("Label3_%1").arg(index));
    box->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    // The colours of a text box in the desktop's theme: white and black on a light one.
    box->setAutoFillBackground(true);
    box->setBackgroundRole(QPalette::Base);
    box->setForegroundRole(QPalette::Text);
    box->setAlignment(Qt::AlignCenter);
    box->setMinimumWidth(box->fontMetrics().horizontalAdvance(QStringLiteral("0000/00/00")) + 16);
    return box;
}

// Makes the two rows in `frame` and places them in `grid` from `firstRow` on, in columns 1
// to 3 (column 0 is left to the range's option button); `moved(i)` runs when bar i moves.
inline RangeDateRows AddRangeDateRows(QWidget* frame, QGridLayout& grid, int firstRow,
                                      const std::function<void(int)>& moved)
{
    RangeDateRows rows;
    //: The first date of a range of dates to print or export
    rows.from = NamedLabel(frame, "Label5", QCoreApplication::translate("RangeDateRows", "&from:"));
    //: The last date of a range of dates to print or export
    rows.to = NamedLabel(frame, "Label4", QCoreApplication::translate("RangeDateRows", "&to:"));
    for (int i = 0; i < 2; ++i) {
        rows.dates[size_t(i)] = RangeDateBox(frame, i);
        auto* bar = new QScrollBar(Qt::Horizontal, frame);
        bar->setObjectName(QStringLiteral("HScroll1_%1").arg(i));
        bar->setMinimumWidth(120);
        // A click beside the thumb steps one entry, as the arrows do.
        bar->setPageStep(1);
        QObject::connect(bar, &QScrollBar::valueChanged, frame, [moved, i] { moved(i); });
        rows.bars[size_t(i)] = bar;
    }
    rows.from->setBuddy(rows.bars[0]);
    rows.to->setBuddy(rows.bars[1]);
    for (int i = 0; i < 2; ++i) {
        grid.addWidget(i == 0 ? rows.from : rows.to, firstRow + i, 1);
        grid.addWidget(rows.dates[size_t(i)], firstRow + i, 2);
        grid.addWidget(rows.bars[size_t(i)], firstRow + i, 3);
    }
    grid.setColumnStretch(3, 1);
    return rows;
}

}  // namespace velk
