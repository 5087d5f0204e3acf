#include "editor/ui/FormatCommands.h"

#include "controls/RichTextBox.h"
#include "editor/ui/EditCommands.h"
#include "controls/ListChoice.h"
#include "editor/logic/ByteText.h"
#include "editor/logic/FormatRules.h"
#include "editor/ui/frmPara.h"
#include "editor/ui/frmTabs.h"
#include "editor/richtext/OleColor.h"
#include "window/DiaryGlobals.h"
#include "window/MenuIndex.h"
#include "window/frmMain.h"

#include <QAction>
#include <QComboBox>
#include <QTextCursor>
#include <cmath>

namespace velk {

namespace {

constexpr int FaceNameLastIndex = 31;  // the font record's face name holds 32 bytes

void showButtonState(ToolBar& bar, const char* key, int value)
{
    const QString k = QLatin1String(key);
    if (value == Mixed) {
        bar.setMixedState(k, true);  // the pressed state stays as it was
        return;
    }
    bar.setValue(k, value != 0 ? 1 : 0);
    bar.setMixedState(k, false);
}

}  // namespace

FormatCommands::FormatCommands(frmMain& window, DiaryGlobals& globals, EditCommands& editCommands)
    : m(window), g(globals), edit(editCommands)
{
    setObjectName(QStringLiteral("FormatCommands"));
    new ListChoiceWatcher(m.Combo1, [this] { Combo1_Click(); });
    new ListChoiceWatcher(m.Combo2, [this] { Combo2_Click(); });
    for (int i = 0; i < m.mnuFormatItem.size(); ++i)
        frmMain::onClick(m.mnuFormatItem[i], this, [this, i] { mnuFormatItem_Click(i); });
    connect(m.Toolbar2, &ToolBar::ButtonClick, this, &FormatCommands::Toolbar2_ButtonClick);
    // A newly shown entry's text decides the format bar.
    connect(&g, &DiaryGlobals::pageShown, this, [this] { g.UpdateFormatButtons(); });
}

void FormatCommands::Toolbar2_ButtonClick(QAction* button)
{
    if (!button)
        return;
    RichTextBox& text = *m.MainText1;
    const QString key = button->objectName();
    if (key == QLatin1String("left"))
        text.setSelAlignment(0);
    else if (key == QLatin1String("center"))
        text.setSelAlignment(2);
    else if (key == QLatin1String("right"))
        text.setSelAlignment(1);
    else if (key == QLatin1String("bold"))
        text.setSelBold(toggledValue(text.SelBold(), Mixed));
    else if (key == QLatin1String("italic"))
        text.setSelItalic(toggledValue(text.SelItalic(), Mixed));
    else if (key == QLatin1String("underline"))
        text.setSelUnderline(toggledValue(text.SelUnderline(), Mixed));
    else if (key == QLatin1String("color")) {
        // The dialog starts on black, with no custom colours kept from an earlier call.
        if (const std::optional<QColor> chosen = g.ui.chooseColor(QColor(0, 0, 0)))
            text.setSelColor(oleFromColor(*chosen));
    } else if (key == QLatin1String("bullet")) {
        QTextCursor oneUndoStep(text.document());
        oneUndoStep.beginEditBlock();
        text.toggleSelBullet();
        // Bullets turned off from the bar take their hanging indent with them.
        if (text.SelBullet() == 0)
            text.setSelHangingIndent(0);
        oneUndoStep.endEditBlock();
    }
    edit.MainText1_SelChange();
    text.setFocus();
}

void FormatCommands::mnuFormatItem_Click(int index)
{
    RichTextBox& text = *m.MainText1;
    switch (index) {
    case 0: fontDialog(); return;           // refreshes the bar itself, when confirmed
    case 1: text.toggleSelBullet(); break;  // the hanging indent stays
    case 2: {
        frmPara dialog(g, m);
        g.ui.exec(dialog);
        break;
    }
    case 3: {
        frmTabs dialog(g, m);
        g.ui.exec(dialog);
        break;
    }
    case FormatItem::Superscript:
    case FormatItem::Subscript: {
        // The item of the script the selection is in already turns it back to normal.
        const int script = index == FormatItem::Superscript ? 1 : -1;
        text.setSelScript(text.SelScript() == script ? 0 : script);
        edit.MainText1_SelChange();
        break;
    }
    default: return;
    }
    UpdateFormatButtons();
}

FontChoice FormatCommands::fontRecordFromSelection() const
{
    const RichTextBox& text = *m.MainText1;
    FontChoice font;  // the platform's record starts zeroed: no size, no weight, black
    font.sizeTenths = 0;
    font.weight = 0;
    font.color = QColor(0, 0, 0);
    const int bold = text.SelBold();
    if (bold != Mixed)
        font.weight = bold ? 700 : 400;
    const int italic = text.SelItalic();
    if (italic != Mixed)
        font.italic = italic != 0;
    const int underline = text.SelUnderline();
    if (underline != Mixed)
        font.underline = underline != 0;
    const double size = text.SelFontSize();
    if (size != MixedSize)
        font.sizeTenths = int(std::lround(size * 10));
    QByteArray face;
    StringToBytes(text.SelFontName(), FaceNameLastIndex, face);
    font.face = StringFromBytes(face);
    return font;
}

void FormatCommands::fontDialog()
{
    RichTextBox& text = *m.MainText1;
    const std::optional<FontChoice> chosen = g.ui.chooseFont(fontRecordFromSelection());
    if (!chosen)
        return;  // cancelled: nothing changes, the bar stays as it is

    QByteArray chosenFace;
    StringToBytes(chosen->face, FaceNameLastIndex, chosenFace);
    const QString name = StringFromBytes(chosenFace);
    if (!name.isEmpty())
        text.setSelFontName(name);
    text.setSelFontSize(chosen->sizeTenths / 10.0);
    text.setSelBold(chosen->weight > 500 ? -1 : 0);
    text.setSelItalic(chosen->italic ? -1 : 0);
    text.setSelUnderline(chosen->underline ? -1 : 0);
    // The colour and strike-out chosen in the dialog are not applied.
    UpdateFormatButtons();
}

void FormatCommands::Combo1_Click()
{
    m.MainText1->setSelFontName(m.Combo1->currentText());
}

void FormatCommands::Combo2_Click()
{
    bool ok = false;
    const double points = m.Combo2->currentText().trimmed().toDouble(&ok);
    if (ok)
        m.MainText1->setSelFontSize(points);
}

void FormatCommands::UpdateFormatButtons()
{
    ShowSelectionFormat(m);
}

void ShowSelectionFormat(frmMain& m)
{
    RichTextBox& text = *m.MainText1;
    // Showing a value in a list is no choice from it: nothing is written back.
    m.Combo1->setEditText(text.SelFontName());  // empty when mixed
    const double size = text.SelFontSize();
    m.Combo2->setEditText(size == MixedSize ? QString() : sizeListText(size));

    const int alignment = text.SelAlignment();
    m.Toolbar2->setValue(QStringLiteral("left"), alignment == 0 ? 1 : 0);
    m.Toolbar2->setValue(QStringLiteral("right"), alignment == 1 ? 1 : 0);
    m.Toolbar2->setValue(QStringLiteral("center"), alignment == 2 ? 1 : 0);

    showButtonState(*m.Toolbar2, "bold", text.SelBold());
    showButtonState(*m.Toolbar2, "italic", text.SelItalic());
    showButtonState(*m.Toolbar2, "underline", text.SelUnderline());
    showButtonState(*m.Toolbar2, "bullet", text.SelBullet());
    const int script = text.SelScript();
    m.mnuFormatItem[FormatItem::Superscript]->setChecked(script == 1);
    m.mnuFormatItem[FormatItem::Subscript]->setChecked(script == -1);
}

void DiaryGlobals::UpdateFormatButtons()
{
    if (main)
        ShowSelectionFormat(*main);
}

}  // namespace velk
