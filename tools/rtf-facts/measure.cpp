// Measures how many formatting facts of RTF written by other programs the reader keeps,
// reading alone and after writing and reading again. Each corpus file NAME.rtf has a
// NAME.facts beside it, one fact a line:
//   bold|italic|underline|strike|super|sub|highlight|smaller TEXT   every character of TEXT has it
//                                  (super and sub: raised or lowered by either means)
//   link URL TEXT                  every character of TEXT links to URL
//   numbered|bullet LEVEL TEXT     the paragraph holding TEXT is a list item of that kind and level (1-based)
//   before|after|linespacing TEXT  the paragraph holding TEXT has space before, after, or a line height
//   images N                       the document holds N pictures
//   cell TEXT                      TEXT is in a table cell
//   text TEXT                      TEXT is in the document (kept content, e.g. a footnote)
// Prints one line per file and the totals; built by measure.sh against any source tree.
#include "editor/rtf/Rtf.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextList>
#include <QTextTable>

#include <cstdio>
#include <functional>

namespace {

// TEXT may mark the characters meant with brackets, found in their context: "H[2]O".
bool everyChar(const QTextDocument& doc, const QString& marked, const std::function<bool(const QTextCharFormat&)>& test)
{
    const qsizetype open = marked.indexOf('['), close = marked.indexOf(']');
    QString text = marked;
    int from = 0, to = int(marked.size());
    if (open >= 0 && close > open) {
        text = marked.left(open) + marked.mid(open + 1, close - open - 1) + marked.mid(close + 1);
        from = int(open);
        to = int(close - 1);
    }
    QTextCursor found = doc.find(text);
    if (found.isNull())
        return false;
    for (int p = found.selectionStart() + from; p < found.selectionStart() + to; ++p) {
        QTextCursor c(const_cast<QTextDocument*>(&doc));
        c.setPosition(p + 1);
        if (!test(c.charFormat()))
            return false;
    }
    return true;
}

QTextBlock blockOf(const QTextDocument& doc, const QString& text)
{
    const QTextCursor found = doc.find(text);
    return found.isNull() ? QTextBlock() : found.block();
}

bool holds(const QTextDocument& doc, const QString& line, qreal bodySize)
{
    const QString kind = line.section(' ', 0, 0);
    const QString rest = line.section(' ', 1);
    if (kind == "bold")
        return everyChar(doc, rest, [](auto& f) { return f.fontWeight() > QFont::Medium; });
    if (kind == "italic")
        return everyChar(doc, rest, [](auto& f) { return f.fontItalic(); });
    if (kind == "underline")
        return everyChar(doc, rest, [](auto& f) { return f.fontUnderline(); });
    if (kind == "strike")
        return everyChar(doc, rest, [](auto& f) { return f.fontStrikeOut(); });
    if (kind == "super")
        return everyChar(doc, rest, [](auto& f) {
            return f.verticalAlignment() == QTextCharFormat::AlignSuperScript || f.baselineOffset() > 0;
        });
    if (kind == "sub")
        return everyChar(doc, rest, [](auto& f) {
            return f.verticalAlignment() == QTextCharFormat::AlignSubScript || f.baselineOffset() < 0;
        });
    if (kind == "highlight")
        return everyChar(doc, rest, [](auto& f) { return f.background().style() != Qt::NoBrush; });
    if (kind == "smaller")
        return everyChar(doc, rest,
                         [bodySize](auto& f) { return f.fontPointSize() > 0 && f.fontPointSize() < bodySize; });
    if (kind == "link") {
        const QString url = rest.section(' ', 0, 0);
        return everyChar(doc, rest.section(' ', 1), [&](auto& f) { return f.isAnchor() && f.anchorHref() == url; });
    }
    if (kind == "numbered" || kind == "bullet") {
        const int level = rest.section(' ', 0, 0).toInt();
        const QTextBlock b = blockOf(doc, rest.section(' ', 1));
        const QTextList* list = b.isValid() ? b.textList() : nullptr;
        if (!list)
            return false;
        const int style = list->format().style();
        const bool bullet = style == QTextListFormat::ListDisc || style == QTextListFormat::ListCircle ||
                            style == QTextListFormat::ListSquare;
        return bullet == (kind == "bullet") && list->format().indent() == level;
    }
    if (kind == "before" || kind == "after" || kind == "linespacing") {
        const QTextBlock b = blockOf(doc, rest);
        if (!b.isValid())
            return false;
        const QTextBlockFormat f = b.blockFormat();
        if (kind == "before")
            return f.topMargin() > 0;
        if (kind == "after")
            return f.bottomMargin() > 0;
        return f.hasProperty(QTextFormat::LineHeight) && f.lineHeightType() != QTextBlockFormat::SingleHeight;
    }
    if (kind == "images")
        return doc.toPlainText().count(QChar(0xFFFC)) == rest.toInt();
    if (kind == "cell") {
        const QTextCursor found = doc.find(rest);
        return !found.isNull() && found.currentTable() != nullptr;
    }
    if (kind == "text")
        return !doc.find(rest).isNull();
    std::fprintf(stderr, "unknown fact: %s\n", qPrintable(line));
    return false;
}

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s CORPUS_DIR\n", argv[0]);
        return 2;
    }
    const QDir dir(QString::fromLocal8Bit(argv[1]));
    int total = 0, keptRead = 0, keptRound = 0;
    for (const QString& name : dir.entryList({"*.rtf"}, QDir::Files, QDir::Name)) {
        QFile rtfFile(dir.filePath(name));
        QFile factsFile(dir.filePath(QString(name).replace(".rtf", ".facts")));
        if (!rtfFile.open(QIODevice::ReadOnly) || !factsFile.open(QIODevice::ReadOnly | QIODevice::Text))
            continue;
        const QByteArray rtf = rtfFile.readAll();
        QTextDocument read;
        velk::rtf::read(read, rtf);
        QTextDocument round;
        velk::rtf::read(round, velk::rtf::write(read));
        const qreal body = 12;
        int n = 0, a = 0, b = 0;
        QStringList lostRead, lostRound;
        for (const QString& raw : QString::fromUtf8(factsFile.readAll()).split('\n')) {
            const QString line = raw.trimmed();
            if (line.isEmpty() || line.startsWith('#'))
                continue;
            ++n;
            if (holds(read, line, body))
                ++a;
            else
                lostRead << line;
            if (holds(round, line, body))
                ++b;
            else
                lostRound << line;
        }
        std::printf("%-28s facts %3d  read %3d  round trip %3d\n", qPrintable(name), n, a, b);
        for (const QString& l : lostRead)
            std::printf("    lost reading: %s\n", qPrintable(l));
        for (const QString& l : lostRound)
            if (!lostRead.contains(l))
                std::printf("    lost round trip: %s\n", qPrintable(l));
        total += n;
        keptRead += a;
        keptRound += b;
    }
    std::printf("total facts %d  read %d (%.1f%%)  round trip %d (%.1f%%)\n", total, keptRead,
                total ? 100.0 * keptRead / total : 0, keptRound, total ? 100.0 * keptRound / total : 0);
    return 0;
}
