#pragma once
// The paper of the user's locale, as a printer set up without choices has it: Letter
// where the US measures, A4 elsewhere.
#include <QLocale>
#include <QPageSize>

namespace velk {

inline QPageSize systemDefaultPaper()
{
    return QPageSize(QLocale::system().measurementSystem() == QLocale::ImperialUSSystem ? QPageSize::Letter
                                                                                        : QPageSize::A4);
}

}  // namespace velk
