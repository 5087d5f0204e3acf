// HTML: one self-contained UTF-8 page, no stylesheet, script or outside resource. Each
// entry is its date heading and the entry's body as the rich text document writes it
// (fonts, sizes, bold, italic, underline, colours, alignment, indents and bullets as
// inline styles), so any browser shows the entry as the editor did.
#include "editor/richtext/LinkTargets.h"
#include "editor/rtf/Rtf.h"
#include "export/ExportWriter.h"
#include "export/FontFamilies.h"
#include "export/PictureFile.h"
#include "printing/PrintPlan.h"

#include <QHash>
#include <QIODevice>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFragment>
#include <QVariant>

namespace velk::exporting {

namespace {

// The document's body without <body> itself, on one line, and the body's own style
// (the document's default font). The document writes its paragraphs with white-space
// pre-wrap in a stylesheet of its own; here the wrapper carries it, so the line feeds
// between tags are dropped (text never holds one: a line break is written as <br />).
struct BodyHtml {
    QString style;
    QString inner;
};

// Pictures go into the page as data: addresses, so the page needs no file beside it; a
// picture the browser cannot draw shows as the box the editor shows.
QString dataAddress(const QTextDocument& doc, const QTextImageFormat& image)
{
    const PictureFile picture = pictureFile(doc, image);
    if (picture.bytes.isEmpty())
        return {};
    return QStringLiteral("data:image/%1;base64,").arg(picture.extension) +
           QString::fromLatin1(picture.bytes.toBase64());
}

void embedPictures(const QTextDocument& doc, QString& html)
{
    QHash<QString, QString> addresses;
    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat format = it.fragment().charFormat();
            if (!format.isImageFormat())
                continue;
            const QTextImageFormat image = format.toImageFormat();
            if (!addresses.contains(image.name()))
                addresses.insert(image.name(), dataAddress(doc, image));
        }
    for (auto it = addresses.cbegin(); it != addresses.cend(); ++it)
        html.replace(QStringLiteral("src=\"%1\"").arg(it.key().toHtmlEscaped()),
                     QStringLiteral("src=\"%1\"").arg(it.value()));
}

BodyHtml bodyOf(const QTextDocument& doc)
{
    const QString html = doc.toHtml();
    const qsizetype bodyAt = html.indexOf(QLatin1String("<body"));
    const qsizetype open = bodyAt < 0 ? -1 : html.indexOf(QLatin1Char('>'), bodyAt);
    const qsizetype close = html.lastIndexOf(QLatin1String("</body>"));
    if (open < 0 || close < open)
        return {};
    BodyHtml body;
    const QString tag = html.mid(bodyAt, open - bodyAt);
    const qsizetype styleAt = tag.indexOf(QLatin1String("style=\""));
    if (styleAt >= 0) {
        const qsizetype from = styleAt + 7;
        body.style = tag.mid(from, tag.indexOf(QLatin1Char('"'), from) - from).trimmed();
    }
    body.inner = html.mid(open + 1, close - open - 1);
    body.inner.remove(QLatin1Char('\n'));
    embedPictures(doc, body.inner);
    // A list item is written with two style attributes, its font's and its paragraph's;
    // a browser reads only the first, so the second goes. Its margin and hanging indent
    // are the bullet's own room, which the browser's list gives anyway.
    static const QRegularExpression secondStyle(QStringLiteral("(<li style=\"[^\"]*\")\\s*style=\"[^\"]*\""));
    body.inner.replace(secondStyle, QStringLiteral("\\1"));
    body.inner = withGenericFamiliesInHtml(body.inner);
    body.style = withGenericFamilies(body.style);
    return body;
}

QString headingStyleOf(const HeadingStyle& h)
{
    // Bold and larger than the entries whatever the default style, so each date stands
    // out as a heading; the style adds its italic, underline and colour.
    QString style = QStringLiteral(
        "font-family:'MS Sans Serif',sans-serif; font-size:14pt; font-weight:700; "
        "margin:1.5em 0 0 0;");
    if (h.italic)
        style += QStringLiteral(" font-style:italic;");
    if (h.underline)
        style += QStringLiteral(" text-decoration:underline;");
    if (!isOleSystemColor(h.color))
        style += QStringLiteral(" color:%1;").arg(colorFromOle(h.color).name());
    return style;
}

class HtmlWriter final : public ExportWriter {
public:
    explicit HtmlWriter(const ExportStyle& style) : m_headingStyle(headingStyleOf(style.heading)) {}

    bool begin(QIODevice& out, const QString& title) override
    {
        m_out = &out;
        return write(QStringLiteral("<!DOCTYPE html>\n<html>\n<head>\n<meta charset=\"utf-8\">\n"
                                    "<meta name=\"generator\" content=\"Velk Diary\">\n<title>") +
                     title.toHtmlEscaped() + QStringLiteral("</title>\n</head>\n<body style=\"margin:2em;\">\n"));
    }

    bool entry(const QString& headingLine, const QString& rtf) override
    {
        m_doc.clear();
        rtf::read(m_doc, rtf);
        rtf::DropUnsafeLinks(m_doc);
        const BodyHtml body = bodyOf(m_doc);
        return write(QStringLiteral("<div class=\"entry\">\n<h2 style=\"") + m_headingStyle + QStringLiteral("\">") +
                     headingLine.toHtmlEscaped() + QStringLiteral("</h2>\n<hr style=\"margin:0 0 0.5em 0;\">\n") +
                     QStringLiteral("<div style=\"white-space:pre-wrap; ") + body.style.toHtmlEscaped() +
                     QStringLiteral("\">") + body.inner + QStringLiteral("</div>\n</div>\n"));
    }

    bool finish() override { return write(QStringLiteral("</body>\n</html>\n")); }

private:
    bool write(const QString& text) { return m_out->write(text.toUtf8()) >= 0; }

    QString m_headingStyle;
    QIODevice* m_out = nullptr;
    QTextDocument m_doc;
};

}  // namespace

std::unique_ptr<ExportWriter> makeHtmlWriter(const ExportStyle& style)
{
    return std::make_unique<HtmlWriter>(style);
}

}  // namespace velk::exporting
