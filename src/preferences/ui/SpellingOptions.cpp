/*
 * Fills the spelling group from the installed dictionaries and the current settings, and apply
 * writes the choice back. The list starts with None, which carries the NoLanguage code, and each
 * dictionary carries its code as item data. The item selected is the saved language or, when none
 * is saved, the default for the system locale. apply compares against the index selected at load,
 * so only a real change of selection stores a language.
 */
#include "preferences/ui/SpellingOptions.h"

#include "window/DiaryGlobals.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QLocale>
#include <QVBoxLayout>
#include <algorithm>

namespace velk {

using spelling::SpellChecker;

SpellingOptions::SpellingOptions(DiaryGlobals& globals, QWidget* parent) : QGroupBox(tr("Spelling"), parent), g(globals)
{
    setObjectName(QStringLiteral("FrameSpelling"));
    ComboSpellLanguage = new QComboBox;
    ComboSpellLanguage->setObjectName(QStringLiteral("ComboSpellLanguage"));
    CheckSpellAsYouType = new QCheckBox(tr("Check spelling as you type"));
    CheckSpellAsYouType->setObjectName(QStringLiteral("CheckSpellAsYouType"));
    LabelSpelling = new QLabel;
    LabelSpelling->setObjectName(QStringLiteral("LabelSpelling"));
    LabelSpelling->setWordWrap(true);
    LabelSpelling->setTextInteractionFlags(Qt::TextSelectableByMouse);

    auto* language = new QFormLayout;
    language->addRow(tr("Lan&guage:"), ComboSpellLanguage);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(language);
    layout->addWidget(LabelSpelling);
    layout->addWidget(CheckSpellAsYouType);

    // The list is read once, and both the combo items and the problem message come from it.
    const QList<spelling::DictionaryInfo> installed = g.Spelling.installed();
    //: The spelling language that checks nothing
    ComboSpellLanguage->addItem(tr("None"), QString::fromUtf16(spelling::NoLanguage));
    for (const spelling::DictionaryInfo& d : installed)
        ComboSpellLanguage->addItem(d.name, d.code);
    const QString code =
        g.SpellLanguage.isEmpty() ? spelling::defaultDictionaryCode(installed, QLocale::system()) : g.SpellLanguage;
    // A saved code with no matching item gives -1 from findData, so the selection falls back to
    // index 0, None.
    m_loadedIndex = std::max(0, ComboSpellLanguage->findData(code));
    ComboSpellLanguage->setCurrentIndex(m_loadedIndex);
    CheckSpellAsYouType->setChecked(g.SpellAsYouType != 0);

    // With no dictionaries at all, the install message is shown. Otherwise the checker's own
    // problem is shown, but only in the Failed or NoDictionary states.
    QString problem;
    if (installed.isEmpty())
        problem = spelling::noDictionaryMessage(QLocale::system());
    else if (g.Spelling.state() == SpellChecker::State::Failed ||
             g.Spelling.state() == SpellChecker::State::NoDictionary)
        problem = g.Spelling.problem();
    LabelSpelling->setText(problem);
    // The label takes no space when there is no problem.
    LabelSpelling->setVisible(!problem.isEmpty());

    connect(ComboSpellLanguage, &QComboBox::currentIndexChanged, this, &SpellingOptions::changed);
    connect(CheckSpellAsYouType, &QCheckBox::clicked, this, &SpellingOptions::changed);
}

bool SpellingOptions::apply()
{
    bool changedAny = false;
    // An untouched choice keeps following the system's language.
    if (ComboSpellLanguage->currentIndex() != m_loadedIndex) {
        // Once stored, the language is fixed, and a later change of the system locale no longer
        // picks the dictionary.
        g.SpellLanguage = ComboSpellLanguage->currentData().toString();
        // The index is updated so that a second apply with no new selection reports no change.
        m_loadedIndex = ComboSpellLanguage->currentIndex();
        changedAny = true;
    }
    const qint16 asYouType = CheckSpellAsYouType->isChecked() ? 1 : 0;
    if (asYouType != g.SpellAsYouType) {
        g.SpellAsYouType = asYouType;
        changedAny = true;
    }
    return changedAny;
}

}  // namespace velk
