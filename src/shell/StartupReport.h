#pragma once
// For measuring start-up from outside (bench/startup): with VELK_STARTUP_REPORT set, the
// program writes the line "velk-shown" to stderr once the main window, shown by the
// start-up, has been painted for the first time; with the value "exit" it then ends as
// if the window were closed. Without the variable nothing is watched.
class QWidget;

namespace velk {

void WatchFirstPaintForReport(QWidget& mainWindow);

}  // namespace velk
