/*
 * Edits the left, right and hanging indents and the alignment of the paragraphs selected in the
 * main window's editor. The constructor reads each value from the RichTextBox and shows it as a
 * measurement; values that differ between paragraphs show the mixed form. OK checks all three
 * boxes before writing anything. It then writes each length and the alignment only where the value
 * changed and the paragraphs did not differ.
 */
#include "editor/ui/frmPara.h"

#include "controls/RichTextBox.h"
#include "editor/logic/Measurement.h"
#include "window/frmMain.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace velk {

namespace {

// A Mixed value shows the mixed form instead of a length, so the user can see that the paragraphs
// differ.
QString shown(int twips)
{
    return twips == Mixed ? measure::mixedShownForm() : measure::shownForm(twips);
}

QLineEdit* measurementBox(const char* name)
{
    auto* box = new QLineEdit;
    box->setObjectName(QLatin1String(name));
    return box;
}

}  // namespace

frmPara::frmPara(DiaryGlobals& globals, frmMain& window)
    : ParagraphDialogBase(globals, window, measure::ParagraphLimit, 4140, 2685)
{
    setObjectName(QStringLiteral("frmPara"));
    setWindowTitle(tr("Paragraph"));

    Frame1 = new QGroupBox(tr("Indentation"));
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Text1 = measurementBox("Text1");
    Text2 = measurementBox("Text2");
    Text3 = measurementBox("Text3");
    auto* grid = new QGridLayout(Frame1);
    // The captions are only marked here; tr(caption) in the loop translates them in this dialog's
    // context.
    const std::pair<const char*, QLineEdit*> rows[] = {
        //: The left indent
        {QT_TR_NOOP("&Left:"), Text1},
        //: The right indent
        {QT_TR_NOOP("&Right:"), Text2},
        //: The hanging indent: how far the lines after the first stand out of it
        {QT_TR_NOOP("&Hanging:"), Text3}};
    int row = 0;
    // Each caption goes in column 0 and its box in column 1, on rows 0 to 2. The label's buddy
    // lets its mnemonic move focus to the box.
    for (const auto& [caption, box] : rows) {
        auto* label = new QLabel(tr(caption));
        label->setBuddy(box);
        grid->addWidget(label, row, 0);
        grid->addWidget(box, row, 1);
        ++row;
    }

    Combo1 = new QComboBox;
    Combo1->setObjectName(QStringLiteral("Combo1"));
    // Editable with NoInsert lets the box show blank text for mixed alignment, and typed text
    // never becomes a new list item.
    Combo1->setEditable(true);
    Combo1->setInsertPolicy(QComboBox::NoInsert);
    //: The paragraphs' alignment
    Combo1->addItems({tr("Left"),
                      //: The paragraphs' alignment
                      tr("Right"),
                      //: The paragraphs' alignment
                      tr("Center")});
    auto* alignLabel = new QLabel(tr("&Alignment"));
    alignLabel->setBuddy(Combo1);

    Command1 = new QPushButton(tr("OK"));
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setDefault(true);
    Command2 = new QPushButton(tr("Cancel"));
    Command2->setObjectName(QStringLiteral("Command2"));

    auto* right = new QVBoxLayout;
    right->addWidget(alignLabel);
    right->addWidget(Combo1);
    right->addStretch();
    right->addWidget(Command1);
    right->addWidget(Command2);
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(Frame1, 1);
    layout->addLayout(right);

    connect(Command1, &QPushButton::clicked, this, &frmPara::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &frmPara::Command2_Click);

    const RichTextBox& text = *m.MainText1;
    Text1->setText(shown(text.SelIndent()));
    Text2->setText(shown(text.SelRightIndent()));
    Text3->setText(shown(text.SelHangingIndent()));
    // Paragraphs that differ in alignment show no entry.
    const int alignment = text.SelAlignment();
    // The list order Left, Right, Center matches alignment values 0 to 2. Any other value, such as
    // Mixed, clears both the selection and the text.
    if (alignment >= 0 && alignment <= 2)
        Combo1->setCurrentIndex(alignment);
    else {
        Combo1->setCurrentIndex(-1);
        Combo1->setEditText(QString());
    }
    Text1->selectAll();
    Text1->setFocus();
}

// MatchFixedString compares without case. Typed "center" gives 2, and blank or unknown text gives
// -1.
int frmPara::listPosition() const
{
    // Text typed into the box that names no entry gives no position.
    return Combo1->findText(Combo1->currentText(), Qt::MatchFixedString);
}

void frmPara::Command1_Click()
{
    // The checked texts are kept so that the write loop uses what checkBox accepted, not the raw
    // box text.
    QString checked[3];
    QLineEdit* const boxes[3] = {Text1, Text2, Text3};
    for (int i = 0; i < 3; ++i)
        if (!checkBox(boxes[i], checked[i]))
            return;  // the dialog stays open, nothing written yet

    RichTextBox& text = *m.MainText1;
    // Pairs each getter with its setter so that a single loop handles the three indents in the
    // same order as the boxes.
    struct Attribute {
        int (RichTextBox::*read)() const;
        void (RichTextBox::*write)(int);
    };
    const Attribute attributes[3] = {{&RichTextBox::SelIndent, &RichTextBox::setSelIndent},
                                     {&RichTextBox::SelRightIndent, &RichTextBox::setSelRightIndent},
                                     {&RichTextBox::SelHangingIndent, &RichTextBox::setSelHangingIndent}};
    for (int i = 0; i < 3; ++i) {
        const Attribute& a = attributes[i];
        const int twips = measure::appliedTwips(checked[i]);
        const int current = (text.*a.read)();
        // A length that differs between the paragraphs is left as it is.
        if (current != Mixed && twips != current)
            (text.*a.write)(twips);
    }

    const int position = listPosition();
    const int alignment = text.SelAlignment();
    // The alignment is written only when the text names a list entry, the paragraphs share one
    // alignment, and the entry differs from it.
    if (position >= 0 && alignment != Mixed && position != alignment)
        text.setSelAlignment(position);
    accept();
}

void frmPara::Command2_Click()
{
    reject();
}

}  // namespace velk
