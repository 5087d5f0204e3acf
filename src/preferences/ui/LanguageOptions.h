#pragma once
// The language part of the options dialog: "System language" or one of the program's
// translations by its own name. The program reads the choice as it starts, so a new
// one takes effect at the next start, as the group says.
#include <QGroupBox>

class QComboBox;
class QLabel;

namespace velk {

class DiaryGlobals;

class LanguageOptions : public QGroupBox {
    Q_OBJECT
public:
    explicit LanguageOptions(DiaryGlobals& g, QWidget* parent = nullptr);

    QComboBox* ComboLanguage = nullptr;
    QLabel* LabelLanguageNote = nullptr;

    // Writes the choice to Language; true when it changed.
    bool apply();

Q_SIGNALS:
    void changed();

private:
    DiaryGlobals& g;
};

}  // namespace velk
