// A stand-in for the running program that the orderly-end tests start and then kill: the
// main window with every handler and the real seams, a diary opened, words typed into
// the page the arguments name. Once the recovery record holds them it says "ready" and
// the page on standard output and runs the event loop, as the program does, until it is ended.
//
//   typing_child <diary> <date|notes> <AutoSave 0|1> <words> [password]
#include "navigation/ui/NotepadMode.h"
#include "platform/EndSignals.h"
#include "platform/Platform.h"
#include "platform/ui/QtInteraction.h"
#include "platform/ui/QtPrinters.h"
#include "shell/MainAssembly.h"
#include "shell/Program.h"
#include "store/diary/DiaryFile.h"
#include "store/diary/Recovery.h"
#include "window/DiaryGlobals.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QTest>

#include <cstdio>

using namespace velk;

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const QStringList args = QApplication::arguments();
    if (args.size() < 5)
        return 2;

    QtInteraction interaction;
    SystemClock clock;
    SystemRandom random;
    QtDesktop desktop;
    QtPrinters printers;
    const Platform platform{interaction, clock, random, desktop, printers};
    DiaryGlobals g(platform);
    MainAssembly window(g);
    EndSignals endSignals;
    ConnectProgramEnds(window.lifecycle, endSignals);

    g.InitTables();
    g.Calendar = 0;
    g.Backup = 0;
    g.AutoSave = qint16(args[3].toInt());
    g.SetToday();
    g.SetCommandState(0);
    window.form.show();
    g.DiaryPath = args[1];
    // A protected diary is opened once with its password, then by its key as the program
    // opens it again.
    if (!args.value(5).isEmpty()) {
        try {
            g.DiaryPassword = store::OpenDiaryDatabase(args[1], args.value(5), g.FileKey)->Key();
        } catch (const std::exception&) {
            return 3;
        }
    }
    g.OpenDiary();
    if (!g.DiaryDatabase)
        return 3;
    if (args[2] == QLatin1String("notes"))
        NotepadToggle(g);

    QTest::keyClicks(window.form.MainText1, args[4]);
    // However long the wait, the record comes of the typing alone.
    const QDeadlineTimer deadline(20000);
    while (!store::HasRecovery(*g.DiaryDatabase)) {
        if (deadline.hasExpired())
            return 4;
        QTest::qWait(50);
    }
    // The page the words went to: the child's own today, or the notes.
    std::printf("ready %s\n", qPrintable(g.inNotepadMode() ? store::NotesPage : g.CurrentDateKey));
    std::fflush(stdout);
    return app.exec();
}
