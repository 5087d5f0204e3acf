/*
 * dump walks the blocks in order and writes one paragraph line from describeBlockFormat and from
 * describeCharFormat of the block's own char format. It then merges neighbouring fragments whose
 * described formats are the same string into one quoted run line. describeCharFormat works one
 * property at a time and falls back to the base font wherever the format lacks the property, so
 * only the described strings decide equality. The helpers keep no state between calls.
 */
#pragma once
// A document's text and formats as lines of text, with every property a format leaves
// unset taken from the document's default font, so two documents compare by what they
// show rather than by how their formats were built.
#include <QColor>
#include <QFont>
#include <QStringList>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextList>

namespace velk::test {

inline QString describeCharFormat(const QTextCharFormat& f, const QFont& base)
{
    // Only the first entry of FontFamilies counts, and an empty first entry also falls back to the
    // base family.
    QString family = f.hasProperty(QTextFormat::FontFamilies) ? f.fontFamilies().toStringList().value(0) : QString();
    if (family.isEmpty())
        family = base.family();
    const qreal size = f.hasProperty(QTextFormat::FontPointSize) ? f.fontPointSize() : base.pointSizeF();
    // Only weights above QFont::Medium print " bold", so DemiBold (600) counts as bold and Medium
    // (500) does not.
    const int weight = f.hasProperty(QTextFormat::FontWeight) ? f.fontWeight() : int(base.weight());
    const bool italic = f.hasProperty(QTextFormat::FontItalic) ? f.fontItalic() : base.italic();
    // Any underline style other than NoUnderline, a wave for instance, prints as plain "
    // underline".
    const bool underline = f.hasProperty(QTextFormat::TextUnderlineStyle)
                               ? f.underlineStyle() != QTextCharFormat::NoUnderline
                               : base.underline();
    const bool strike = f.hasProperty(QTextFormat::FontStrikeOut) ? f.fontStrikeOut() : base.strikeOut();
    // A brush with NoBrush style prints "none"; any other brush prints its colour name in #rrggbb
    // form, so alpha is not compared.
    auto colour = [](const QBrush& b) { return b.style() == Qt::NoBrush ? QStringLiteral("none") : b.color().name(); };
    return QStringLiteral("%1 %2pt%3%4%5%6 fg=%7 bg=%8")
        .arg(family)
        .arg(size)
        .arg(weight > QFont::Medium ? " bold" : "")
        .arg(italic ? " italic" : "")
        .arg(underline ? " underline" : "")
        .arg(strike ? " strike" : "")
        .arg(colour(f.foreground()), colour(f.background()));
}

inline QString describeBlockFormat(const QTextBlock& block)
{
    const QTextBlockFormat f = block.blockFormat();
    // The vertical bits are masked off. Anything without the center, justify or right bits,
    // AlignLeft and AlignAbsolute included, prints as "left".
    const Qt::Alignment a = f.alignment() & Qt::AlignHorizontal_Mask;
    const char* align = (a & Qt::AlignHCenter)   ? "center"
                        : (a & Qt::AlignJustify) ? "justify"
                        : (a & Qt::AlignRight)   ? "right"
                                                 : "left";
    QStringList tabs;
    // Each stop prints as position/type number, so a right tab at 384 prints "384/1".
    for (const QTextOption::Tab& t : f.tabPositions())
        tabs << QStringLiteral("%1/%2").arg(t.position).arg(int(t.type));
    return QStringLiteral("%1 left=%2 right=%3 first=%4 tabs=[%5]%6")
        .arg(QLatin1String(align))
        .arg(f.leftMargin())
        .arg(f.rightMargin())
        .arg(f.textIndent())
        .arg(tabs.join(QLatin1Char(' ')))
        .arg(block.textList() ? " bullet" : "");
}

// One line per paragraph (its format and the format of its mark), one per run of text.
inline QStringList dump(const QTextDocument& doc)
{
    QStringList lines;
    const QFont base = doc.defaultFont();
    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
        lines << QStringLiteral("P %1 | mark %2")
                     .arg(describeBlockFormat(block), describeCharFormat(block.charFormat(), base));
        QString runText;
        QString runFormat;
        // endRun writes a line only when text has built up. It clears the text but keeps
        // runFormat, which is reset by the assignment that follows in the loop.
        auto endRun = [&] {
            if (!runText.isEmpty())
                lines << QStringLiteral("  \"%1\" %2").arg(runText, runFormat);
            runText.clear();
        };
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment frag = it.fragment();
            const QString format = describeCharFormat(frag.charFormat(), base);
            // Fragments whose formats differ in Qt but describe the same join into one run, so
            // split fragments do not change the dump.
            if (format != runFormat)
                endRun();
            runFormat = format;
            QString text = frag.text();
            // The line separator is made visible so that a run stays on one dump line.
            text.replace(QChar(0x2028), QLatin1String("<LS>"));
            runText += text;
        }
        endRun();
    }
    return lines;
}

}  // namespace velk::test
