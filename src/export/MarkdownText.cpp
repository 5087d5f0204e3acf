#include "export/MarkdownText.h"

#include <QRegularExpression>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFragment>
#include <QTextList>

namespace velk::exporting {

namespace {

constexpr QChar LineSeparator(0x2028);
constexpr QChar ObjectReplacement(0xFFFC);

// Escapes what would start a block construct at the beginning of a line: a heading,
// quote, bullet, rule, setext underline or ordered-list number. Leading blanks are
// dropped (four of them would make a code block).
QString escapeLineStart(QString line)
{
    qsizetype lead = 0;
    while (lead < line.size() && (line[lead] == QLatin1Char(' ') || line[lead] == QLatin1Char('\t')))
        ++lead;
    line.remove(0, lead);
    if (line.isEmpty())
        return line;
    if (QStringLiteral("#>-+=~").contains(line[0]))
        return QLatin1Char('\\') + line;
    static const QRegularExpression number(QStringLiteral("^(\\d{1,9})([.)])"));
    const QRegularExpressionMatch m = number.match(line);
    if (m.hasMatch())
        line.insert(m.capturedLength(1), QLatin1Char('\\'));
    return line;
}

struct Run {
    QString text;
    bool bold = false;
    bool italic = false;
    bool markup = false;  // written as it is (a picture's link)
};

// A run wrapped in its emphasis; the blanks at its ends stay outside the markers, where
// Markdown needs them to see the markers at all.
QString emphasised(const Run& run)
{
    if (run.markup)
        return run.text;
    const QString escaped = escapeMarkdown(run.text);
    if (!run.bold && !run.italic)
        return escaped;
    const QString core = escaped.trimmed();
    if (core.isEmpty())
        return escaped;
    const qsizetype start = escaped.indexOf(core.front());
    const QString before = escaped.left(start);
    const QString after = escaped.mid(start + core.size());
    const QString marker = run.bold && run.italic ? QStringLiteral("***")
                           : run.bold             ? QStringLiteral("**")
                                                  : QStringLiteral("*");
    return before + marker + core + marker + after;
}

// The block's text with its emphasis; line breaks inside it become "  \n" + indent.
QString blockMarkdown(const QTextBlock& block, const QString& continuation, const PictureLink& pictureLink)
{
    QList<Run> runs;
    for (auto it = block.begin(); !it.atEnd(); ++it) {
        const QTextFragment fragment = it.fragment();
        if (!fragment.isValid())
            continue;
        const QTextCharFormat format = fragment.charFormat();
        if (format.isImageFormat()) {
            // One picture per object character of the fragment.
            const QString link = pictureLink ? pictureLink(format.toImageFormat()) : QString();
            if (!link.isEmpty())
                for (qsizetype i = 0; i < fragment.text().count(ObjectReplacement); ++i)
                    runs.append({link, false, false, true});
            continue;
        }
        QString text = fragment.text();
        text.remove(ObjectReplacement);
        if (text.isEmpty())
            continue;
        const bool bold = format.fontWeight() >= QFont::DemiBold;
        const bool italic = format.fontItalic();
        if (!runs.isEmpty() && !runs.last().markup && runs.last().bold == bold && runs.last().italic == italic)
            runs.last().text += text;
        else
            runs.append({text, bold, italic});
    }
    // Each line of the paragraph is marked up on its own, so emphasis never spans a break.
    QList<Run> line;
    QStringList lines;
    auto flushLine = [&] {
        QString text;
        for (const Run& r : line)
            text += emphasised(r);
        lines << escapeLineStart(text);
        line.clear();
    };
    for (const Run& run : runs) {
        const QStringList parts = run.text.split(LineSeparator);
        for (qsizetype i = 0; i < parts.size(); ++i) {
            if (i > 0)
                flushLine();
            if (!parts[i].isEmpty())
                line.append({parts[i], run.bold, run.italic, run.markup});
        }
    }
    flushLine();
    return lines.join(QStringLiteral("  \n") + continuation);
}

}  // namespace

QString escapeMarkdown(const QString& text)
{
    static const QString special = QStringLiteral("\\`*_[]<>|");
    QString out;
    out.reserve(text.size() + 8);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (special.contains(c))
            out += QLatin1Char('\\');
        else if (c == QLatin1Char('&')) {
            // Only what would read as a character reference ("&amp;", "&#38;") is escaped.
            static const QRegularExpression reference(
                QStringLiteral("^&(#\\d+|#[xX][0-9a-fA-F]+|[A-Za-z][A-Za-z0-9]*);"));
            if (reference.match(QStringView(text).mid(i)).hasMatch())
                out += QLatin1Char('\\');
        }
        out += c;
    }
    return out;
}

QString markdownOf(const QTextDocument& doc, const PictureLink& pictureLink)
{
    QString out;
    bool previousWasBullet = false;
    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
        const QTextList* list = block.textList();
        if (list) {
            const QString indent = QString(2 * std::max(0, list->format().indent() - 1), QLatin1Char(' '));
            const QString text = blockMarkdown(block, indent + QStringLiteral("  "), pictureLink);
            if (!out.isEmpty())
                out += previousWasBullet ? QStringLiteral("\n") : QStringLiteral("\n\n");
            out += indent + QStringLiteral("- ") + text;
            previousWasBullet = true;
            continue;
        }
        const QString text = blockMarkdown(block, QString(), pictureLink);
        if (text.trimmed().isEmpty())
            continue;
        if (!out.isEmpty())
            out += QStringLiteral("\n\n");
        out += text;
        previousWasBullet = false;
    }
    return out;
}

}  // namespace velk::exporting
