#include "editor/ui/TemplateCommands.h"

#include "controls/RichTextBox.h"
#include "editor/richtext/TemplateFields.h"
#include "store/diary/Recovery.h"
#include "window/DiaryGlobals.h"
#include "window/MenuIndex.h"
#include "window/frmMain.h"

#include <QKeyEvent>
#include <QTextCursor>
#include <QTextDocument>

namespace velk {

TemplateCommands::TemplateCommands(frmMain& window, DiaryGlobals& globals, const QString& templatePath)
    : m(window), g(globals), m_path(templatePath)
{
    setObjectName(QStringLiteral("TemplateCommands"));
    frmMain::onClick(m.mnuInsertItem[InsertItem::Template], this, [this] {
        InsertTemplate();
        m.MainText1->setFocus();
    });
    connect(&g, &DiaryGlobals::pageShown, this,
            [this](const QString& dateKey, bool stored) { m_newDate = !stored && dateKey != store::NotesPage; });
    connect(&g, &DiaryGlobals::diaryClosing, this, [this] { m_newDate = false; });
    m.MainText1->installEventFilter(this);
}

QString TemplateCommands::filledTemplate() const
{
    const QDate date(g.CurrentYear, g.CurrentMonth, g.CurrentDay);
    return richtext::FillTemplate(ReadTemplate(m_path), date);
}

void TemplateCommands::InsertTemplate()
{
    if (g.DiaryPath.isEmpty() || m.MainText1->isReadOnly())
        return;
    const QString rtf = filledTemplate();
    if (rtf.isEmpty()) {
        //: Options and Miscellaneous are the names of the Options window and of its tab
        g.msg(tr("There is no template yet. Write one in Options, on the Miscellaneous tab."));
        return;
    }
    m.MainText1->setSelRTF(rtf);
}

void TemplateCommands::startNewEntry()
{
    m_newDate = false;
    const QString rtf = filledTemplate();
    if (rtf.isEmpty())
        return;
    // The page is empty: the template becomes its text, and the typed character follows
    // the template's last line (not on a line of its own after it).
    m.MainText1->setTextRTF(rtf);
    m.MainText1->moveCursor(QTextCursor::End);
}

bool TemplateCommands::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m.MainText1 && event->type() == QEvent::KeyPress && m_newDate) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const bool typesText = !key->text().isEmpty() &&
                               (key->text().at(0).isPrint() || key->key() == Qt::Key_Return ||
                                key->key() == Qt::Key_Enter || key->key() == Qt::Key_Tab) &&
                               !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
        if (typesText) {
            // (A click into the editor already marks the entry changed: the empty page is
            // what tells that nothing was written here yet.)
            if (g.StartWithTemplate != 0 && !m.MainText1->isReadOnly() && m.MainText1->document()->isEmpty())
                startNewEntry();
            else
                m_newDate = false;
        }
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace velk
