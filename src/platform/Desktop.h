#pragma once
#include <QString>
#include <QUrl>

namespace velk {

// Hands a web address, a mail address or a help topic to the desktop.
class Desktop {
public:
    virtual ~Desktop() = default;
    virtual bool openUrl(const QString& url) = 0;
    virtual bool openMail(const QString& address) = 0;
    virtual bool showHelp(const QString& topic) = 0;
};

// The mailto: address for address, with nothing in it read as headers.
QUrl MailUrl(const QString& address);

class QtDesktop final : public Desktop {
public:
    bool openUrl(const QString& url) override;
    bool openMail(const QString& address) override;
    bool showHelp(const QString& topic) override;
};

}  // namespace velk
