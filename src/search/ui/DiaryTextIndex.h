#pragma once
// What the look-backs read from the open diary, kept up to date: the plain copy of every
// entry (made in short slices once the window shows, then written with every save) and
// the tags of every entry (made from the copies once they are complete, then updated per
// saved or deleted entry). Nothing of it runs before the first paint.
#include "search/TagIndex.h"

#include <QObject>
#include <QString>
#include <QTimer>

namespace velk {

class DiaryGlobals;
class frmMain;

class DiaryTextIndex : public QObject {
    Q_OBJECT
public:
    DiaryTextIndex(frmMain& m, DiaryGlobals& g);

    // The tags of the open diary; valid once tagsReady().
    const search::TagIndex& tags() const { return m_tags; }
    bool tagsReady() const { return m_tagsReady; }

    // Runs the remaining work now instead of in slices (for a test or a window that
    // needs the tags at once).
    void finishNow();

signals:
    // The tags changed (made, an entry saved or deleted, the diary closed).
    void TagsChanged();

private:
    void start();
    void stop();
    void slice();
    void buildTags();
    void stored(const QString& key, const QString& rtf);
    void removed(const QString& key);

    frmMain& m;
    DiaryGlobals& g;
    QTimer m_slices;
    search::TagIndex m_tags;
    bool m_tagsReady = false;
    bool m_copiesDone = false;
};

}  // namespace velk
