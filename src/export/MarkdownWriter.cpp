// Markdown: a level-two heading per date, then the entry as Markdown (MarkdownText.h).
// Markdown holds no pictures: each one is written as a file into a folder beside the
// .md file, named after it ("diary.md", "diary/picture-001.png"), and linked from its place.
#include "editor/rtf/Rtf.h"
#include "export/ExportWriter.h"
#include "export/MarkdownText.h"
#include "export/PictureFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QIODevice>
#include <QTextDocument>
#include <QUrl>

namespace velk::exporting {

namespace {

class MarkdownWriter final : public ExportWriter {
public:
    explicit MarkdownWriter(const QString& target)
        : m_folderName(QFileInfo(target).completeBaseName()),
          m_folder(QFileInfo(target).absoluteDir().filePath(m_folderName))
    {
    }

    bool begin(QIODevice& out, const QString&) override
    {
        m_out = &out;
        return true;
    }

    bool entry(const QString& headingLine, const QString& rtf) override
    {
        m_doc.clear();
        rtf::read(m_doc, rtf);
        const QString body = markdownOf(m_doc, [this](const QTextImageFormat& image) { return pictureLink(image); });
        if (m_failed)
            return false;
        const QString block = (m_first ? QString() : QStringLiteral("\n")) + QStringLiteral("## ") +
                              escapeMarkdown(headingLine) + QStringLiteral("\n\n") +
                              (body.isEmpty() ? QString() : body + QLatin1Char('\n'));
        m_first = false;
        return m_out->write(block.toUtf8()) >= 0;
    }

    bool finish() override { return true; }

    int pictures() const override { return int(m_written.size()); }

    void abandon() override
    {
        for (const QString& file : std::as_const(m_written))
            QFile::remove(file);
        QDir().rmdir(m_folder);  // only when nothing else is in it
        m_written.clear();
    }

private:
    // Writes the picture's file and gives its link; a picture that cannot be drawn is
    // left out, as the other formats leave it.
    QString pictureLink(const QTextImageFormat& image)
    {
        const PictureFile picture = pictureFile(m_doc, image);
        if (picture.bytes.isEmpty() || m_folderName.isEmpty())
            return {};
        if (!QDir().mkpath(m_folder)) {
            m_failed = true;
            return {};
        }
        const int number = int(m_written.size()) + 1;
        const QString name =
            QStringLiteral("picture-%1.%2").arg(number, 3, 10, QLatin1Char('0')).arg(picture.extension);
        const QString path = QDir(m_folder).filePath(name);
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
            file.write(picture.bytes) != picture.bytes.size()) {
            m_failed = true;
            return {};
        }
        m_written << path;
        const QString address = QString::fromUtf8(QUrl::toPercentEncoding(m_folderName)) + QLatin1Char('/') + name;
        //: The description of the exported entry's picture number %1, written into the Markdown file
        const QString description = QCoreApplication::translate("DiaryExport", "Picture %1").arg(number);
        return QStringLiteral("![%1](%2)").arg(description, address);
    }

    QString m_folderName;
    QString m_folder;
    QStringList m_written;
    bool m_failed = false;
    QIODevice* m_out = nullptr;
    QTextDocument m_doc;
    bool m_first = true;
};

}  // namespace

std::unique_ptr<ExportWriter> makeMarkdownWriter(const QString& target)
{
    return std::make_unique<MarkdownWriter>(target);
}

}  // namespace velk::exporting
