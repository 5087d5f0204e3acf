#pragma once
// The fields a template may hold, filled for the entry it goes into.
#include <QDate>
#include <QLocale>
#include <QString>

namespace velk::richtext {

// The template's RTF with every "{date}" replaced by the entry's date in the locale's
// long date format (the program's locale unless given), each in the formatting the field was written in. Empty in,
// empty out.
QString FillTemplate(const QString& templateRtf, const QDate& date, const QLocale& locale = QLocale());

}  // namespace velk::richtext
