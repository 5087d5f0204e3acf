#pragma once
// Copies of one diary changed as the program changes them: every write records what the
// page held before (the save path's own sequence), so the copies carry the agreed state a
// real diary carries.
#include "DiaryFiles.h"
#include "editor/rtf/Rtf.h"
#include "store/diary/AgreedState.h"
#include "store/diary/DiaryFile.h"
#include "store/diary/Recovery.h"
#include "store/files/FileOps.h"
#include "sync/DiaryMerge.h"

#include <QFile>
#include <QTemporaryDir>

namespace velk::test {

inline const QString Day = QStringLiteral("2026/12/10");
inline const QString OtherDay = QStringLiteral("2026/12/01");

// One open copy, written through the save path's steps.
struct DiaryCopy {
    store::OpenedDiary d;

    explicit DiaryCopy(const QString& path, const QString& password = QString())
        : d(store::OpenDiaryFile(path, password))
    {
    }
    ~DiaryCopy()
    {
        if (d.recordset)
            d.recordset->Close();
        if (d.database)
            d.database->Close();
    }
    store::Database& db() { return *d.database; }

    // Writes words to the page (a date or store::NotesPage) as a save does; empty words
    // delete a dated entry.
    void save(const QString& page, const QString& words, int color = 0)
    {
        store::RecordPageBeforeWrite(db(), page);
        if (page == store::NotesPage) {
            auto notes = db().OpenRecordset(store::NotesTable);
            if (!notes->HasRecords()) {
                notes->AddNew();
                notes->SetField(store::DiaryField::Text, QString());
                notes->Update();
            }
            notes->MoveFirst();
            store::WriteCurrentText(*notes, entryRtf(words));
            return;
        }
        if (words.isEmpty())
            store::DeleteEntry(*d.recordset, page);
        else
            store::WriteEntry(*d.recordset, page, entryRtf(words), color, QStringLiteral("12/13/2026"));
    }

    // The plain words of a page; nothing when it has none.
    std::optional<QString> words(const QString& page)
    {
        if (page == store::NotesPage) {
            const QStringList pages = notesPages(db());
            if (pages.isEmpty())
                return std::nullopt;
            return pageWords(pages.first());
        }
        const auto e = readEntry(*d.recordset, page);
        return e ? std::optional<QString>(pageWords(e->text)) : std::nullopt;
    }
    std::optional<int> color(const QString& page)
    {
        const auto e = readEntry(*d.recordset, page);
        return e ? e->color : std::nullopt;
    }

    static QString pageWords(const QString& rtf) { return rtf::plainText(rtf).simplified(); }
};

}  // namespace velk::test
