#include "shell/Program.h"

#include "platform/Platform.h"
#include "platform/SingleInstance.h"
#include "platform/ui/QtInteraction.h"
#include "platform/ui/QtPrinters.h"
#include "shell/MainAssembly.h"
#include "shell/StartupSteps.h"
#include "window/DiaryGlobals.h"

#include <QApplication>
#include <QIcon>

namespace velk {

int runProgram(int argc, char** argv)
{
    QApplication app(argc, argv);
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

    window.lifecycle.Form_Load();
    // However the program is asked to end, the exit steps run once.
    QObject::connect(&app, &QCoreApplication::aboutToQuit, &window.lifecycle, &MainLifecycle::Form_Unload);
    return app.exec();
}

}  // namespace velk
