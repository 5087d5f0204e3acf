#pragma once
// One print job written as a PDF document: into the file the user named for the PDF
// target, or into a spool file that is handed to the printer's queue once the job ends
// (so a job can be dropped before anything reaches the printer). The document starts
// with its first page, each further page is asked for, and the job ends once.
#include "printing/PageLayout.h"

#include <QCoreApplication>
#include <QPageLayout>
#include <QPainter>
#include <QPrinter>
#include <QString>
#include <QTemporaryFile>

namespace velk {

class PrintDevice {
    Q_DECLARE_TR_FUNCTIONS(PrintDevice)

public:
    // pdfPath names the file of the PDF target; empty, the pages go to a spool file.
    PrintDevice(const QString& pdfPath, const QPageSize& paper, QPageLayout::Orientation orientation);
    ~PrintDevice();
    PrintDevice(const PrintDevice&) = delete;
    PrintDevice& operator=(const PrintDevice&) = delete;

    // Makes a page ready to draw on: the first starts the document, later ones follow the
    // page ended last. A page already open is kept. False when the file cannot be
    // written (failure() says why).
    bool startPage();
    void endPage();
    QPainter& painter() { return m_painter; }
    // The paper in the job's orientation, in twips; the page is drawn from the paper's
    // corner, so there is no offset.
    print::PageMetrics metrics() const;
    // Ends the document; false when it could not be written out (failure() says why).
    bool endDoc();
    // Ends the document and removes what was written: nothing of it is printed.
    void discard();
    int pages() const { return m_pages; }
    // The finished document, for the printer's queue.
    QString file() const { return m_printer.outputFileName(); }
    QString failure() const { return m_failure; }

private:
    QTemporaryFile m_spool;
    QPrinter m_printer{QPrinter::HighResolution};
    QPainter m_painter;
    QString m_failure;
    bool m_pageOpen = false;
    int m_pages = 0;
};

}  // namespace velk
