#pragma once
// One print job on the current printer, or on the PDF target writing one file: the
// document starts with its first page, each further page is asked for, and the job ends
// once. Only the pages still being drawn are held; finished ones go to the printer.
#include "printing/PageLayout.h"

#include <QPainter>
#include <QPrinter>
#include <QString>

namespace velk {

class PrintDevice {
public:
    // A printer by its device name; for the PDF target, pdfPath names the file.
    PrintDevice(const QString& deviceName, bool pdfTarget, const QString& pdfPath);
    ~PrintDevice();
    PrintDevice(const PrintDevice&) = delete;
    PrintDevice& operator=(const PrintDevice&) = delete;

    // Makes a page ready to draw on: the first starts the document, later ones follow the
    // page ended last. A page already open is kept. False when the printer or the file
    // cannot be opened.
    bool startPage();
    void endPage();
    QPainter& painter() { return m_painter; }
    // The paper and its printable area's offset, in twips.
    print::PageMetrics metrics() const;
    // Ends the document; false when the printer or the file reports a failure.
    bool endDoc();
    int pages() const { return m_pages; }

private:
    QPrinter m_printer{QPrinter::HighResolution};
    QPainter m_painter;
    bool m_pageOpen = false;
    int m_pages = 0;
};

}  // namespace velk
