#pragma once
// The requests to end that come from outside the program as POSIX signals (SIGTERM from
// a shutdown or `kill`, SIGINT from Ctrl+C in a terminal, SIGHUP when the terminal
// goes). The signal handler only writes the signal's number into a pipe, the one thing
// it may safely do; the pipe wakes the event loop, which emits endRequested on the
// interface thread, where the program can end in order.
#include <QObject>

class QSocketNotifier;

namespace velk {

class EndSignals : public QObject {
    Q_OBJECT
public:
    // Installs the handlers; one object per process. Each handler is installed for one
    // delivery: a second signal of the same kind, while the program is still ending,
    // ends it at once as it would without the handler.
    explicit EndSignals(QObject* parent = nullptr);
    ~EndSignals() override;
    EndSignals(const EndSignals&) = delete;
    EndSignals& operator=(const EndSignals&) = delete;

    bool isInstalled() const { return m_notifier != nullptr; }

signals:
    void endRequested(int signalNumber);

private:
    void readPipe();

    QSocketNotifier* m_notifier = nullptr;
};

}  // namespace velk
