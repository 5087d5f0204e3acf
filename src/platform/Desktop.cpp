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
    // Help pages ship as resources; the help window comes with the help commands.
    Q_UNUSED(topic);
    return false;
}

}  // namespace velk
