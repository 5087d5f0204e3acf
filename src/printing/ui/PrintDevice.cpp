#include "printing/ui/PrintDevice.h"

#include <QFile>

#include <fcntl.h>
#include <unistd.h>

namespace velk {

PrintDevice::PrintDevice(const QString& deviceName, bool pdfTarget, const QString& pdfPath)
{
    if (pdfTarget) {
        // A new file is made the user's alone before the printer writes it (an existing
        // one is written in place and keeps its mode): it holds the diary's words.
        const int fd = ::open(QFile::encodeName(pdfPath).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (fd != -1)
            ::close(fd);
        m_printer.setOutputFormat(QPrinter::PdfFormat);
        m_printer.setOutputFileName(pdfPath);
        // A file has no unprintable edge: the page is drawn from its corner.
        m_printer.setFullPage(true);
    } else {
        m_printer.setPrinterName(deviceName);
    }
    m_printer.setDocName(QStringLiteral("Velk Diary"));
}

PrintDevice::~PrintDevice()
{
    if (m_painter.isActive())
        m_painter.end();
}

bool PrintDevice::startPage()
{
    if (m_pageOpen)
        return true;
    if (!m_painter.isActive()) {
        if (m_pages > 0 || !m_painter.begin(&m_printer))
            return false;
    } else if (!m_printer.newPage()) {
        return false;
    }
    m_pageOpen = true;
    ++m_pages;
    return true;
}

void PrintDevice::endPage()
{
    m_pageOpen = false;
}

print::PageMetrics PrintDevice::metrics() const
{
    const double dpi = m_printer.resolution();
    const QRectF paper = m_printer.paperRect(QPrinter::DevicePixel);
    const QRectF printable = m_printer.pageRect(QPrinter::DevicePixel);
    return {print::twipsFromPixels(paper.width(), dpi), print::twipsFromPixels(paper.height(), dpi),
            print::twipsFromPixels(printable.left() - paper.left(), dpi),
            print::twipsFromPixels(printable.top() - paper.top(), dpi)};
}

bool PrintDevice::endDoc()
{
    m_pageOpen = false;
    if (!m_painter.isActive())
        return m_pages == 0;
    return m_painter.end() && m_printer.printerState() != QPrinter::Error;
}

}  // namespace velk
