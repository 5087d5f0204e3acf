#include "preferences/ui/LanguageOptions.h"

#include "platform/Translations.h"
#include "window/DiaryGlobals.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QVBoxLayout>
#include <algorithm>

namespace velk {

LanguageOptions::LanguageOptions(DiaryGlobals& globals, QWidget* parent) : QGroupBox(tr("Language"), parent), g(globals)
{
    setObjectName(QStringLiteral("FrameLanguage"));
    ComboLanguage = new QComboBox;
    ComboLanguage->setObjectName(QStringLiteral("ComboLanguage"));
    //: The first choice of the program's language: follow the desktop's.
    ComboLanguage->addItem(tr("System language"), QString());
    // Each language by its own name, so whoever reads it finds theirs.
    for (const ProgramLanguage& language : ProgramLanguages)
        ComboLanguage->addItem(QString::fromUtf8(language.name), QString::fromLatin1(language.code));
    ComboLanguage->setCurrentIndex(std::max(0, ComboLanguage->findData(g.Language)));

    LabelLanguageNote = new QLabel(tr("A new choice takes effect the next time Velk Diary starts."));
    LabelLanguageNote->setObjectName(QStringLiteral("LabelLanguageNote"));
    LabelLanguageNote->setWordWrap(true);

    auto* form = new QFormLayout;
    //: The language of the program's menus, windows and messages.
    form->addRow(tr("&Program language:"), ComboLanguage);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(LabelLanguageNote);

    connect(ComboLanguage, &QComboBox::currentIndexChanged, this, &LanguageOptions::changed);
}

bool LanguageOptions::apply()
{
    const QString chosen = ComboLanguage->currentData().toString();
    if (chosen == g.Language)
        return false;
    g.Language = chosen;
    return true;
}

}  // namespace velk
