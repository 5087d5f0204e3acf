#pragma once
// The main window with its navigation handlers on a diary made in a temporary folder,
// the clock pinned, every message box answered from a script.
#include "TestSeams.h"
#include "navigation/stepping/InstallNavigation.h"
#include "navigation/EntryNodeKeys.h"
#include "platform/Platform.h"
#include "window/DiaryGlobals.h"
#include "window/frmMain.h"
#include "store/diary/DiaryFile.h"

#include <QComboBox>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

namespace velk::test {

struct SeedEntry {
    QString date;
    QString text;
};

inline QString entryRtf(const QString& text)
{
    return QStringLiteral("{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\froman Times New Roman;}}\\pard\\plain\\f0\\fs20 ")
        + text + QStringLiteral("\\par }");
}

// A diary file at path holding the entries (text given as plain words).
inline void makeDiary(const QString& path, const QList<SeedEntry>& entries)
{
    store::CreateDiaryFile(path, false);
    store::OpenedDiary diary = store::OpenDiaryFile(path, QString());
    for (const SeedEntry& e : entries) {
        diary.recordset->AddNew();
        diary.recordset->SetField(QStringLiteral("Date"), e.date);
        diary.recordset->SetField(QStringLiteral("Text"), entryRtf(e.text));
        diary.recordset->Update();
    }
    diary.recordset->Close();
    diary.database->Close();
}

class NavWorld : public TestSeams {
public:
    DiaryGlobals g{platform};
    std::unique_ptr<frmMain> f;

    NavWorld()
    {
        g.SetToday();
        g.InitTables();
        g.AutoSave = 1;
        g.Calendar = 0;
        g.Backup = 0;
        f = std::make_unique<frmMain>(g);
        g.main = f.get();
        installNavigation(g, *f);
        // What start-up puts into the month list.
        for (int m = 1; m <= 12; ++m)
            f->Combo3->addItem(g.MonthNames[size_t(m)]);
    }

    ~NavWorld()
    {
        g.DiaryRecordset.reset();
        g.DiaryDatabase.reset();
        f.reset();
        g.main = nullptr;
        g.cal = nullptr;
    }

    // Opens the diary as the File menu does; false when it did not open.
    bool open(const QString& path)
    {
        g.DiaryPath = path;
        g.OpenDiary();
        return g.DiaryRecordset != nullptr;
    }

    void go(int year, int month, int day)
    {
        g.CurrentYear = qint16(year);
        g.CurrentMonth = qint16(month);
        g.CurrentDay = qint16(day);
        g.RefreshCalendar();
    }

    void go(const QString& dateKey)
    {
        const DateKeyParts d = ParseDateKey(dateKey);
        go(d.year, d.month, d.day);
    }

    // Replaces the text on show as the user would, marking the entry changed.
    void type(const QString& text)
    {
        f->MainText1->setText(text);
        g.EntryChanged = true;
    }

    QString shown() const { return f->MainText1->Text().trimmed(); }
    QString dateKey() const { return store::DateKey(g.CurrentYear, g.CurrentMonth, g.CurrentDay); }

    // The Text of the entry at key, or nothing; read on the diary's own connection.
    std::optional<QString> storedEntry(const QString& key) const
    {
        auto rs = g.DiaryDatabase->OpenRecordset(QStringLiteral("Diary"));
        rs->SetIndex(QStringLiteral("DateIndex"));
        rs->Seek(QStringLiteral("="), key);
        if (rs->NoMatch())
            return std::nullopt;
        return rs->FieldText(QStringLiteral("Text"));
    }

    int entryCount() const
    {
        return g.DiaryDatabase->OpenRecordset(QStringLiteral("Diary"))->RecordCount();
    }

    // The notes page's records' texts.
    QStringList notesPages() const
    {
        auto rs = g.DiaryDatabase->OpenRecordset(QStringLiteral("Notes"));
        QStringList pages;
        if (rs->RecordCount() < 1)
            return pages;
        for (rs->MoveFirst(); !rs->Eof(); rs->MoveNext())
            pages << rs->FieldText(QStringLiteral("Text"));
        return pages;
    }
};

}  // namespace velk::test
