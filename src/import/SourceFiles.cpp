/*
 * Reads a source's files under two byte caps, one per file and one for the whole source, and
 * reports each refusal as a problem on the ImportSource instead of failing. A SourceReader keeps a
 * running total across its admit calls, so one reader spans exactly one source. read admits the
 * file first and then reads at most one byte past the per-file cap. The free helpers list a
 * folder's files without following links that lead out of it, decode UTF-8 without a leading
 * byte-order mark, and give a file's short name for messages.
 */
#include "import/SourceFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

namespace velk::import {

namespace {

// Divides by 2^20 and keeps one decimal: 13107200 bytes gives "12.5 MB".
QString megabytes(qint64 bytes)
{
    //: A size in megabytes: "12.5 MB"
    return QCoreApplication::translate("SourceReader", "%1 MB").arg(QString::number(double(bytes) / (1 << 20), 'f', 1));
}

}  // namespace

// The checks run in order: existence, then the per-file cap, then the running total. A file
// exactly at a cap passes, because only a larger size is refused.
bool SourceReader::admit(const QString& path, ImportSource& source)
{
    const QFileInfo info(path);
    if (!info.isFile()) {
        source.problems.append({path, tr("The file does not exist.")});
        return false;
    }
    const qint64 size = info.size();
    if (size > m_limits.maxFileBytes) {
        source.problems.append({path, tr("The file is too large to import (%1; at most %2).")
                                          .arg(megabytes(size), megabytes(m_limits.maxFileBytes))});
        return false;
    }
    // A refused file adds nothing to m_total: with a 100-byte total cap, 80 bytes counted and a
    // 30-byte file, the file is refused and 80 stays counted.
    if (m_total + size > m_limits.maxTotalBytes) {
        source.problems.append(
            {path,
             tr("The source is too large to import (more than %1 in all).").arg(megabytes(m_limits.maxTotalBytes))});
        return false;
    }
    m_total += size;
    return true;
}

std::optional<QByteArray> SourceReader::read(const QString& path, ImportSource& source)
{
    if (!admit(path, source))
        return std::nullopt;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        source.problems.append({path, tr("The file cannot be read: %1").arg(file.errorString())});
        return std::nullopt;
    }
    // Read at most one byte past the cap: a file that grew since it was measured is
    // still refused.
    QByteArray bytes = file.read(m_limits.maxFileBytes + 1);
    // Catches a file that grew after admit measured it; admit has already counted the older,
    // smaller size in m_total.
    if (bytes.size() > m_limits.maxFileBytes) {
        source.problems.append({path, tr("The file is too large to import.")});
        return std::nullopt;
    }
    // Checked after the size test, so a read that stopped partway returns no bytes.
    if (file.error() != QFileDevice::NoError) {
        source.problems.append({path, tr("The file cannot be read: %1").arg(file.errorString())});
        return std::nullopt;
    }
    return bytes;
}

QStringList FilesInFolder(const QString& folder, const QStringList& patterns, ImportSource& source)
{
    const QDir dir(folder);
    // The trailing slash keeps a sibling such as "diary2" from passing as inside "diary".
    const QString inside = QFileInfo(folder).canonicalFilePath() + QLatin1Char('/');
    QStringList out;
    for (const QFileInfo& info : dir.entryInfoList(patterns, QDir::Files | QDir::System, QDir::Name)) {
        // A link whose target does not resolve has an empty canonical path, so it fails this test
        // and is reported.
        if (info.isSymLink() && !info.canonicalFilePath().startsWith(inside)) {
            source.problems.append({info.absoluteFilePath(),
                                    QCoreApplication::translate(
                                        "SourceReader", "A link to a file outside the folder; it was not followed.")});
            continue;
        }
        // Drops entries that the listing brings in but that are not regular files.
        if (info.isFile())
            out << info.absoluteFilePath();
    }
    return out;
}

bool DecodeUtf8(const QByteArray& bytes, QString* text)
{
    // Stateless: an incomplete sequence at the end counts as an error and is not held back for a
    // later call.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    *text = decoder.decode(bytes);
    if (decoder.hasError())
        return false;
    // Removes a leading U+FEFF byte-order mark so it does not become text.
    if (text->startsWith(QChar(0xFEFF)))
        text->remove(0, 1);
    return true;
}

QString FileLabel(const QString& path)
{
    return QFileInfo(path).fileName();
}

}  // namespace velk::import
