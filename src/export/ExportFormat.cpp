/*
 * Maps each export format to its command-line name, translated title, file extension and file
 * dialog filter. formatFromName reverses formatName by scanning AllFormats, so a format missing
 * from that array cannot be named on the command line. For a value outside the enumeration, each
 * mapping returns an empty string.
 */
#include "export/ExportFormat.h"

#include <QCoreApplication>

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

// The comparison ignores case, so "PDF" and "pdf" both give Pdf. An unknown name gives nullopt.
std::optional<ExportFormat> formatFromName(const QString& name)
{
    for (ExportFormat format : AllFormats)
        if (formatName(format).compare(name, Qt::CaseInsensitive) == 0)
            return format;
    return std::nullopt;
}

// These titles are translated in the export dialog's context, where they are shown.
QString formatTitle(ExportFormat format)
{
    switch (format) {
    case ExportFormat::Html: return QCoreApplication::translate("velk::frmExport", "HTML");
    case ExportFormat::Markdown: return QCoreApplication::translate("velk::frmExport", "Markdown");
    case ExportFormat::Text: return QCoreApplication::translate("velk::frmExport", "Plain Text");
    case ExportFormat::Pdf: return QCoreApplication::translate("velk::frmExport", "PDF");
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

// The result alternates shown names and patterns, separated by '|', and always ends with All
// Files. For Markdown it is "Markdown Files (*.md)|*.md|All Files (*.*)|*.*".
QString formatFilter(ExportFormat format)
{
    // Each name is translated; the patterns after it are the file dialog's own.
    QString files;
    switch (format) {
    case ExportFormat::Html:
        //: The file dialog's name of the files it shows: the patterns in brackets stay as they are
        files = QCoreApplication::translate("velk::frmExport", "HTML Files (*.html;*.htm)") + QStringLiteral("|*.html;*.htm");
        break;
    case ExportFormat::Markdown:
        files = QCoreApplication::translate("velk::frmExport", "Markdown Files (*.md)") + QStringLiteral("|*.md");
        break;
    case ExportFormat::Text:
        files = QCoreApplication::translate("velk::frmExport", "Text Files (*.txt)") + QStringLiteral("|*.txt");
        break;
    case ExportFormat::Pdf:
        files = QCoreApplication::translate("velk::frmExport", "PDF Files (*.pdf)") + QStringLiteral("|*.pdf");
        break;
    }
    // The All Files pair is appended for every format, after the format's own pair.
    return files + QLatin1Char('|') + QCoreApplication::translate("velk::frmExport", "All Files (*.*)") +
           QStringLiteral("|*.*");
}

}  // namespace velk::exporting
