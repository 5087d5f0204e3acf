// Importing twenty years of daily entries (7,300, some 300 words each with a few bold and
// italic words) from each format into a new diary: reading the source and writing the
// entries in one transaction. Each format runs in a process of its own (this program
// started again with the format's name), so each peak-memory figure is that format's.
#include "BenchUi.h"
#include "import/DiaryImport.h"
#include "import/Sources.h"
#include "store/diary/DiaryFile.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <sqlite3.h>

using namespace velk;
using namespace velk::import;

namespace {

// Every format writes the same 7,300 consecutive days from First, and a run fails unless all of
// them are imported.
constexpr int Entries = 7300;
const QDate First(2007, 1, 1);

// One day's text as paragraphs of words; marked words are (index, bold?) pairs.
struct Day {
    // paragraphs[0] is the "Day N" heading and the rest are the body. marks index words of
    // paragraphs[1], the first body paragraph.
    QDate date;
    QStringList paragraphs;
    QList<std::pair<int, bool>> marks;  // word index within the second paragraph
};

// Deterministic for each i: the seed comes from i alone, so every format, in every child process,
// writes the same text for the same day.
Day makeDay(int i)
{
    static const QStringList words =
        QStringLiteral(
            "morning garden walked quiet coffee letter friend river market window evening bright "
            "train station rain lunch noticed remembered finished lovely strange village bread")
            .split(QLatin1Char(' '));
    quint32 seed = quint32(i) * 2654435761u + 12345u;
    auto next = [&seed] {
        seed = seed * 1664525u + 1013904223u;
        // Shifting by 8 drops the low bits of the linear congruential step, which vary least.
        return seed >> 8;
    };
    Day day{First.addDays(i), {}, {}};
    day.paragraphs << QStringLiteral("Day %1").arg(i + 1);
    // Gives 2 to 6 body paragraphs. 300 divides evenly by each of these counts (150, 100, 75, 60
    // or 50 words), so every day has 300 body words.
    const int paragraphs = 2 + int(next() % 5);
    for (int p = 0; p < paragraphs; ++p) {
        QStringList para;
        for (int w = 0; w < 300 / paragraphs; ++w)
            para << words[int(next() % words.size())];
        day.paragraphs << para.join(QLatin1Char(' '));
    }
    // Word indices fall below 20, inside even the shortest, 50-word paragraph. With k = 0, 1, 2
    // the marks are bold, italic, bold.
    for (int k = 0; k < 3; ++k)
        day.marks.append({int(next() % 20), k % 2 == 0});
    return day;
}

// The day in a markup: open and close strings for bold and italic, paragraphs joined.
QString marked(const Day& day, const QString& b, const QString& i, const QString& join)
{
    // A word that is already wrapped is skipped, so a repeated index such as {(3, bold), (7,
    // italic), (3, bold)} wraps word 3 only once. The heading is never marked.
    QStringList paragraphs = day.paragraphs;
    QStringList body = paragraphs[1].split(QLatin1Char(' '));
    for (const auto& [index, bold] : day.marks) {
        if (!body[index].startsWith(b) && !body[index].startsWith(i))
            body[index] = (bold ? b : i) + body[index] + (bold ? b : i);
    }
    paragraphs[1] = body.join(QLatin1Char(' '));
    return paragraphs.join(join);
}

// Opening with WriteOnly empties any file already at the path before the bytes are written.
void write(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    if (f.open(QIODevice::WriteOnly))
        f.write(bytes);
}

// Returns what ReadImportSource is given: the folder itself for RedNotebook and Files, and the
// single file for the other formats.
QString makeSource(ImportFormat format, const QString& root)
{
    QDir().mkpath(root);
    switch (format) {
    // One file per month, named yyyy-MM.txt. Paragraphs are joined by the two-character escape \n
    // written twice, inside the quoted text. QMap keeps the months in order.
    case ImportFormat::RedNotebook: {
        QMap<QString, QByteArray> months;
        for (int i = 0; i < Entries; ++i) {
            const Day d = makeDay(i);
            const QString text = marked(d, QStringLiteral("**"), QStringLiteral("//"), QStringLiteral("\\n\\n"));
            months[d.date.toString(QStringLiteral("yyyy-MM"))] +=
                QStringLiteral("%1:\n  text: \"%2\"\n").arg(d.date.day()).arg(text).toUtf8();
        }
        for (auto it = months.begin(); it != months.end(); ++it)
            write(root + QLatin1Char('/') + it.key() + QStringLiteral(".txt"), it.value());
        return root;
    }
    // One row per day, with the XML body bound as a blob. BEGIN runs in the same exec as CREATE
    // TABLE and is closed by COMMIT below, so all 7,300 inserts form one transaction.
    case ImportFormat::Almanah: {
        const QString path = root + QStringLiteral("/diary.db");
        sqlite3* db = nullptr;
        sqlite3_open(path.toUtf8().constData(), &db);
        sqlite3_exec(
            db,
            "CREATE TABLE entries (year INTEGER, month INTEGER, day INTEGER, content TEXT, is_important INTEGER, "
            "edited_year INTEGER, edited_month INTEGER, edited_day INTEGER, version INTEGER DEFAULT 1, "
            "PRIMARY KEY (year, month, day)); BEGIN",
            nullptr, nullptr, nullptr);
        for (int i = 0; i < Entries; ++i) {
            const Day d = makeDay(i);
            // Single control characters mark bold and italic first, because word text never
            // contains them. Each regex can then match a pair with [^\x01]* and turn it into a
            // <bold> or <italic> element.
            const QByteArray xml =
                "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<entry "
                "xmlns=\"http://www.gnome.org/almanah-diary/entry/2.0/\">" +
                marked(d, QStringLiteral("\x01"), QStringLiteral("\x02"), QStringLiteral("\n"))
                    .replace(QRegularExpression(QStringLiteral("\x01([^\x01]*)\x01")),
                             QStringLiteral("<bold>\\1</bold>"))
                    .replace(QRegularExpression(QStringLiteral("\x02([^\x02]*)\x02")),
                             QStringLiteral("<italic>\\1</italic>"))
                    .toUtf8() +
                "</entry>";
            sqlite3_stmt* s = nullptr;
            sqlite3_prepare_v2(db, "INSERT INTO entries (year, month, day, content, version) VALUES (?,?,?,?,2)", -1,
                               &s, nullptr);
            sqlite3_bind_int(s, 1, d.date.year());
            sqlite3_bind_int(s, 2, d.date.month());
            sqlite3_bind_int(s, 3, d.date.day());
            sqlite3_bind_blob(s, 4, xml.constData(), int(xml.size()), SQLITE_TRANSIENT);
            sqlite3_step(s);
            sqlite3_finalize(s);
        }
        sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
        sqlite3_close(db);
        return path;
    }
    case ImportFormat::Lifeograph: {
        QByteArray out = "LIFEOGRAPHDB\nV 2000\nE n\nId1\n\n";
        for (int i = 0; i < Entries; ++i) {
            const Day d = makeDay(i);
            // Example for 2007-01-01: (2007 << 19) | (1 << 15) | (1 << 10) | 1 = 1,052,279,809.
            const qint64 packed = (qint64(d.date.year()) << 19) | (d.date.month() << 15) | (d.date.day() << 10) | 1;
            // Each day gets its own ID, 10000 + i. Every paragraph, heading included, becomes one
            // "Ep<" line, with "*" for bold and "_" for italic.
            out += "\nID" + QByteArray::number(10000 + i) + "\nE __n_" + QByteArray::number(packed) + "\n";
            for (const QString& p :
                 marked(d, QStringLiteral("*"), QStringLiteral("_"), QStringLiteral("\n")).split(QLatin1Char('\n')))
                out += "Ep<" + p.toUtf8() + "\n";
        }
        const QString path = root + QStringLiteral("/bench.diary");
        write(path, out);
        return path;
    }
    // The heading becomes the title and the body paragraphs are joined by single newlines. This
    // format carries no bold or italic marks, and every entry has the same time.
    case ImportFormat::Jrnl: {
        QJsonArray entries;
        for (int i = 0; i < Entries; ++i) {
            const Day d = makeDay(i);
            QStringList paragraphs = d.paragraphs;
            const QString title = paragraphs.takeFirst();
            entries.append(QJsonObject{{QStringLiteral("date"), d.date.toString(Qt::ISODate)},
                                       {QStringLiteral("time"), QStringLiteral("21:00")},
                                       {QStringLiteral("title"), title},
                                       {QStringLiteral("body"), paragraphs.join(QLatin1Char('\n'))},
                                       {QStringLiteral("starred"), false}});
        }
        const QString path = root + QStringLiteral("/jrnl.json");
        write(path,
              QJsonDocument(QJsonObject{{QStringLiteral("tags"), QJsonObject()}, {QStringLiteral("entries"), entries}})
                  .toJson());
        return path;
    }
    // One Markdown file per day, named by its ISO date, with "**" for bold and "*" for italic.
    case ImportFormat::Files:
        for (int i = 0; i < Entries; ++i) {
            const Day d = makeDay(i);
            write(root + QLatin1Char('/') + d.date.toString(Qt::ISODate) + QStringLiteral(".md"),
                  marked(d, QStringLiteral("**"), QStringLiteral("*"), QStringLiteral("\n\n")).toUtf8());
        }
        return root;
    }
    // A format not listed above gets the bare folder back.
    return root;
}

// One format, in this process: prints its figures.
int runFormat(ImportFormat format)
{
    // The temporary folder, holding both the source and the diary, is removed when the function
    // returns.
    QTemporaryDir dir;
    const QString source = makeSource(format, dir.filePath(QStringLiteral("source")));
    const QString diary = dir.filePath(QStringLiteral("diary.mdb"));
    store::CreateDiaryFile(diary, true);
    store::OpenedDiary opened = store::OpenDiaryFile(diary, QString());
    // Taken after the source is made in this process, so peak_rss_over_start shows only how far
    // the read and the import raise the peak.
    const double baseMb = bench::peakRssMb();
    const QFont font(QStringLiteral("DejaVu Sans"), 10);

    QElapsedTimer timer;
    timer.start();
    const double cpuStart = bench::cpuMs();
    const ImportSource read = ReadImportSource(format, source, ImportLimits(), font);
    // readMs covers reading alone. totalMs and cpu cover the read and the import together,
    // measured from the same start.
    const double readMs = double(timer.nsecsElapsed()) / 1e6;
    const ImportSummary summary = ImportIntoDiary(*opened.database, *opened.recordset, read, ClashRule::Append,
                                                  QStringLiteral("13/12/2026"), font);
    const double totalMs = double(timer.nsecsElapsed()) / 1e6;
    const double cpu = bench::cpuMs() - cpuStart;
    // A shortfall, a failure or any problem makes this child exit with 1, which the parent folds
    // into its own status.
    if (summary.imported != Entries || !summary.failure.isEmpty() || !summary.problems.isEmpty()) {
        std::fprintf(stderr, "bench_import %s: imported %d of %d: %s\n", qPrintable(FormatName(format)),
                     summary.imported, Entries, qPrintable(SummaryText(summary)));
        return 1;
    }
    const QByteArray name = "import_" + FormatName(format).toUtf8();
    std::printf("%s_read_ms %.1f ms\n", name.constData(), readMs);
    std::printf("%s_total_ms %.1f ms\n", name.constData(), totalMs);
    std::printf("%s_cpu_ms %.1f ms\n", name.constData(), cpu);
    std::printf("%s_peak_rss %.1f MB\n", name.constData(), bench::peakRssMb());
    std::printf("%s_peak_rss_over_start %.1f MB\n", name.constData(), bench::peakRssMb() - baseMb);
    std::fflush(stdout);
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    // Set unconditionally, unlike the other benches, so any platform chosen in the environment is
    // overridden.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    ImportFormat format;
    // A child started below receives a format name as its only argument and runs just that format.
    if (args.size() > 1 && FormatFromName(args[1], &format))
        return runFormat(format);
    int status = 0;
    for (const QString& name : {QStringLiteral("rednotebook"), QStringLiteral("almanah"), QStringLiteral("lifeograph"),
                                QStringLiteral("jrnl"), QStringLiteral("files")}) {
        QProcess child;
        // The child's figures and errors appear on this process's output as they are printed.
        child.setProcessChannelMode(QProcess::ForwardedChannels);
        child.start(QCoreApplication::applicationFilePath(), {name});
        // Waits with no time limit, so the formats run one after another and never overlap.
        child.waitForFinished(-1);
        // OR of the exit codes: the result is nonzero if any format failed, for example 0 | 1 | 0
        // = 1.
        status |= child.exitCode();
    }
    return status;
}
