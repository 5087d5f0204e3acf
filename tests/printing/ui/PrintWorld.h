#pragma once
// A diary open in the main window, printed through the print dialog as File > Print
// does, and the PDF read back with poppler's pdfinfo and pdftotext.
#include "MainWindowFixture.h"
#include "printing/ui/frmPrint.h"

#include <QProcess>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <functional>

namespace velk::test {

inline QString run(const QString& program, const QStringList& args)
{
    QProcess p;
    p.start(program, args);
    if (!p.waitForFinished(60000) || p.exitCode() != 0)
        return QString();
    return QString::fromUtf8(p.readAllStandardOutput());
}

inline int pageCount(const QString& pdf)
{
    const QRegularExpressionMatch m =
        QRegularExpression(QStringLiteral("^Pages:\\s+(\\d+)"), QRegularExpression::MultilineOption)
            .match(run(QStringLiteral("pdfinfo"), {pdf}));
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

// The text of one page (1-based), or of the whole file with page 0, line by line as
// printed (without -layout, pdftotext would join a line ending in a hyphen to the next).
inline QString pdfText(const QString& pdf, int page = 0)
{
    QStringList args{QStringLiteral("-layout")};
    if (page > 0)
        args << QStringLiteral("-f") << QString::number(page) << QStringLiteral("-l") << QString::number(page);
    return run(QStringLiteral("pdftotext"), args << pdf << QStringLiteral("-"));
}

// The top and bottom (points from the page's top) of the first word `word` on page 1.
inline QPair<double, double> wordBox(const QString& pdf, const QString& word)
{
    const QString boxes = run(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), QStringLiteral("-l"),
                                                            QStringLiteral("1"), pdf, QStringLiteral("-")});
    const QRegularExpressionMatch m =
        QRegularExpression(QStringLiteral("yMin=\"([\\d.]+)\" xMax=\"[\\d.]+\" yMax=\"([\\d.]+)\">") +
                           QRegularExpression::escape(word) + QStringLiteral("<"))
            .match(boxes);
    return m.hasMatch() ? qMakePair(m.captured(1).toDouble(), m.captured(2).toDouble()) : qMakePair(-1.0, -1.0);
}

inline QString firstLine(const QString& text)
{
    for (const QString& line : text.split(QLatin1Char('\n')))
        if (!line.trimmed().isEmpty())
            return line.trimmed();
    return QString();
}

// RTF whose source is `length` characters long while its text stays `words`: the rest
// is a group that readers skip.
inline QString paddedRtf(const QString& words, int length)
{
    const QString head = QStringLiteral("{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fswiss Arial;}}{\\*\\velkpad ");
    const QString tail = QStringLiteral("}\\pard\\plain\\f0\\fs20 ") + words + QStringLiteral("\\par }");
    return head + QString(qMax(0, length - int(head.size() + tail.size())), QLatin1Char('x')) + tail;
}

using Entries = QList<QPair<QString, QString>>;

// A diary open in the window with three entries, today (2026/12/13) shown.
struct PrintWorld : DiaryWorld {
    QString pdf = path(QStringLiteral("out.pdf"));

    PrintWorld(const Entries& entries = {{QStringLiteral("2001/12/31"), rtfEntry("alpha words")},
                                         {QStringLiteral("2002/06/15"), rtfEntry("beta words")},
                                         {QStringLiteral("2003/01/05"), rtfEntry("gamma words")}})
    {
        createAndOpen();
        // The commands are on, as once a diary is open.
        g.SetCommandState(1);
        for (const auto& [key, rtf] : entries)
            putEntry(key, rtf);
        go(2026, 12, 13);
    }

    // Shows the print dialog as File ▸ Print does; `step` sets it up and presses its
    // buttons. The PDF file name is answered with `pdf` when the job asks for one.
    int print(const std::function<void(frmPrint&)>& step, bool answerFile = true)
    {
        if (answerFile)
            ui.saveFileAnswer(pdf);
        int result = -1;
        ui.dialogStep([&](QDialog& d) {
            auto& dialog = dynamic_cast<frmPrint&>(d);
            step(dialog);
            result = dialog.result();
            return result;
        });
        window->form.mnuFileItem[FileItem::Print]->trigger();
        return result;
    }
    int printOk(int range, bool separatePages = false)
    {
        return print([&](frmPrint& p) {
            p.Option1[size_t(range)]->click();
            if (separatePages)
                p.Check1->setChecked(true);
            p.Command1->click();
        });
    }
    static void setRange(frmPrint& p, int from, int to)
    {
        p.Option1[PrintRange::Range]->click();
        p.HScroll1[0]->setValue(from);
        p.HScroll1[1]->setValue(to);
    }
    int headings(const QString& text) const { return int(text.count(QStringLiteral("Velk Diary: "))); }
};

}  // namespace velk::test
