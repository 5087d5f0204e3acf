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

struct FormatChoice {
    const char* label;
    import::ImportFormat format;
    const char* hint;
    const char* filter;
};

const FormatChoice Choices[] = {
    {"RedNotebook journal", import::ImportFormat::RedNotebook,
     "The journal folder, with one file per month (2024-05.txt).", ""},
    {"Almanah diary", import::ImportFormat::Almanah, "Almanah's diary.db (not encrypted).",
     "Almanah Diary (diary.db)|diary.db|All Files (*.*)|*.*"},
    {"Lifeograph diary", import::ImportFormat::Lifeograph, "A .diary file saved without encryption.",
     "Lifeograph Diary (*.diary)|*.diary|All Files (*.*)|*.*"},
    {"jrnl JSON export", import::ImportFormat::Jrnl, "The file written by jrnl --export json.",
     "JSON Files (*.json)|*.json|All Files (*.*)|*.*"},
    {"Text or Markdown files", import::ImportFormat::Files,
     "A folder of files named by date: 2024-05-17.txt or 2024-05-17.md.", ""},
};

}  // namespace

frmImport::frmImport(DiaryGlobals& globals, QWidget* parent) : QDialog(parent), g(globals)
{
    setObjectName(QStringLiteral("frmImport"));
    setWindowTitle(QStringLiteral("Import"));
    cboFormat = new QComboBox(this);
    cboFormat->setObjectName(QStringLiteral("cboFormat"));
    for (const FormatChoice& c : Choices)
        cboFormat->addItem(QString::fromUtf8(c.label));
    txtSource = new QLineEdit(this);
    txtSource->setObjectName(QStringLiteral("txtSource"));
    txtSource->setMinimumWidth(320);
    cmdBrowse = new QPushButton(QStringLiteral("&Browse..."), this);
    cmdBrowse->setObjectName(QStringLiteral("cmdBrowse"));
    lblHint = new QLabel(this);
    lblHint->setObjectName(QStringLiteral("lblHint"));
    lblHint->setWordWrap(true);
    cmdOK = new QPushButton(QStringLiteral("&Import"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setDefault(true);
    cmdCancel = new QPushButton(QStringLiteral("Cancel"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));

    auto* grid = new QGridLayout;
    auto* formatLabel = new QLabel(QStringLiteral("&From:"), this);
    formatLabel->setBuddy(cboFormat);
    auto* sourceLabel = new QLabel(QStringLiteral("&Source:"), this);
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
    connect(cmdOK, &QPushButton::clicked, this, [this] {
        if (!txtSource->text().trimmed().isEmpty())
            accept();
    });
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
    updateHint();
}

import::ImportFormat frmImport::format() const {
    return Choices[qBound(0, cboFormat->currentIndex(), int(std::size(Choices)) - 1)].format;
}  // namespace velk

QString frmImport::source() const
{
    return txtSource->text().trimmed();
}

void frmImport::updateHint()
{
    lblHint->setText(QString::fromUtf8(Choices[qMax(0, cboFormat->currentIndex())].hint));
}

void frmImport::cmdBrowse_Click()
{
    const FormatChoice& choice = Choices[qMax(0, cboFormat->currentIndex())];
    const QString start = source().isEmpty() ? QDir::homePath() : QFileInfo(source()).absolutePath();
    std::optional<QString> chosen;
    if (import::SourceIsFolder(choice.format)) {
        chosen = g.ui.chooseFolder(QStringLiteral("Import From"), start);
    } else {
        FileDialogRequest request;
        request.title = QStringLiteral("Import From");
        request.filter = QString::fromUtf8(choice.filter);
        request.initialDir = start;
        request.fileMustExist = true;
        chosen = g.ui.openFile(request);
    }
    if (chosen && !chosen->isEmpty())
        txtSource->setText(*chosen);
}

frmImportClash::frmImportClash(int clashes, QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmImportClash"));
    setWindowTitle(QStringLiteral("Import"));
    auto* question = new QLabel(
        clashes == 1
            ? QStringLiteral("1 imported date already has an entry in this diary. What should happen to it?")
            : QStringLiteral("%1 imported dates already have an entry in this diary. What should happen to them?")
                  .arg(clashes),
        this);
    question->setWordWrap(true);
    optAppend = new QRadioButton(QStringLiteral("&Append the imported text below the existing entry"), this);
    optAppend->setObjectName(QStringLiteral("optAppend"));
    optAppend->setChecked(true);
    optSkip = new QRadioButton(QStringLiteral("&Skip: keep the existing entries as they are"), this);
    optSkip->setObjectName(QStringLiteral("optSkip"));
    optReplace = new QRadioButton(QStringLiteral("&Replace the existing entries"), this);
    optReplace->setObjectName(QStringLiteral("optReplace"));
    cmdOK = new QPushButton(QStringLiteral("OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setDefault(true);
    cmdCancel = new QPushButton(QStringLiteral("Cancel"), this);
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
if (optReplace->isChecked())
    return import::ClashRule::Replace;
return import::ClashRule::Append;
}

}  // namespace velk
