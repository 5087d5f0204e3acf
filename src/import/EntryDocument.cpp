#include "import/EntryDocument.h"

#include "editor/rtf/Rtf.h"

#include <QTextCharFormat>

namespace velk::import {

EntryDocument::EntryDocument(const QFont& baseFont) : m_cursor(&m_doc)
{
    m_doc.setDefaultFont(baseFont);
    m_doc.setUndoRedoEnabled(false);
}

void EntryDocument::newParagraph()
{
    if (m_started)
        m_cursor.insertBlock(QTextBlockFormat(), QTextCharFormat());
    m_started = true;
}

void EntryDocument::append(QStringView text, const RunStyle& style)
{
    if (!m_started)
        m_started = true;
    QTextCharFormat format;
    format.setFontWeight(style.bold ? QFont::Bold : QFont::Normal);
    format.setFontItalic(style.italic);
    format.setFontUnderline(style.underline || !style.link.isEmpty());
    format.setFontStrikeOut(style.strike);
    if (!style.link.isEmpty()) {
        format.setAnchor(true);
        format.setAnchorHref(style.link);
        format.setForeground(Qt::blue);
    }
    qsizetype from = 0;
    while (from <= text.size()) {
        qsizetype end = text.indexOf(QLatin1Char('\n'), from);
        if (end < 0)
            end = text.size();
        const QStringView piece = text.mid(from, end - from);
        if (!piece.isEmpty())
            m_cursor.insertText(piece.toString(), format);
        if (end == text.size())
            break;
        m_cursor.insertBlock(QTextBlockFormat(), QTextCharFormat());
        from = end + 1;
    }
}

void EntryDocument::appendMarked(QStringView line, const QList<Marker>& markers)
{
    RunStyle style;
    qsizetype runStart = 0;
    qsizetype i = 0;
    auto flush = [&](qsizetype end) {
        if (end > runStart)
            append(line.mid(runStart, end - runStart), style);
    };
    QString firsts;  // a character that starts no token needs no closer look
    for (const Marker& m : markers)
        firsts += m.token.front();
    while (i < line.size()) {
        if (!firsts.contains(line[i])) {
            ++i;
            continue;
        }
        const Marker* hit = nullptr;
        for (const Marker& m : markers) {
            if (line.mid(i).startsWith(m.token)) {
                hit = &m;
                break;
            }
        }
        if (!hit) {
            ++i;
            continue;
        }
        const qsizetype len = hit->token.size();
        bool& on = style.*(hit->flag);
        // "//" right after a colon is an address (http://), not italics.
        const bool inAddress = hit->token == QLatin1String("//") && i > 0 && line[i - 1] == QLatin1Char(':');
        const bool opens = !on && !inAddress && line.indexOf(hit->token, i + len) > i + len;
        if (on || opens) {
            flush(i);
            on = !on;
            i += len;
            runStart = i;
        } else {
            i += len;
        }
    }
    flush(line.size());
}

void EntryDocument::setMarkdown(const QString& markdown)
{
    m_doc.setMarkdown(markdown, QTextDocument::MarkdownDialectGitHub);
    m_cursor = QTextCursor(&m_doc);
    m_cursor.movePosition(QTextCursor::End);
    m_started = true;
}

bool EntryDocument::isEmpty() const
{
    return m_doc.isEmpty() || m_doc.toPlainText().trimmed().isEmpty();
}

QString EntryDocument::plainText() const
{
    return m_doc.toPlainText();
}

QString EntryDocument::rtf() const
{
    return rtf::write(m_doc);
}

}  // namespace velk::import
