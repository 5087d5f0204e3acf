// Markdown: a level-two heading per date, then the entry as Markdown (MarkdownText.h).
#include "editor/rtf/Rtf.h"
#include "export/ExportWriter.h"
#include "export/MarkdownText.h"

#include <QIODevice>
#include <QTextDocument>

namespace velk::exporting {

namespace {

class MarkdownWriter final : public ExportWriter {
public:
    bool begin(QIODevice& out, const QString&) override
    {
        m_out = &out;
        return true;
    }

    bool entry(const QString& headingLine, const QString& rtf) override
    {
        m_doc.clear();
        rtf::read(m_doc, rtf);
        const QString body = markdownOf(m_doc);
        const QString block = (m_first ? QString() : QStringLiteral("\n")) + QStringLiteral("## ")
                              + escapeMarkdown(headingLine) + QStringLiteral("\n\n")
                              + (body.isEmpty() ? QString() : body + QLatin1Char('\n'));
        m_first = false;
        return m_out->write(block.toUtf8()) >= 0;
    }

    bool finish() override { return true; }

private:
    QIODevice* m_out = nullptr;
    QTextDocument m_doc;
    bool m_first = true;
};

}  // namespace

std::unique_ptr<ExportWriter> makeMarkdownWriter()
{
    return std::make_unique<MarkdownWriter>();
}

}  // namespace velk::exporting
