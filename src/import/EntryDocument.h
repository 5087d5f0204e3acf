#pragma once
// Builds one imported entry as rich text: paragraphs of runs that are bold, italic,
// underlined, struck out or links, in the diary's base font, written as the RTF the
// editor stores. Every importer goes through here, so all formats come out alike.
#include <QFont>
#include <QString>
#include <QStringView>
#include <QTextCursor>
#include <QTextDocument>

namespace velk::import {

struct RunStyle {
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strike = false;
    QString link;  // the address, for a run that is a link
};

class EntryDocument {
public:
    explicit EntryDocument(const QFont& baseFont);

    // Starts a new paragraph (the first paragraph exists from the start).
    void newParagraph();
    // Text in the given style; "\n" inside starts a new paragraph.
    void append(QStringView text, const RunStyle& style = {});
    // A paragraph of inline-marked text: tokens toggle a style when they are paired
    // within the line (a lone "*" in "5 * 3" stays text).
    struct Marker {
        QString token;
        bool RunStyle::*flag;
    };
    void appendMarked(QStringView line, const QList<Marker>& markers);
    // Markdown as Qt reads it (headings, emphasis, lists, links), for .md files.
    void setMarkdown(const QString& markdown);

    bool isEmpty() const;
    QString plainText() const;
    QString rtf() const;

private:
    QTextDocument m_doc;
    QTextCursor m_cursor;
    bool m_started = false;
};

}  // namespace velk::import
