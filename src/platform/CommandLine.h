#pragma once
// The program's command line, read without widgets: `velkdiary [FILE]`, `--help`,
// `--version`, and the runs without a window: `--export FORMAT [--from DATE] [--to DATE]
// DIARY OUTPUT`, `--import FORMAT SOURCE DIARY [--on-clash RULE]` and `--merge OTHER DIARY`. Reading it decides
// whether the program starts at all, which diary it opens, or what it exports or imports.
#include <QDate>
#include <QString>
#include <QStringList>

namespace velk {

struct CommandLine {
    enum class Action {
        Run,     // start the program (with file when it is not empty)
        Print,   // print output on standard output and end with success (--help, --version)
        Fail,    // print output on standard error and end with failure (a wrong argument)
        Export,  // write diary's entries to target in format, without a window
        Import,  // read source in format into diary (made when missing), without a window
        Merge    // merge the other copy source into diary, without a window
    };
    Action action = Action::Run;
    QString output;
    // The diary to open instead of the most recent one: absolute, empty when none was given.
    QString file;

    // Export and Import. Paths are absolute; format is one of ExportFormats() or
    // ImportFormats(), lower case.
    QString format;
    QString diary;
    QString target;        // Export: the file written
    QString source;        // Import: the file or folder read; Merge: the other copy
    QDate from, to;        // Export: null when not given (from the first, to the last entry)
    QString passwordFile;  // empty: the password, when the diary has one, is asked on the terminal
    QString onClash = QStringLiteral("append");  // Import: append, skip or replace
};

QStringList ExportFormats();  // html, markdown, text, pdf
QStringList ImportFormats();  // rednotebook, almanah, lifeograph, jrnl, files
QStringList ClashRules();     // append, skip, replace

// "velkdiary 1.15.14", what --version prints.
QString VersionLine();

// Reads arguments (the program's name first, as QCoreApplication::arguments() gives them);
// a relative FILE is taken from currentFolder.
CommandLine ParseCommandLine(const QStringList& arguments, const QString& currentFolder);

}  // namespace velk
