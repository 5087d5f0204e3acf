#pragma once
// The two entries a diary receives when its Diary table is empty: a welcome for today
// and a request for feedback for tomorrow.
#include "platform/Version.h"

#include <QString>

namespace velk {

// Where users send feedback: the support address of the about box. There is no setting
// for it: it names the program's own address, not the user's.
inline const QString FeedbackAddress = SupportAddress;

QString WelcomeEntryText(const QString& appTitle);
QString FeedbackEntryText(const QString& address);

}  // namespace velk
