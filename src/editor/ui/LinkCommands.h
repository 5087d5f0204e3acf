#pragma once
// Opening the links of an entry: a Ctrl+click on a link, or the Edit menu's "Open &Link"
// item for the link the caret is in. Only web and mail addresses go to the desktop; a
// link written by another program may name anything (javascript:, file:, a program),
// and those are never opened.
#include <QObject>
#include <QString>

namespace velk {

class DiaryGlobals;
class frmMain;

class LinkCommands : public QObject {
    Q_OBJECT
public:
    LinkCommands(frmMain& m, DiaryGlobals& g);

    // Hands the target to the desktop when it is a safe link target (an http, https or
    // mailto address: editor/richtext/LinkTargets.h); returns whether it did.
    bool openLink(const QString& target);

    // "Open &Link" is enabled while the caret is in a link.
    void MainText1_SelChange();

private:
    frmMain& m;
    DiaryGlobals& g;
};

}  // namespace velk
