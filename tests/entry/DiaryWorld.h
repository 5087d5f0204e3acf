#pragma once
// A fresh shared state and main window around a diary in a temporary folder, opened the
// way the file commands open one (engine, recordset, path, the tree's root), with the
// clock pinned and every message box answered from a script.
#include "TestSeams.h"
#include "TestEnv.h"
#include "platform/Platform.h"
#include "window/DiaryGlobals.h"
#include "window/frmMain.h"
#include "store/diary/DiaryFile.h"

#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

namespace velk::test {

struct StoredEntry {
    QString text;
    std::optional<int> color;
    std::optional<QString> created;
    std::optional<QString> updated;
};

struct DiaryWorld : TestSeams {
    DiaryGlobals g{platform};
    std::unique_ptr<frmMain> f;
    QTemporaryDir dir;

    DiaryWorld()
    {
        f = std::make_unique<frmMain>(g);
        g.main = f.get();
        g.InitTables();
        g.SetToday();
    }
    ~DiaryWorld()
    {
        f.reset();
        g.main = nullptr;
        g.DiaryRecordset.reset();
        g.DiaryDatabase.reset();
    }

    QString path(const QString& name = QStringLiteral("diary.mdb")) const { return dir.filePath(name); }

    // Creates and opens a new diary (the old layout gains its columns on opening).
    void createAndOpen(bool encrypt = false)
    {
        store::CreateDiaryFile(path(), encrypt);
        open();
    }

    void open()
    {
        store::OpenedDiary opened = store::OpenDiaryFile(path(), QString());
        g.DiaryDatabase = std::move(opened.database);
        g.DiaryRecordset = std::move(opened.recordset);
        g.DiaryPath = path();
        g.DiaryFileName = QFileInfo(path()).fileName();
        f->TreeView1->clearNodes();
        f->TreeView1->addNode(QString(), QStringLiteral("root"), g.DiaryFileName);
        f->TreeView1->addNode(QStringLiteral("root"), QStringLiteral("NotePad"), QStringLiteral("NotePad"));
        f->MainText1->setEnabled(true);
        f->Toolbar1->setButtonEnabled(QStringLiteral("delete"), false);
    }

    // Writes an entry straight into the table, as an earlier session left it.
    void putEntry(const QString& key, const QString& rtf, std::optional<int> color = std::nullopt,
                  std::optional<QString> created = std::nullopt, std::optional<QString> updated = std::nullopt)
    {
        store::Recordset& rs = *g.DiaryRecordset;
        rs.AddNew();
        rs.SetField(QStringLiteral("Date"), key);
        rs.SetField(QStringLiteral("Text"), rtf);
        if (color)
            rs.SetField(QStringLiteral("Color"), *color);
        if (created)
            rs.SetField(QStringLiteral("Created"), *created);
        if (updated)
            rs.SetField(QStringLiteral("Updated"), *updated);
        rs.Update();
    }

    std::optional<StoredEntry> entry(const QString& key)
    {
        store::Recordset& rs = *g.DiaryRecordset;
        rs.SetIndex(QStringLiteral("DateIndex"));
        rs.Seek(QStringLiteral("="), key);
        if (rs.NoMatch())
            return std::nullopt;
        StoredEntry e;
        e.text = rs.FieldText(QStringLiteral("Text"));
        if (const auto c = rs.Field(QStringLiteral("Color")))
            e.color = c->toInt();
        if (const auto c = rs.Field(QStringLiteral("Created")))
            e.created = c->toString();
        if (const auto u = rs.Field(QStringLiteral("Updated")))
            e.updated = u->toString();
        return e;
    }

    int recordCount() { return g.DiaryRecordset->RecordCount(); }

    void goTo(int year, int month, int day)
    {
        g.CurrentYear = qint16(year);
        g.CurrentMonth = qint16(month);
        g.CurrentDay = qint16(day);
        g.RefreshCalendar();
    }

    QString panelText(const char* key) const { return f->StatusBar1->panel(QLatin1String(key))->text(); }
};

// A one-paragraph entry in the rich edit style.
inline QString rtfEntry(const QString& text)
{
    return QStringLiteral("{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fswiss Arial;}}\\pard\\plain\\f0\\fs20 ")
        + text + QStringLiteral("\\par }");
}

}  // namespace velk::test
