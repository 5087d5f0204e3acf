// Almanah keeps its diary in diary.db, plain SQLite: a table entries(year, month, day,
// content, is_important, edited_*, version). Version 2 content is XML,
// <entry xmlns="http://www.gnome.org/almanah-diary/entry/2.0/">, whose elements <bold>,
// <italic>, <underline>, <strikethrough> and <link uri=...> mark the text; version 1
// content is GTK's serialised text buffer ("GTKTEXTBUFFERCONTENTS-0001", a length, then
// <text_view_markup> with <apply_tag name="bold">). An encrypted Almanah diary is a
// GnuPG file (diary.db.encrypted), not SQLite; it is refused with a word.
// The database is opened read-only through the engine's SQLite library.
#include "import/EntryDocument.h"
#include "import/Sources.h"

#include <QFile>
#include <QXmlStreamReader>

#include <sqlite3.h>

#include <memory>

namespace velk::import {

namespace {

const QByteArray SqliteMagic("SQLite format 3\0", 16);
const QByteArray GtkMagic("GTKTEXTBUFFERCONTENTS-0001");

struct StatementCloser {
    void operator()(sqlite3_stmt* s) const { sqlite3_finalize(s); }
};
struct DatabaseCloser {
    void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
};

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
                *why = QStringLiteral("The XML is nested too deeply.");
                return false;
            }
            const QStringView name = reader.name();
            if (name == QLatin1String("tags"))
                inTagTable = true;
            RunStyle style = styles.last();
            applyTag(style, name == QLatin1String("apply_tag") ? reader.attributes().value(QLatin1String("name")) : name,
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
            *why = QStringLiteral("The XML declares entities, which Almanah never writes.");
            return false;
        default:
            break;
        }
    }
    if (reader.hasError()) {
        *why = QStringLiteral("Broken XML (line %1, column %2): %3")
                   .arg(reader.lineNumber()).arg(reader.columnNumber()).arg(reader.errorString());
        return false;
    }
    return true;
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
            source.problems.append({file, QStringLiteral("The file cannot be read: ") + f.errorString()});
            return source;
        }
        const QByteArray head = f.read(16);
        if (head != SqliteMagic) {
            const bool gpg = file.endsWith(QLatin1String(".encrypted")) || (!head.isEmpty() && (uchar(head[0]) & 0x80));
            source.problems.append({file, gpg ? QStringLiteral("The diary is encrypted; encrypted Almanah databases are not supported.")
                                              : QStringLiteral("Not an Almanah database (diary.db).")});
            return source;
        }
    }
    sqlite3* raw = nullptr;
    const int opened = sqlite3_open_v2(file.toUtf8().constData(), &raw, SQLITE_OPEN_READONLY, nullptr);
    std::unique_ptr<sqlite3, DatabaseCloser> db(raw);
    if (opened != SQLITE_OK) {
        source.problems.append({file, QStringLiteral("The database cannot be opened: ") + QString::fromUtf8(sqlite3_errmsg(raw))});
        return source;
    }
    sqlite3_stmt* rawStatement = nullptr;
    if (sqlite3_prepare_v2(db.get(), "SELECT year, month, day, content FROM entries ORDER BY year, month, day", -1,
                           &rawStatement, nullptr) != SQLITE_OK) {
        source.problems.append({file, QStringLiteral("Not an Almanah database: ") + QString::fromUtf8(sqlite3_errmsg(db.get()))});
        return source;
    }
    std::unique_ptr<sqlite3_stmt, StatementCloser> statement(rawStatement);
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
            source.problems.append({file, QStringLiteral("Too many entries to import.")});
            return source;
        }
        const auto* blob = static_cast<const char*>(sqlite3_column_blob(statement.get(), 3));
        const QByteArray content(blob, sqlite3_column_bytes(statement.get(), 3));
        EntryDocument doc(font);
        QString why;
        if (!readContent(content, reader.limits().maxNesting, doc, &why)) {
            source.problems.append({file, QStringLiteral("The entry of %1: ").arg(date.toString(Qt::ISODate)) + why});
            return source;
        }
        if (!doc.isEmpty())
            found.append({date, doc.rtf(), file});
    }
    if (step != SQLITE_DONE) {
        source.problems.append({file, QStringLiteral("The database cannot be read: ") + QString::fromUtf8(sqlite3_errmsg(db.get()))});
        return source;
    }
    source.entries = std::move(found);
    return source;
}

}  // namespace velk::import
