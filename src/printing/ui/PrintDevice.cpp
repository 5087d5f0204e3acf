#include "printing/ui/PrintDevice.h"

#include <QDir>
#include <QFile>

#include <fcntl.h>
#include <unistd.h>

namespace velk {

PrintDevice::PrintDevice(const QString& pdfPath, const QPageSize& paper, QPageLayout::Orientation orientation)
    : m_spool(QDir::tempPath() + QStringLiteral("/velkdiary-print-XXXXXX.pdf"))
{
    m_printer.setOutputFormat(QPrinter::PdfFormat);
    QString path = pdfPath;
    if (!path.isEmpty()) {
        // A new file is made the user's alone before the printer writes it (an existing
        // one is written in place and keeps its mode): it holds the diary's words.
        const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (fd != -1)
            ::close(fd);
    } else {
        // Reserves a private name; the printer writes the document under it.
        if (m_spool.open()) {
            path = m_spool.fileName();
            m_spool.close();
        }
    }
    m_printer.setOutputFileName(path);
    m_printer.setDocName(QStringLiteral("Velk Diary"));
    // The page margins are measured from the paper's edge, so the page is drawn from its
    // corner; the printer's own filters place it on the sheet.
    m_printer.setFullPage(true);
    m_printer.setPageLayout(QPageLayout(paper, orientation, QMarginsF(0, 0, 0, 0)));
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
        if (m_pages > 0 || m_printer.outputFileName().isEmpty() || !m_painter.begin(&m_printer)) {
            //: %1 is the path of the file being printed into
            m_failure = tr("The file %1 cannot be written.").arg(QDir::toNativeSeparators(m_printer.outputFileName()));
            return false;
        }
    } else if (!m_printer.newPage()) {
        m_failure = tr("A new page cannot be started.");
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
    return {print::twipsFromPixels(paper.width(), dpi), print::twipsFromPixels(paper.height(), dpi), 0, 0};
}

bool PrintDevice::endDoc()
{
    m_pageOpen = false;
    if (!m_painter.isActive())
        return m_pages == 0;
    if (!m_painter.end() || m_printer.printerState() == QPrinter::Error) {
        //: %1 is the path of the file being printed into
        m_failure = tr("The file %1 cannot be written.").arg(QDir::toNativeSeparators(m_printer.outputFileName()));
        return false;
    }
    return true;
}

void PrintDevice::discard()
{
    m_pageOpen = false;
    if (m_painter.isActive())
        m_painter.end();
    if (m_pages > 0)
        QFile::remove(m_printer.outputFileName());
}

}  // namespace velk
