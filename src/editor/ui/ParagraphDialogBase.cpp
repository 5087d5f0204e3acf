/*
 * Gives the paragraph and tab stops dialogs their fixed size and position, both worked out from
 * twips through the main window, and their measurement check. Subclasses call checkBox for each
 * box. checkBox runs CheckValid, which turns measure::check's verdict into 0 or 1 and shows any
 * refusal message, and on refusal returns the user to the box. showEvent widens the dialog once
 * when a button caption is clipped.
 */
#include "editor/ui/ParagraphDialogBase.h"

#include "platform/ui/FixedDialog.h"
#include "controls/CaptionFit.h"
#include "editor/logic/Measurement.h"
#include "window/DiaryGlobals.h"
#include "window/frmMain.h"

#include <QLineEdit>
#include <QPushButton>

#include <algorithm>

namespace velk {

ParagraphDialogBase::ParagraphDialogBase(DiaryGlobals& globals, frmMain& window, int limitInches, int widthTwips,
                                         int heightTwips)
    : QDialog(&window, FixedDialogFlags), g(globals), m(window), m_limit(limitInches)
{
    setModal(true);
    // Twips are converted with the main window's separate horizontal and vertical scales.
    setFixedSize(m.toPixelsX(widthTwips), m.toPixelsY(heightTwips));
    placeNearMain(widthTwips, heightTwips);
}

void ParagraphDialogBase::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // m_fitted limits the check to the first show; later shows keep whatever size resulted.
    if (m_fitted)
        return;
    m_fitted = true;
    const QList<QPushButton*> buttons = findChildren<QPushButton*>();
    const bool clipped =
        std::any_of(buttons.cbegin(), buttons.cend(), [](const QPushButton* b) { return CaptionShortfall(*b) > 0; });
    if (clipped)
        setFixedSize(size().expandedTo(minimumSizeHint()));
}

void ParagraphDialogBase::placeNearMain(int widthTwips, int heightTwips)
{
    move(m.dialogPositionNear(widthTwips, heightTwips));
}

int ParagraphDialogBase::CheckValid(QString& checkString)
{
    switch (measure::check(checkString, m_limit)) {
    case measure::Verdict::Accepted: return 0;
    case measure::Verdict::NotValid: g.msg(measure::notValidMessage(), MsgButtons::Ok, MsgIcon::None); return 1;
    case measure::Verdict::OutOfRange:
        g.msg(measure::outOfRangeMessage(m_limit), MsgButtons::Ok, MsgIcon::None);
        return 1;
    }
    // Reached only for a verdict the switch does not list; it counts as refused, with no message.
    return 1;
}

bool ParagraphDialogBase::checkBox(QLineEdit* box, QString& checked)
{
    checked = box->text();
    // The box keeps its own text even when CheckValid shortens the copy in checked.
    if (CheckValid(checked) == 0)
        return true;
    box->selectAll();
    box->setFocus();
    return false;
}

}  // namespace velk
