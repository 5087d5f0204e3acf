// Almanah keeps its diary in diary.db, plain SQLite: a table entries(year, month, day,
// content, is_important, edited_*, version). Version 2 content is XML,
// <entry xmlns="http://www.gnome.org/almanah-diary/entry/2.0/">, whose elements <bold>,
// <italic>, <underline>, <strikethrough> and <link uri=...> mark the text; version 1
// content is GTK's serialised text buffer ("GTKTEXTBUFFERCONTENTS-0001", a length, then
// <text_view_markup> with <apply_tag name="bold">). An encrypted Almanah diary is a
// GnuPG file (diary.db.encrypted), not SQLite; it is refused with a word.
// An entry marked important gets the marked colour code; the tags of entry_tag(year,
// month, day, tag) become #tags below the entry's text.
// The file is someone else's SQLite: it is read through ForeignDatabase (read-only, no
// view or trigger, the engine bounded) with plain scans, and sorted here.
#include "import/EntryDocument.h"
#include "import/ForeignDatabase.h"
#include "import/Sources.h"

#include <QCoreApplication>
#include <QFile>
#include <QXmlStreamReader>

#include <sqlite3.h>

#include <algorithm>
#include <map>

namespace velk::import {

namespace {

const QByteArray SqliteMagic("SQLite format 3\0", 16);
const QByteArray GtkMagic("GTKTEXTBUFFERCONTENTS-0001");

void applyTag(RunStyle& style, QStringView name, const QXmlStreamAttributes& attributes)
{
    if (name == QLatin1String("bold"))
        style.bold = true;
    else if (name == QLatin1String("italic"))
        style.italic = true;
    else if (name == QLatin1String("underline"))
        style.underline = true;
    else if (name == QLatin1String("strikethrough"))
        style.strike = true;
    else if (name == QLatin1String("link") || name == QLatin1String("hyperlink")) {
        for (const char* attr : {"uri", "href", "url"}) {
            const QString value = attributes.value(QLatin1String(attr)).toString();
            if (!value.isEmpty()) {
                style.link = value;
                break;
            }
        }
        if (style.link.isEmpty())
            style.link = QStringLiteral("#");  // filled from the text below
    }
}

// The entry's XML into doc; false with why when it is not well-formed.
bool readContent(const QByteArray& content, int maxNesting, EntryDocument& doc, QString* why)
{
    QByteArray xml = content;
    if (xml.startsWith(GtkMagic))
        xml = xml.mid(GtkMagic.size() + 4);  // the magic, then a 32-bit length
    QXmlStreamReader reader(xml);
    QList<RunStyle> styles{RunStyle()};
    bool inTagTable = false;
    while (!reader.atEnd()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::StartElement: {
            if (styles.size() > maxNesting) {
                *why = QCoreApplication::translate("ImportSummary", "The XML is nested too deeply.");
                return false;
            }
            const QStringView name = reader.name();
            if (name == QLatin1String("tags"))
                inTagTable = true;
            RunStyle style = styles.last();
            applyTag(style,
                     name == QLatin1String("apply_tag") ? reader.attributes().value(QLatin1String("name")) : name,
                     reader.attributes());
            styles.append(style);
            break;
        }
        case QXmlStreamReader::EndElement:
            if (reader.name() == QLatin1String("tags"))
                inTagTable = false;
            styles.removeLast();
            break;
        case QXmlStreamReader::Characters:
            if (!inTagTable && styles.size() > 1) {
                RunStyle style = styles.last();
                if (style.link == QLatin1String("#"))
                    style.link = reader.text().toString().trimmed();
                doc.append(reader.text(), style);
            }
            break;
        case QXmlStreamReader::DTD:
        case QXmlStreamReader::EntityReference:
            *why =
                QCoreApplication::translate("ImportSummary", "The XML declares entities, which Almanah never writes.");
            return false;
        default: break;
        }
    }
    if (reader.hasError()) {
        //: %3 is the XML reader's description of the error
        *why = QCoreApplication::translate("ImportSummary", "Broken XML (line %1, column %2): %3")
                   .arg(reader.lineNumber())
                   .arg(reader.columnNumber())
                   .arg(reader.errorString());
        return false;
    }
    return true;
}

// Almanah's tags by date, from entry_tag when the file has one (older diaries do not).
bool readTags(ForeignDatabase& db, int maxRows, std::map<QDate, QStringList>* tags, QString* why)
{
    switch (db.table(QStringLiteral("entry_tag"), why)) {
    case ForeignDatabase::Table::Missing: return true;
    case ForeignDatabase::Table::Refused: return false;
    case ForeignDatabase::Table::Plain: break;
    }
    ForeignDatabase::Statement rows = db.prepare(QStringLiteral("SELECT year, month, day, tag FROM entry_tag"), why);
    if (!rows)
        return false;
    int count = 0;
    int step;
    while ((step = sqlite3_step(rows.get())) == SQLITE_ROW) {
        if (++count > maxRows) {
            *why = QCoreApplication::translate("ImportSummary", "Too many tags to import.");
            return false;
        }
        const QDate date(sqlite3_column_int(rows.get(), 0), sqlite3_column_int(rows.get(), 1),
                         sqlite3_column_int(rows.get(), 2));
        const QString tag =
            QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(rows.get(), 3))).trimmed();
        if (!date.isValid() || tag.isEmpty())
            continue;
        QStringList& day = (*tags)[date];
        if (!day.contains(tag))
            day.append(tag);
    }
    if (step != SQLITE_DONE) {
        //: %1 is the database engine's description of the error
        *why = QCoreApplication::translate("ImportSummary", "The database cannot be read: %1").arg(db.error());
        return false;
    }
    return true;
}

// The day's tags as #tags, one paragraph below the text.
void writeTags(EntryDocument& doc, const QStringList& names, ConversionCounts& counts)
{
    doc.appendTagLine(names);
    counts.add(Conversion::TagToTag, int(names.size()));
}

}  // namespace

ImportSource ReadAlmanah(const QString& file, SourceReader& reader, const QFont& font)
{
    ImportSource source;
    if (!reader.admit(file, source))
        return source;
    {
        QFile f(file);
        if (!f.open(QIODevice::ReadOnly)) {
            source.problems.append(
                {file,
                 QCoreApplication::translate("ImportSummary", "The file cannot be read: %1").arg(f.errorString())});
            return source;
        }
        const QByteArray head = f.read(16);
        if (head != SqliteMagic) {
            const bool gpg = file.endsWith(QLatin1String(".encrypted")) || (!head.isEmpty() && (uchar(head[0]) & 0x80));
            source.problems.append(
                {file,
                 gpg ? QCoreApplication::translate(
                           "ImportSummary", "The diary is encrypted; encrypted Almanah databases are not supported.")
                     : QCoreApplication::translate("ImportSummary", "Not an Almanah database (diary.db).")});
            return source;
        }
    }
    ForeignDatabase db;
    ForeignDatabaseLimits bounds;
    bounds.maxValueBytes = int(qMin<qint64>(reader.limits().maxFileBytes, 256 << 20));
    QString why;
    if (!db.open(file, bounds, &why)) {
        source.problems.append({file, why});
        return source;
    }
    if (db.table(QStringLiteral("entries"), &why) != ForeignDatabase::Table::Plain) {
        //: %1 says what is wrong with the file
        source.problems.append(
            {file, QCoreApplication::translate("ImportSummary", "Not an Almanah database: %1").arg(why)});
        return source;
    }
    const bool hasImportant =
        db.columns(QStringLiteral("entries")).contains(QStringLiteral("is_important"), Qt::CaseInsensitive);
    std::map<QDate, QStringList> tags;
    if (!readTags(db, reader.limits().maxEntries * 8, &tags, &why)) {
        source.problems.append({file, why});
        return source;
    }

    ForeignDatabase::Statement statement =
        db.prepare(hasImportant ? QStringLiteral("SELECT year, month, day, content, is_important FROM entries")
                                : QStringLiteral("SELECT year, month, day, content, 0 FROM entries"),
                   &why);
    if (!statement) {
        source.problems.append(
            {file, QCoreApplication::translate("ImportSummary", "Not an Almanah database: %1").arg(why)});
        return source;
    }
    QList<ImportedEntry> found;
    int step;
    while ((step = sqlite3_step(statement.get())) == SQLITE_ROW) {
        const int year = sqlite3_column_int(statement.get(), 0);
        const int month = sqlite3_column_int(statement.get(), 1);
        const int day = sqlite3_column_int(statement.get(), 2);
        const QDate date(year, month, day);
        if (!date.isValid() || year < 1) {
            source.problems.append({file, InvalidDate(year, month, day)});
            return source;
        }
        if (found.size() >= reader.limits().maxEntries) {
            source.problems.append({file, QCoreApplication::translate("ImportSummary", "Too many entries to import.")});
            return source;
        }
        const auto* blob = static_cast<const char*>(sqlite3_column_blob(statement.get(), 3));
        const QByteArray content(blob, sqlite3_column_bytes(statement.get(), 3));
        const bool important = sqlite3_column_int(statement.get(), 4) != 0;
        EntryDocument doc(font);
        if (!readContent(content, reader.limits().maxNesting, doc, &why)) {
            //: %1 is the entry's date (2024-05-17), %2 what is wrong with it
            source.problems.append({file, QCoreApplication::translate("ImportSummary", "The entry of %1: %2")
                                              .arg(date.toString(Qt::ISODate), why)});
            return source;
        }
        const auto dayTags = tags.find(date);
        if (dayTags != tags.end()) {
            if (doc.isEmpty())
                source.conversions.add(Conversion::TagOnlyDay);
            writeTags(doc, dayTags->second, source.conversions);
            tags.erase(dayTags);
        }
        if (doc.isEmpty())
            continue;
        source.conversions.add(doc.conversions());
        if (important)
            source.conversions.add(Conversion::MarkedToColor);
        found.append({date, doc.rtf(), file, important ? MarkedEntryColor : 0});
    }
    if (step != SQLITE_DONE) {
        source.problems.append(
            {file, QCoreApplication::translate("ImportSummary", "The database cannot be read: %1").arg(db.error())});
        return source;
    }
    // Tags of a day that has no entry row still make an entry: nothing is left behind.
    for (const auto& [date, names] : tags) {
        EntryDocument doc(font);
        writeTags(doc, names, source.conversions);
        source.conversions.add(Conversion::TagOnlyDay);
        found.append({date, doc.rtf(), file, 0});
    }
    std::stable_sort(found.begin(), found.end(),
                     [](const ImportedEntry& a, const ImportedEntry& b) { return a.date < b.date; });
    source.entries = std::move(found);
    return source;
}

}  // namespace velk::import
