/*
 * Reaches the CUPS scheduler through libcups, opened with dlopen on first use and bound once into
 * a static table of function pointers that all calls share. printFile hands one PDF to a queue.
 * PrinterEvents keeps a pull subscription to printer events: changed() subscribes while it holds
 * no id, otherwise fetches the notices after the last sequence number seen, and takes a new
 * subscription when a fetch fails; the destructor cancels it.
 */
#include "platform/CupsClient.h"

#include <QCoreApplication>
#include <QFile>
#include <cups/cups.h>
#include <dlfcn.h>

namespace velk::cups {

namespace {

// The entry points used here, from the library loaded once.
struct Library {
    decltype(&::cupsPrintFile) printFile = nullptr;
    decltype(&::cupsLastErrorString) lastErrorString = nullptr;
    decltype(&::cupsAddOption) addOption = nullptr;
    decltype(&::cupsFreeOptions) freeOptions = nullptr;
    decltype(&::cupsDoRequest) doRequest = nullptr;
    decltype(&::ippNewRequest) newRequest = nullptr;
    decltype(&::ippAddString) addString = nullptr;
    decltype(&::ippAddStrings) addStrings = nullptr;
    decltype(&::ippAddInteger) addInteger = nullptr;
    decltype(&::ippFindAttribute) findAttribute = nullptr;
    decltype(&::ippFindNextAttribute) findNextAttribute = nullptr;
    decltype(&::ippGetInteger) getInteger = nullptr;
    decltype(&::ippGetStatusCode) getStatusCode = nullptr;
    decltype(&::ippDelete) deleteIpp = nullptr;
    decltype(&::cupsUser) user = nullptr;
    // True only when the library opened and every symbol below was found; callers test it before
    // using any pointer.
    bool loaded = false;

    static const Library& get()
    {
        // A function-local static, so the library is opened and bound once, on the first call, and
        // later calls share the result.
        static const Library library = [] {
            Library l;
            void* handle = dlopen("libcups.so.2", RTLD_NOW | RTLD_LOCAL);
            if (!handle)
                return l;
            const auto bind = [handle](auto& fn, const char* name) {
                fn = reinterpret_cast<std::remove_reference_t<decltype(fn)>>(dlsym(handle, name));
                return fn != nullptr;
            };
            // The && chain stops at the first missing symbol, leaving loaded false and the rest
            // unbound.
            l.loaded = bind(l.printFile, "cupsPrintFile") && bind(l.lastErrorString, "cupsLastErrorString") &&
                       bind(l.addOption, "cupsAddOption") && bind(l.freeOptions, "cupsFreeOptions") &&
                       bind(l.doRequest, "cupsDoRequest") && bind(l.newRequest, "ippNewRequest") &&
                       bind(l.addString, "ippAddString") && bind(l.addStrings, "ippAddStrings") &&
                       bind(l.addInteger, "ippAddInteger") && bind(l.findAttribute, "ippFindAttribute") &&
                       bind(l.findNextAttribute, "ippFindNextAttribute") && bind(l.getInteger, "ippGetInteger") &&
                       bind(l.getStatusCode, "ippGetStatusCode") && bind(l.deleteIpp, "ippDelete") &&
                       bind(l.user, "cupsUser");
            return l;
        }();
        return library;
    }
};

// Addressed to the scheduler rather than a queue, so subscriptions and notices cover printers in
// general.
constexpr const char* SchedulerUri = "ipp://localhost/";
// Lease asked for each subscription, in seconds; once it lapses the scheduler drops the
// subscription and changed() takes a new one.
constexpr int LeaseSeconds = 300;

// A request to the scheduler itself, from the user running the program.
ipp_t* schedulerRequest(const Library& cups, ipp_op_t op)
{
    ipp_t* request = cups.newRequest(op);
    cups.addString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, SchedulerUri);
    cups.addString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr, cups.user());
    return request;
}

}  // namespace

QString printFile(const QString& queue, const QString& file, const QString& title, const Options& options)
{
    const Library& cups = Library::get();
    if (!cups.loaded)
        return QCoreApplication::translate("Printers", "The CUPS client library (libcups2) is not installed.");

    int count = 0;
    cups_option_t* list = nullptr;
    // cupsAddOption returns the new count and updates the array through its pointer, so both are
    // carried from one call to the next.
    for (const auto& [name, value] : options)
        count = cups.addOption(name.constData(), value.constData(), count, &list);
    // A queue's instance ("queue/instance") only chooses saved options; the job goes to
    // the queue itself.
    const QByteArray name = queue.section(QLatin1Char('/'), 0, 0).toLocal8Bit();
    // A positive job id means the scheduler took the job; a queue given as "office/duplex" sends
    // it to "office".
    const int job =
        cups.printFile(name.constData(), QFile::encodeName(file).constData(), title.toUtf8().constData(), count, list);
    cups.freeOptions(count, list);
    if (job > 0)
        return QString();
    const QString reason = QString::fromUtf8(cups.lastErrorString());
    return reason.isEmpty() ? QCoreApplication::translate("Printers", "The print system did not take the job.")
                            : reason;
}

PrinterEvents::~PrinterEvents()
{
    cancel();
}

bool PrinterEvents::subscribe()
{
    const Library& cups = Library::get();
    if (!cups.loaded)
        return false;
    ipp_t* request = schedulerRequest(cups, IPP_OP_CREATE_PRINTER_SUBSCRIPTIONS);
    static const char* const events[] = {"printer-added", "printer-deleted", "printer-modified"};
    cups.addStrings(request, IPP_TAG_SUBSCRIPTION, IPP_TAG_KEYWORD, "notify-events", 3, nullptr, events);
    cups.addString(request, IPP_TAG_SUBSCRIPTION, IPP_TAG_KEYWORD, "notify-pull-method", nullptr, "ippget");
    cups.addInteger(request, IPP_TAG_SUBSCRIPTION, IPP_TAG_INTEGER, "notify-lease-duration", LeaseSeconds);
    ipp_t* response = cups.doRequest(CUPS_HTTP_DEFAULT, request, "/");
    // Cleared before the answer is read, so a failed subscription leaves no id and the next
    // changed() tries again; sequence numbers start anew with each subscription.
    m_id = 0;
    m_sequence = 0;
    if (response) {
        if (ipp_attribute_t* id = cups.findAttribute(response, "notify-subscription-id", IPP_TAG_INTEGER))
            m_id = cups.getInteger(id, 0);
        cups.deleteIpp(response);
    }
    return m_id > 0;
}

void PrinterEvents::cancel()
{
    if (m_id <= 0)
        return;
    // No loaded check is needed here: a positive id exists only after subscribe() found the
    // library.
    const Library& cups = Library::get();
    ipp_t* request = schedulerRequest(cups, IPP_OP_CANCEL_SUBSCRIPTION);
    cups.addInteger(request, IPP_TAG_OPERATION, IPP_TAG_INTEGER, "notify-subscription-id", m_id);
    if (ipp_t* response = cups.doRequest(CUPS_HTTP_DEFAULT, request, "/"))
        cups.deleteIpp(response);
    m_id = 0;
}

bool PrinterEvents::changed()
{
    if (m_id <= 0) {
        // Asked first, or the scheduler was away: the list is worth reading when this is
        // the first question or the scheduler is back.
        const bool first = !m_asked;
        m_asked = true;
        // Only the first call answers true when subscribe fails; later calls answer true only when
        // a new subscription was taken, as notices may have been missed meanwhile.
        return subscribe() || first;
    }
    const Library& cups = Library::get();
    ipp_t* request = schedulerRequest(cups, IPP_OP_GET_NOTIFICATIONS);
    cups.addInteger(request, IPP_TAG_OPERATION, IPP_TAG_INTEGER, "notify-subscription-ids", m_id);
    // Asks only for notices after the last one seen: with m_sequence at 6 the request starts at 7.
    cups.addInteger(request, IPP_TAG_OPERATION, IPP_TAG_INTEGER, "notify-sequence-numbers", m_sequence + 1);
    ipp_t* response = cups.doRequest(CUPS_HTTP_DEFAULT, request, "/");
    // IPP success codes run up to successful-ok-events-complete; any higher status is an error.
    if (!response || cups.getStatusCode(response) > IPP_STATUS_OK_EVENTS_COMPLETE) {
        // The subscription has gone (the scheduler restarted) or the scheduler is away.
        if (response)
            cups.deleteIpp(response);
        m_id = 0;
        // A failed resubscribe leaves m_id at 0, so the next call takes the branch above.
        subscribe();
        return true;
    }
    bool any = false;
    // Keeps the highest sequence number in the answer: notices 7 and 8 leave m_sequence at 8, and
    // any notice at all means a printer changed.
    for (ipp_attribute_t* seq = cups.findAttribute(response, "notify-sequence-number", IPP_TAG_INTEGER); seq;
         seq = cups.findNextAttribute(response, "notify-sequence-number", IPP_TAG_INTEGER)) {
        m_sequence = qMax(m_sequence, cups.getInteger(seq, 0));
        any = true;
    }
    cups.deleteIpp(response);
    return any;
}

}  // namespace velk::cups
