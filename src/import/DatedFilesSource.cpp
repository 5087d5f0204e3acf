// A folder of files named by date, one a day: "2024-05-17.md" (Markdown: headings,
// emphasis, lists and links come across; raw HTML stays text and pictures are not
// loaded, EntryDocument::setMarkdown) or "2024-05-17.txt" (plain text, a paragraph a
// line). Files with other names are left alone; a date that does not exist is reported.
#include "import/EntryDocument.h"
#include "import/Sources.h"

#include <QCoreApplication>
#include <QRegularExpression>

namespace velk::import {

ImportSource ReadDatedFiles(const QString& folder, SourceReader& reader, const QFont& font)
{
    ImportSource source;
    static const QRegularExpression datedName(QStringLiteral("^(\\d{4})-(\\d{2})-(\\d{2})\\.(md|markdown|txt)$"),
                                              QRegularExpression::CaseInsensitiveOption);
    const QStringList files =
        FilesInFolder(folder, {QStringLiteral("*.md"), QStringLiteral("*.markdown"), QStringLiteral("*.txt")}, source);
    for (const QString& file : files) {
        const auto match = datedName.match(FileLabel(file));
        if (!match.hasMatch()) {
            source.problems.append(
                {file, QCoreApplication::translate("ImportSummary", "The name is no date (2024-05-17.md).")});
            continue;
        }
        const int year = match.captured(1).toInt();
        const int month = match.captured(2).toInt();
        const int day = match.captured(3).toInt();
        const QDate date(year, month, day);
        if (!date.isValid()) {
            source.problems.append({file, InvalidDate(year, month, day)});
            continue;
        }
        if (source.entries.size() >= reader.limits().maxEntries) {
            source.problems.append({file, QCoreApplication::translate("ImportSummary", "Too many entries to import.")});
            break;
        }
        const auto bytes = reader.read(file, source);
        if (!bytes)
            continue;
        QString text;
        if (!DecodeUtf8(*bytes, &text)) {
            source.problems.append({file, QCoreApplication::translate("ImportSummary", "The file is no UTF-8 text.")});
            continue;
        }
        text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
        EntryDocument doc(font);
        if (match.captured(4).toLower() == QLatin1String("txt")) {
            while (text.endsWith(QLatin1Char('\n')))
                text.chop(1);
            doc.append(text);
        } else {
            doc.setMarkdown(text);
        }
        source.conversions.add(doc.conversions());
        if (!doc.isEmpty())
            source.entries.append({date, doc.rtf(), file});
    }
    return source;
}

}  // namespace velk::import
