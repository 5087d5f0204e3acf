#pragma once
// The entry template: Insert > Template puts it at the caret, and, when the user chose
// "Start new entries with the template", a date with no entry gets it when the user
// first types there. A date only looked at stays empty and stores nothing.
#include "preferences/settings/TemplateFile.h"

#include <QObject>
#include <QString>

namespace velk {

class DiaryGlobals;
class frmMain;

class TemplateCommands : public QObject {
    Q_OBJECT
public:
    TemplateCommands(frmMain& m, DiaryGlobals& g, const QString& templatePath = TemplateFilePath());

    // The menu item: the template at the caret, replacing the selection, "{date}" filled
    // with the date on show. Says so when there is no template yet.
    void InsertTemplate();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QString filledTemplate() const;
    void startNewEntry();

    frmMain& m;
    DiaryGlobals& g;
    QString m_path;
    bool m_newDate = false;  // the page on show is a date the diary holds no entry for
};

}  // namespace velk
