#pragma once
// The sunken box a range date is shown in, in the print and export dialogs alike.
#include <QFontMetrics>
#include <QFrame>
#include <QLabel>
#include <QPalette>
#include <QString>

namespace velk {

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

}  // namespace velk
