#pragma once
// The text of a page that both copies changed: ours, then a line that names the other
// copy, then theirs, as one rich text, each part in its own formatting.
#include <QDateTime>
#include <QString>

namespace velk::sync {

// "From the other copy, diary (conflicted copy 2026-12-14).mdb, changed 2026-12-14 10:15:"
QString OtherCopyLine(const QString& otherName, const QDateTime& otherChanged);

QString JoinBothTexts(const QString& oursRtf, const QString& theirsRtf, const QString& otherLine);

}  // namespace velk::sync
