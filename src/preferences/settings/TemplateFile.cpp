/*
 * Keeps the entry template as UTF-8 text in one file beside the settings. Reading gives empty text
 * for a missing, unreadable or oversized file. Writing goes through QSaveFile, so the file on disk
 * changes only when commit succeeds.
 */
#include "preferences/settings/TemplateFile.h"

#include "platform/PrivateFiles.h"
#include "preferences/settings/SettingsStore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace velk {

namespace {
// A template is a page or two; anything far larger is not one and is not loaded.
constexpr qint64 MaxTemplateBytes = 16 * 1024 * 1024;
}  // namespace

QString TemplateFilePath()
{
    return SettingsStore::besideSettings(QStringLiteral("Template.rtf"));
}

QString ReadTemplate(const QString& path)
{
    QFile file(path);
    // The size is checked before the open. A missing file reports size 0, so it passes this test
    // and then fails at open, which gives the empty result.
    if (file.size() > MaxTemplateBytes || !file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll());
}

bool WriteTemplate(const QString& rtf, const QString& path)
{
    if (rtf.isEmpty())
        return !QFile::exists(path) || QFile::remove(path);
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return false;
    QSaveFile file(path);
    // This is taken before anything is written, to tell MakeNewFilePrivate whether a file already
    // stands at the path.
    const bool replaces = QFile::exists(path);
    if (!file.open(QIODevice::WriteOnly) || !MakeNewFilePrivate(file, replaces))
        return false;
    file.write(rtf.toUtf8());
    return file.commit();
}

}  // namespace velk
