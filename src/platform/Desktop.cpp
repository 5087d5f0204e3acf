#include "platform/Desktop.h"

#include <QDesktopServices>
#include <QUrl>

namespace velk {

bool QtDesktop::openUrl(const QString& url) { return QDesktopServices::openUrl(QUrl(url)); }
bool QtDesktop::openMail(const QString& address)
{
    return QDesktopServices::openUrl(QUrl(QStringLiteral("mailto:") + address));
}
bool QtDesktop::showHelp(const QString& topic)
{
    // The help pages ship as resources and show in the program's own help window, not
    // through the desktop.
    Q_UNUSED(topic);
    return false;
}

}  // namespace velk
