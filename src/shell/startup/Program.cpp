/*
 * Runs the program in a fixed order: the application object and its names, the platform seams, the
 * single-instance check, then the shared state and the main window linked to each other, the
 * start-up steps, and the event loop. A second running copy ends here with status 1.
 */
#include "shell/startup/Program.h"

#include "platform/Platform.h"
#include "platform/QtInteraction.h"
#include "platform/SingleInstance.h"
#include "shell/DiaryGlobals.h"
#include "shell/MainLifecycle.h"
#include "shell/frmMain.h"
#include "shell/startup/StartupSteps.h"

#include <QApplication>
#include <QIcon>

namespace velk {

int runProgram(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(AppTitle);
    QApplication::setApplicationVersion(QStringLiteral("1.15.14"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/velk/icons/velk.svg")));

    QtInteraction interaction;
    SystemClock clock;
    SystemRandom random;
    QtDesktop desktop;
    const Platform platform{interaction, clock, random, desktop};

    SingleInstance instance;
    if (!EnsureSingleInstance(instance, interaction, ProgramName()))
        return 1;

    DiaryGlobals g(platform);
    frmMain window(g);
    // g.main must be set before Form_Load, since the release notes use it as their parent and
    // windowSnapshot saves nothing of the window without it.
    g.main = &window;
    interaction.setParent(&window);
    InstallFileCommands(window, g);

    MainLifecycle* lifecycle = window.part<MainLifecycle>();
    lifecycle->Form_Load();
    // However the program is asked to end, the exit steps run once.
    QObject::connect(&app, &QCoreApplication::aboutToQuit, lifecycle, &MainLifecycle::Form_Unload);
    return app.exec();
}

}  // namespace velk
