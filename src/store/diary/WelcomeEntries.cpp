#include "store/diary/WelcomeEntries.h"

#include "platform/Version.h"

namespace velk {

QString WelcomeEntryText(const QString& appTitle)
{
    return QStringLiteral(R"({\rtf1\ansi\deff0\deftab720{\fonttbl{\f0\fswiss Arial;}{\f1\froman\fcharset2 Symbol;})"
                          R"({\f3\froman Times New Roman;}{\f4\fscript Comic Sans MS;}}{\colortbl\red0\green0\blue0;)"
                          R"(\red0\green0\blue255;}\deflang1033\pard\plain\f2\fs24\b Welcome\plain\f2\fs24  to )"
                          R"(\plain\f2\fs24\cf1 )") +
           appTitle + QStringLiteral(R"( \plain\f2\fs24 )") + appShortVersion() +
           QStringLiteral(R"( (\plain\f2\fs24\i Final Release\plain\f2\fs24 ))"
                          R"(\plain\f3\fs24\par })");
}

QString FeedbackEntryText(const QString& address)
{
    return QStringLiteral(R"({\rtf1\ansi\deff0\deftab720{\fonttbl{\f0\fswiss Arial;}{\f1\froman\fcharset2 Symbol;})"
                          R"({\f2\froman Times New Roman;}{\f3\froman Times New Roman;}}{\colortbl\red0\green0\blue0;})"
                          R"(\deflang1033\pard\plain\f3\fs22 Please send feedback to ')") +
           address +
           QStringLiteral(R"(' if you like the program or have any questions, comments, complaints or a )"
                          R"(bug to report\plain\f3\fs20\par })");
}

}  // namespace velk
