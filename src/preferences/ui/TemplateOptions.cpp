/*
 * Puts the template's "start new entries" switch and its editor button into the options dialog. An
 * accepted edit writes the template file at once, without waiting for the dialog's own OK; only
 * the checkbox waits for apply.
 */
#include "preferences/ui/TemplateOptions.h"

#include "preferences/ui/frmTemplate.h"
#include "window/DiaryGlobals.h"

#include <QCheckBox>
#include <QDir>
#include <QHBoxLayout>
#include <QPushButton>

namespace velk {

TemplateOptions::TemplateOptions(DiaryGlobals& globals, const QString& templatePath, QWidget* parent)
    : QGroupBox(tr("Template"), parent), g(globals), m_path(templatePath)
{
    setObjectName(QStringLiteral("FrameTemplate"));
    CheckTemplate = new QCheckBox(tr("Start &new entries with the template"));
    CheckTemplate->setObjectName(QStringLiteral("CheckTemplate"));
    CheckTemplate->setChecked(g.StartWithTemplate != 0);
    CommandTemplate = new QPushButton(tr("&Edit Template..."));
    CommandTemplate->setObjectName(QStringLiteral("CommandTemplate"));

    auto* layout = new QHBoxLayout(this);
    layout->addWidget(CheckTemplate, 1);
    layout->addWidget(CommandTemplate);

    connect(CheckTemplate, &QCheckBox::clicked, this, &TemplateOptions::changed);
    connect(CommandTemplate, &QPushButton::clicked, this, &TemplateOptions::editTemplate);
}

void TemplateOptions::editTemplate()
{
    // The editor opens on the file's current text, which is empty when there is no template, with
    // the options window as its parent.
    frmTemplate editor(ReadTemplate(m_path), g, window());
    if (g.ui.exec(editor) != QDialog::Accepted)
        return;
    // An accepted empty template deletes the file through WriteTemplate. Any failure leaves the
    // old template in place and shows the path in native form.
    if (!WriteTemplate(editor.templateRtf(), m_path))
        //: %1 is the template file's path
        g.msg(tr("The template could not be saved to %1.").arg(QDir::toNativeSeparators(m_path)), MsgButtons::Ok,
              MsgIcon::Exclamation);
}

bool TemplateOptions::apply()
{
    const qint16 start = CheckTemplate->isChecked() ? 1 : 0;
    if (start == g.StartWithTemplate)
        return false;
    g.StartWithTemplate = start;
    return true;
}

}  // namespace velk
