/*
 * Builds the index from the diary's signals. After the first paint of an opened diary, a
 * single-shot timer fills the plain copies in slices of 25 ms with 15 ms pauses; once they are
 * complete, buildTags walks the stored entries and fills the tags. After that, each save or
 * deletion updates the copy and the tags of one entry only. m_copiesDone and m_tagsReady hold the
 * progress; closing the diary stops the timer and clears the tags.
 */
#include "search/ui/DiaryTextIndex.h"

#include "search/PlainCopies.h"
#include "search/StoredText.h"
#include "store/engine/DbError.h"
#include "store/engine/SmallCache.h"
#include "window/AfterFirstPaint.h"
#include "window/DiaryGlobals.h"
#include "window/frmMain.h"

namespace velk {

namespace {

// One slice of making copies: short enough that typing never waits on it.
constexpr std::chrono::milliseconds SliceBudget{25};
constexpr int PauseBetweenSlicesMs = 15;

}  // namespace

DiaryTextIndex::DiaryTextIndex(frmMain& window, DiaryGlobals& globals) : m(window), g(globals)
{
    setObjectName(QStringLiteral("DiaryTextIndex"));
    // The timer is single-shot, and a slice restarts it only while work remains, so slices never
    // pile up.
    m_slices.setSingleShot(true);
    m_slices.setInterval(PauseBetweenSlicesMs);
    connect(&m_slices, &QTimer::timeout, this, &DiaryTextIndex::slice);
    connect(&g, &DiaryGlobals::diaryOpened, this, [this] {
        // The database is noted when the diary opens; if a different one is open by the first
        // paint, or none, the start is skipped.
        const store::Database* opened = g.DiaryDatabase.get();
        RunAfterFirstPaint(m, [this, opened] {
            if (opened && g.DiaryDatabase.get() == opened)
                start();
        });
    });
    connect(&g, &DiaryGlobals::diaryClosing, this, &DiaryTextIndex::stop);
    // A change to many entries starts the filling over; the current tags stay in use until
    // buildTags replaces them.
    connect(&g, &DiaryGlobals::entriesChanged, this, &DiaryTextIndex::start);
    connect(&g, &DiaryGlobals::entryTextStored, this, &DiaryTextIndex::stored);
    connect(&g, &DiaryGlobals::entryDeleted, this, &DiaryTextIndex::removed);
}

void DiaryTextIndex::start()
{
    m_copiesDone = false;
    m_slices.start();
}

void DiaryTextIndex::stop()
{
    m_slices.stop();
    m_copiesDone = false;
    // TagsChanged is emitted only when there were tags to lose, so closing a diary whose tags were
    // never built emits nothing.
    const bool hadTags = m_tagsReady;
    m_tagsReady = false;
    m_tags.clear();
    if (hadTags)
        emit TagsChanged();
}

void DiaryTextIndex::slice()
{
    if (!g.DiaryDatabase)
        return;
    if (!m_copiesDone) {
        try {
            const store::SmallCache walk(*g.DiaryDatabase);
            // A false result means the budget ran out before every copy was made, so the timer is
            // started for another slice.
            m_copiesDone = search::FillPlainCopies(*g.DiaryDatabase, SliceBudget);
        } catch (const store::DbError&) {
            // The copies stay as far as they got; every search reads the RTF of the rest.
            m_copiesDone = true;
        }
        if (!m_copiesDone) {
            m_slices.start();
            return;
        }
    }
    buildTags();
}

void DiaryTextIndex::finishNow()
{
    if (!g.DiaryDatabase || (m_copiesDone && m_tagsReady))
        return;
    m_slices.stop();
    if (!m_copiesDone) {
        try {
            const store::SmallCache walk(*g.DiaryDatabase);
            // A budget of an hour gives the filling room to run to its end in this one call.
            m_copiesDone = search::FillPlainCopies(*g.DiaryDatabase, std::chrono::hours(1));
        } catch (const store::DbError&) {
            m_copiesDone = true;
        }
    }
    if (!m_copiesDone) {
        m_slices.start();  // a walk is under way: the slices go on after it
        return;
    }
    buildTags();
}

void DiaryTextIndex::buildTags()
{
    // The tags are rebuilt from nothing. A DbError part-way through leaves the tags read so far,
    // and they are still marked ready.
    m_tags.clear();
    try {
        const store::SmallCache walk(*g.DiaryDatabase);
        search::WalkStoredEntries(*g.DiaryDatabase, {}, [this](const search::StoredEntry& entry) {
            m_tags.setEntry(QString::fromUtf8(entry.key), entry.text());
            return true;
        });
    } catch (const store::DbError&) {
    }
    m_tagsReady = true;
    emit TagsChanged();
}

void DiaryTextIndex::stored(const QString& key, const QString& rtf)
{
    if (!g.DiaryDatabase)
        return;
    try {
        search::WritePlainCopy(*g.DiaryDatabase, key, rtf);
    } catch (const store::DbError&) {
        // No copy: the entry is read from its RTF until the next filling makes one.
    }
    // Until the tags are built, a saved entry is left to buildTags, which reads it during its
    // walk.
    if (!m_tagsReady)
        return;
    // The tags come from the RTF just saved, through the same extraction the search uses, not from
    // the copy written above.
    m_tags.setEntry(key, search::storedPlainText(rtf.toUtf8()));
    emit TagsChanged();
}

void DiaryTextIndex::removed(const QString& key)
{
    if (!m_tagsReady)
        return;
    m_tags.removeEntry(key);
    emit TagsChanged();
}

}  // namespace velk
