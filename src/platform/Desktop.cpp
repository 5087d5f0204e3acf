#include "platform/Desktop.h"

#include <QDesktopServices>
#include <QUrl>

namespace velk {

QUrl MailUrl(const QString& address)
{
    // Set as a decoded path, a '?' or '&' in the address is sent encoded and so stays
    // part of the address: it can never start a query such as "?attach=".
    QUrl url;
    url.setScheme(QStringLiteral("mailto"));
    url.setPath(address, QUrl::DecodedMode);
    return url;
}

bool QtDesktop::openUrl(const QString& url)
{
    return QDesktopServices::openUrl(QUrl(url));
}
bool QtDesktop::openMail(const QString& address)
{
    return QDesktopServices::openUrl(MailUrl(address));
}
bool QtDesktop::showHelp(const QString& topic)
{
    // The help pages ship as resources and show in the program's own help window, not
    // through the desktop.
    Q_UNUSED(topic);
    return false;
}

}  // namespace velk
