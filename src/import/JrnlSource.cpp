// jrnl's JSON export ("jrnl --export json"): {"tags": {...}, "entries": [{"date":
// "2024-05-17", "time": "09:00", "title": ..., "body": ..., "tags": ["@work"],
// "starred": ...}]}. Several entries of one day become one entry, in the export's order,
// each title led by its time; the title is the first paragraph, in bold as jrnl shows
// it. A starred entry gets the marked colour code; tags jrnl marks with another sign
// than "#" are added as #tags below the text.
#include "import/EntryDocument.h"
#include "import/InlineMarkup.h"
#include "import/Sources.h"

#include <QCoreApplication>
#include <QHash>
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
        source.problems.append({file, QCoreApplication::translate("ImportSummary", "Not valid JSON (at byte %1): %2")
                                          .arg(error.offset)
                                          .arg(error.errorString())});
        return source;
    }
    const QJsonValue entries = json.object().value(QStringLiteral("entries"));
    if (!json.isObject() || !entries.isArray()) {
        source.problems.append({file, QCoreApplication::translate(
                                          "ImportSummary", "Not a jrnl JSON export: there is no list of entries.")});
        return source;
    }
    QList<ImportedEntry> found;
    QHash<QString, int> perDay;  // entries of each date, to tell whether times are needed
    for (const QJsonValue& value : entries.toArray())
        ++perDay[value.toObject().value(QStringLiteral("date")).toString()];
    int index = 0;
    for (const QJsonValue& value : entries.toArray()) {
        ++index;
        const QJsonObject entry = value.toObject();
        const QString dateText = entry.value(QStringLiteral("date")).toString();
        const QDate date = QDate::fromString(dateText, Qt::ISODate);
        if (!date.isValid() || dateText.size() != 10) {
            source.problems.append(
                {file, QCoreApplication::translate("ImportSummary", "Entry %1: \"%2\" is not a valid date.")
                           .arg(index)
                           .arg(dateText)});
            return source;
        }
        if (found.size() >= reader.limits().maxEntries) {
            source.problems.append({file, QCoreApplication::translate("ImportSummary", "Too many entries to import.")});
            return source;
        }
        EntryDocument doc(font);
        QString title = entry.value(QStringLiteral("title")).toString();
        const QString time = entry.value(QStringLiteral("time")).toString();
        if (perDay.value(dateText) > 1 && !time.isEmpty()) {
            title = time + QLatin1Char(' ') + title;
            source.conversions.add(Conversion::TimeInHeading);
        }
        RunStyle bold;
        bold.bold = true;
        doc.append(title, bold);
        const QString body = entry.value(QStringLiteral("body")).toString().trimmed();
        if (!body.isEmpty()) {
            doc.newParagraph();
            AppendInline(doc, body, InlineRules());  // bare addresses become links
        }
        // jrnl's tags stand in the text already; those it marks with "@" are added as #tags.
        QStringList tags;
        for (const QJsonValue& tag : entry.value(QStringLiteral("tags")).toArray()) {
            const QString name = tag.toString().trimmed();
            if (name.size() > 1 && !name.startsWith(QLatin1Char('#')))
                tags << name.mid(name.front().isLetterOrNumber() ? 0 : 1);
        }
        doc.appendTagLine(tags);
        source.conversions.add(Conversion::TagToTag, int(tags.size()));
        const bool starred = entry.value(QStringLiteral("starred")).toBool();
        if (starred)
            source.conversions.add(Conversion::MarkedToColor);
        found.append({date, doc.rtf(), file, starred ? MarkedEntryColor : 0});
    }
    source.entries = std::move(found);
    return source;
}

}  // namespace velk::import
