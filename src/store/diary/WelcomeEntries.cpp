#include "store/diary/WelcomeEntries.h"

#include "platform/Version.h"
#include "store/diary/RtfBodyText.h"

#include <QCoreApplication>

namespace velk {

QString WelcomeEntryText(const QString& appTitle)
{
    // Each part in its own formatting: the greeting bold, the program's name blue, the
    // release italic.
    //: The first word of the welcome entry, in bold.
    const QString welcome = QCoreApplication::translate("WelcomeEntries", "Welcome");
    //: The kind of release, in italics after the version in the welcome entry.
    const QString release = QCoreApplication::translate("WelcomeEntries", "Final Release");
    //: The welcome entry of a new diary: %1 is "Welcome", %2 the program's name, %3 its version (v1.15), %4
    //: "Final Release".
    QString line =
        store::RtfBodyText(QCoreApplication::translate("WelcomeEntries", "%1 to %2 %3 (%4)"))
            .arg(QStringLiteral(R"(\b )") + store::RtfBodyText(welcome) + QStringLiteral(R"(\plain\f2\fs24 )"),
                 QStringLiteral(R"(\plain\f2\fs24\cf1 )") + appTitle,
                 QStringLiteral(R"(\plain\f2\fs24 )") + appShortVersion(),
                 QStringLiteral(R"(\plain\f2\fs24\i )") + store::RtfBodyText(release) +
                     QStringLiteral(R"(\plain\f2\fs24 )"));
    // Text at the very start ends the control word before it.
    if (!line.startsWith(QLatin1Char('\\')))
        line.prepend(QLatin1Char(' '));
    return QStringLiteral(R"({\rtf1\ansi\deff0\deftab720{\fonttbl{\f0\fswiss Arial;}{\f1\froman\fcharset2 Symbol;})"
                          R"({\f3\froman Times New Roman;}{\f4\fscript Comic Sans MS;}}{\colortbl\red0\green0\blue0;)"
                          R"(\red0\green0\blue255;}\deflang1033\pard\plain\f2\fs24)") +
           line + QStringLiteral(R"(\plain\f3\fs24\par })");
}

QString FeedbackEntryText(const QString& address)
{
    //: The entry a new diary holds for tomorrow. %1 is the address feedback goes to.
    const QString request = QCoreApplication::translate(
        "WelcomeEntries",
        "Please send feedback to '%1' if you like the program or have any questions, comments, complaints or a "
        "bug to report");
    return QStringLiteral(R"({\rtf1\ansi\deff0\deftab720{\fonttbl{\f0\fswiss Arial;}{\f1\froman\fcharset2 Symbol;})"
                          R"({\f2\froman Times New Roman;}{\f3\froman Times New Roman;}}{\colortbl\red0\green0\blue0;})"
                          R"(\deflang1033\pard\plain\f3\fs22 )") +
           store::RtfBodyText(request).arg(address) + QStringLiteral(R"(\plain\f3\fs20\par })");
}

}  // namespace velk
