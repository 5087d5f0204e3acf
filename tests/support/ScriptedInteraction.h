#pragma once
// Test stand-in for every modal the program shows. Records each call with its exact
// text, title, buttons and icon, and answers from queues filled in advance. A modal
// dialog is answered by a scripted step that fills its fields and presses its buttons;
// no nested event loop ever runs.
#include "platform/Interaction.h"

#include <QDialog>
#include <QList>
#include <deque>
#include <functional>

namespace velk::test {

struct RecordedCall {
    QString kind;  // "message", "open", "save", "folder", "font", "color", "pageSetup", "dialog"
    QString text;  // message text, or the dialog's objectName / class name
    QString title;
    MsgButtons buttons = MsgButtons::Ok;
    MsgIcon icon = MsgIcon::None;
    FileDialogRequest file;  // for "open" and "save"
};

class ScriptedInteraction final : public Interaction {
public:
    using DialogStep = std::function<int(QDialog&)>;

    // Answers, used in order; an empty queue gives the box's safe answer (Ok, No, Cancel)
    // and no file, folder, font or colour.
    void answer(MsgAnswer a) { m_answers.push_back(a); }
    void openFileAnswer(std::optional<QString> path) { m_open.push_back(std::move(path)); }
    void saveFileAnswer(std::optional<QString> path) { m_save.push_back(std::move(path)); }
    void folderAnswer(std::optional<QString> path) { m_folders.push_back(std::move(path)); }
    void fontAnswer(std::optional<FontChoice> f) { m_fonts.push_back(std::move(f)); }
    void colorAnswer(std::optional<QColor> c) { m_colors.push_back(std::move(c)); }
    // The step runs in place of the dialog's exec(); its return value is the result.
    // Without a step, a dialog is rejected.
    void dialogStep(DialogStep step) { m_steps.push_back(std::move(step)); }

    const QList<RecordedCall>& calls() const { return m_calls; }
    QList<RecordedCall> messages() const;
    QString lastMessage() const;
    void clear() { m_calls.clear(); }
    bool allAnswersUsed() const;

    MsgAnswer messageBox(const QString& text, const QString& title, MsgButtons buttons, MsgIcon icon) override;
    std::optional<QString> openFile(const FileDialogRequest& request) override;
    std::optional<QString> saveFile(const FileDialogRequest& request) override;
    std::optional<QString> chooseFolder(const QString& title, const QString& startDir) override;
    std::optional<FontChoice> chooseFont(const FontChoice& initial) override;
    std::optional<QColor> chooseColor(const QColor& initial) override;
    bool pageSetup(QPageLayout& layout) override;
    int exec(QDialog& dialog) override;

private:
    QList<RecordedCall> m_calls;
    std::deque<MsgAnswer> m_answers;
    std::deque<std::optional<QString>> m_open, m_save, m_folders;
    std::deque<std::optional<FontChoice>> m_fonts;
    std::deque<std::optional<QColor>> m_colors;
    std::deque<DialogStep> m_steps;
};

}  // namespace velk::test
