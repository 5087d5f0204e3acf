#include "import/ImportTypes.h"

#include <QStringList>

namespace velk::import {

namespace {
const QStringList& formatNames()
{
    static const QStringList names{QStringLiteral("rednotebook"), QStringLiteral("almanah"),
                                   QStringLiteral("lifeograph"), QStringLiteral("jrnl"),
                                   QStringLiteral("files")};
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

}  // namespace velk::import
