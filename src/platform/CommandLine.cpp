#include "platform/CommandLine.h"

#include "platform/Version.h"

#include <QCommandLineParser>
#include <QCoreApplication>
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
    result.output = why + QLatin1Char('\n') +
                    QCoreApplication::translate("CommandLine", "Try 'velkdiary --help' for more information.") +
                    QLatin1Char('\n');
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
        //: %1 is the option's name (from or to), %2 what was typed after it.
        why = QCoreApplication::translate("CommandLine", "Not a date for --%1: '%2' (write it as 2024-05-17).")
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
        return failure(
            QCoreApplication::translate("CommandLine", "--merge cannot be given with --export or --import."));
    for (const QCommandLineOption& option : {o.from, o.to, o.onClash})
        if (parser.isSet(option))
            return failure(QCoreApplication::translate("CommandLine", "--%1 does not go with --merge.")
                               .arg(option.names().constFirst()));
    if (paths.size() != 2 || paths.at(0).isEmpty() || paths.at(1).isEmpty())
        return failure(QCoreApplication::translate("CommandLine", "--merge needs OTHER and DIARY."));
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
        return failure(QCoreApplication::translate("CommandLine", "--export and --import cannot be given together."));
    CommandLine result;
    result.action = exporting ? CommandLine::Action::Export : CommandLine::Action::Import;
    result.format = parser.value(exporting ? o.exportOption : o.importOption).toLower();
    const QStringList formats = exporting ? ExportFormats() : ImportFormats();
    if (!formats.contains(result.format))
        return failure(QCoreApplication::translate("CommandLine", "Unknown format '%1': use one of %2.")
                           .arg(result.format, oneOf(formats)));
    if (paths.size() != 2 || paths.at(0).isEmpty() || paths.at(1).isEmpty())
        return failure(exporting ? QCoreApplication::translate("CommandLine", "--export needs DIARY and OUTPUT.")
                                 : QCoreApplication::translate("CommandLine", "--import needs SOURCE and DIARY."));
    const QDir folder(currentFolder);
    const QString first = QDir::cleanPath(folder.absoluteFilePath(paths.at(0)));
    const QString second = QDir::cleanPath(folder.absoluteFilePath(paths.at(1)));
    if (exporting) {
        result.diary = first;
        result.target = second;
        if (parser.isSet(o.onClash))
            return failure(QCoreApplication::translate("CommandLine", "--on-clash goes with --import."));
        QString why;
        if (!readDate(parser, o.from, result.from, why) || !readDate(parser, o.to, result.to, why))
            return failure(why);
        if (result.from.isValid() && result.to.isValid() && result.from > result.to)
            return failure(QCoreApplication::translate("CommandLine", "--from comes after --to."));
    } else {
        result.source = first;
        result.diary = second;
        if (parser.isSet(o.from) || parser.isSet(o.to))
            return failure(QCoreApplication::translate("CommandLine", "--from and --to go with --export."));
        if (parser.isSet(o.onClash)) {
            result.onClash = parser.value(o.onClash).toLower();
            if (!ClashRules().contains(result.onClash))
                return failure(
                    QCoreApplication::translate("CommandLine", "Unknown rule '%1' for --on-clash: use one of %2.")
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
    //: %1 is the program's name.
    parser.setApplicationDescription(
        QCoreApplication::translate("CommandLine", "%1: a desktop diary, one rich-text entry per day.").arg(AppTitle));
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    // The names in capitals stand for what is typed in their place; the help texts and the
    // usage lines name them too, so a translation keeps them the same everywhere.
    //: Stands for a diary file in --help; the same word as in the other help texts.
    const QString fileName = QCoreApplication::translate("CommandLine", "FILE");
    //: Stands for a format name in --help; the same word as in the other help texts.
    const QString formatName = QCoreApplication::translate("CommandLine", "FORMAT");
    //: Stands for a date in --help; the same word as in the other help texts.
    const QString dateName = QCoreApplication::translate("CommandLine", "DATE");
    parser.addPositionalArgument(
        fileName, QCoreApplication::translate("CommandLine", "The diary to open instead of the most recent one."),
        //: The diary file in the usage line of --help; the same word as FILE.
        QCoreApplication::translate("CommandLine", "[FILE]"));
    const QCommandLineOption exportOption(
        QStringLiteral("export"),
        //: %1 lists the format names, which stay as they are.
        QCoreApplication::translate("CommandLine",
                                    "Write the entries of DIARY to OUTPUT without a window: velkdiary --export FORMAT "
                                    "[--from DATE] [--to DATE] DIARY OUTPUT. FORMAT is one of: %1.")
            .arg(oneOf(ExportFormats())),
        formatName);
    const QCommandLineOption importOption(
        QStringLiteral("import"),
        //: %1 lists the format names, which stay as they are.
        QCoreApplication::translate("CommandLine",
                                    "Read SOURCE into DIARY without a window (DIARY is made when missing): velkdiary "
                                    "--import FORMAT SOURCE DIARY. FORMAT is one of: %1.")
            .arg(oneOf(ImportFormats())),
        formatName);
    const QCommandLineOption fromOption(
        QStringLiteral("from"), QCoreApplication::translate("CommandLine", "Export from this date on (2024-05-17)."),
        dateName);
    const QCommandLineOption toOption(QStringLiteral("to"),
                                      QCoreApplication::translate("CommandLine", "Export up to this date."), dateName);
    const QCommandLineOption passwordFileOption(
        QStringLiteral("password-file"),
        QCoreApplication::translate(
            "CommandLine", "Read the diary's password from the first line of FILE instead of asking on the terminal."),
        fileName);
    const QCommandLineOption clashOption(
        QStringLiteral("on-clash"),
        //: append, skip and replace are typed as they are.
        QCoreApplication::translate(
            "CommandLine",
            "What an import does with a date the diary already holds: append (the default), skip or replace."),
        //: Stands for the rule of --on-clash in --help; the same word as in the usage lines.
        QCoreApplication::translate("CommandLine", "RULE"));
    const QCommandLineOption mergeOption(
        QStringLiteral("merge"),
        QCoreApplication::translate(
            "CommandLine",
            "Merge OTHER, another copy of the diary, into DIARY entry by entry without a window: "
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
        //: The usage lines of --help. velkdiary and the options stay as they are, the words in capitals are those of
        //: the other help texts, and the lines below the first start under the first velkdiary.
        result.output = QCoreApplication::translate("CommandLine",
                                                    "Usage: velkdiary [options] [FILE]\n"
                                                    "       velkdiary --export FORMAT [--from DATE] [--to DATE] DIARY "
                                                    "OUTPUT\n"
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
            return failure(
                (name == QLatin1String("password-file")
                     ? QCoreApplication::translate("CommandLine", "--%1 goes with --export, --import or --merge.")
                     : QCoreApplication::translate("CommandLine", "--%1 goes with --export or --import."))
                    .arg(name));
    if (!parsed || files.size() > 1)
        return failure(parsed ? QCoreApplication::translate("CommandLine", "Only one FILE can be opened.")
                              : parser.errorText());
    if (!files.isEmpty() && !files.first().isEmpty())
        result.file = QDir::cleanPath(QDir(currentFolder).absoluteFilePath(files.first()));
    return result;
}

}  // namespace velk
