// velk-rtf: look at what the RTF reader and writer make of a file.
//   velk-rtf text FILE       the plain text the reader gets
//   velk-rtf roundtrip FILE  the RTF the writer makes from what the reader got
//   velk-rtf html FILE       the document the reader built, as Qt's HTML
#include "editor/rtf/Rtf.h"

#include <QFile>
#include <QGuiApplication>
#include <QTextDocument>

#include <cstdio>
#include <cstring>

namespace {

int usage()
{
    std::fputs(
        "usage: velk-rtf text|roundtrip|html FILE\n"
        "  text       print the plain text the reader gets\n"
        "  roundtrip  print the RTF the writer makes from what the reader got\n"
        "  html       print the document the reader built as HTML\n",
        stderr);
    return 2;
}

void print(const QString& s)
{
    const QByteArray utf8 = s.toUtf8();
    std::fwrite(utf8.constData(), 1, size_t(utf8.size()), stdout);
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 3)
        return usage();
    const char* command = argv[1];
    if (std::strcmp(command, "text") != 0 && std::strcmp(command, "roundtrip") != 0 &&
        std::strcmp(command, "html") != 0)
        return usage();

    QFile file(QString::fromLocal8Bit(argv[2]));
    if (!file.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "velk-rtf: cannot read %s: %s\n", argv[2], qPrintable(file.errorString()));
        return 1;
    }
    const QByteArray rtf = file.readAll();

    if (std::strcmp(command, "text") == 0) {
        print(velk::rtf::plainText(rtf));
        std::fputc('\n', stdout);
        return 0;
    }
    // Fonts in a QTextDocument want a QGuiApplication; no window is shown.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QTextDocument document;
    velk::rtf::read(document, rtf);
    if (std::strcmp(command, "roundtrip") == 0)
        print(velk::rtf::write(document));
    else
        print(document.toHtml());
    std::fputc('\n', stdout);
    return 0;
}
