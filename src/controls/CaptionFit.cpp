#include "controls/CaptionFit.h"

#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>

#include <algorithm>

namespace velk {

int CaptionShortfall(const QPushButton& button)
{
    QStyleOptionButton option;
    option.initFrom(&button);
    option.text = button.text();
    const QStyle* style = button.style();
    // The contents keep a margin off the caption on each side.
    const int room = style->subElementRect(QStyle::SE_PushButtonContents, &option, &button).width() -
                     style->pixelMetric(QStyle::PM_ButtonMargin, &option, &button);
    // The caption as shown: the access key's mark gone, "&&" one '&'.
    QString caption = button.text();
    caption.replace(QLatin1String("&&"), QStringLiteral("\x01"));
    caption.remove(QLatin1Char('&')).replace(QLatin1Char('\x01'), QLatin1Char('&'));
    return std::max(0, button.fontMetrics().horizontalAdvance(caption) - room);
}

}  // namespace velk
