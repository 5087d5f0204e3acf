// Build step: the program's pictures drawn ahead in the sizes its main window asks for at
// start, written as a C++ table (controls/PredrawnPictures.h). Drawn without a display by
// the program's own DrawPicture: the lettered pictures need fonts, not a screen.
// Usage: velk-predraw-pictures OUTPUT.cpp [--sizes=16,32] PICTURE.svg... [--sizes=...] ...
// Each --sizes applies to the pictures after it.
#include "controls/PictureDrawing.h"

#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>

#include <cstdio>

namespace {

// Writes every byte of the image's buffer as a decimal number and a comma, ending the line after
// each 24th byte (i = 23, 47, …). sizeInBytes counts the whole buffer, row padding included, so
// the array holds the pixels exactly as QImage lays them out in the format DrawPicture returns.
QByteArray bytesAsCode(const QImage& image)
{
    QByteArray code;
    const auto* bits = image.constBits();
    const qsizetype count = image.sizeInBytes();
    for (qsizetype i = 0; i < count; ++i) {
        code += QByteArray::number(bits[i]);
        code += (i % 24 == 23) ? ",\n" : ",";
    }
    return code;
}

}  // namespace

int main(int argc, char** argv)
{
    // Set before QGuiApplication is built, because the platform plugin is chosen when the
    // application object is constructed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = QGuiApplication::arguments();
    if (args.size() < 3) {
        std::fputs("usage: velk-predraw-pictures OUTPUT.cpp [--sizes=16,32] PICTURE.svg...\n", stderr);
        return 2;
    }
    QByteArray data;
    QByteArray table;
    // Until the first --sizes, each picture is drawn once at 16 pixels.
    QList<int> sizes{16};
    int count = 0;
    // Index 0 is the program and index 1 the output file, so pictures and --sizes start at 2.
    for (int i = 2; i < args.size(); ++i) {
        const QString& arg = args.at(i);
        if (arg.startsWith(QLatin1String("--sizes="))) {
            sizes.clear();
            // mid(8) skips the eight characters of "--sizes=". Each --sizes replaces the list. An
            // empty or non-numeric item reads as 0 and, like a size above 512, ends the run with
            // status 2.
            for (const QString& size : arg.mid(8).split(QLatin1Char(','))) {
                const int pixels = size.toInt();
                if (pixels <= 0 || pixels > 512)
                    return 2;
                sizes << pixels;
            }
            continue;
        }
        QFile file(arg);
        if (!file.open(QIODevice::ReadOnly)) {
            std::fprintf(stderr, "cannot read %s\n", qPrintable(arg));
            return 1;
        }
        const QByteArray svg = file.readAll();
        // completeBaseName drops only the last suffix ("a.b.svg" gives "a.b"). This name is the
        // table's key for every size of the picture.
        const QByteArray name = QFileInfo(arg).completeBaseName().toLatin1();
        for (const int pixels : sizes) {
            const QImage image = velk::DrawPicture(svg, QSize(pixels, pixels));
            // count runs across all files, so symbols stay unique: two pictures at --sizes=16,32
            // give picture0 to picture3.
            const QByteArray symbol = "picture" + QByteArray::number(count++);
            data += "alignas(16) const unsigned char " + symbol + "[] = {\n" + bytesAsCode(image) + "};\n";
            table += "    {\"" + name + "\", " + QByteArray::number(pixels) + ", " + symbol + "},\n";
        }
    }
    // The output is opened only after every picture is drawn, so a bad argument or an unreadable
    // picture leaves an existing output file as it was.
    QFile out(args.at(1));
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(args.at(1)));
        return 1;
    }
    out.write(
        "// Made by velk-predraw-pictures from the program's SVG pictures; not edited by hand.\n"
        "#include \"controls/PredrawnPictures.h\"\n\nnamespace velk {\n\nnamespace {\n\n");
    out.write(data);
    out.write("\nconst PredrawnPicture pictures[] = {\n" + table +
              "};\n\n}  // namespace\n\n"
              "std::span<const PredrawnPicture> PredrawnPictureTable()\n{\n    return pictures;\n}\n\n"
              "}  // namespace velk\n");
    // Write errors are checked once, after the last write, through the file's error state.
    return out.error() == QFileDevice::NoError ? 0 : 1;
}
