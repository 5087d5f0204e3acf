/*
 * Serves as the base of the Find and Replace dialogs. Controls are placed at twip positions that
 * the main window converts to pixels. The two check boxes write the shared flags in DiaryGlobals
 * and are set again from them on each show and resize. fitButtons widens the dialog and its
 * controls by the largest factor a button caption needs. Esc and Cancel delete the dialog through
 * WA_DeleteOnClose, which leaves the QPointers that hold it null.
 */
#include "search/ui/SearchDialog.h"

#include "controls/CaptionFit.h"
#include "controls/RichTextBox.h"
#include "window/DiaryGlobals.h"
#include "window/frmMain.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>
#include <cmath>

namespace velk {

SearchDialog::SearchDialog(DiaryGlobals& globals, frmMain& window, const QString& objectName, const QString& caption,
                           int widthTwips, int heightTwips)
    : QDialog(&window, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint),
      g(globals),
      m(window),
      m_widthTwips(widthTwips),
      m_heightTwips(heightTwips)
{
    setObjectName(objectName);
    setWindowTitle(caption);
    setModal(false);
    // Deleting on close makes a cancelled dialog go away, so the next Find makes a new one.
    setAttribute(Qt::WA_DeleteOnClose);

    Label1 = new QLabel(tr("Fi&nd What:"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Text1 = new QLineEdit(this);
    Text1->setObjectName(QStringLiteral("Text1"));
    Label1->setBuddy(Text1);
    Check1 = new QCheckBox(tr(" Match &case"), this);
    Check1->setObjectName(QStringLiteral("Check1"));
    Check2 = new QCheckBox(tr(" Match &whole word only"), this);
    Check2->setObjectName(QStringLiteral("Check2"));
    Command1 = new QPushButton(tr("&Find Next"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setDefault(true);
    // The button starts disabled, and Text1_Change keeps it enabled only while there is text to
    // find.
    Command1->setEnabled(false);
    Command2 = new QPushButton(tr("Cancel"), this);
    Command2->setObjectName(QStringLiteral("Command2"));
    // Cancel is not auto-default, so Enter always goes to Find Next.
    Command2->setAutoDefault(false);

    place(Label1, 120, 195, 975, 255);
    place(Text1, 1200, 170, 2655, 285);

    connect(Text1, &QLineEdit::textChanged, this, [this] { Text1_Change(); });
    connect(Check1, &QCheckBox::clicked, this, [this](bool on) {
        // The shared flag is written at once, so Find Next from the menu uses it without the
        // dialog.
        g.FindMatchCase = on;
        Text1->setFocus();
    });
    connect(Check2, &QCheckBox::clicked, this, [this](bool on) {
        g.FindWholeWord = on;
        Text1->setFocus();
    });
    connect(Command2, &QPushButton::clicked, this, &SearchDialog::Command2_Click);

    // The width in twips was fixed by the constructor's arguments; this sets the fixed size from
    // it and the outer height.
    setOuterHeight(heightTwips);
    placeNearMain();

    // The editor's selected text, all of it selected, so typing replaces it.
    Text1->setText(editor().SelText());
    Text1->selectAll();
    // Called directly because setText with an empty selection on an empty box emits no
    // textChanged.
    Text1_Change();
    showOptions();
}

RichTextBox& SearchDialog::editor() const
{
    return *m.MainText1;
}

void SearchDialog::focusFindText()
{
    activateWindow();
    Text1->setFocus();
}

void SearchDialog::place(QWidget* w, int left, int top, int width, int height) const
{
    int pixels = m.toPixelsX(width);
    // The widths were made for a narrower face: a check box grows to show its caption.
    if (qobject_cast<QCheckBox*>(w))
        pixels = std::max(pixels, w->sizeHint().width());
    w->setGeometry(m.toPixelsX(left), m.toPixelsY(top), pixels, m.toPixelsY(height));
}

void SearchDialog::fitLabels(const QList<QLabel*>& labels, const QList<QLineEdit*>& boxes) const
{
    int right = 0;
    for (QLabel* label : labels) {
        // Labels only grow to their size hint, never shrink; right tracks the rightmost label
        // edge.
        label->resize(std::max(label->width(), label->sizeHint().width()), label->height());
        right = std::max(right, label->geometry().right());
    }
    const int gap = m.toPixelsX(60);
    for (QLineEdit* box : boxes) {
        const QRect r = box->geometry();
        // A box that would overlap a label starts gap pixels after it; its right edge stays, so it
        // becomes narrower.
        if (r.left() < right + gap)
            box->setGeometry(QRect(QPoint(right + gap, r.top()), r.bottomRight()));
    }
}

void SearchDialog::fitButtons()
{
    double scale = 1.0;
    for (const QPushButton* button : findChildren<QPushButton*>()) {
        // The scale is the largest ratio of needed width to current width: a 100-pixel button
        // whose caption is 20 short gives 1.2.
        if (button->width() > 0)
            scale = std::max(scale, double(button->width() + CaptionShortfall(*button)) / button->width());
    }
    if (scale <= 1.0)
        return;
    // The dialog's own controls and those inside its frames, each in its parent.
    for (QWidget* w : findChildren<QWidget*>()) {
        QWidget* parent = w->parentWidget();
        // Only the dialog's direct children and the children of its direct group boxes are scaled;
        // anything deeper moves with its parent.
        if (parent != this && !(qobject_cast<QGroupBox*>(parent) && parent->parentWidget() == this))
            continue;
        const QRect r = w->geometry();
        // Only x and width are scaled, so the dialog grows sideways and keeps its height.
        w->setGeometry(int(r.x() * scale), r.y(), int(std::ceil(r.width() * scale)), r.height());
    }
    // The twip width grows by the same factor, so the fixed size and placement match the widened
    // controls.
    m_widthTwips = int(std::ceil(m_widthTwips * scale));
    setOuterHeight(m_heightTwips);
    placeNearMain();
}

void SearchDialog::setOuterHeight(int heightTwips)
{
    m_heightTwips = heightTwips;
    // The height is given as outer; FrameTwips is taken off for the fixed client size.
    setFixedSize(m.toPixelsX(m_widthTwips), m.toPixelsY(heightTwips - FrameTwips));
}

void SearchDialog::placeNearMain()
{
    // A minimized or maximized dialog is not moved.
    if (isMinimized() || isMaximized())
        return;
    move(m.dialogPositionNear(m_widthTwips, m_heightTwips));
}

void SearchDialog::Text1_Change()
{
    Command1->setEnabled(!Text1->text().isEmpty());
}

void SearchDialog::showOptions()
{
    Check1->setChecked(g.FindMatchCase);
    Check2->setChecked(g.FindWholeWord);
}

void SearchDialog::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    // Resizing and showing set the check boxes from the shared flags again, so changes made in the
    // other dialog show here.
    showOptions();
}

void SearchDialog::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    showOptions();
}

void SearchDialog::reject()
{
    // Esc and "Cancel" unload the dialog (WA_DeleteOnClose), as the end of the program does.
    QDialog::reject();
    // reject alone only hides; close triggers WA_DeleteOnClose, so the dialog is deleted.
    close();
}

void SearchDialog::Command2_Click()
{
    reject();
}

}  // namespace velk
