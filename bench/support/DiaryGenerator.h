#pragma once
// A synthetic diary for benchmarks: the same entries on every run (a seeded generator per
// entry), shaped like the rich edit control's RTF, 1 to 4 KB each.
#include <QDate>
#include <QString>

namespace velk::bench {

// The RTF text of entry number index (0-based): several paragraphs of words with some
// bold, italic and coloured runs.
QString syntheticEntryRtf(int index);
// The colour code 0-3 of entry number index.
int syntheticEntryColor(int index);

// Creates a diary at path (which must not exist) holding entries daily entries from
// start on, with colour and stamps, written in one transaction. encrypt keys it with the
// FileKey; a non-empty password then protects it.
void writeSyntheticDiary(const QString& path, int entries, QDate start, const QString& password = QString(),
                         bool encrypt = false);

}  // namespace velk::bench
