/*
 * Stands in for the program's modals: each call is first appended to m_calls as a RecordedCall,
 * then answered from the front of the queue for its kind, or with a fallback when that queue is
 * empty. Answers of one kind are used in the order the program asks, so a test queues them in that
 * order. messages and lastMessage filter the record, and allAnswersUsed reports whether every
 * queue was drained.
 */
#include "ScriptedInteraction.h"

namespace velk::test {

namespace {
// Pops and returns the front of queue; an empty queue is left untouched and gives fallback.
template <typename T>
T takeOr(std::deque<T>& queue, T fallback)
{
    if (queue.empty())
        return fallback;
    T v = std::move(queue.front());
    queue.pop_front();
    return v;
}
}  // namespace

QList<RecordedCall> ScriptedInteraction::messages() const
{
    QList<RecordedCall> out;
    // Keeps only message boxes, in call order, dropping file, folder, font, colour and dialog
    // calls.
    for (const auto& c : m_calls)
        if (c.kind == QLatin1String("message"))
            out << c;
    return out;
}

QString ScriptedInteraction::lastMessage() const
{
    const auto m = messages();
    return m.isEmpty() ? QString() : m.last().text;
}

bool ScriptedInteraction::allAnswersUsed() const
{
    return m_answers.empty() && m_open.empty() && m_save.empty() && m_folders.empty() && m_fonts.empty() &&
           m_colors.empty() && m_steps.empty();
}

MsgAnswer ScriptedInteraction::messageBox(const QString& text, const QString& title, MsgButtons buttons, MsgIcon icon)
{
    RecordedCall call{QStringLiteral("message"), text, title, buttons, icon, {}};
    m_calls << call;
    // The fallback follows the buttons: Ok for an Ok-only box, No for YesNo or YesNoDefaultNo, and
    // Cancel for any other set, such as OkCancel.
    MsgAnswer fallback = MsgAnswer::Ok;
    if (buttons == MsgButtons::YesNo || buttons == MsgButtons::YesNoDefaultNo)
        fallback = MsgAnswer::No;
    else if (buttons != MsgButtons::Ok)
        fallback = MsgAnswer::Cancel;
    return takeOr(m_answers, fallback);
}

std::optional<QString> ScriptedInteraction::openFile(const FileDialogRequest& request)
{
    m_calls << RecordedCall{QStringLiteral("open"), QString(), request.title, MsgButtons::Ok, MsgIcon::None, request};
    return takeOr(m_open, std::optional<QString>());
}

std::optional<QString> ScriptedInteraction::saveFile(const FileDialogRequest& request)
{
    m_calls << RecordedCall{QStringLiteral("save"), QString(), request.title, MsgButtons::Ok, MsgIcon::None, request};
    return takeOr(m_save, std::optional<QString>());
}

std::optional<QString> ScriptedInteraction::chooseFolder(const QString& title, const QString& startDir)
{
    m_calls << RecordedCall{QStringLiteral("folder"), startDir, title, MsgButtons::Ok, MsgIcon::None, {}};
    return takeOr(m_folders, std::optional<QString>());
}

std::optional<FontChoice> ScriptedInteraction::chooseFont(const FontChoice& initial)
{
    m_calls << RecordedCall{QStringLiteral("font"), initial.face, QString(), MsgButtons::Ok, MsgIcon::None, {}};
    return takeOr(m_fonts, std::optional<FontChoice>());
}

std::optional<QColor> ScriptedInteraction::chooseColor(const QColor& initial)
{
    m_calls << RecordedCall{QStringLiteral("color"), initial.name(), QString(), MsgButtons::Ok, MsgIcon::None, {}};
    return takeOr(m_colors, std::optional<QColor>());
}

bool ScriptedInteraction::pageSetup(QPageLayout&)
{
    // Page setup has no answer queue, so it is recorded and always declined.
    m_calls << RecordedCall{QStringLiteral("pageSetup"), QString(), QString(), MsgButtons::Ok, MsgIcon::None, {}};
    return false;
}

int ScriptedInteraction::exec(QDialog& dialog)
{
    // A dialog without an objectName is recorded by its class name.
    const QString name =
        dialog.objectName().isEmpty() ? QString::fromLatin1(dialog.metaObject()->className()) : dialog.objectName();
    m_calls << RecordedCall{QStringLiteral("dialog"), name, dialog.windowTitle(), MsgButtons::Ok, MsgIcon::None, {}};
    if (m_steps.empty())
        return QDialog::Rejected;
    // The step is taken off the queue before it runs, so each step answers exactly one dialog.
    DialogStep step = std::move(m_steps.front());
    m_steps.pop_front();
    return step(dialog);
}

}  // namespace velk::test
