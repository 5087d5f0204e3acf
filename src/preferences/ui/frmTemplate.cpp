/*
 * Edits the entry template in a dialog. Three checkable buttons set bold, italic and underline on
 * the editor's selection. Each change of the editor's current format sets the buttons back, so
 * they follow the cursor. The caller passes the template's rich text and reads the result through
 * templateRtf. An empty template starts in the preferences' default font.
 */
#include "preferences/ui/frmTemplate.h"

#include "controls/RichTextBox.h"
#include "preferences/settings/Preferences.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace velk {

namespace {

// Builds a checkable button whose tooltip names the action and its shortcut in the platform's own
// notation, such as "Bold (Ctrl+B)". The shortcut clicks the button, so the key runs the same
// handler as the mouse.
QToolButton* formatButton(const char* name, const QString& text, const QString& tip, const QKeySequence& key)
{
    auto* button = new QToolButton;
    button->setObjectName(QLatin1String(name));
    button->setText(text);
    button->setToolTip(tip + QStringLiteral(" (") + key.toString(QKeySequence::NativeText) + u')');
    button->setAccessibleName(tip);
    button->setCheckable(true);
    button->setShortcut(key);
    return button;
}

}  // namespace

frmTemplate::frmTemplate(const QString& rtf, const Preferences& prefs, QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmTemplate"));
    setWindowTitle(tr("Entry Template"));

    //: The face of the Bold button: one letter, drawn in bold
    CommandBold = formatButton("CommandBold", tr("B"), tr("Bold"), QKeySequence::Bold);
    //: The face of the Italic button: one letter, drawn in italics
    CommandItalic = formatButton("CommandItalic", tr("I"), tr("Italic"), QKeySequence::Italic);
    //: The face of the Underline button: one letter, drawn underlined
    CommandUnderline = formatButton("CommandUnderline", tr("U"), tr("Underline"), QKeySequence::Underline);
    // Each face is drawn in the style it applies, so the letter on the Bold button shows in bold,
    // and likewise for the others.
    QFont bold = CommandBold->font();
    bold.setBold(true);
    CommandBold->setFont(bold);
    QFont italic = CommandItalic->font();
    italic.setItalic(true);
    CommandItalic->setFont(italic);
    QFont underline = CommandUnderline->font();
    underline.setUnderline(true);
    CommandUnderline->setFont(underline);

    TextTemplate = new RichTextBox;
    TextTemplate->setObjectName(QStringLiteral("TextTemplate"));
    TextTemplate->setAccessibleName(tr("Template"));
    QFont base(prefs.FontName);
    // A size of zero or less in the preferences becomes 1 point, since QFont takes no point size
    // below 1.
    base.setPointSize(qMax(1, int(prefs.FontSize)));
    TextTemplate->setBaseFont(base);
    TextTemplate->setTextRTF(rtf);
    // An empty template gets the preferences' default font, colour and styles at the cursor, so
    // the first text typed looks as a new entry does.
    if (rtf.isEmpty()) {
        TextTemplate->setSelFontName(prefs.FontName);
        TextTemplate->setSelFontSize(int(prefs.FontSize));
        TextTemplate->setSelBold(prefs.FontBold);
        TextTemplate->setSelColor(prefs.FontColor);
        TextTemplate->setSelItalic(prefs.FontItalic);
        TextTemplate->setSelUnderline(prefs.FontUnderline);
    }
    TextTemplate->setMinimumSize(360, 160);

    //: Keep "{date}" as it is: the program puts the entry's date in its place
    LabelFields = new QLabel(tr("{date} becomes the entry's date."));
    LabelFields->setObjectName(QStringLiteral("LabelFields"));

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    CommandOK = buttons->button(QDialogButtonBox::Ok);
    CommandOK->setObjectName(QStringLiteral("CommandOK"));
    CommandCancel = buttons->button(QDialogButtonBox::Cancel);
    CommandCancel->setObjectName(QStringLiteral("CommandCancel"));
    // Neither button is an auto-default, so Enter does not close the dialog through OK.
    CommandOK->setAutoDefault(false);
    CommandCancel->setAutoDefault(false);

    auto* bar = new QHBoxLayout;
    for (QToolButton* button : {CommandBold, CommandItalic, CommandUnderline})
        bar->addWidget(button);
    bar->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(bar);
    layout->addWidget(TextTemplate, 1);
    layout->addWidget(LabelFields);
    layout->addWidget(buttons);

    connect(CommandBold, &QToolButton::clicked, this, [this](bool on) { TextTemplate->setSelBold(on ? 1 : 0); });
    connect(CommandItalic, &QToolButton::clicked, this, [this](bool on) { TextTemplate->setSelItalic(on ? 1 : 0); });
    connect(CommandUnderline, &QToolButton::clicked, this,
            [this](bool on) { TextTemplate->setSelUnderline(on ? 1 : 0); });
    connect(TextTemplate, &QTextEdit::currentCharFormatChanged, this, &frmTemplate::showSelectionFormat);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // Called once directly so the buttons match the loaded template before the cursor first moves.
    showSelectionFormat();
    TextTemplate->setFocus();
}

QString frmTemplate::templateRtf() const
{
    // An editor left empty gives an empty string, which stands for no template, rather than the
    // rich text of an empty document.
    return TextTemplate->document()->isEmpty() ? QString() : TextTemplate->TextRTF();
}

void frmTemplate::showSelectionFormat()
{
    // A button is checked only when the editor reports exactly 1 for its style.
    CommandBold->setChecked(TextTemplate->SelBold() == 1);
    CommandItalic->setChecked(TextTemplate->SelItalic() == 1);
    CommandUnderline->setChecked(TextTemplate->SelUnderline() == 1);
}

}  // namespace velk
