#include "shell/Program.h"

#include "platform/CommandLine.h"
#include "platform/Platform.h"
#include "platform/SingleInstance.h"
#include "platform/ui/QtInteraction.h"
#include "platform/ui/QtPrinters.h"
#include "shell/MainAssembly.h"
#include "shell/StartupReport.h"
#include "shell/StartupSteps.h"
#include "window/DiaryGlobals.h"

#include <QApplication>
#include <QDir>
#include <QIcon>

#include <cstdio>

namespace velk {

namespace {

// Prints what --help, --version or a wrong argument asked for; the exit code that goes with it.
int finishCommandLine(const CommandLine& line)
{
    const QByteArray text = line.output.toLocal8Bit();
    const bool failed = line.action == CommandLine::Action::Fail;
    std::fputs(text.constData(), failed ? stderr : stdout);
    return failed ? 1 : 0;
}

}  // namespace

int runProgram(int argc, char** argv)
{
    // --help and --version answer before any window system is needed, so they work in
    // a terminal without a display.
    QStringList rawArguments;
    for (int i = 0; i < argc; ++i)
        rawArguments << QString::fromLocal8Bit(argv[i]);
    const CommandLine early = ParseCommandLine(rawArguments, QDir::currentPath());
    if (early.action == CommandLine::Action::Print)
        return finishCommandLine(early);

    QApplication app(argc, argv);
    // Read again without the options Qt itself takes (-platform, -style ...).
    const CommandLine line = ParseCommandLine(QApplication::arguments(), QDir::currentPath());
    if (line.action != CommandLine::Action::Run)
        return finishCommandLine(line);
    QApplication::setApplicationName(AppTitle);
    QApplication::setApplicationVersion(appVersion());
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/velk/icons/velk.svg")));

    QtInteraction interaction;
    SystemClock clock;
    SystemRandom random;
    QtDesktop desktop;
    QtPrinters printers;
    const Platform platform{interaction, clock, random, desktop, printers};

    SingleInstance instance;
    if (!EnsureSingleInstance(instance, interaction, ProgramName()))
        return 1;

    DiaryGlobals g(platform);
    MainAssembly window(g);
    interaction.setParent(&window.form);

    window.lifecycle.Form_Load(line.file);
    WatchFirstPaintForReport(window.form);
    // However the program is asked to end, the exit steps run once.
    QObject::connect(&app, &QCoreApplication::aboutToQuit, &window.lifecycle, &MainLifecycle::Form_Unload);
    return app.exec();
}

}  // namespace velk
