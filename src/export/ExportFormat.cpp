#include "export/ExportFormat.h"

namespace velk::exporting {

QString formatName(ExportFormat format)
{
    switch (format) {
    case ExportFormat::Html: return QStringLiteral("html");
    case ExportFormat::Markdown: return QStringLiteral("markdown");
    case ExportFormat::Text: return QStringLiteral("text");
    case ExportFormat::Pdf: return QStringLiteral("pdf");
    }
    return QString();
}

std::optional<ExportFormat> formatFromName(const QString& name)
{
    for (ExportFormat format : AllFormats)
        if (formatName(format).compare(name, Qt::CaseInsensitive) == 0)
            return format;
    return std::nullopt;
}

QString formatTitle(ExportFormat format)
{
    switch (format) {
    case ExportFormat::Html: return QStringLiteral("HTML");
    case ExportFormat::Markdown: return QStringLiteral("Markdown");
    case ExportFormat::Text: return QStringLiteral("Plain Text");
    case ExportFormat::Pdf: return QStringLiteral("PDF");
    }
    return QString();
}

QString formatExtension(ExportFormat format)
{
    switch (format) {
    case ExportFormat::Html: return QStringLiteral("html");
    case ExportFormat::Markdown: return QStringLiteral("md");
    case ExportFormat::Text: return QStringLiteral("txt");
    case ExportFormat::Pdf: return QStringLiteral("pdf");
    }
    return QString();
}

QString formatFilter(ExportFormat format)
{
    QString files;
    switch (format) {
    case ExportFormat::Html: files = QStringLiteral("HTML Files (*.html;*.htm)|*.html;*.htm"); break;
    case ExportFormat::Markdown: files = QStringLiteral("Markdown Files (*.md)|*.md"); break;
    case ExportFormat::Text: files = QStringLiteral("Text Files (*.txt)|*.txt"); break;
    case ExportFormat::Pdf: files = QStringLiteral("PDF Files (*.pdf)|*.pdf"); break;
    }
    return files + QStringLiteral("|All Files (*.*)|*.*");
}

}  // namespace velk::exporting
