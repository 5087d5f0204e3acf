#pragma once
// The program's home page, named by the first tip.
#include <QString>

namespace velk {

inline const QString HomePageAddress = QStringLiteral("https://velkdiary.example.org/");

}  // namespace velk
