#include "import/ImportTypes.h"

#include <QStringList>

namespace velk::import {

namespace {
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
    struct Words {
        const char* one;
        const char* many;
    };
    static const Words words[ConversionKinds] = {
        {"category became a tag", "categories became tags"},
        {"tag became a #tag in its entry", "tags became #tags in their entries"},
        {"day with only categories or tags became an entry", "days with only categories or tags became entries"},
        {"undated entry went to the notes page", "undated entries went to the notes page"},
        {"important or starred entry got the %1 colour code", "important or starred entries got the %1 colour code"},
        {"entry of a day with several kept its time in its heading",
         "entries of days with several kept their times in their headings"},
        {"picture beside the journal went into its entry", "pictures beside the journal went into their entries"},
        {"picture was not found beside the journal or is no PNG or JPEG; its link text was kept",
         "pictures were not found beside the journal or are no PNG or JPEG; their link texts were kept"},
        {"link to something other than a web or mail address was kept as plain text",
         "links to something other than web or mail addresses were kept as plain text"},
        {"link to another entry was kept as its text", "links to other entries were kept as their texts"},
        {"picture of a Markdown file was not loaded; its text was kept",
         "pictures of Markdown files were not loaded; their texts were kept"},
    };
    const Words& w = words[int(kind)];
    QString line = QString::number(count) + QLatin1Char(' ') + QString::fromUtf8(count == 1 ? w.one : w.many);
    if (kind == Conversion::MarkedToColor)
        line = line.arg(MarkedEntryColorName);
    return line;
}

}  // namespace velk::import
