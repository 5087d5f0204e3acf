/*
 * Edits the tab stops of the selected paragraphs as a sorted list of measurement texts. The
 * constructor fills the list from the editor's selection. Set checks and normalises the typed
 * position and adds it unless it is already listed. Clear removes one entry and Clear All removes
 * every entry. The enabled state of both clear buttons follows whether the list is empty. OK
 * converts every entry to twips and refuses the whole list if any entry fails or there are too
 * many. Otherwise it writes the list to every selected paragraph at once.
 */
#include "editor/ui/frmTabs.h"

#include "controls/RichTextBox.h"
#include "editor/logic/Measurement.h"
#include "editor/rtf/Rtf.h"
#include "window/DiaryGlobals.h"
#include "window/frmMain.h"

#include <QGroupBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace velk {

namespace {

// The caption is marked in the dialog's context where the button is made.
QPushButton* button(const char* name, const char* caption, bool enabled = true)
{
    // tr runs here, on a caption marked with QT_TR_NOOP at the call site, so the text is
    // translated in the frmTabs context.
    auto* b = new QPushButton(frmTabs::tr(caption));
    b->setObjectName(QLatin1String(name));
    b->setEnabled(enabled);
    // With autoDefault off, a focused Set or Clear button does not take Enter; Enter goes to OK,
    // the one default button.
    b->setAutoDefault(false);
    return b;
}

// The list keeps its entries in plain character order, whatever the locale.
class TabItem : public QListWidgetItem {
public:
    using QListWidgetItem::QListWidgetItem;
    // QString's < compares UTF-16 code units, so the sorted list ignores the locale's collation.
    bool operator<(const QListWidgetItem& other) const override { return text() < other.text(); }
};

}  // namespace

frmTabs::frmTabs(DiaryGlobals& globals, frmMain& window)
    : ParagraphDialogBase(globals, window, measure::TabLimit, 4155, 2865)
{
    setObjectName(QStringLiteral("frmTabs"));
    //: Title of the tab stops dialog
    setWindowTitle(tr("Tabs"));

    Frame1 = new QGroupBox(tr("&Tab stop position"));
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Text1 = new QLineEdit;
    Text1->setObjectName(QStringLiteral("Text1"));
    List1 = new QListWidget;
    List1->setObjectName(QStringLiteral("List1"));
    // With sorting on, each entry added takes its place by TabItem's operator<.
    List1->setSortingEnabled(true);
    //: Adds the typed position to the list of tab stops
    Command3 = button("Command3", QT_TR_NOOP("&Set"), false);
    //: Removes the selected tab stop
    Command4 = button("Command4", QT_TR_NOOP("Cl&ear"), false);
    //: Removes every tab stop
    Command5 = button("Command5", QT_TR_NOOP("Clear A&ll"), false);
    auto* frameLayout = new QGridLayout(Frame1);
    frameLayout->addWidget(Text1, 0, 0);
    frameLayout->addWidget(Command3, 0, 1);
    frameLayout->addWidget(List1, 1, 0, 3, 1);
    frameLayout->addWidget(Command4, 1, 1);
    frameLayout->addWidget(Command5, 2, 1);

    Command1 = button("Command1", QT_TR_NOOP("OK"));
    Command1->setDefault(true);
    Command2 = button("Command2", QT_TR_NOOP("Cancel"));
    auto* right = new QVBoxLayout;
    right->addWidget(Command1);
    right->addWidget(Command2);
    right->addStretch();
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(Frame1, 1);
    layout->addLayout(right);

    connect(Text1, &QLineEdit::textChanged, this, &frmTabs::Text1_Change);
    connect(Command3, &QPushButton::clicked, this, &frmTabs::Command3_Click);
    connect(Command4, &QPushButton::clicked, this, &frmTabs::Command4_Click);
    connect(Command5, &QPushButton::clicked, this, &frmTabs::Command5_Click);
    connect(Command1, &QPushButton::clicked, this, &frmTabs::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &frmTabs::Command2_Click);

    const RichTextBox& text = *m.MainText1;
    // A count of zero or Mixed adds nothing and leaves both clear buttons disabled.
    const int count = text.SelTabCount();  // a mixed count adds nothing
    if (count > 0 && count != Mixed) {
        for (int i = 0; i < count; ++i) {
            const int stop = text.SelTabs(i);
            // A single stop that differs between paragraphs is listed in the mixed form.
            addEntry(stop == Mixed ? measure::mixedShownForm() : measure::shownForm(stop));
        }
        setClearEnabled(true);
    }
}

void frmTabs::addEntry(const QString& text)
{
    List1->addItem(new TabItem(text));
}

void frmTabs::setClearEnabled(bool enabled)
{
    Command4->setEnabled(enabled);
    Command5->setEnabled(enabled);
}

QStringList frmTabs::entries() const
{
    QStringList out;
    for (int i = 0; i < List1->count(); ++i)
        out << List1->item(i)->text();
    return out;
}

void frmTabs::Text1_Change()
{
    // Set is usable only while the box holds some text.
    Command3->setEnabled(!Text1->text().isEmpty());
}

void frmTabs::Command3_Click()
{
    QString checked;
    if (!checkBox(Text1, checked))
        return;
    // The checked text is turned into tenths and back into the short form. The duplicate check
    // therefore compares normalised texts, not what was typed.
    const QString entry = measure::shortForm(measure::appliedTenths(checked));
    // A position already listed is ignored without a message.
    if (entries().contains(entry))
        return;
    addEntry(entry);
    setClearEnabled(true);
}

void frmTabs::Command4_Click()
{
    const QList<QListWidgetItem*> selected = List1->selectedItems();
    if (selected.isEmpty())
        return;
    // Deleting the item also removes it from the list widget. Only the first selected entry is
    // removed.
    delete selected.first();
    if (List1->count() == 0)
        setClearEnabled(false);
}

void frmTabs::Command5_Click()
{
    List1->clear();
    setClearEnabled(false);
}

void frmTabs::Command1_Click()
{
    // The list shown is what every selected paragraph gets, also where their stops
    // differ; a list the control cannot hold is refused before anything is written.
    QList<int> stops;
    for (const QString& entry : entries()) {
        const int twips = measure::appliedTwips(entry);
        // A negative result means the entry cannot be applied. The message names the limit, and
        // the dialog stays open with nothing written.
        if (twips < 0) {
            g.msg(measure::outOfRangeMessage(measure::TabLimit), MsgButtons::Ok, MsgIcon::None);
            return;
        }
        stops.append(twips);
    }
    // rtf::MaxTabStops decides the limit; the message text is only what is shown to the user.
    if (stops.size() > rtf::MaxTabStops) {
        g.msg(tr(TooManyTabStopsMessage), MsgButtons::Ok, MsgIcon::None);
        return;
    }
    // The whole list replaces the stops of every selected paragraph.
    m.MainText1->setSelTabStops(stops);
    accept();
}

void frmTabs::Command2_Click()
{
    reject();
}

}  // namespace velk
