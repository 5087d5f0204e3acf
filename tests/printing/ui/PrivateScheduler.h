#pragma once
// A CUPS scheduler of the test's own: its configuration, spool, cache, state and logs in
// a temporary folder, listening only on a socket there, started by the test and stopped
// at its end (and sent SIGTERM should the test process die first), so it neither sees
// nor disturbs the machine's own print system. It needs root (cupsd changes to its own
// user for the spool), as CI runs; elsewhere the tests that use it are skipped.
//
// Its queues print to /dev/null through a small PPD of the test's own with Letter, A4
// and A5 paper and two-sided printing, and are paused, so every job stays in the queue
// with its attributes and its document for the test to read.
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <cups/cups.h>
#include <signal.h>
#include <sys/prctl.h>
#include <unistd.h>

namespace velk::test {

// A PostScript-level description of a printer that takes PDF as it is (no filter runs),
// with three papers and two-sided printing; Letter is its default until a queue says
// otherwise.
inline constexpr const char* TestPrinterPpd = R"ppd(*PPD-Adobe: "4.3"
*FormatVersion: "4.3"
*FileVersion: "1.0"
*LanguageVersion: English
*LanguageEncoding: ISOLatin1
*PCFileName: "TESTPRN.PPD"
*Manufacturer: "Test"
*Product: "(Test Printer)"
*ModelName: "Test Printer"
*ShortNickName: "Test Printer"
*NickName: "Test Printer"
*PSVersion: "(3010.000) 0"
*LanguageLevel: "3"
*ColorDevice: False
*DefaultColorSpace: Gray
*FileSystem: False
*Throughput: "1"
*LandscapeOrientation: Plus90
*TTRasterizer: Type42
*cupsFilter: "application/pdf 0 -"
*OpenUI *PageSize/Media Size: PickOne
*OrderDependency: 10 AnySetup *PageSize
*DefaultPageSize: Letter
*PageSize Letter/US Letter: "<</PageSize[612 792]>>setpagedevice"
*PageSize A4/A4: "<</PageSize[595 842]>>setpagedevice"
*PageSize A5/A5: "<</PageSize[420 595]>>setpagedevice"
*CloseUI: *PageSize
*OpenUI *PageRegion: PickOne
*OrderDependency: 10 AnySetup *PageRegion
*DefaultPageRegion: Letter
*PageRegion Letter/US Letter: "<</PageSize[612 792]>>setpagedevice"
*PageRegion A4/A4: "<</PageSize[595 842]>>setpagedevice"
*PageRegion A5/A5: "<</PageSize[420 595]>>setpagedevice"
*CloseUI: *PageRegion
*DefaultImageableArea: Letter
*ImageableArea Letter/US Letter: "18 36 594 756"
*ImageableArea A4/A4: "18 36 577 806"
*ImageableArea A5/A5: "18 36 402 559"
*DefaultPaperDimension: Letter
*PaperDimension Letter/US Letter: "612 792"
*PaperDimension A4/A4: "595 842"
*PaperDimension A5/A5: "420 595"
*OpenUI *Duplex/2-Sided Printing: PickOne
*OrderDependency: 10 AnySetup *Duplex
*DefaultDuplex: None
*Duplex None/Off: "<</Duplex false>>setpagedevice"
*Duplex DuplexNoTumble/Long Edge: "<</Duplex true/Tumble false>>setpagedevice"
*Duplex DuplexTumble/Short Edge: "<</Duplex true/Tumble true>>setpagedevice"
*CloseUI: *Duplex
*DefaultFont: Courier
*Font Courier: Standard "(002.004S)" Standard ROM
)ppd";

class PrivateScheduler {
public:
    struct Job {
        int id = 0;
        int copies = 1;
        int orientation = 3;  // orientation-requested: 3 portrait, 4 landscape
        QString media;
        QString sides;
        QString document;  // the spooled PDF
    };

    // Empty when a scheduler can be started here, else why not.
    static QString unavailable()
    {
        if (geteuid() != 0)
            return QStringLiteral("a private CUPS scheduler needs root");
        for (const char* tool : {"cupsd", "lpadmin", "cupsreject", "cupsdisable"})
            if (QStandardPaths::findExecutable(QLatin1String(tool),
                                               {QStringLiteral("/usr/sbin"), QStringLiteral("/usr/bin")})
                    .isEmpty())
                return QStringLiteral("%1 is not installed (scripts/install-deps installs cups-daemon and cups-client)")
                    .arg(QLatin1String(tool));
        return QString();
    }

    // Writes the configuration and starts the scheduler; the socket's path goes into
    // CUPS_SERVER, where this process's CUPS client (Qt's and the program's) looks.
    bool start()
    {
        for (const char* sub : {"etc", "spool/tmp", "cache", "state", "log"})
            QDir().mkpath(m_dir.filePath(QLatin1String(sub)));
        const QString root = m_dir.path();
        write(QStringLiteral("cups-files.conf"),
              QStringLiteral("ServerRoot %1/etc\nRequestRoot %1/spool\nTempDir %1/spool/tmp\nCacheDir %1/cache\n"
                             "StateDir %1/state\nAccessLog %1/log/access_log\nErrorLog %1/log/error_log\n"
                             "PageLog %1/log/page_log\nFileDevice Yes\nSandboxing Relaxed\nSystemGroup root\n")
                  .arg(root));
        write(QStringLiteral("cupsd.conf"),
              QStringLiteral("LogLevel warn\nListen %1\nBrowsing No\nWebInterface No\nDefaultAuthType None\n"
                             "<Location />\n  Order allow,deny\n  Allow all\n</Location>\n"
                             "<Policy default>\n  JobPrivateValues none\n  SubscriptionPrivateValues none\n"
                             "  <Limit All>\n    Order deny,allow\n  </Limit>\n</Policy>\n")
                  .arg(socket()));
        qputenv("CUPS_SERVER", socket().toLocal8Bit());
        m_cupsd.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_cupsd.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGTERM); });
        m_cupsd.start(QStringLiteral("cupsd"),
                      {QStringLiteral("-f"), QStringLiteral("-c"), m_dir.filePath(QStringLiteral("cupsd.conf")),
                       QStringLiteral("-s"), m_dir.filePath(QStringLiteral("cups-files.conf"))});
        if (!m_cupsd.waitForStarted(10000))
            return false;
        QDeadlineTimer deadline(20000);
        while (!deadline.hasExpired()) {
            if (QFile::exists(socket()) && tool(QStringLiteral("lpstat"), {QStringLiteral("-r")}))
                return true;
            if (m_cupsd.state() != QProcess::Running)
                return false;
            QTest::qWait(50);
        }
        return false;
    }

    ~PrivateScheduler()
    {
        if (m_cupsd.state() == QProcess::Running) {
            m_cupsd.terminate();
            if (!m_cupsd.waitForFinished(10000))
                m_cupsd.kill();
            m_cupsd.waitForFinished(5000);
        }
        qunsetenv("CUPS_SERVER");
    }

    QString socket() const { return m_dir.filePath(QStringLiteral("cups.sock")); }

    // A paused queue whose PPD names `paper` (Letter, A4, A5) its default.
    bool addQueue(const QString& name, const QString& paper)
    {
        const QString ppd = m_dir.filePath(name + QStringLiteral(".ppd"));
        QString text = QString::fromLatin1(TestPrinterPpd);
        text.replace(QStringLiteral("*DefaultPageSize: Letter"), QStringLiteral("*DefaultPageSize: ") + paper);
        text.replace(QStringLiteral("*DefaultPageRegion: Letter"), QStringLiteral("*DefaultPageRegion: ") + paper);
        text.replace(QStringLiteral("*DefaultImageableArea: Letter"),
                     QStringLiteral("*DefaultImageableArea: ") + paper);
        text.replace(QStringLiteral("*DefaultPaperDimension: Letter"),
                     QStringLiteral("*DefaultPaperDimension: ") + paper);
        write(name + QStringLiteral(".ppd"), text);
        return tool(QStringLiteral("lpadmin"), {QStringLiteral("-p"), name, QStringLiteral("-E"), QStringLiteral("-v"),
                                                QStringLiteral("file:///dev/null"), QStringLiteral("-P"), ppd}) &&
               tool(QStringLiteral("cupsdisable"), {name});
    }

    // Runs one of CUPS's command-line tools against this scheduler; true when it succeeded.
    bool tool(const QString& program, const QStringList& args)
    {
        QProcess p;
        p.start(program, args);
        return p.waitForFinished(20000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
    }

    // Every job the queue was given, with the attributes the scheduler keeps for it.
    QList<Job> jobs(const QString& queue) const
    {
        QList<Job> found;
        cups_job_t* list = nullptr;
        const int count = cupsGetJobs2(CUPS_HTTP_DEFAULT, &list, queue.toUtf8().constData(), 0, CUPS_WHICHJOBS_ALL);
        for (int i = 0; i < count; ++i) {
            Job job;
            job.id = list[i].id;
            ipp_t* request = ippNewRequest(IPP_OP_GET_JOB_ATTRIBUTES);
            ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, "ipp://localhost/");
            ippAddInteger(request, IPP_TAG_OPERATION, IPP_TAG_INTEGER, "job-id", job.id);
            ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr, cupsUser());
            if (ipp_t* response = cupsDoRequest(CUPS_HTTP_DEFAULT, request, "/")) {
                if (ipp_attribute_t* a = ippFindAttribute(response, "copies", IPP_TAG_INTEGER))
                    job.copies = ippGetInteger(a, 0);
                if (ipp_attribute_t* a = ippFindAttribute(response, "orientation-requested", IPP_TAG_ENUM))
                    job.orientation = ippGetInteger(a, 0);
                if (ipp_attribute_t* a = ippFindAttribute(response, "media", IPP_TAG_ZERO))
                    job.media = QString::fromUtf8(ippGetString(a, 0, nullptr));
                if (ipp_attribute_t* a = ippFindAttribute(response, "sides", IPP_TAG_KEYWORD))
                    job.sides = QString::fromUtf8(ippGetString(a, 0, nullptr));
                ippDelete(response);
            }
            job.document = m_dir.filePath(QStringLiteral("spool/d%1-001").arg(job.id, 5, 10, QLatin1Char('0')));
            found.append(job);
        }
        cupsFreeJobs(count, list);
        return found;
    }

private:
    void write(const QString& name, const QString& text)
    {
        QFile f(m_dir.filePath(name));
        if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
            f.write(text.toUtf8());
    }

    QTemporaryDir m_dir{QStringLiteral("/tmp/velk-cups-XXXXXX")};
    QProcess m_cupsd;
};

}  // namespace velk::test
