// RedNotebook keeps a journal as a folder of month files, "2024-05.txt", each a YAML
// mapping of day numbers to the day's content: {17: {text: "...", Work: {Meeting: null},
// holiday: null}}: every key but "text" is a category, with its entries under it or,
// mapped to nothing, a tag (the old "Tags" category holds tags as its entries). The
// text is txt2tags (Txt2tags.h). The categories and tags become #tags at the end of the
// day's entry, a category's entries listed under it. RedNotebook writes plain
// YAML (PyYAML's dump of dicts and strings); it never writes anchors or aliases, so a
// file that has any is refused outright rather than expanded: that is how a "YAML bomb"
// (aliases of aliases) stays small. The files are read as a stream of events by libyaml
// (Debian's libyaml-dev), never built into a tree.
#include "import/EntryDocument.h"
#include "import/Sources.h"
#include "import/Txt2tags.h"

#include <QCoreApplication>
#include <QRegularExpression>

#include <yaml.h>

#include <map>

namespace velk::import {

namespace {

class YamlEvents {
public:
    explicit YamlEvents(const QByteArray& bytes)
    {
        yaml_parser_initialize(&m_parser);
        yaml_parser_set_input_string(&m_parser, reinterpret_cast<const unsigned char*>(bytes.constData()),
                                     size_t(bytes.size()));
    }
    ~YamlEvents()
    {
        release();
        yaml_parser_delete(&m_parser);
    }
    YamlEvents(const YamlEvents&) = delete;
    YamlEvents& operator=(const YamlEvents&) = delete;

    // The next event; false with why set on a syntax error, an alias or an anchor.
    bool next(QString* why)
    {
        release();
        if (!yaml_parser_parse(&m_parser, &m_event)) {
            //: %2 is the YAML reader's description of the error
            *why = QCoreApplication::translate("ImportSummary", "Not valid YAML (line %1): %2")
                       .arg(m_parser.problem_mark.line + 1)
                       .arg(m_parser.problem ? QString::fromUtf8(m_parser.problem)
                                             : QCoreApplication::translate("ImportSummary", "syntax error"));
            return false;
        }
        m_held = true;
        const unsigned char* anchor = nullptr;
        if (m_event.type == YAML_SCALAR_EVENT)
            anchor = m_event.data.scalar.anchor;
        else if (m_event.type == YAML_MAPPING_START_EVENT)
            anchor = m_event.data.mapping_start.anchor;
        else if (m_event.type == YAML_SEQUENCE_START_EVENT)
            anchor = m_event.data.sequence_start.anchor;
        if (m_event.type == YAML_ALIAS_EVENT || anchor) {
            *why = QCoreApplication::translate(
                       "ImportSummary", "Uses YAML anchors or aliases (line %1), which RedNotebook never writes.")
                       .arg(m_event.start_mark.line + 1);
            return false;
        }
        return true;
    }
    yaml_event_type_t type() const { return m_event.type; }
    QString scalar() const
    {
        return QString::fromUtf8(reinterpret_cast<const char*>(m_event.data.scalar.value),
                                 qsizetype(m_event.data.scalar.length));
    }
    int line() const { return int(m_event.start_mark.line) + 1; }

private:
    void release()
    {
        if (m_held)
            yaml_event_delete(&m_event);
        m_held = false;
    }
    yaml_parser_t m_parser{};
    yaml_event_t m_event{};
    bool m_held = false;
};

// Skips the value whose first event is current (a scalar, or a whole mapping or sequence).
bool skipValue(YamlEvents& events, int maxNesting, QString* why)
{
    int depth = 0;
    do {
        const yaml_event_type_t t = events.type();
        if (t == YAML_MAPPING_START_EVENT || t == YAML_SEQUENCE_START_EVENT) {
            if (++depth > maxNesting) {
                *why = QCoreApplication::translate("ImportSummary", "Nested too deeply (line %1).").arg(events.line());
                return false;
            }
        } else if (t == YAML_MAPPING_END_EVENT || t == YAML_SEQUENCE_END_EVENT) {
            --depth;
        }
        if (depth == 0)
            return true;
    } while (events.next(why));
    return false;
}

struct Category {
    QString name;
    QStringList entries;
};

struct DayContent {
    QString text;
    QList<Category> categories;
};

// The keys of the mapping whose start is current (a category's entries); the values
// under them are skipped.
bool readKeys(YamlEvents& events, int maxNesting, QStringList* keys, QString* why)
{
    for (;;) {
        if (!events.next(why))
            return false;
        if (events.type() == YAML_MAPPING_END_EVENT)
            return true;
        if (events.type() == YAML_SCALAR_EVENT)
            keys->append(events.scalar());
        else if (!skipValue(events, maxNesting, why))
            return false;
        if (!events.next(why) || !skipValue(events, maxNesting, why))
            return false;
    }
}

// The month's days; false with why on anything RedNotebook would not write.
bool readMonth(const QByteArray& bytes, int maxNesting, std::map<int, DayContent>* days, QString* why)
{
    YamlEvents events(bytes);
    auto expect = [&](yaml_event_type_t t) { return events.next(why) && events.type() == t; };
    if (!expect(YAML_STREAM_START_EVENT))
        return false;
    if (!events.next(why))
        return false;
    if (events.type() == YAML_STREAM_END_EVENT)
        return true;  // an empty month
    if (events.type() != YAML_DOCUMENT_START_EVENT)
        return false;
    if (!events.next(why))
        return false;
    if (events.type() == YAML_SCALAR_EVENT && events.scalar().isEmpty())
        return true;  // "---" alone
    if (events.type() != YAML_MAPPING_START_EVENT) {
        *why = QCoreApplication::translate("ImportSummary", "Not a RedNotebook month: it is no mapping of days.");
        return false;
    }
    for (;;) {
        if (!events.next(why))
            return false;
        if (events.type() == YAML_MAPPING_END_EVENT)
            break;
        if (events.type() != YAML_SCALAR_EVENT) {
            *why =
                QCoreApplication::translate("ImportSummary", "Not a RedNotebook month (line %1): a day is no number.")
                    .arg(events.line());
            return false;
        }
        bool ok = false;
        const int day = events.scalar().toInt(&ok);
        if (!ok) {
            *why = QCoreApplication::translate("ImportSummary", "Not a RedNotebook month (line %1): \"%2\" is no day.")
                       .arg(events.line())
                       .arg(events.scalar().left(40));
            return false;
        }
        if (!events.next(why))
            return false;
        if (events.type() != YAML_MAPPING_START_EVENT) {
            if (!skipValue(events, maxNesting, why))
                return false;
            continue;
        }
        DayContent& content = (*days)[day];
        for (;;) {
            if (!events.next(why))
                return false;
            if (events.type() == YAML_MAPPING_END_EVENT)
                break;
            const bool named = events.type() == YAML_SCALAR_EVENT;
            const QString key = named ? events.scalar() : QString();
            if (!skipValue(events, maxNesting, why) || !events.next(why))
                return false;
            if (named && key == QLatin1String("text") && events.type() == YAML_SCALAR_EVENT) {
                content.text = events.scalar();
            } else if (named && events.type() == YAML_MAPPING_START_EVENT) {
                Category category{key, {}};
                if (!readKeys(events, maxNesting, &category.entries, why))
                    return false;
                content.categories.append(category);
            } else {
                if (named && !key.trimmed().isEmpty())
                    content.categories.append({key, {}});
                if (!skipValue(events, maxNesting, why))
                    return false;
            }
        }
    }
    return true;
}

// The categories and tags after the text: the tags on one line, then each category
// with its entries listed under it.
void writeCategories(EntryDocument& doc, const QList<Category>& categories, ConversionCounts& counts)
{
    QStringList tags;
    for (const Category& c : categories) {
        if (c.name == QLatin1String("Tags"))  // RedNotebook's old tag category
            tags << c.entries;
        else if (c.entries.isEmpty())
            tags << c.name;
    }
    doc.appendTagLine(tags);
    counts.add(Conversion::TagToTag, int(tags.size()));
    for (const Category& c : categories) {
        if (c.name == QLatin1String("Tags") || c.entries.isEmpty())
            continue;
        counts.add(Conversion::CategoryToTag);
        if (!doc.isEmpty())
            doc.newParagraph();
        doc.append(HashTag(c.name));
        for (const QString& entry : c.entries) {
            doc.startListItem(false, 0);
            doc.append(entry);
        }
    }
}

}  // namespace

ImportSource ReadRedNotebook(const QString& folder, SourceReader& reader, const QFont& font)
{
    ImportSource source;
    Txt2tagsContext context{folder, reader, source};
    static const QRegularExpression monthName(QStringLiteral("^(\\d{4})-(\\d{2})\\.txt$"));
    const QStringList files = FilesInFolder(folder, {QStringLiteral("*.txt")}, source);
    for (const QString& file : files) {
        const auto match = monthName.match(FileLabel(file));
        if (!match.hasMatch())
            continue;  // RedNotebook keeps other files beside its months
        const int year = match.captured(1).toInt();
        const int month = match.captured(2).toInt();
        if (month < 1 || month > 12) {
            source.problems.append(
                {file, QCoreApplication::translate("ImportSummary", "Not a month: %1.").arg(match.captured(0))});
            continue;
        }
        const auto bytes = reader.read(file, source);
        if (!bytes)
            continue;
        std::map<int, DayContent> days;
        QString why;
        if (!readMonth(*bytes, reader.limits().maxNesting, &days, &why)) {
            source.problems.append(
                {file, why.isEmpty() ? QCoreApplication::translate("ImportSummary", "Not a RedNotebook month.") : why});
            continue;
        }
        QList<ImportedEntry> monthEntries;
        ConversionCounts monthCounts;
        bool bad = false;
        for (const auto& [day, content] : days) {
            const QDate date(year, month, day);
            if (!date.isValid()) {
                source.problems.append({file, InvalidDate(year, month, day)});
                bad = true;
                break;
            }
            const bool hasText = !content.text.trimmed().isEmpty();
            if (!hasText && content.categories.isEmpty())
                continue;
            EntryDocument doc(font);
            if (hasText)
                WriteTxt2tags(doc, content.text, context);
            else
                monthCounts.add(Conversion::TagOnlyDay);
            writeCategories(doc, content.categories, monthCounts);
            monthCounts.add(doc.conversions());
            monthEntries.append({date, doc.rtf(), file});
        }
        if (bad)
            continue;
        if (source.entries.size() + monthEntries.size() > reader.limits().maxEntries) {
            source.problems.append({file, QCoreApplication::translate("ImportSummary", "Too many entries to import.")});
            break;
        }
        source.entries += monthEntries;
        source.conversions.add(monthCounts);
    }
    return source;
}

}  // namespace velk::import
