// RTF reader, writer and plain-text extraction on a 2 KB and a 200 KB entry written in
// the rich edit style. Prints "name value unit" lines: processor time per call and
// throughput in megabytes of RTF a second.
#include "editor/rtf/Rtf.h"

#include <QGuiApplication>
#include <QRandomGenerator>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextList>

#include <cstdio>
#include <ctime>
#include <functional>

namespace {

// An entry of about `bytes` bytes of RTF: paragraphs of words with changes of font,
// size, weight, slant, colour and now and then a bullet list, accents and emoji.
QByteArray makeEntry(int bytes)
{
    static const char* const kWords[] = {"today",    "we",      "walked",  "to",      "the",     "lake",
                                         "and",      "café",    "met",     "friends", "weather", "was",
                                         "cold",     "but",     "bright",  "naïve",   "plans",   "for",
                                         "tomorrow", "include", "reading", "writing", "€5",      "coffee"};
    QRandomGenerator random(7);
    QTextDocument doc;
    QTextCursor c(&doc);
    QTextCharFormat base;
    base.setFontFamilies({QStringLiteral("Times New Roman")});
    base.setFontPointSize(12);
    c.setBlockCharFormat(base);
    QTextList* list = nullptr;
    for (int para = 0;; ++para) {
        if (para > 0) {
            QTextBlockFormat bf;
            if (para % 7 == 3)
                bf.setAlignment(Qt::AlignHCenter);
            if (para % 5 == 4) {
                bf.setLeftMargin(18);
                bf.setTextIndent(-18);
            }
            c.insertBlock(bf, base);
            if (para % 5 == 4) {
                if (list)
                    list->add(c.block());
                else
                    list = c.createList(velk::rtf::bulletListFormat());
            } else {
                list = nullptr;
            }
        }
        const int words = int(random.bounded(20, 70));
        for (int w = 0; w < words; ++w) {
            QTextCharFormat f = base;
            if (random.bounded(8) == 0)
                f.setFontWeight(QFont::Bold);
            if (random.bounded(10) == 0)
                f.setFontItalic(true);
            if (random.bounded(15) == 0)
                f.setForeground(QColor(0, 0, 255));
            if (random.bounded(25) == 0)
                f.setFontPointSize(10.5);
            QString word = QString::fromUtf8(kWords[random.bounded(int(std::size(kWords)))]);
            if (random.bounded(60) == 0)
                word += QStringLiteral(" 😀");
            c.insertText(word + QLatin1Char(' '), f);
        }
        if (velk::rtf::write(doc).size() >= bytes)
            break;
    }
    return velk::rtf::write(doc).toLatin1();
}

double threadCpuSeconds()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) + t.tv_nsec / 1e9;
}

// Processor time per call in microseconds, over at least half a second of calls. The
// thread's own processor time, so that other work on the machine does not count.
double microsecondsPerCall(const std::function<void()>& call)
{
    call();  // warm up
    const double start = threadCpuSeconds();
    qint64 calls = 0;
    double elapsed = 0;
    do {
        call();
        ++calls;
        elapsed = threadCpuSeconds() - start;
    } while (elapsed < 0.5);
    return elapsed * 1e6 / double(calls);
}

void report(const char* what, const char* size, qsizetype bytes, double us)
{
    std::printf("rtf_%s_%s_time %.1f us\n", what, size, us);
    std::printf("rtf_%s_%s_throughput %.1f MB/s\n", what, size, bytes / us);
}

void run(const char* size, int bytes)
{
    const QByteArray rtf = makeEntry(bytes);
    volatile qsizetype sink = 0;
    report("read", size, rtf.size(), microsecondsPerCall([&] {
               QTextDocument doc;
               velk::rtf::read(doc, rtf);
               sink = sink + doc.characterCount();
           }));
    QTextDocument doc;
    velk::rtf::read(doc, rtf);
    report("write", size, rtf.size(), microsecondsPerCall([&] { sink = sink + velk::rtf::write(doc).size(); }));
    report("plaintext", size, rtf.size(), microsecondsPerCall([&] { sink = sink + velk::rtf::plainText(rtf).size(); }));
    const QString asText = QString::fromLatin1(rtf);
    report("plaintext_of_text", size, rtf.size(),
           microsecondsPerCall([&] { sink = sink + velk::rtf::plainText(asText).size(); }));
}

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    run("2kb", 2 * 1024);
    run("200kb", 200 * 1024);
    return 0;
}
