// jrnl's JSON export ("jrnl --export json"): {"tags": {...}, "entries": [{"date":
// "2024-05-17", "time": "09:00", "title": ..., "body": ..., "starred": ...}]}. Several
// entries of one day become one entry, in the export's order; the title is the first
// paragraph, in bold as jrnl shows it.
#include "import/EntryDocument.h"
#include "import/Sources.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace velk::import {

ImportSource ReadJrnl(const QString& file, SourceReader& reader, const QFont& font)
{
    ImportSource source;
    const auto bytes = reader.read(file, source);
    if (!bytes)
        return source;
    QJsonParseError error;
    const QJsonDocument json = QJsonDocument::fromJson(*bytes, &error);
    if (error.error != QJsonParseError::NoError) {
        source.problems.append({file, QStringLiteral("Not valid JSON (at byte %1): %2")
                                          .arg(error.offset).arg(error.errorString())});
        return source;
    }
    const QJsonValue entries = json.object().value(QStringLiteral("entries"));
    if (!json.isObject() || !entries.isArray()) {
        source.problems.append({file, QStringLiteral("Not a jrnl JSON export: there is no list of entries.")});
        return source;
    }
    QList<ImportedEntry> found;
    int index = 0;
    for (const QJsonValue& value : entries.toArray()) {
        ++index;
        const QJsonObject entry = value.toObject();
        const QString dateText = entry.value(QStringLiteral("date")).toString();
        const QDate date = QDate::fromString(dateText, Qt::ISODate);
        if (!date.isValid() || dateText.size() != 10) {
            source.problems.append({file, QStringLiteral("Entry %1: \"%2\" is not a valid date.").arg(index).arg(dateText)});
            return source;
        }
        if (found.size() >= reader.limits().maxEntries) {
            source.problems.append({file, QStringLiteral("Too many entries to import.")});
            return source;
        }
        EntryDocument doc(font);
        const QString title = entry.value(QStringLiteral("title")).toString();
        RunStyle bold;
        bold.bold = true;
        doc.append(title, bold);
        const QString body = entry.value(QStringLiteral("body")).toString().trimmed();
        if (!body.isEmpty()) {
            doc.newParagraph();
            doc.append(body);
        }
        found.append({date, doc.rtf(), file});
    }
    source.entries = std::move(found);
    return source;
}

}  // namespace velk::import
