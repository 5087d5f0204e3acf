#include "platform/CommandLine.h"

#include "platform/Version.h"

#include <QCommandLineParser>
#include <QDir>

namespace velk {

QStringList ExportFormats()
{
    return {QStringLiteral("html"), QStringLiteral("markdown"), QStringLiteral("text"), QStringLiteral("pdf")};
}

QStringList ImportFormats()
{
    return {QStringLiteral("rednotebook"), QStringLiteral("almanah"), QStringLiteral("lifeograph"),
            QStringLiteral("jrnl"), QStringLiteral("files")};
}

QStringList ClashRules()
{
    return {QStringLiteral("append"), QStringLiteral("skip"), QStringLiteral("replace")};
}

namespace {

CommandLine failure(const QString& why)
{
    CommandLine result;
    result.action = CommandLine::Action::Fail;
    result.output = why + QStringLiteral("\nTry 'velkdiary --help' for more information.\n");
    return result;
}

QString oneOf(const QStringList& names)
{
    return names.join(QStringLiteral(", "));
}

// --from and --to take a calendar date as 2024-05-17.
bool readDate(const QCommandLineParser& parser, const QCommandLineOption& option, QDate& date, QString& why)
{
    if (!parser.isSet(option))
        return true;
    const QString text = parser.value(option);
    date = QDate::fromString(text, Qt::ISODate);
    if (!date.isValid())
        why = QStringLiteral("Not a date for --%1: '%2' (write it as 2024-05-17).")
                  .arg(option.names().constFirst(), text);
    return date.isValid();
}

}  // namespace

QString VersionLine()
{
    return QStringLiteral("velkdiary ") + appVersion();
}

namespace {

struct TransferOptions {
    QCommandLineOption exportOption, importOption, from, to, passwordFile, onClash, merge;
};

// --merge OTHER DIARY [--password-file FILE]: the other copy is only read.
CommandLine readMerge(const QCommandLineParser& parser, const QStringList& paths, const QString& currentFolder,
                      const TransferOptions& o)
{
    if (parser.isSet(o.exportOption) || parser.isSet(o.importOption))
        return failure(QStringLiteral("--merge cannot be given with --export or --import."));
    for (const QCommandLineOption& option : {o.from, o.to, o.onClash})
        if (parser.isSet(option))
            return failure(QStringLiteral("--%1 does not go with --merge.").arg(option.names().constFirst()));
    if (paths.size() != 2 || paths.at(0).isEmpty() || paths.at(1).isEmpty())
        return failure(QStringLiteral("--merge needs OTHER and DIARY."));
    const QDir folder(currentFolder);
    CommandLine result;
    result.action = CommandLine::Action::Merge;
    result.source = QDir::cleanPath(folder.absoluteFilePath(paths.at(0)));
    result.diary = QDir::cleanPath(folder.absoluteFilePath(paths.at(1)));
    if (parser.isSet(o.passwordFile))
        result.passwordFile = QDir::cleanPath(folder.absoluteFilePath(parser.value(o.passwordFile)));
    return result;
}

CommandLine readTransfer(const QCommandLineParser& parser, const QStringList& paths, const QString& currentFolder,
                         const TransferOptions& o)
{
    const bool exporting = parser.isSet(o.exportOption);
    if (exporting && parser.isSet(o.importOption))
        return failure(QStringLiteral("--export and --import cannot be given together."));
    CommandLine result;
    result.action = exporting ? CommandLine::Action::Export : CommandLine::Action::Import;
    result.format = parser.value(exporting ? o.exportOption : o.importOption).toLower();
    const QStringList formats = exporting ? ExportFormats() : ImportFormats();
    if (!formats.contains(result.format))
        return failure(QStringLiteral("Unknown format '%1': use one of %2.").arg(result.format, oneOf(formats)));
    if (paths.size() != 2 || paths.at(0).isEmpty() || paths.at(1).isEmpty())
        return failure(exporting ? QStringLiteral("--export needs DIARY and OUTPUT.")
                                 : QStringLiteral("--import needs SOURCE and DIARY."));
    const QDir folder(currentFolder);
    const QString first = QDir::cleanPath(folder.absoluteFilePath(paths.at(0)));
    const QString second = QDir::cleanPath(folder.absoluteFilePath(paths.at(1)));
    if (exporting) {
        result.diary = first;
        result.target = second;
        if (parser.isSet(o.onClash))
            return failure(QStringLiteral("--on-clash goes with --import."));
        QString why;
        if (!readDate(parser, o.from, result.from, why) || !readDate(parser, o.to, result.to, why))
            return failure(why);
        if (result.from.isValid() && result.to.isValid() && result.from > result.to)
            return failure(QStringLiteral("--from comes after --to."));
    } else {
        result.source = first;
        result.diary = second;
        if (parser.isSet(o.from) || parser.isSet(o.to))
            return failure(QStringLiteral("--from and --to go with --export."));
        if (parser.isSet(o.onClash)) {
            result.onClash = parser.value(o.onClash).toLower();
            if (!ClashRules().contains(result.onClash))
                return failure(QStringLiteral("Unknown rule '%1' for --on-clash: use one of %2.")
                                   .arg(result.onClash, oneOf(ClashRules())));
        }
    }
    if (parser.isSet(o.passwordFile))
        result.passwordFile = QDir::cleanPath(folder.absoluteFilePath(parser.value(o.passwordFile)));
    return result;
}

}  // namespace

CommandLine ParseCommandLine(const QStringList& arguments, const QString& currentFolder)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(AppTitle + QStringLiteral(": a desktop diary, one rich-text entry per day."));
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    parser.addPositionalArgument(QStringLiteral("FILE"),
                                 QStringLiteral("The diary to open instead of the most recent one."),
                                 QStringLiteral("[FILE]"));
    const QCommandLineOption exportOption(
        QStringLiteral("export"),
        QStringLiteral("Write the entries of DIARY to OUTPUT without a window: velkdiary --export FORMAT "
                       "[--from DATE] [--to DATE] DIARY OUTPUT. FORMAT is one of: ") +
            oneOf(ExportFormats()) + '.',
        QStringLiteral("FORMAT"));
    const QCommandLineOption importOption(
        QStringLiteral("import"),
        QStringLiteral("Read SOURCE into DIARY without a window (DIARY is made when missing): velkdiary "
                       "--import FORMAT SOURCE DIARY. FORMAT is one of: ") +
            oneOf(ImportFormats()) + '.',
        QStringLiteral("FORMAT"));
    const QCommandLineOption fromOption(
        QStringLiteral("from"), QStringLiteral("Export from this date on (2024-05-17)."), QStringLiteral("DATE"));
    const QCommandLineOption toOption(QStringLiteral("to"), QStringLiteral("Export up to this date."),
                                      QStringLiteral("DATE"));
    const QCommandLineOption passwordFileOption(
        QStringLiteral("password-file"),
        QStringLiteral("Read the diary's password from the first line of FILE instead of asking on the terminal."),
        QStringLiteral("FILE"));
    const QCommandLineOption clashOption(
        QStringLiteral("on-clash"),
        QStringLiteral(
            "What an import does with a date the diary already holds: append (the default), skip or replace."),
        QStringLiteral("RULE"));
    const QCommandLineOption mergeOption(
        QStringLiteral("merge"),
        QStringLiteral("Merge OTHER, another copy of the diary, into DIARY entry by entry without a window: "
                       "velkdiary --merge OTHER DIARY."));
    parser.addOptions({exportOption, importOption, fromOption, toOption, passwordFileOption, clashOption, mergeOption});

    CommandLine result;
    const bool parsed = parser.parse(arguments);
    // --help and --version win over anything else on the line, as in other programs.
    if (parser.isSet(help) || parser.isSet(QStringLiteral("help-all"))) {
        result.action = CommandLine::Action::Print;
        // Qt names the program by its full path, or by a placeholder before the application
        // object exists; the usage line names the command as it is typed.
        const QString text = parser.helpText();
        result.output = QStringLiteral(
                            "Usage: velkdiary [options] [FILE]\n"
                            "       velkdiary --export FORMAT [--from DATE] [--to DATE] DIARY OUTPUT\n"
                            "       velkdiary --import FORMAT [--on-clash RULE] SOURCE DIARY\n"
                            "       velkdiary --merge OTHER DIARY") +
                        text.mid(text.indexOf(QLatin1Char('\n')));
        return result;
    }
    if (parser.isSet(version)) {
        result.action = CommandLine::Action::Print;
        result.output = VersionLine() + QLatin1Char('\n');
        return result;
    }
    const QStringList files = parser.positionalArguments();
    const TransferOptions transfer{exportOption,       importOption, fromOption, toOption,
                                   passwordFileOption, clashOption,  mergeOption};
    if (parsed && parser.isSet(mergeOption))
        return readMerge(parser, files, currentFolder, transfer);
    if (parsed && (parser.isSet(exportOption) || parser.isSet(importOption)))
        return readTransfer(parser, files, currentFolder, transfer);
    const QStringList transferOnly = {QStringLiteral("from"), QStringLiteral("to"), QStringLiteral("password-file"),
                                      QStringLiteral("on-clash")};
    for (const QString& name : transferOnly)
        if (parsed && parser.isSet(name))
            return failure(QStringLiteral("--%1 goes with %2.")
                               .arg(name, name == QLatin1String("password-file")
                                              ? QStringLiteral("--export, --import or --merge")
                                              : QStringLiteral("--export or --import")));
    if (!parsed || files.size() > 1)
        return failure(parsed ? QStringLiteral("Only one FILE can be opened.") : parser.errorText());
    if (!files.isEmpty() && !files.first().isEmpty())
        result.file = QDir::cleanPath(QDir(currentFolder).absoluteFilePath(files.first()));
    return result;
}

}  // namespace velk
