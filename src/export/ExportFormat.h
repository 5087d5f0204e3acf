#pragma once
// The formats an export writes, by their command-line names, with the file dialog's
// filter and extension for each.
#include <QString>
#include <optional>

namespace velk::exporting {

enum class ExportFormat { Html, Markdown, Text, Pdf };

// "html", "markdown", "text", "pdf": the names the command line takes (CommandLine.h).
QString formatName(ExportFormat format);
std::optional<ExportFormat> formatFromName(const QString& name);
// What the export dialog's list shows: "HTML", "Markdown", "Plain Text", "PDF".
QString formatTitle(ExportFormat format);
// "html", "md", "txt", "pdf", without the dot.
QString formatExtension(ExportFormat format);
// "HTML Files (*.html;*.htm)|*.html;*.htm|All Files (*.*)|*.*" style, as Interaction takes it.
QString formatFilter(ExportFormat format);

inline constexpr ExportFormat AllFormats[] = {ExportFormat::Html, ExportFormat::Markdown, ExportFormat::Text,
                                              ExportFormat::Pdf};

}  // namespace velk::exporting
