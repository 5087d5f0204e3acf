#pragma once
// The program's command line, read without widgets: `velkdiary [FILE]`, `--help` and
// `--version`. Reading it decides whether the program starts at all and which diary it opens.
#include <QString>
#include <QStringList>

namespace velk {

struct CommandLine {
    enum class Action {
        Run,    // start the program (with file when it is not empty)
        Print,  // print output on standard output and end with success (--help, --version)
        Fail    // print output on standard error and end with failure (a wrong argument)
    };
    Action action = Action::Run;
    QString output;
    // The diary to open instead of the most recent one: absolute, empty when none was given.
    QString file;
};

// "velkdiary 1.15.14", what --version prints.
QString VersionLine();

// Reads arguments (the program's name first, as QCoreApplication::arguments() gives them);
// a relative FILE is taken from currentFolder.
CommandLine ParseCommandLine(const QStringList& arguments, const QString& currentFolder);

}  // namespace velk
