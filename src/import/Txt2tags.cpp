/*
 * Turns RedNotebook's txt2tags text into an EntryDocument line by line. Txt2tagsWriter is a small
 * state machine. While a block is open, every line goes to blockLine until the closing mark.
 * Otherwise each line is tried, in this order, as a blank line, a block opening, a heading, a
 * table row, a list item, a separator and finally paragraph text. Inline marks go through
 * AppendInline, using the marker list and the element callback that recognises links and pictures.
 * Pictures are read through the context's SourceReader, so they count against the source's caps
 * and their failures are reported on the source.
 */
#include "import/Txt2tags.h"

#include "import/InlineMarkup.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QUrl>

namespace velk::import {

namespace {

// Keys are the literals' addresses, not their text, so callers pass string literals that live for
// the whole run. Every pattern is case-insensitive, so ".PNG" also counts as a picture.
const QRegularExpression& re(const char* pattern)
{
    // Each pattern is compiled once; the few used here live for the whole run.
    static QHash<const char*, QRegularExpression> compiled;
    auto it = compiled.find(pattern);
    if (it == compiled.end())
        it = compiled.insert(pattern,
                             QRegularExpression(QString::fromUtf8(pattern), QRegularExpression::CaseInsensitiveOption));
    return *it;
}

// A link or picture mark is short: looking no further than this keeps a long line with
// many brackets from being searched again from every one of them.
constexpr qsizetype LongestMark = 4096;

QRegularExpressionMatch matchAt(const char* pattern, QStringView line, qsizetype at)
{
    // The search is anchored at `at`, so a mark must begin exactly there, and it is cut off
    // LongestMark characters later.
    return re(pattern).match(line.left(qMin(line.size(), at + LongestMark)), at, QRegularExpression::NormalMatch,
                             QRegularExpression::AnchorAtOffsetMatchOption);
}

// The inside of ""raw"" marks, or the text as it is.
QString unquoted(QString text)
{
    text = text.trimmed();
    // The size test leaves a bare `""` alone: `  ""a b""  ` gives "a b", while `""` stays `""`.
    if (text.size() >= 4 && text.startsWith(QLatin1String("\"\"")) && text.endsWith(QLatin1String("\"\"")))
        return text.mid(2, text.size() - 4);
    return text;
}

class Txt2tagsWriter {
public:
    Txt2tagsWriter(EntryDocument& doc, Txt2tagsContext& context) : m_doc(doc), m_context(context)
    {
        // `` sets the fixed-width font; "" and '' apply no style of their own.
        m_rules.markers = {
            {QStringLiteral("``"), &RunStyle::mono, true}, {QStringLiteral("\"\""), nullptr, true},
            {QStringLiteral("''"), nullptr, true},         {QStringLiteral("**"), &RunStyle::bold},
            {QStringLiteral("//"), &RunStyle::italic},     {QStringLiteral("__"), &RunStyle::underline},
            {QStringLiteral("--"), &RunStyle::strike},
        };
        // Lets AppendInline ask the writer, at each position, whether a link or picture begins
        // there.
        m_rules.element = [this](QStringView line, qsizetype at) { return element(line, at); };
        // Empty when the journal folder cannot be resolved, and then picture() treats every
        // picture as missing.
        m_folder = QFileInfo(context.journalFolder).canonicalFilePath();
    }

    void write(const QString& text)
    {
        const QStringList lines = text.split(QLatin1Char('\n'));
        for (qsizetype i = 0; i < lines.size(); ++i) {
            QString line = lines[i];
            // Handles CRLF text, which split on '\n' alone would leave with a trailing '\r'.
            if (line.endsWith(QLatin1Char('\r')))
                line.chop(1);
            if (m_block != Block::None) {
                blockLine(line);
                continue;
            }
            if (re("^\\s*$").match(line).hasMatch()) {
                endParagraph();
                m_inList = false;
                // m_gap is set only once something has been written, so leading blank lines add
                // nothing. It is a flag rather than a count, so several blank lines in a row make
                // one empty paragraph.
                m_gap = m_wrote;
                continue;
            }
            if (m_gap && !m_itemOpen) {
                // Paragraphs stand apart as RedNotebook shows them: one empty paragraph
                // where the text had blank lines.
                m_doc.newParagraph();
                m_gap = false;
            }
            m_wrote = true;
            // The order matters: a block or heading line must never be read as paragraph text.
            if (openBlock(line))
                continue;
            if (heading(line))
                continue;
            if (table(line))
                continue;
            if (listItem(line))
                continue;
            // A rule of 20 or more '_', '=' or '-' is kept as its own paragraph of that text.
            if (re("^\\s*[_=-]{20,}\\s*$").match(line).hasMatch()) {
                endParagraph();
                m_doc.newParagraph();
                m_doc.append(line.trimmed());
                continue;
            }
            paragraphLine(line);
        }
        // Flushes any held table row; an unclosed block simply ends with the text.
        endParagraph();
    }

private:
    enum class Block { None, Verbatim, Raw, Tagged };

    bool openBlock(const QString& line)
    {
        // A mark followed by a space and text is a one-line block: "``` x = 1" gives one
        // fixed-width paragraph "x = 1".
        if (const auto m = re("^(```|\"\"\"|''') (?=.)(.*)$").match(line); m.hasMatch()) {
            endParagraph();
            m_doc.newParagraph();
            RunStyle style;
            style.mono = m.captured(1) == QLatin1String("```");
            m_doc.append(m.captured(2), style);
            return true;
        }
        const auto m = re("^(```|\"\"\"|''')\\s*$").match(line);
        if (!m.hasMatch())
            return false;
        endParagraph();
        m_inList = false;
        const QString mark = m.captured(1);
        // Only Verbatim is styled, in the fixed-width font; Raw and Tagged text is kept as plain
        // text.
        m_block = mark == QLatin1String("```")      ? Block::Verbatim
                  : mark == QLatin1String("\"\"\"") ? Block::Raw
                                                    : Block::Tagged;
        m_blockMark = mark;
        m_blockLines = 0;
        m_doc.newParagraph();
        return true;
    }

    void blockLine(const QString& line)
    {
        // Closes only when the mark starts at column 0 and is followed by nothing but white space;
        // an indented mark stays in the block as text.
        if (line.trimmed() == m_blockMark && line.startsWith(m_blockMark)) {
            m_block = Block::None;
            return;
        }
        // The block's lines stay in one paragraph, separated by line breaks.
        if (m_blockLines++ > 0)
            m_doc.lineBreak();
        RunStyle style;
        style.mono = m_block == Block::Verbatim;
        m_doc.append(line, style);
    }

    bool heading(const QString& line)
    {
        // From one to five '=' or '+', repeated the same number of times at the end through \1,
        // with an optional [anchor] that is dropped. "== Title ==" is level 2, while "=Title==" is
        // not a heading.
        const auto m = re("^ *(={1,5}|\\+{1,5})([^=+](|.*[^=+]))\\1(\\[[\\w-]*\\])?\\s*$").match(line);
        if (!m.hasMatch())
            return false;
        endParagraph();
        m_inList = false;
        m_doc.startHeading(int(m.captured(1).size()));
        AppendInline(m_doc, m.captured(2).trimmed(), m_rules);
        return true;
    }

    bool listItem(const QString& line)
    {
        // A lone "-", "+" or ":" ends the list and writes nothing.
        if (re("^ *[-+:]\\s*$").match(line).hasMatch()) {  // closes the list; shows nothing
            endParagraph();
            m_inList = false;
            return true;
        }
        const auto m = re("^( *)([-+]) (?=[^ ])(.*)$").match(line);
        if (!m.hasMatch())
            return false;
        endParagraph();
        const int indent = int(m.captured(1).size());
        // Indents form a stack, and the level is its depth minus one. With [0,2,4], an item at 2
        // pops 4 and is level 1; an item at 3 pops 4, pushes 3 and is level 2.
        if (!m_inList)
            m_indents.clear();
        while (!m_indents.isEmpty() && m_indents.last() > indent)
            m_indents.removeLast();
        if (m_indents.isEmpty() || m_indents.last() < indent)
            m_indents.append(indent);
        // "+" starts a numbered item and "-" a bulleted one.
        m_doc.startListItem(m.captured(2) == QLatin1String("+"), int(m_indents.size()) - 1);
        m_inList = true;
        m_itemOpen = true;
        writeLine(m.captured(3));
        return true;
    }

    bool table(const QString& line)
    {
        // A row begins with "| " or "|| " after optional spaces. It is held in m_tableRows and
        // written by writeTable at the next endParagraph.
        if (!re("^ *\\|\\|? ").match(line).hasMatch())
            return false;
        endParagraph();
        m_inList = false;
        m_tableRows.append(line);
        m_tableOpen = true;
        return true;
    }

    void writeTable()
    {
        QList<QStringList> rows;
        QList<bool> headers;
        qsizetype columns = 0;
        for (const QString& raw : std::as_const(m_tableRows)) {
            QString row = raw.trimmed();
            // A row starting with "||" is a header row, and its cells are bold.
            const bool header = row.startsWith(QLatin1String("||"));
            row.remove(0, header ? 2 : 1);
            // The trailing pipes are removed and the rest is split on " | ": "|| a | b |" gives
            // the header cells "a" and "b".
            row.remove(re("\\s\\|+\\s*$"));
            QStringList cells;
            for (const QString& cell : row.split(re("\\s\\|+\\s")))
                cells << cell.trimmed();
            // The widest row sets the column count; value(c) gives an empty cell where a shorter
            // row has none.
            columns = qMax(columns, cells.size());
            rows << cells;
            headers << header;
        }
        m_tableRows.clear();
        m_tableOpen = false;
        m_doc.appendTable(int(rows.size()), int(columns), [&](int r, int c) {
            RunStyle style;
            style.bold = headers[r];
            AppendInline(m_doc, rows[r].value(c), m_rules, style);
        });
    }

    void paragraphLine(const QString& line)
    {
        // m_itemOpen is still true here only if no blank line or other block has ended the item.
        if (m_itemOpen) {
            // A line under a list item, before a blank line, goes on with the item.
            m_doc.append(QStringLiteral(" "));
            writeLine(line.trimmed());
            return;
        }
        if (!m_paragraphOpen) {
            m_doc.newParagraph();
            m_paragraphOpen = true;
        } else if (!m_brokeLine) {
            m_doc.append(QStringLiteral(" "));  // the lines of a paragraph join
        }
        writeLine(line);
    }

    // One line's inline text; "\\" at its end breaks the line there.
    void writeLine(const QString& line)
    {
        // Two literal backslashes followed only by white space at the end of the line.
        const auto m = re("\\\\\\\\\\s*$").match(line);
        m_brokeLine = m.hasMatch();
        AppendInline(m_doc, m_brokeLine ? QStringView(line).left(m.capturedStart()) : QStringView(line), m_rules);
        if (m_brokeLine)
            m_doc.lineBreak();
    }

    // Called before each block-level element and at every blank line, so it is where a held table
    // row gets written.
    void endParagraph()
    {
        if (m_tableOpen)
            writeTable();
        m_paragraphOpen = false;
        m_itemOpen = false;
        m_brokeLine = false;
    }

    InlineElement element(QStringView line, qsizetype at)
    {
        // Links and pictures can only start at '['.
        if (line[at] != QLatin1Char('['))
            return {};
        // [""name"".png], RedNotebook's picture, and txt2tags' [name.png]
        auto m = matchAt("\\[\"\"(\\S.*?\\S|\\S)\"\"(\\.(?:png|jpe?g|gif|eps|bmp|svg))(\\?\\d+)?\\]", line, at);
        if (!m.hasMatch())
            m = matchAt("\\[([\\w_,.+%$#@!?+~/-]+)(\\.(?:png|jpe?g|gif|eps|bmp|svg))()\\]", line, at);
        if (m.hasMatch()) {
            const QString path = m.captured(1) + m.captured(2);
            return {m.capturedLength(),
                    [this, path](EntryDocument& doc, const RunStyle& style) { picture(doc, path, style); }};
        }
        // [label url], [""label"" url], [label ""url""]; the label ends at the last space.
        m = matchAt("\\[([^\\]]+?)\\s+(\"\"\\S.*?\"\"|\\S+)\\]", line, at);
        if (!m.hasMatch())
            return {};
        const QString label = unquoted(m.captured(1));
        const QString target = unquoted(m.captured(2));
        // A YYYY-MM-DD target becomes the text "label (date)" instead of a link.
        if (re("^\\d{4}-\\d{2}-\\d{2}$").match(target).hasMatch()) {
            // A reference to another day: RedNotebook's own link, shown as its name and date.
            m_doc.conversions().add(Conversion::EntryLinkAsText);
            return {m.capturedLength(), [label, target](EntryDocument& doc, const RunStyle& style) {
                        doc.append(QStringLiteral("%1 (%2)").arg(label, target), style);
                    }};
        }
        QString href = target;
        if (target.startsWith(QLatin1String("www."), Qt::CaseInsensitive))
            href = QStringLiteral("http://") + target;
        else if (!target.contains(QLatin1Char(':')) && target.contains(QLatin1Char('@')))
            href = QStringLiteral("mailto:") + target;
        else if (!target.contains(QLatin1String("://")) &&
                 !target.startsWith(QLatin1String("mailto:"), Qt::CaseInsensitive) &&
                 !m.captured(2).startsWith(QLatin1String("\"\"")))
            return {};  // not a link as txt2tags reads one: the brackets stay text
        return {m.capturedLength(), [label, href](EntryDocument& doc, const RunStyle& style) {
                    RunStyle link = style;
                    link.link = href;
                    doc.append(label, link);
                }};
    }

    void picture(EntryDocument& doc, QString path, const RunStyle& style)
    {
        const QString shown = path;
        if (path.startsWith(QLatin1String("file://")))
            path = QUrl(path).toLocalFile();
        const QFileInfo info(QDir(m_context.journalFolder).filePath(path));
        const QString canonical = info.canonicalFilePath();
        // Only a picture inside the journal folder is read: an entry cannot make the
        // import read a file from anywhere else on the disk.
        const bool inside = !m_folder.isEmpty() && canonical.startsWith(m_folder + QLatin1Char('/')) && info.isFile();
        if (inside) {
            if (const auto bytes = m_context.reader.read(canonical, m_context.source);
                bytes && doc.appendPicture(*bytes)) {
                doc.conversions().add(Conversion::PictureEmbedded);
                return;
            }
        }
        doc.conversions().add(Conversion::PictureMissing);
        doc.append(shown, style);
    }

    EntryDocument& m_doc;
    Txt2tagsContext& m_context;
    InlineRules m_rules;
    QString m_folder;
    Block m_block = Block::None;
    QString m_blockMark;
    // Counts the lines written in the open block, so only the lines after the first get a line
    // break.
    int m_blockLines = 0;
    bool m_paragraphOpen = false;
    bool m_wrote = false;  // a block was written: a blank line after it leaves a gap
    bool m_gap = false;
    bool m_brokeLine = false;
    // m_inList lasts across the items of one list, while m_itemOpen lasts only until the current
    // item's paragraph ends.
    bool m_inList = false;
    bool m_itemOpen = false;
    // The indents of the open list's levels, from the outermost in.
    QList<int> m_indents;
    QStringList m_tableRows;
    bool m_tableOpen = false;
};

}  // namespace

void WriteTxt2tags(EntryDocument& doc, const QString& text, Txt2tagsContext& context)
{
    // A fresh writer for each call, so the state of one entry's text never carries over to the
    // next.
    Txt2tagsWriter writer(doc, context);
    writer.write(text);
}

}  // namespace velk::import
