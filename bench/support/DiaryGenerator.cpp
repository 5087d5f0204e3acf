/*
 * Builds synthetic diary entries that repeat exactly from run to run: each entry's text and colour
 * come from a splitmix64 generator seeded from the entry's index. syntheticEntryRtf draws words
 * from a fixed list, capitalising after sentence ends, styling some words and breaking paragraphs
 * until the RTF reaches a target length. writeSyntheticDiary creates the file, opens it with no
 * password, adds one record per day in a single transaction and only then sets any password.
 */
#include "DiaryGenerator.h"

#include "store/diary/DiaryFile.h"

#include <array>
#include <cstdint>

namespace velk::bench {

namespace {

// splitmix64: small, fast and the same everywhere.
class Rng {
public:
    explicit Rng(std::uint64_t seed) : m_state(seed) {}
    std::uint64_t next()
    {
        std::uint64_t z = (m_state += 0x9e3779b97f4a7c15ULL);
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
        return z ^ (z >> 31);
    }
    // Returns 0 to n-1 from the remainder of the next 64-bit draw.
    int below(int n) { return int(next() % std::uint64_t(n)); }

private:
    std::uint64_t m_state;
};

constexpr std::array<const char*, 64> Words = {
    "today",   "morning", "evening", "walked",  "garden",  "letter", "friend",  "coffee", "rain",     "sunny",
    "quiet",   "meeting", "office",  "train",   "station", "book",   "chapter", "wrote",  "thought",  "remember",
    "mother",  "father",  "sister",  "brother", "dinner",  "lunch",  "bread",   "market", "river",    "bridge",
    "church",  "music",   "played",  "piano",   "tired",   "happy",  "worried", "hope",   "tomorrow", "yesterday",
    "finally", "again",   "long",    "short",   "cold",    "warm",   "window",  "street", "house",    "kitchen",
    "phone",   "called",  "visit",   "doctor",  "school",  "work",   "money",   "paid",   "bought",   "new",
    "old",     "little",  "great",   "and"};

}  // namespace

QString syntheticEntryRtf(int index)
{
    // The per-index seed makes entry i the same on every run; colour uses a different base, so its
    // draw for the same index comes from another stream.
    Rng rng(0x5eed0000ULL + std::uint64_t(index));
    // Target length runs from 1024 (draw 0) to 4095 (draw 3071). The loop checks it only before
    // each word, so the RTF can overshoot by one word, its markup and the closing.
    const int target = 1024 + rng.below(3072);
    QString rtf = QStringLiteral(
        "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fnil\\fcharset0 Times New Roman;}}"
        "{\\colortbl ;\\red0\\green0\\blue255;}\\viewkind4\\uc1\\pard\\f0\\fs20 ");
    int wordsInParagraph = 0;
    bool sentenceStart = true;
    while (rtf.size() < target) {
        QString word = QString::fromLatin1(Words[size_t(rng.below(int(Words.size())))]);
        if (sentenceStart)
            word[0] = word[0].toUpper();
        // Each of bold, italic and colour-table entry 1 (pure blue) takes one word in 40 on
        // average.
        const int style = rng.below(40);
        if (style == 0)
            rtf += QStringLiteral("\\b ") + word + QStringLiteral("\\b0");
        else if (style == 1)
            rtf += QStringLiteral("\\i ") + word + QStringLiteral("\\i0");
        else if (style == 2)
            rtf += QStringLiteral("\\cf1 ") + word + QStringLiteral("\\cf0");
        else
            rtf += word;
        // About one word in nine ends a sentence, and the next word is capitalised.
        sentenceStart = rng.below(9) == 0;
        rtf += sentenceStart ? QStringLiteral(". ") : QStringLiteral(" ");
        // A paragraph breaks only after more than 40 words, then with a one-in-twelve chance per
        // word.
        if (++wordsInParagraph > 40 && rng.below(12) == 0) {
            rtf += QStringLiteral("\\par\r\n");
            wordsInParagraph = 0;
            sentenceStart = true;
        }
    }
    rtf += QStringLiteral("\\par\r\n}\r\n");
    return rtf;
}

int syntheticEntryColor(int index)
{
    Rng rng(0xc0100000ULL + std::uint64_t(index));
    return rng.below(4);
}

void writeSyntheticDiary(const QString& path, int entries, QDate start, const QString& password, bool encrypt)
{
    using namespace velk::store;
    CreateDiaryFile(path, encrypt);
    // The password is added after the commit at the end, so the records are written while the file
    // is open without one.
    OpenedDiary diary = OpenDiaryFile(path, QString());
    Recordset& rs = *diary.recordset;
    // One transaction: a synced commit per entry would measure the disk, not the engine.
    diary.database->Execute(QStringLiteral("BEGIN"));
    for (int i = 0; i < entries; ++i) {
        const QDate day = start.addDays(i);
        const QString stamp = day.toString(QStringLiteral("M/d/yyyy"));
        rs.AddNew();
        rs.SetField(QStringLiteral("Date"), QVariant(DateKey(day)));
        rs.SetField(QStringLiteral("Text"), QVariant(syntheticEntryRtf(i)));
        rs.SetField(QStringLiteral("Color"), QVariant(syntheticEntryColor(i)));
        rs.SetField(QStringLiteral("Created"), QVariant(stamp));
        rs.SetField(QStringLiteral("Updated"), QVariant(stamp));
        rs.Update();
    }
    diary.database->Execute(QStringLiteral("COMMIT"));
    // An empty password leaves the file as CreateDiaryFile made it.
    if (!password.isEmpty())
        diary.database->NewPassword(QString(), password);
    rs.Close();
    diary.database->Close();
}

}  // namespace velk::bench
