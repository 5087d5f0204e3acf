#include "platform/CommandLine.h"

#include "platform/Version.h"

#include <QCommandLineParser>
#include <QDir>

namespace velk {

QString VersionLine()
{
    return QStringLiteral("velkdiary ") + appVersion();
}

CommandLine ParseCommandLine(const QStringList& arguments, const QString& currentFolder)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(AppTitle + QStringLiteral(": a desktop diary, one rich-text entry per day."));
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    parser.addPositionalArgument(QStringLiteral("FILE"),
                                 QStringLiteral("The diary to open instead of the most recent one."),
                                 QStringLiteral("[FILE]"));

    CommandLine result;
    const bool parsed = parser.parse(arguments);
    // --help and --version win over anything else on the line, as in other programs.
    if (parser.isSet(help) || parser.isSet(QStringLiteral("help-all"))) {
        result.action = CommandLine::Action::Print;
        // Qt names the program by its full path, or by a placeholder before the application
        // object exists; the usage line names the command as it is typed.
        const QString text = parser.helpText();
        result.output = QStringLiteral("Usage: velkdiary [options] [FILE]") + text.mid(text.indexOf(QLatin1Char('\n')));
        return result;
    }
    if (parser.isSet(version)) {
        result.action = CommandLine::Action::Print;
        result.output = VersionLine() + QLatin1Char('\n');
        return result;
    }
    const QStringList files = parser.positionalArguments();
    if (!parsed || files.size() > 1) {
        result.action = CommandLine::Action::Fail;
        const QString why = parsed ? QStringLiteral("Only one FILE can be opened.") : parser.errorText();
        result.output = why + QStringLiteral("\nTry 'velkdiary --help' for more information.\n");
        return result;
    }
    if (!files.isEmpty() && !files.first().isEmpty())
        result.file = QDir::cleanPath(QDir(currentFolder).absoluteFilePath(files.first()));
    return result;
}

}  // namespace velk
