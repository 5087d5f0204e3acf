#pragma once
// The template part of the options dialog: "Start new entries with the template" and
// the button that opens the template's editor. The template itself is saved when its
// editor closes with OK; the check box waits for OK or Apply like the others.
#include "preferences/settings/TemplateFile.h"

#include <QGroupBox>

class QCheckBox;
class QPushButton;

namespace velk {

class DiaryGlobals;

class TemplateOptions : public QGroupBox {
    Q_OBJECT
public:
    explicit TemplateOptions(DiaryGlobals& g, const QString& templatePath = TemplateFilePath(),
                             QWidget* parent = nullptr);

    QCheckBox* CheckTemplate = nullptr;
    QPushButton* CommandTemplate = nullptr;

    // Opens the template's editor and saves what it holds on OK.
    void editTemplate();
    // Writes the check box to StartWithTemplate; true when it changed.
    bool apply();

Q_SIGNALS:
    void changed();

private:
    DiaryGlobals& g;
    QString m_path;
};

}  // namespace velk
