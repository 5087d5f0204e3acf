#pragma once
// The two entries a diary receives when its Diary table is empty: a welcome for today
// and a request for feedback for tomorrow.
#include <QString>

namespace velk {

// Where users send feedback. There is no setting for it: it names the program's own
// address, not the user's.
inline const QString FeedbackAddress = QStringLiteral("feedback@velkdiary.example.org");

QString WelcomeEntryText(const QString& appTitle);
QString FeedbackEntryText(const QString& address);

}  // namespace velk
