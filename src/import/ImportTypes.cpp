/*
 * Maps import formats and clash rules to and from their command-line names, and turns each kind of
 * conversion into its counted, translated summary line. The name list and the line table are both
 * indexed by enum value, so their order follows the order of the enums. Lookups by name ignore
 * case and leave the output untouched when nothing matches.
 */
#include "import/ImportTypes.h"

#include <QCoreApplication>
#include <QStringList>

namespace velk::import {

namespace {
// Index i is ImportFormat(i): "jrnl" at index 3 is ImportFormat::Jrnl.
const QStringList& formatNames()
{
    static const QStringList names{QStringLiteral("rednotebook"), QStringLiteral("almanah"),
                                   QStringLiteral("lifeograph"), QStringLiteral("jrnl"), QStringLiteral("files")};
    return names;
}
}  // namespace

QString FormatName(ImportFormat format)
{
    return formatNames().at(int(format));
}

bool FormatFromName(const QString& name, ImportFormat* format)
{
    // Matching ignores case: "Almanah" gives ImportFormat::Almanah. On no match, *format is left
    // as it was.
    const int i = formatNames().indexOf(name.toLower());
    if (i < 0)
        return false;
    *format = ImportFormat(i);
    return true;
}

bool SourceIsFolder(ImportFormat format)
{
    return format == ImportFormat::RedNotebook || format == ImportFormat::Files;
}

// Case is ignored here too, and on false *rule is untouched.
bool ClashRuleFromName(const QString& name, ClashRule* rule)
{
    const QString n = name.toLower();
    if (n == QLatin1String("append"))
        *rule = ClashRule::Append;
    else if (n == QLatin1String("skip"))
        *rule = ClashRule::Skip;
    else if (n == QLatin1String("replace"))
        *rule = ClashRule::Replace;
    else
        return false;
    return true;
}

// These four kinds count as losses and get their own heading in the summary; every other kind is
// told as a change.
bool IsLoss(Conversion kind)
{
    switch (kind) {
    case Conversion::PictureMissing:
    case Conversion::UnsafeLinkAsText:
    case Conversion::EntryLinkAsText:
    case Conversion::RemotePictureAsText: return true;
    default: return false;
    }
}

QString ConversionLine(Conversion kind, int count)
{
    // Each line counts its kind: "%n" is the count, and the English singular ("1 category
    // became a tag") comes from the English translation.
    static const char* const lines[ConversionKinds] = {
        QT_TRANSLATE_N_NOOP("ImportSummary", "%n categories became tags"),
        QT_TRANSLATE_N_NOOP("ImportSummary", "%n tags became #tags in their entries"),
        QT_TRANSLATE_N_NOOP("ImportSummary", "%n days with only categories or tags became entries"),
        QT_TRANSLATE_N_NOOP("ImportSummary", "%n undated entries went to the notes page"),
        //: %1 is the name of a colour code ("red")
        QT_TRANSLATE_N_NOOP("ImportSummary", "%n important or starred entries got the %1 colour code"),
        QT_TRANSLATE_N_NOOP("ImportSummary", "%n entries of days with several kept their times in their headings"),
        QT_TRANSLATE_N_NOOP("ImportSummary", "%n pictures beside the journal went into their entries"),
        QT_TRANSLATE_N_NOOP(
            "ImportSummary",
            "%n pictures were not found beside the journal or are no PNG or JPEG; their link texts were kept"),
        QT_TRANSLATE_N_NOOP("ImportSummary",
                            "%n links to something other than web or mail addresses were kept as plain text"),
        QT_TRANSLATE_N_NOOP("ImportSummary", "%n links to other entries were kept as their texts"),
        QT_TRANSLATE_N_NOOP("ImportSummary", "%n pictures of Markdown files were not loaded; their texts were kept"),
    };
    // The count picks the plural form: ConversionLine(CategoryToTag, 12) gives "12 categories
    // became tags". Only the MarkedToColor line has a %1, and it is filled with the translated
    // colour name.
    QString line = QCoreApplication::translate("ImportSummary", lines[int(kind)], nullptr, count);
    if (kind == Conversion::MarkedToColor)
        line = line.arg(QCoreApplication::translate("ImportSummary", MarkedEntryColorName));
    return line;
}

}  // namespace velk::import
