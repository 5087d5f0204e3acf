#include "editor/richtext/TemplateFields.h"

#include "editor/rtf/Rtf.h"

#include <QTextCursor>
#include <QTextDocument>

namespace velk::richtext {

QString FillTemplate(const QString& templateRtf, const QDate& date, const QLocale& locale)
{
    if (templateRtf.isEmpty())
        return {};
    // Filled in the document, not in the RTF: there the field may be split by formatting
    // or escaped, and the date may need characters the RTF must escape.
    QTextDocument document;
    rtf::read(document, templateRtf);
    const QString field = QStringLiteral("{date}");
    const QString dateText = locale.toString(date, QLocale::LongFormat);
    QTextCursor found = document.find(field, 0, QTextDocument::FindCaseSensitively);
    while (!found.isNull()) {
        found.insertText(dateText);
        found = document.find(field, found.position(), QTextDocument::FindCaseSensitively);
    }
    return rtf::write(document);
}

}  // namespace velk::richtext
