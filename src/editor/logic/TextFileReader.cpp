#include "editor/logic/TextFileReader.h"

#include "editor/logic/ByteText.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>
#include <QStringList>

namespace velk {

std::optional<QString> readTextFileForInsert(const QString& path)
{
    if (path.isEmpty())
        return std::nullopt;
    const QFileInfo info(path);
    if (!info.exists() || !info.isFile() || info.size() > MaxInsertFileBytes)
        return std::nullopt;

    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    // The file may have been replaced since it was looked at: check what was opened.
    if (file.isSequential() || file.size() > MaxInsertFileBytes)
        return std::nullopt;
    const qint64 expected = file.size();
    const QByteArray bytes = file.read(MaxInsertFileBytes + 1);
    if (file.error() != QFileDevice::NoError || bytes.size() != expected)
        return std::nullopt;

    QStringDecoder utf8(QStringDecoder::Utf8);
    QString text = utf8.decode(bytes);
    if (!utf8.hasError())
        return text;
    return fromWindows1252(bytes);
}

QString AnyCaseWildcard(const QString& pattern)
{
    QString out;
    for (const QChar c : pattern) {
        if (c.isLetter() && c.toLower() != c.toUpper())
            out += QLatin1Char('[') + c.toLower() + c.toUpper() + QLatin1Char(']');
        else
            out += c;
    }
    return out;
}

// The labels are the Insert menu's, translated in the context of its commands
// (InsertCommands::tr), which the picture dialog's labels share.
QString InsertFileFilter()
{
    const QStringList labelsAndPatterns = {
        //: A file type's name in the Insert File and Insert Picture dialogs; no | in it
        QCoreApplication::translate("velk::InsertCommands", "All File (*.*)"),
        QStringLiteral("*"),
        //: A file type's name in the Insert File dialog; no | in it
        QCoreApplication::translate("velk::InsertCommands", "Text Files (*.txt)"),
        AnyCaseWildcard(QStringLiteral("*.txt")),
        //: A file type's name in the Insert File dialog; no | in it
        QCoreApplication::translate("velk::InsertCommands", "Batch Files (*.bat)"),
        AnyCaseWildcard(QStringLiteral("*.bat")),
    };
    return labelsAndPatterns.join(QLatin1Char('|'));
}

}  // namespace velk
