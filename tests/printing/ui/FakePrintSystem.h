#pragma once
// A print system a test controls: printers to add and remove, each with its default
// paper, a scheduler that reports changes when told to, and the jobs handed to it (kept
// as copies of their PDF documents), or the reason it refuses them.
#include "PrintWorld.h"
#include "platform/Printers.h"

#include <QFile>
#include <QHash>
#include <QTemporaryDir>

namespace velk::test {

class FakePrintSystem final : public Printers {
public:
    struct Job {
        QString printer;
        QString pdf;  // a copy of the document the queue was given
        JobSettings settings;
        int pages() const { return pageCount(pdf); }
        // "612 x 792" (points), as pdfinfo tells the first page's size.
        QString pageSize() const
        {
            const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("Page size:\\s+([\\d.]+ x [\\d.]+)"))
                                                  .match(run(QStringLiteral("pdfinfo"), {pdf}));
            return m.captured(1);
        }
    };

    QList<PrinterInfo> installed{
        {QStringLiteral("Laser"), QStringLiteral("HP LaserJet"), QStringLiteral("Office")},
        {QStringLiteral("Inkjet"), QStringLiteral("Canon Pixma"), QStringLiteral("usb://canon")}};
    QString systemDefault = QStringLiteral("Inkjet");
    QHash<QString, QPageSize> papers;  // a printer's default paper; A4 when not named
    QString refusal;                   // not empty: the queue refuses jobs with this reason
    bool pendingChange = false;        // the scheduler's next answer to changed()
    QList<Job> jobs;

    void remove(const QString& name)
    {
        installed.removeIf([&name](const PrinterInfo& p) { return p.deviceName == name; });
    }

    QList<PrinterInfo> list() const override { return installed + QList<PrinterInfo>{PdfOnlyPrinters::pdfTarget()}; }
    QString current() const override
    {
        if (!m_current.isEmpty())
            return m_current;
        for (const PrinterInfo& p : installed)
            if (p.deviceName == systemDefault)
                return systemDefault;
        return PdfTargetName;
    }
    void setCurrent(const QString& name) override { m_current = name; }
    bool changed() override { return std::exchange(pendingChange, false); }
    QPageSize defaultPaper(const QString& name) const override { return papers.value(name, QPageSize(QPageSize::A4)); }
    QString submit(const QString& name, const QString& pdf, const QString&, const JobSettings& settings) override
    {
        if (!refusal.isEmpty())
            return refusal;
        const QString copy = m_spool.filePath(QStringLiteral("job%1.pdf").arg(jobs.size() + 1));
        QFile::copy(pdf, copy);
        jobs.append({name, copy, settings});
        return QString();
    }

private:
    QString m_current;
    QTemporaryDir m_spool;
};

}  // namespace velk::test
