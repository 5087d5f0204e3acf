// Velk Diary: the real seams, the shared state, the main window, and its start-up.
#include "platform/Platform.h"
#include "platform/QtInteraction.h"
#include "shell/DiaryGlobals.h"
#include "shell/MainLifecycle.h"
#include "shell/frmMain.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(velk::AppTitle);
    QApplication::setApplicationVersion(QStringLiteral("1.15.14"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/velk/icons/velk.svg")));

    velk::QtInteraction interaction;
    velk::SystemClock clock;
    velk::SystemRandom random;
    velk::QtDesktop desktop;
    const velk::Platform platform{interaction, clock, random, desktop};

    velk::DiaryGlobals g(platform);
    velk::frmMain window(g);
    g.main = &window;
    interaction.setParent(&window);

    window.part<velk::MainLifecycle>()->Form_Load();
    return app.exec();
}
