#pragma once
// Everything the program shows and waits for goes through an Interaction: message
// boxes, the file, folder, font and colour choosers, page setup and the program's own
// modal dialogs. The application hands out a QtInteraction; tests a ScriptedInteraction.
#include <QColor>
#include <QFont>
#include <QPageLayout>
#include <QString>
#include <optional>

class QDialog;
class QWidget;

namespace velk {

enum class MsgIcon { None, Information, Question, Exclamation, Critical };
// YesNoDefaultNo: Yes and No with No as the default button, for a question whose Yes
// does something that cannot be taken back.
enum class MsgButtons { Ok, OkCancel, YesNo, YesNoCancel, RetryCancel, YesNoDefaultNo };
enum class MsgAnswer { Ok, Cancel, Yes, No, Retry };

struct FileDialogRequest {
    QString title;
    QString filter;       // "Diary Files (*.mdb)|*.mdb|All Files (*.*)|*.*" style, '|' separated pairs
    int filterIndex = 1;  // 1-based, which pair is chosen first
    QString defaultExt;   // without the dot
    QString initialDir;
    QString fileName;
    bool fileMustExist = false;
    bool overwritePrompt = false;
};

struct FontChoice {
    QString face;
    int sizeTenths = 100;  // tenths of a point
    int weight = 400;      // 400 normal, 700 bold
    bool italic = false;
    bool underline = false;
    bool strikeOut = false;
    QColor color;
};

class Interaction {
public:
    virtual ~Interaction() = default;

    virtual MsgAnswer messageBox(const QString& text, const QString& title, MsgButtons buttons, MsgIcon icon) = 0;
    virtual std::optional<QString> openFile(const FileDialogRequest& request) = 0;
    virtual std::optional<QString> saveFile(const FileDialogRequest& request) = 0;
    virtual std::optional<QString> chooseFolder(const QString& title, const QString& startDir) = 0;
    virtual std::optional<FontChoice> chooseFont(const FontChoice& initial) = 0;
    virtual std::optional<QColor> chooseColor(const QColor& initial) = 0;
    virtual bool pageSetup(QPageLayout& layout) = 0;
    // Runs one of the program's own modal dialogs; returns its result code
    // (QDialog::Accepted / Rejected or what the dialog's done() was given).
    virtual int exec(QDialog& dialog) = 0;
};

}  // namespace velk
