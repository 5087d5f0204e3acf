/*
 * With VELK_STARTUP_REPORT set, writes and flushes "velk-shown" to stderr after the main window's
 * first paint; with "exit", it then closes the window.
 */
#include "shell/StartupReport.h"

#include "window/AfterFirstPaint.h"

#include <QWidget>

#include <cstdio>

namespace velk {

void WatchFirstPaintForReport(QWidget& mainWindow)
{
    if (!qEnvironmentVariableIsSet("VELK_STARTUP_REPORT"))
        return;
    const bool exitAfter = qgetenv("VELK_STARTUP_REPORT") == "exit";
    RunAfterFirstPaint(mainWindow, [&mainWindow, exitAfter] {
        std::fputs("velk-shown\n", stderr);
        std::fflush(stderr);
        if (exitAfter)
            mainWindow.close();
    });
}

}  // namespace velk
