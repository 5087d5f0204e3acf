#pragma once
// The spelling part of the options dialog: the dictionary's language (the installed
// ones by name, and "None"), "Check spelling as you type", and, when no dictionary is
// installed or the chosen one cannot be loaded, what is wrong and what to install.
#include <QGroupBox>

class QCheckBox;
class QComboBox;
class QLabel;

namespace velk {

class DiaryGlobals;

class SpellingOptions : public QGroupBox {
    Q_OBJECT
public:
    explicit SpellingOptions(DiaryGlobals& g, QWidget* parent = nullptr);

    QComboBox* ComboSpellLanguage = nullptr;
    QCheckBox* CheckSpellAsYouType = nullptr;
    QLabel* LabelSpelling = nullptr;  // the problem, when there is one

    // Writes the choice to SpellLanguage and SpellAsYouType; true when either changed.
    bool apply();

Q_SIGNALS:
    void changed();

private:
    DiaryGlobals& g;
    int m_loadedIndex = 0;
};

}  // namespace velk
