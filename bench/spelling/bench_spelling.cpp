// The spelling check in the editor, on the generator's longest entry and on an entry of
// 20,000 words (the generator's words with one in fifty misspelt): what the check adds
// before an entry shows, the time until it is fully underlined, the re-check after a key
// press in the middle of the entry, and the time and memory the dictionary (en_US) takes.
// Medians; one line per figure: "name value unit".
#include "BenchUi.h"
#include "SpellingSample.h"
#include "controls/RichTextBox.h"
#include "controls/SpellUnderline.h"
#include "editor/spelling/SpellChecker.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTextBlock>

using namespace velk;
using namespace velk::bench;

namespace {

long rssKb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toLong();
    return 0;
}

struct Figures {
    double showOff = 0;
    double showOn = 0;
    double underlined = 0;
    double keyOff = 0;
    double keyOn = 0;
    int marks = 0;
};

// Runs the event loop until the underline has checked the whole content.
void settle(SpellUnderline& underline)
{
    while (!underline.isComplete())
        QCoreApplication::processEvents(QEventLoop::AllEvents);
}

Figures measure(RichTextBox& box, SpellUnderline& underline, const QString& rtf)
{
    Figures f;
    std::vector<double> off, on, full, keyOff, keyOn;
    for (int round = 0; round < 15; ++round) {
        for (bool checking : {false, true}) {
            underline.setEnabled(checking);
            QElapsedTimer t;
            t.start();
            box.setTextRTF(rtf);
            (checking ? on : off).push_back(msSince(t));
            if (checking) {
                settle(underline);
                full.push_back(msSince(t));
                f.marks = int(underline.marks().size());
            }
            // A key press in the middle of the entry: a letter typed into a word.
            const QTextBlock middle = box.document()->findBlockByNumber(box.document()->blockCount() / 2);
            QTextCursor cursor(middle);
            cursor.movePosition(QTextCursor::NextWord);
            for (int k = 0; k < 20; ++k) {
                t.start();
                cursor.insertText(QStringLiteral("x"));
                (checking ? keyOn : keyOff).push_back(msSince(t));
            }
        }
    }
    f.showOff = median(off);
    f.showOn = median(on);
    f.underlined = median(full);
    f.keyOff = median(keyOff);
    f.keyOn = median(keyOn);
    return f;
}

void reportEntry(const char* name, const Figures& f)
{
    const QByteArray prefix = QByteArray("spell_") + name;
    report((prefix + "_show_extra").constData(), f.showOn - f.showOff, "ms");
    report((prefix + "_underlined").constData(), f.underlined, "ms");
    report((prefix + "_keypress_recheck").constData(), f.keyOn - f.keyOff, "ms");
    report((prefix + "_marks").constData(), f.marks, "words");
}

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);

    RichTextBox box;
    box.resize(800, 600);
    spelling::SpellChecker checker;
    SpellUnderline underline(box, checker);

    const long before = rssKb();
    QElapsedTimer t;
    t.start();
    checker.setLanguage(QStringLiteral("en_US"));
    while (checker.state() == spelling::SpellChecker::State::Loading)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    if (!checker.isReady()) {
        std::fprintf(stderr, "en_US could not be loaded: %s\n", qPrintable(checker.problem()));
        return 1;
    }
    report("spell_dictionary_load", msSince(t), "ms");
    report("spell_dictionary_memory", double(rssKb() - before) / 1024.0, "MB");

    reportEntry("longest_entry", measure(box, underline, longestEntryRtf()));
    reportEntry("20000_words", measure(box, underline, twentyThousandWordsRtf()));
    return 0;
}
