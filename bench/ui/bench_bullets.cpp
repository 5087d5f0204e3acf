// Bullets on a long selection: 8,000 one-line paragraphs of the rich text control, all
// selected, bulleted and then unbulleted. One line per figure: "name value unit"; the CPU
// figure is the one to trust on a machine shared with other work.
#include "BenchUi.h"
#include "controls/RichTextBox.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QStringList>

#include <string>

using namespace velk;
using namespace velk::bench;

namespace {

constexpr int Paragraphs = 8000;

template <typename Step>
void measure(const char* name, Step step)
{
    QElapsedTimer clock;
    const double cpu = cpuMs();
    clock.start();
    step();
    const double wall = double(clock.nsecsElapsed()) / 1e6;
    report((std::string(name) + "_cpu").c_str(), cpuMs() - cpu, "ms");
    report((std::string(name) + "_wall").c_str(), wall, "ms");
}

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);

    QStringList lines;
    lines.reserve(Paragraphs);
    for (int i = 0; i < Paragraphs; ++i)
        lines << QStringLiteral("Paragraph %1 of a long entry").arg(i + 1);
    RichTextBox box;
    box.setPlainText(lines.join(QLatin1Char('\n')));
    box.setSelStart(0);
    box.setSelLength(int(box.Text().size()));

    measure("bullets_on_8000_paragraphs", [&] { box.setSelBullet(1); });
    measure("bullets_off_8000_paragraphs", [&] { box.setSelBullet(0); });
    return 0;
}
