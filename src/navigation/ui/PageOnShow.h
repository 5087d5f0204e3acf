#pragma once
// Which page is on show when the diary says so: once a diary opens, the calendar window
// (when wanted), the entry tree and the current date's entry; when the recovery record
// is restored, the page it belongs to (the notes, or its date).
#include <QObject>
#include <QString>

namespace velk {

class DiaryGlobals;

class PageOnShow : public QObject {
    Q_OBJECT
public:
    // Follows g's diaryOpened and pageRestoring from now on.
    explicit PageOnShow(DiaryGlobals& g);

    void showOpenedDiary();
    void showPage(const QString& page);

private:
    DiaryGlobals& g;
};

}  // namespace velk
