#include "search/DiaryScan.h"

#include "navigation/DayNodeDate.h"
#include "search/PlainCopies.h"

#include <QElapsedTimer>

namespace velk::search {

namespace {

class Scan {
public:
    Scan(store::Database& diary, const Query& query, const ScanProgress& progress)
        : m_diary(diary), m_search(query), m_progress(progress)
    {
        m_clock.start();
    }

    // Searches the entries of range; true when it stopped: at the first entry that holds
    // the text, or, when listing, where the listener said so.
    bool walk(const store::KeyRange& range)
    {
        WalkStoredEntries(m_diary, range, [this](const StoredEntry& entry) {
            report(entry.key);
            QString text;
            const int at = find(entry, text);
            if (at < 0)
                return true;
            // A record whose key names no real date (written by another program, or a
            // damaged file) can never be shown as the current date: it is passed over.
            const QString date = QString::fromUtf8(entry.key);
            if (!EntryKeyDate(date))
                return true;
            m_hit = ScanHit{date, at};
            m_stopped = !m_found || !m_found({*m_hit, text});
            return !m_stopped;
        });
        return m_stopped;
    }

    // Lists every entry that holds the text instead of stopping at the first.
    void listInto(const ScanFound& found) { m_found = found; }

    std::optional<ScanHit> hit() const { return m_hit; }

private:
    // The position in the entry's plain text, which is left in text when it was read.
    int find(const StoredEntry& entry, QString& text) const
    {
        if (!entry.hasCopy && !m_search.mayHold(entry.rtf))
            return -1;
        text = entry.text();
        return m_search.findInPlain(text);
    }

    void report(QByteArrayView key)
    {
        if (!m_progress || m_clock.elapsed() < m_nextReport)
            return;
        m_progress(QString::fromUtf8(key));
        m_nextReport = m_clock.elapsed() + ProgressInterval.count();
    }

    store::Database& m_diary;
    const StoredTextSearch m_search;
    const ScanProgress& m_progress;
    QElapsedTimer m_clock;
    qint64 m_nextReport = ProgressInterval.count();
    std::optional<ScanHit> m_hit;
    ScanFound m_found;
    bool m_stopped = false;
};

}  // namespace

std::optional<ScanHit> scanFromFirst(store::Database& diary, const Query& query, const ScanProgress& progress)
{
    if (query.text.isEmpty())
        return std::nullopt;
    Scan scan(diary, query, progress);
    scan.walk({});
    return scan.hit();
}

std::optional<ScanHit> scanOnwards(store::Database& diary, const QString& currentKey, const Query& query,
                                   const ScanProgress& progress)
{
    if (query.text.isEmpty())
        return std::nullopt;
    Scan scan(diary, query, progress);
    // Without a current key every entry lies after it, and the wrap finds none left.
    if (currentKey.isEmpty()) {
        scan.walk({});
        return scan.hit();
    }
    if (!scan.walk({currentKey, QString()}))
        scan.walk({QString(), currentKey});
    return scan.hit();
}

}  // namespace velk::search

namespace velk::search {

void scanAll(store::Database& diary, const Query& query, const ScanFound& found, const QString& skipKey,
             const ScanProgress& progress)
{
    if (query.text.isEmpty())
        return;
    Scan scan(diary, query, progress);
    scan.listInto(found);
    if (skipKey.isEmpty()) {
        scan.walk({});
        return;
    }
    if (scan.walk({QString(), skipKey}))
        return;  // stopped by the listener
    scan.walk({skipKey, QString()});
}

}  // namespace velk::search
