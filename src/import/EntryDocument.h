#pragma once
// Builds one imported entry as rich text: paragraphs of runs that are bold, italic,
// underlined, struck out, highlighted, fixed-width or links, headings, lists, tables and
// pictures, in the diary's base font, written as the RTF the editor stores. Every
// importer goes through here, so all formats come out alike, and every link passes the
// one rule of safe link targets (a link to anything else stays as its text, counted).
#include "import/ImportTypes.h"

#include <QColor>
#include <QCoreApplication>
#include <QFont>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <QTextCursor>
#include <QTextDocument>
#include <functional>

class QTextList;

namespace velk::import {

struct RunStyle {
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strike = false;
    bool highlight = false;
    bool mono = false;  // verbatim text, in a fixed-width font
    QString link;       // the address, for a run that is a link
};

// The fixed-width face verbatim text is written in (a name stored entries use; the
// system substitutes the face it has).
inline const QString FixedWidthFamily = QStringLiteral("Courier New");
// The background of highlighted text.
inline constexpr QRgb HighlightColor = 0xFFFF00;

// A tag or category name as the entry's own #tag of one word: spaces become
// underscores, as RedNotebook writes a tag's name into its hashtags.
QString HashTag(const QString& name);

class EntryDocument {
    Q_DECLARE_TR_FUNCTIONS(EntryDocument)

public:
    explicit EntryDocument(const QFont& baseFont);

    // Starts a new paragraph (the first paragraph exists from the start); a list item
    // ends its list.
    void newParagraph();
    // Text in the given style; "\n" inside starts a new paragraph.
    void append(QStringView text, const RunStyle& style = {});
    // A line break inside the paragraph.
    void lineBreak();
    // A new paragraph as a heading: bold and larger, level 1 the largest.
    void startHeading(int level);
    // A new paragraph as an item of a bulleted or numbered list at level (0 outermost);
    // items of one level follow on in one list until another paragraph comes.
    void startListItem(bool numbered, int level);
    // A table of rows of cells; fill(cell text, row, column) writes each cell's
    // content at the cursor. The paragraph after it is a new one.
    void appendTable(int rows, int columns, const std::function<void(int row, int column)>& fill);
    // A PNG or JPEG picture at the cursor; false (nothing added) for other bytes.
    bool appendPicture(const QByteArray& bytes);
    // A paragraph of the names as #tags (HashTag), after what is there.
    void appendTagLine(const QStringList& names);
    // Markdown as Qt reads it (headings, emphasis, lists, links, tables), with raw HTML
    // kept as text and pictures never loaded (their text stays), for .md files.
    void setMarkdown(const QString& markdown);

    bool isEmpty() const;
    QString plainText() const;
    QString rtf() const;
    // What was changed on the way (links to other targets kept as text, pictures).
    const ConversionCounts& conversions() const { return m_conversions; }
    ConversionCounts& conversions() { return m_conversions; }

private:
    void leaveList();
    QTextDocument m_doc;
    QTextCursor m_cursor;
    QFont m_baseFont;
    bool m_started = false;
    QList<QTextList*> m_lists;  // the open list of each level
    ConversionCounts m_conversions;
};

}  // namespace velk::import
