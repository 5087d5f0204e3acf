#pragma once
// A rich text document as Markdown: paragraphs, bullets (by list depth), bold and italic;
// what Markdown cannot say (fonts, sizes, colours, underline, alignment, indents) is
// dropped. Text that Markdown would read as markup is escaped.
#include <QString>

#include <functional>

class QTextDocument;
class QTextImageFormat;

namespace velk::exporting {

// Backslash-escapes the characters Markdown reads as markup anywhere in a line.
QString escapeMarkdown(const QString& text);
// The Markdown that shows a picture of the document (a link to its file), or empty to
// leave the picture out.
using PictureLink = std::function<QString(const QTextImageFormat&)>;

// The document's blocks as Markdown, blank lines between paragraphs, one line per bullet;
// each picture as pictureLink writes it (without one, pictures are left out).
QString markdownOf(const QTextDocument& doc, const PictureLink& pictureLink = {});

}  // namespace velk::exporting
