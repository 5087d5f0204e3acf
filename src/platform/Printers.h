#pragma once
// The program's printers: the installed ones, a file target that writes PDF, and the
// current printer that print jobs go to. Choosing one makes it current for the rest of
// the run; the system's default printer is never changed.
#include <QList>
#include <QString>

namespace velk {

// The name under which the PDF file target is listed; choosing it asks for a file name
// when a job starts.
inline const QString PdfTargetName = QStringLiteral("Save as PDF");

struct PrinterInfo {
    QString deviceName;
    QString driverName;  // "Type:"
    QString port;        // "Where:"
    bool isPdfTarget() const { return deviceName == PdfTargetName; }
};

class Printers {
public:
    virtual ~Printers() = default;
    // The installed printers in the platform's order, then the PDF target.
    virtual QList<PrinterInfo> list() const = 0;
    // The device name of the current printer: the system's default one until another
    // is chosen, or the PDF target when nothing is installed.
    virtual QString current() const = 0;
    virtual void setCurrent(const QString& deviceName) = 0;
};

// Only the PDF target: for tests and benchmarks, which never reach a real printer.
class PdfOnlyPrinters final : public Printers {
public:
    QList<PrinterInfo> list() const override { return {pdfTarget()}; }
    QString current() const override { return m_current.isEmpty() ? PdfTargetName : m_current; }
    void setCurrent(const QString& deviceName) override { m_current = deviceName; }
    static PrinterInfo pdfTarget() { return {PdfTargetName, QStringLiteral("PDF"), QStringLiteral("File")}; }

private:
    QString m_current;
};

}  // namespace velk
