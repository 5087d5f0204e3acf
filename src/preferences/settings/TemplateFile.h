#pragma once
// The entry template: rich text the user writes once in the options and puts into an
// entry (Insert > Template, or by itself into a new date). It is kept beside the
// settings file as "Template.rtf", readable by the user alone, as it may hold what
// the diary holds.
#include <QString>

namespace velk {

// <configuration folder>/Velk Diary/Template.rtf, beside the settings file.
QString TemplateFilePath();

// The template's RTF; empty when there is none (no file, or it cannot be read).
QString ReadTemplate(const QString& path = TemplateFilePath());

// Replaces the template in one atomic write (0600 for a new file); an empty text
// removes the file. False when the file could not be written or removed; the previous
// template is then left as it was.
bool WriteTemplate(const QString& rtf, const QString& path = TemplateFilePath());

}  // namespace velk
