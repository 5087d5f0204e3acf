// libFuzzer target for the RTF reader, writer and plain-text extraction. For any input:
// reading never crashes, the plain text straight from RTF is the document's text (as
// the editor reads it, tables as tab-separated lines), and
// what the writer makes of the document reads back to the same text and writes back
// to the same RTF.
#include "editor/richtext/TextPositions.h"
#include "editor/rtf/Rtf.h"

#include <QGuiApplication>
#include <QTextCursor>
#include <QTextDocument>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

void check(bool ok, const char* what)
{
    if (!ok) {
        std::fprintf(stderr, "fuzz_rtf: %s\n", what);
        std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication* app = new QGuiApplication(*argc, *argv);
    (void)app;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray rtf(reinterpret_cast<const char*>(data), qsizetype(size));

    QTextDocument doc;
    velk::rtf::read(doc, rtf);
    const QString text = velk::richtext::documentText(doc);
    check(velk::rtf::plainText(rtf) == text, "plainText differs from the document read");

    const QString written = velk::rtf::write(doc);
    QTextDocument again;
    velk::rtf::read(again, written);
    check(velk::richtext::documentText(again) == text, "written document reads back to other text");
    check(velk::rtf::write(again) == written, "written document writes back to other RTF");

    // RTF held as text, and inserting into the middle of a paragraph.
    const QString asText = QString::fromUtf8(rtf);
    QTextDocument fromText;
    velk::rtf::read(fromText, asText);
    check(velk::rtf::plainText(asText) == velk::richtext::documentText(fromText), "plainText of text differs");

    QTextDocument target;
    QTextCursor cursor(&target);
    cursor.insertText(QStringLiteral("[]"));
    cursor.setPosition(1);
    velk::rtf::insert(cursor, rtf);
    check(target.toPlainText().startsWith(QLatin1Char('[')) && target.toPlainText().endsWith(QLatin1Char(']')),
          "insertion lost the text around it");
    return 0;
}
