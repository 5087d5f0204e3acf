#pragma once
// The program's printers: the installed ones, a file target that writes PDF, and the
// current printer that print jobs go to. Choosing one makes it current for the rest of
// the run; the system's default printer is never changed. What the printer's properties
// dialog chose (copies, paper, orientation, sides) is kept per printer for the run too.
#include "platform/SystemPaper.h"

#include <QCoreApplication>
#include <QHash>
#include <QList>
#include <QPageLayout>
#include <QPageSize>
#include <QString>

namespace velk {

// The name under which the PDF file target is listed; choosing it asks for a file name
// when a job starts. It is the target's device name too, compared as it is, so it stays
// English here; a list that shows it shows QCoreApplication::translate("Printers", "Save as PDF").
inline const QString PdfTargetName = QStringLiteral(QT_TRANSLATE_NOOP("Printers", "Save as PDF"));

struct PrinterInfo {
    QString deviceName;
    QString driverName;  // "Type:"
    QString port;        // "Where:"
    bool isPdfTarget() const { return deviceName == PdfTargetName; }
    friend bool operator==(const PrinterInfo&, const PrinterInfo&) = default;
};

enum class PrintSides { OneSided, LongEdge, ShortEdge };

// The settings of a printer's jobs: its own defaults until the properties dialog changes
// them. An invalid paper stands for the printer's default paper.
struct JobSettings {
    int copies = 1;
    QPageLayout::Orientation orientation = QPageLayout::Portrait;
    QPageSize paper;
    PrintSides sides = PrintSides::OneSided;
};

class Printers {
public:
    virtual ~Printers() = default;
    // The installed printers in the platform's order, then the PDF target. Asked of the
    // print system on every call, so a printer added or removed shows at once.
    virtual QList<PrinterInfo> list() const = 0;
    // The device name of the current printer: the system's default one until another
    // is chosen (an empty name goes back to it), or the PDF target when nothing is
    // installed.
    virtual QString current() const = 0;
    virtual void setCurrent(const QString& deviceName) = 0;
    // True when the print system reports a printer added, removed or changed since the
    // last call (the first call answers true): the list is then worth reading again.
    virtual bool changed() = 0;
    // The paper the printer takes when a job names none.
    virtual QPageSize defaultPaper(const QString& deviceName) const = 0;
    // Hands a finished PDF document to the printer's queue as one job. Answers the print
    // system's reason when it refuses the job, an empty text when the job was taken.
    virtual QString submit(const QString& deviceName, const QString& pdfFile, const QString& title,
                           const JobSettings& settings) = 0;

    // The settings of this run's jobs on the printer, its default paper filled in.
    JobSettings settings(const QString& deviceName) const
    {
        JobSettings s = m_settings.value(deviceName);
        if (!s.paper.isValid())
            s.paper = defaultPaper(deviceName);
        return s;
    }
    void setSettings(const QString& deviceName, const JobSettings& s) { m_settings.insert(deviceName, s); }

private:
    QHash<QString, JobSettings> m_settings;
};

// Only the PDF target: for tests and benchmarks, which never reach a real printer.
class PdfOnlyPrinters final : public Printers {
public:
    QList<PrinterInfo> list() const override { return {pdfTarget()}; }
    QString current() const override { return m_current.isEmpty() ? PdfTargetName : m_current; }
    void setCurrent(const QString& deviceName) override { m_current = deviceName; }
    bool changed() override { return false; }
    QPageSize defaultPaper(const QString&) const override { return systemDefaultPaper(); }
    QString submit(const QString&, const QString&, const QString&, const JobSettings&) override
    {
        return QCoreApplication::translate("Printers", "No printer is installed.");
    }
    static PrinterInfo pdfTarget()
    {
        //: Where the PDF target prints to: a file.
        return {PdfTargetName, QStringLiteral("PDF"), QCoreApplication::translate("Printers", "File")};
    }

private:
    QString m_current;
};

}  // namespace velk
