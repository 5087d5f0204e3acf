#pragma once
// Making diaries for a test and reading back what a diary holds, through the store's
// own entry API, so a test states entries as date and words.
#include "TestEnv.h"
#include "store/diary/DiaryEntries.h"
#include "store/diary/DiaryFile.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <optional>

namespace velk::test {

inline const QString Today = QStringLiteral("2026/12/13");

// A one-paragraph entry as a rich edit control writes it.
inline QString entryRtf(const QString& text)
{
    return QStringLiteral("{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\froman Times New Roman;}}\\pard\\plain\\f0\\fs20 ") +
           text + QStringLiteral("\\par }");
}

// The same in Arial, the face of the entries the program writes itself.
inline QString rtfEntry(const QString& text)
{
    return QStringLiteral("{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fswiss Arial;}}\\pard\\plain\\f0\\fs20 ") + text +
           QStringLiteral("\\par }");
}

inline bool looksPlain(const QString& path)
{
    return bytesOf(path).startsWith("SQLite format 3");
}

struct SeedEntry {
    QString date;
    QString text;  // plain words
};

// A diary file at path holding the entries, optionally encrypted or protected.
inline void makeDiary(const QString& path, const QList<SeedEntry>& entries, bool encrypt = false,
                      const QString& password = QString())
{
    store::CreateDiaryFile(path, encrypt);
    store::OpenedDiary d = store::OpenDiaryFile(path, QString());
    for (const SeedEntry& e : entries)
        store::AddEntryText(*d.recordset, e.date, entryRtf(e.text));
    d.recordset->Close();
    d.recordset.reset();
    if (!password.isEmpty())
        d.database->NewPassword(QString(), password);
    d.database->Close();
}

// Writes an entry straight into the table, as an earlier session left it.
inline void putEntry(store::Recordset& rs, const QString& key, const QString& rtf,
                     std::optional<int> color = std::nullopt, std::optional<QString> created = std::nullopt,
                     std::optional<QString> updated = std::nullopt)
{
    using namespace store::DiaryField;
    rs.AddNew();
    rs.SetField(Date, key);
    rs.SetField(Text, rtf);
    if (color)
        rs.SetField(Color, *color);
    if (created)
        rs.SetField(Created, *created);
    if (updated)
        rs.SetField(Updated, *updated);
    rs.Update();
}

struct StoredEntry {
    QString text;
    std::optional<int> color;
    std::optional<QString> created;
    std::optional<QString> updated;
};

// The entry of key as stored, or nothing.
inline std::optional<StoredEntry> readEntry(store::Recordset& rs, const QString& key)
{
    using namespace store::DiaryField;
    if (!store::FindEntry(rs, key))
        return std::nullopt;
    StoredEntry e;
    e.text = rs.FieldText(Text);
    if (const auto c = rs.Field(Color))
        e.color = c->toInt();
    if (const auto c = rs.Field(Created))
        e.created = c->toString();
    if (const auto u = rs.Field(Updated))
        e.updated = u->toString();
    return e;
}

// The plain words of the entry on date in a closed diary; empty when there is none.
inline QString storedText(const QString& path, const QString& date, const QString& password = QString())
{
    store::OpenedDiary d = store::OpenDiaryFile(path, password);
    QString text;
    if (const auto e = readEntry(*d.recordset, date))
        text = e->text;
    d.recordset->Close();
    d.database->Close();
    return text;
}

// The texts of the notes page's records in an open diary.
inline QStringList notesPages(store::Database& database)
{
    auto rs = database.OpenRecordset(store::NotesTable);
    QStringList pages;
    if (rs->RecordCount() < 1)
        return pages;
    for (rs->MoveFirst(); !rs->Eof(); rs->MoveNext())
        pages << rs->FieldText(store::DiaryField::Text);
    return pages;
}

}  // namespace velk::test
