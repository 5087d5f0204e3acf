#pragma once
// The texts the spelling benchmarks check: the generator's longest entry and an entry of
// 20,000 words (the generator's words in paragraphs of 80, one word in fifty misspelt).
#include <QString>
#include <QStringList>

namespace velk::bench {

QString longestEntryRtf();
QString twentyThousandWordsRtf();
// The words of an RTF text, in order.
QStringList wordsOfRtf(const QString& rtf);

}  // namespace velk::bench
