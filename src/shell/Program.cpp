#include "shell/Program.h"

#include "controls/DarkPalette.h"
#include "controls/OutlinedControlsStyle.h"
#include "controls/OverflowPictureStyle.h"
#include "controls/ThemedIcon.h"
#include "platform/CommandLine.h"
#include "platform/EndSignals.h"
#include "platform/Platform.h"
#include "platform/ProcessHardening.h"
#include "platform/SessionBusWarmUp.h"
#include "platform/SingleInstance.h"
#include "platform/Translations.h"
#include "preferences/settings/SettingsStore.h"
#include "platform/ui/QtInteraction.h"
#include "platform/ui/QtPrinters.h"
#include "shell/ExportCommand.h"
#include "shell/ImportCommand.h"
#include "shell/MainAssembly.h"
#include "shell/MergeCommand.h"
#include "shell/StartupReport.h"
#include "shell/StartupSteps.h"
#include "window/DiaryGlobals.h"

#include <QApplication>
#include <QDir>
#include <QSessionManager>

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

// The one translation this run shows: the options' choice, else the desktop's language.
// Needs the application object; before any text is made.
void installProgramLanguage()
{
    const QString choice = SettingsStore().readString(u"Options", u"Language");
    InstallTranslations(ResolveProgramLanguage(choice, DesktopLanguages()), !choice.isEmpty());
}

}  // namespace

void ConnectProgramEnds(MainLifecycle& lifecycle, EndSignals& endSignals)
{
    QObject::connect(&endSignals, &EndSignals::endRequested, &lifecycle, &MainLifecycle::EndUnattended,
                     Qt::QueuedConnection);
    QObject::connect(qApp, &QCoreApplication::aboutToQuit, &lifecycle, &MainLifecycle::Form_Unload);
#ifndef QT_NO_SESSIONMANAGER
    // The desktop session is ending: the diary is closed now, while the session waits
    // for it, and without a question, as nobody may be there to answer.
    QObject::connect(
        qApp, &QGuiApplication::commitDataRequest, &lifecycle,
        [&lifecycle](QSessionManager&) { lifecycle.EndUnattended(); }, Qt::DirectConnection);
#endif
}

int runProgram(int argc, char** argv)
{
    // Before any password is read or any entry is loaded, the command-line runs too.
    ForbidCoreDumps();
    // --help and --version answer before any window system is needed, so they work in
    // a terminal without a display.
    QStringList rawArguments;
    for (int i = 0; i < argc; ++i)
        rawArguments << QString::fromLocal8Bit(argv[i]);
    CommandLine early = ParseCommandLine(rawArguments, QDir::currentPath());
    // A wrong export or import line is answered without a display too; other wrong lines
    // wait until Qt has taken its own options (-platform, -style ...).
    const bool transfer = rawArguments.contains(QStringLiteral("--export")) ||
                          rawArguments.contains(QStringLiteral("--import")) ||
                          rawArguments.contains(QStringLiteral("--merge"));
    if (early.action == CommandLine::Action::Print || (early.action == CommandLine::Action::Fail && transfer)) {
        // Read again in the user's language, which needs an application object only.
        QCoreApplication core(argc, argv);
        installProgramLanguage();
        return finishCommandLine(ParseCommandLine(rawArguments, QDir::currentPath()));
    }

    if (early.action == CommandLine::Action::Export || early.action == CommandLine::Action::Import ||
        early.action == CommandLine::Action::Merge) {
        // No window: the fonts and the PDF writer need a GUI application, not a display.
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        QGuiApplication app(argc, argv);
        QGuiApplication::setApplicationName(AppTitle);
        installProgramLanguage();
        early = ParseCommandLine(rawArguments, QDir::currentPath());
        switch (early.action) {
        case CommandLine::Action::Export: return RunExportCommand(early);
        case CommandLine::Action::Import: return RunImportCommand(early);
        default: return RunMergeCommand(early);
        }
    }

    QApplication app(argc, argv);
    const SessionBusWarmUp sessionBus;
    installProgramLanguage();
    // Read again without the options Qt itself takes (-platform, -style ...).
    const CommandLine line = ParseCommandLine(QApplication::arguments(), QDir::currentPath());
    if (line.action != CommandLine::Action::Run)
        return finishCommandLine(line);
    QApplication::setApplicationName(AppTitle);
    QApplication::setApplicationVersion(appVersion());
    // Drawn ahead in the sizes the window system asks for, like the bars' pictures.
    QApplication::setWindowIcon(ProgramIcon());
    // For trying the program on a dark desktop from any desktop: Fusion with a dark palette.
    const bool dark = qEnvironmentVariable("VELK_PALETTE") == QLatin1String("dark");
    if (dark)
        QApplication::setStyle(QStringLiteral("Fusion"));
    DeferOverflowPictures();
    if (dark) {
        QApplication::setStyle(MakeOutlinedControlsStyle(QApplication::style()));
        QApplication::setPalette(DarkPalette());
    }

    QtInteraction interaction;
    SystemClock clock;
    SystemRandom random;
    QtDesktop desktop;
    QtPrinters printers;
    const Platform platform{interaction, clock, random, desktop, printers};

    SingleInstance instance;
    switch (CheckSingleInstance(instance, interaction, ProgramName(), line.file)) {
    case InstanceCheck::First: break;
    case InstanceCheck::HandedOver: return 0;
    case InstanceCheck::Refused: return 1;
    }

    DiaryGlobals g(platform);
    MainAssembly window(g);
    interaction.setParent(&window.form);

    // Later starts hand their FILE to this window; one that comes while start-up still
    // waits on a dialog is opened once that dialog has closed.
    QObject::connect(&instance, &SingleInstance::fileHandedOver, &window.handedOver, &HandedOverFiles::open);
    instance.listen();
    // A signal to end, from the start on, ends the program through the exit steps; one
    // that arrives while start-up runs is handled once the event loop runs.
    EndSignals endSignals;
    ConnectProgramEnds(window.lifecycle, endSignals);

    window.lifecycle.Form_Load(line.file);
    WatchFirstPaintForReport(window.form);
    return app.exec();
}

}  // namespace velk
