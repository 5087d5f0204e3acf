#pragma once
#include "platform/Interaction.h"

class QMessageBox;

namespace velk {

// The real dialogs. `parent` is the window the boxes are centred over (may be null).
class QtInteraction final : public Interaction {
public:
    explicit QtInteraction(QWidget* parent = nullptr) : m_parent(parent) {}
    void setParent(QWidget* parent) { m_parent = parent; }

    MsgAnswer messageBox(const QString& text, const QString& title, MsgButtons buttons, MsgIcon icon) override;
    std::optional<QString> openFile(const FileDialogRequest& request) override;
    std::optional<QString> saveFile(const FileDialogRequest& request) override;
    std::optional<QString> chooseFolder(const QString& title, const QString& startDir) override;
    std::optional<FontChoice> chooseFont(const FontChoice& initial) override;
    std::optional<QColor> chooseColor(const QColor& initial) override;
    bool pageSetup(QPageLayout& layout) override;
    int exec(QDialog& dialog) override;

private:
    QWidget* m_parent;
};

// Sets up a message box: text, title, icon, buttons, and the frame of a fixed dialog.
void PrepareMessageBox(QMessageBox& box, const QString& text, const QString& title, MsgButtons buttons, MsgIcon icon);

// "Text Files (*.txt)|*.txt|All Files (*.*)|*.*" into Qt's ";;" filter list.
QStringList qtFilters(const QString& pipeFilter);

}  // namespace velk
