#include "search/DiaryScan.h"

#include "navigation/DayNodeDate.h"
#include "store/diary/EntryTexts.h"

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

    // Searches the entries of range; true when one holds the text.
    bool walk(const store::KeyRange& range)
    {
        store::WalkEntryTexts(m_diary, range, [this](QByteArrayView key, QByteArrayView text) {
            report(key);
            const int at = m_search.find(text);
            if (at < 0)
                return true;
            // A record whose key names no real date (written by another program, or a
            // damaged file) can never be shown as the current date: it is passed over.
            const QString date = QString::fromUtf8(key);
            if (!EntryKeyDate(date))
                return true;
            m_hit = ScanHit{date, at};
            return false;
        });
        return m_hit.has_value();
    }

    std::optional<ScanHit> hit() const { return m_hit; }

private:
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
