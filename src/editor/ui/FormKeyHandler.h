#pragma once
// The main window's key handler (Form_KeyDown): the formatting and editing shortcuts of
// the editor. With key preview on it sees every key meant for a control of the main
// window before that control does, and a key it handles never reaches the control.
#include <QObject>

namespace velk {

class DiaryGlobals;
class EditCommands;
class FormatCommands;
class frmMain;

class FormKeyHandler : public QObject {
    Q_OBJECT
public:
    FormKeyHandler(frmMain& m, DiaryGlobals& g, EditCommands& edit, FormatCommands& format);
    ~FormKeyHandler() override;

    // Key preview: on, the handler sees keys first. Alt switches it off; the editor's
    // focus and the Timer1 poll switch it on again.
    bool keyPreview() const { return m_keyPreview; }
    void setKeyPreview(bool on) { m_keyPreview = on; }

    // Runs the rule for the key code and shift state (1 Shift, 2 Ctrl, 4 Alt); sets
    // keyCode to 0 when the key is handled and must not reach the focused control.
    void Form_KeyDown(int& keyCode, int shift);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool isForThisWindow(QObject* receiver) const;
    bool wouldHandle(int keyCode, int shift) const;
    void stepIndent(int delta);
    void stepHangingIndent(int delta);
    void stepFontSize(int delta);
    void applyDefaultFont();

    frmMain& m;
    DiaryGlobals& g;
    EditCommands& edit;
    FormatCommands& format;
    bool m_keyPreview = true;
};

}  // namespace velk
