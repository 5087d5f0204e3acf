#pragma once
// A rich text document as Markdown: paragraphs, bullets (by list depth), bold and italic;
// what Markdown cannot say (fonts, sizes, colours, underline, alignment, indents) is
// dropped. Text that Markdown would read as markup is escaped.
#include <QString>

class QTextDocument;

namespace velk::exporting {

// Backslash-escapes the characters Markdown reads as markup anywhere in a line.
QString escapeMarkdown(const QString& text);
// The document's blocks as Markdown, blank lines between paragraphs, one line per bullet.
QString markdownOf(const QTextDocument& doc);

}  // namespace velk::exporting
