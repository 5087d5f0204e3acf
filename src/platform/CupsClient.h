#pragma once
// The CUPS scheduler through its client library, which is loaded the first time it is
// needed (never at start-up): jobs handed to a queue, and the scheduler's own notices of
// printers added, removed or changed. The scheduler is the one the user's CUPS set-up
// names (CUPS_SERVER, client.conf), as for every other program.
#include <QList>
#include <QPair>
#include <QString>

namespace velk::cups {

using Options = QList<QPair<QByteArray, QByteArray>>;

// Sends `file` (a PDF document) to `queue` as one job titled `title` with the job
// options (name, value). Answers an empty text when the scheduler took the job, else
// the reason it gave (or why it could not be reached).
QString printFile(const QString& queue, const QString& file, const QString& title, const Options& options);

// A subscription to the scheduler's printer events, pulled when asked. Its lease is
// short (a new one is taken when it lapses), so a program that ends without cancelling
// it leaves nothing behind for long.
class PrinterEvents {
public:
    PrinterEvents() = default;
    ~PrinterEvents();
    PrinterEvents(const PrinterEvents&) = delete;
    PrinterEvents& operator=(const PrinterEvents&) = delete;

    // True when a printer was added, removed or changed since the last call, or when
    // the scheduler cannot say (it restarted, or the lease lapsed): then the caller asks
    // for the list again. The first call subscribes and answers true.
    bool changed();

private:
    bool subscribe();
    void cancel();
    int m_id = 0;
    int m_sequence = 0;
    bool m_asked = false;
};

}  // namespace velk::cups
