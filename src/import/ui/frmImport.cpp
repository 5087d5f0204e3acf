/*
 * Builds the dialog that picks an import format and its source path, and a second dialog that asks
 * what to do with dates that already have an entry. The Choices table drives everything the first
 * dialog shows per format: the combo box item, the hint below it and the file dialog's filter. The
 * combo box's index is used directly as an index into Choices. A format whose source is a folder
 * opens a folder chooser instead of a file dialog.
 */
#include "import/ui/frmImport.h"

#include "platform/Interaction.h"
#include "window/DiaryGlobals.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace velk {

namespace {

// Holds untranslated text, which is translated with tr where it is shown.
struct FormatChoice {
    const char* label;
    import::ImportFormat format;
    const char* hint;
    const char* files;     // the file dialog's name of the files to choose; "" for a folder
    const char* patterns;  // the file dialog's patterns of those files
};

// The order here is the combo box's order, since the dialog looks up a format by the combo's
// index. Folder formats leave the file name and patterns empty.
const FormatChoice Choices[] = {
    {QT_TRANSLATE_NOOP("velk::frmImport", "RedNotebook journal"), import::ImportFormat::RedNotebook,
     QT_TRANSLATE_NOOP("velk::frmImport", "The journal folder, with one file per month (2024-05.txt)."), "", ""},
    {QT_TRANSLATE_NOOP("velk::frmImport", "Almanah diary"), import::ImportFormat::Almanah,
     QT_TRANSLATE_NOOP("velk::frmImport", "Almanah's diary.db (not encrypted)."),
     //: The file dialog's name of the files it shows: the file name in brackets stays as it is
     QT_TRANSLATE_NOOP("velk::frmImport", "Almanah Diary (diary.db)"), "diary.db"},
    {QT_TRANSLATE_NOOP("velk::frmImport", "Lifeograph diary"), import::ImportFormat::Lifeograph,
     QT_TRANSLATE_NOOP("velk::frmImport", "A .diary file saved without encryption."),
     QT_TRANSLATE_NOOP("velk::frmImport", "Lifeograph Diary (*.diary)"), "*.diary"},
    {QT_TRANSLATE_NOOP("velk::frmImport", "jrnl JSON export"), import::ImportFormat::Jrnl,
     //: "jrnl --export json" is a command and stays as it is
     QT_TRANSLATE_NOOP("velk::frmImport", "The file written by jrnl --export json."),
     QT_TRANSLATE_NOOP("velk::frmImport", "JSON Files (*.json)"), "*.json"},
    {QT_TRANSLATE_NOOP("velk::frmImport", "Text or Markdown files"), import::ImportFormat::Files,
     QT_TRANSLATE_NOOP("velk::frmImport", "A folder of files named by date: 2024-05-17.txt or 2024-05-17.md."), "", ""},
};

}  // namespace

frmImport::frmImport(DiaryGlobals& globals, QWidget* parent) : QDialog(parent), g(globals)
{
    setObjectName(QStringLiteral("frmImport"));
    setWindowTitle(tr("Import"));
    cboFormat = new QComboBox(this);
    cboFormat->setObjectName(QStringLiteral("cboFormat"));
    for (const FormatChoice& c : Choices)
        cboFormat->addItem(tr(c.label));
    txtSource = new QLineEdit(this);
    txtSource->setObjectName(QStringLiteral("txtSource"));
    txtSource->setMinimumWidth(320);
    cmdBrowse = new QPushButton(tr("&Browse..."), this);
    cmdBrowse->setObjectName(QStringLiteral("cmdBrowse"));
    lblHint = new QLabel(this);
    lblHint->setObjectName(QStringLiteral("lblHint"));
    lblHint->setWordWrap(true);
    cmdOK = new QPushButton(tr("&Import"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setDefault(true);
    cmdCancel = new QPushButton(tr("Cancel"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));

    auto* grid = new QGridLayout;
    auto* formatLabel = new QLabel(tr("&From:"), this);
    formatLabel->setBuddy(cboFormat);
    auto* sourceLabel = new QLabel(tr("&Source:"), this);
    sourceLabel->setBuddy(txtSource);
    grid->addWidget(formatLabel, 0, 0);
    grid->addWidget(cboFormat, 0, 1, 1, 2);
    grid->addWidget(sourceLabel, 1, 0);
    grid->addWidget(txtSource, 1, 1);
    grid->addWidget(cmdBrowse, 1, 2);
    grid->addWidget(lblHint, 2, 1, 1, 2);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdOK);
    buttons->addWidget(cmdCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addStretch();
    layout->addLayout(buttons);

    connect(cboFormat, &QComboBox::currentIndexChanged, this, [this] { updateHint(); });
    connect(cmdBrowse, &QPushButton::clicked, this, [this] { cmdBrowse_Click(); });
    // With a blank source the button does nothing and the dialog stays open.
    connect(cmdOK, &QPushButton::clicked, this, [this] {
        if (!txtSource->text().trimmed().isEmpty())
            accept();
    });
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
    // Shows the first format's hint before any change of selection.
    updateHint();
}

import::ImportFormat frmImport::format() const {
    // Clamped because the index is -1 with no selection; the first choice is used then.
    return Choices[qBound(0, cboFormat->currentIndex(), int(std::size(Choices)) - 1)].format;
}  // namespace velk

QString frmImport::source() const
{
    return txtSource->text().trimmed();
}

void frmImport::updateHint()
{
    lblHint->setText(tr(Choices[qMax(0, cboFormat->currentIndex())].hint));
}

void frmImport::cmdBrowse_Click()
{
    const FormatChoice& choice = Choices[qMax(0, cboFormat->currentIndex())];
    // Starts in the home folder when nothing is typed, otherwise in the folder that holds the
    // typed path.
    const QString start = source().isEmpty() ? QDir::homePath() : QFileInfo(source()).absolutePath();
    std::optional<QString> chosen;
    if (import::SourceIsFolder(choice.format)) {
        chosen = g.ui.chooseFolder(tr("Import From"), start);
    } else {
        FileDialogRequest request;
        request.title = tr("Import From");
        // Pairs of name and pattern joined by '|': "Lifeograph Diary (*.diary)|*.diary|All Files
        // (*.*)|*.*".
        request.filter = tr(choice.files) + QLatin1Char('|') + QLatin1String(choice.patterns) + QLatin1Char('|') +
                         //: The file dialog's choice of every file: the pattern in brackets stays as it is
                         tr("All Files (*.*)") + QStringLiteral("|*.*");
        request.initialDir = start;
        request.fileMustExist = true;
        chosen = g.ui.openFile(request);
    }
    // Leaves the typed path unchanged when the chooser is cancelled or returns nothing.
    if (chosen && !chosen->isEmpty())
        txtSource->setText(*chosen);
}

frmImportClash::frmImportClash(int clashes, QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmImportClash"));
    setWindowTitle(tr("Import"));
    // %n takes the plural form that matches the clash count.
    auto* question = new QLabel(
        tr("%n imported dates already have an entry in this diary. What should happen to them?", nullptr, clashes),
        this);
    question->setWordWrap(true);
    optAppend = new QRadioButton(tr("&Append the imported text below the existing entry"), this);
    optAppend->setObjectName(QStringLiteral("optAppend"));
    // Append is checked first, matching the rule ImportCommand uses when no date clashes.
    optAppend->setChecked(true);
    optSkip = new QRadioButton(tr("&Skip: keep the existing entries as they are"), this);
    optSkip->setObjectName(QStringLiteral("optSkip"));
    optReplace = new QRadioButton(tr("&Replace the existing entries"), this);
    optReplace->setObjectName(QStringLiteral("optReplace"));
    cmdOK = new QPushButton(tr("OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setDefault(true);
    cmdCancel = new QPushButton(tr("Cancel"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdOK);
    buttons->addWidget(cmdCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(question);
    layout->addWidget(optAppend);
    layout->addWidget(optSkip);
    layout->addWidget(optReplace);
    layout->addLayout(buttons);
    connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
}

import::ClashRule frmImportClash::rule() const {if (optSkip->isChecked()) return import::ClashRule::Skip;
// Skip is tested before Replace; with neither checked the rule is Append.
if (optReplace->isChecked())
    return import::ClashRule::Replace;
return import::ClashRule::Append;
}

}  // namespace velk
