#pragma once
// The Help menu: the help window's contents, What's This mode, the about box; and the
// What's This text of every control of every window, with its link into the help. F1
// on a control shows its text; a link in a text opens its page.
#include <QObject>
#include <QPointer>

class QWidget;

namespace velk {

class DiaryGlobals;
class HelpWindow;
class frmMain;

class HelpCommands : public QObject {
    Q_OBJECT
public:
    HelpCommands(frmMain& f, DiaryGlobals& g);
    ~HelpCommands() override;

    void mnuHelpItem_Click(int Index);

    // The program's help window, made on first use.
    HelpWindow& helpWindow();

    // Gives every named control of a window (and the main window's menu items and bar
    // buttons) a What's This text, unless it has its own.
    static void giveWhatsThis(QWidget& window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    frmMain& f;
    DiaryGlobals& g;
    QPointer<HelpWindow> m_help;
};

}  // namespace velk
