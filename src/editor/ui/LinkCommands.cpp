#include "editor/ui/LinkCommands.h"

#include "controls/RichTextBox.h"
#include "editor/richtext/LinkTargets.h"
#include "platform/Desktop.h"
#include "window/DiaryGlobals.h"
#include "window/MenuIndex.h"
#include "window/frmMain.h"

#include <QAction>
#include <QUrl>

namespace velk {

LinkCommands::LinkCommands(frmMain& window, DiaryGlobals& globals) : m(window), g(globals)
{
    setObjectName(QStringLiteral("LinkCommands"));
    connect(m.MainText1, &RichTextBox::LinkClicked, this, [this](const QString& target) { openLink(target); });
    connect(m.MainText1, &RichTextBox::SelChange, this, &LinkCommands::MainText1_SelChange);
    frmMain::onClick(m.mnuEditItem[EditItem::OpenLink], this, [this] { openLink(m.MainText1->linkAtCaret()); });
}

bool LinkCommands::openLink(const QString& target)
{
    if (!rtf::IsSafeLinkTarget(target))
        return false;
    const QUrl url(target.trimmed(), QUrl::StrictMode);
    if (url.scheme().compare(QLatin1String("mailto"), Qt::CaseInsensitive) == 0)
        return g.desktop.openMail(url.path());
    return g.desktop.openUrl(url.toString());
}

void LinkCommands::MainText1_SelChange()
{
    m.mnuEditItem[EditItem::OpenLink]->setEnabled(!m.MainText1->linkAtCaret().isEmpty());
}

}  // namespace velk
