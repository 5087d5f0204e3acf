// Plain text: each entry's text under the heading and rule the print job writes, UTF-8
// with line feeds.
#include "editor/rtf/Rtf.h"
#include "export/ExportWriter.h"
#include "printing/PrintPlan.h"

#include <QIODevice>

namespace velk::exporting {

namespace {

class TextWriter final : public ExportWriter {
public:
    bool begin(QIODevice& out, const QString&) override
    {
        m_out = &out;
        return true;
    }

    bool entry(const QString& headingLine, const QString& rtf) override
    {
        QString text = rtf::plainText(rtf);
        while (text.endsWith(QLatin1Char('\n')))
            text.chop(1);
        const QString block = (m_first ? QString() : QStringLiteral("\n\n")) + headingLine + QLatin1Char('\n') +
                              print::HeadingRule + QLatin1Char('\n') + text + QLatin1Char('\n');
        m_first = false;
        return m_out->write(block.toUtf8()) >= 0;
    }

    bool finish() override { return true; }

private:
    QIODevice* m_out = nullptr;
    bool m_first = true;
};

}  // namespace

std::unique_ptr<ExportWriter> makeTextWriter()
{
    return std::make_unique<TextWriter>();
}

}  // namespace velk::exporting
