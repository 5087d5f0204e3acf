#pragma once
// The program's own includes between its source files, and the rules they must keep:
//   - every quoted include names a file of the tree (or the generated version header);
//   - a file includes only from its own layer or a lower one, where the layers are
//     platform/ with its ui/ (0), the widget-free cores <subsystem>/ (1), controls/ (2),
//     window/ (3), <subsystem>/ui/ (4), shell/ (5) and app/ (6);
//   - nothing below controls/ includes a Qt Widgets header, but for platform/ui/ (the
//     seams' real forms, which show the dialogs);
//   - the folders include each other without a cycle;
//   - the libraries link each other without a cycle, and a ui-level folder (controls,
//     window, <subsystem>/ui, shell) includes from another only when its library links
//     that one's, so the order the linker holds is the order of the includes.
// Every folder under src/ other than platform, controls, window and shell is a subsystem.
#include <QMap>
#include <QSet>
#include <QString>
#include <QStringList>

namespace velk::test {

struct SourceFile {
    QString path;        // from the tree's root: "src/store/diary/DiaryFile.cpp"
    QStringList quoted;  // #include "..." as written
    QStringList angled;  // #include <...> as written
};

// -1 for a path outside the layers (tests, tools).
int LayerOf(const QString& path);

// The folder a file counts in for cycles: its directory under src/ ("store/ui").
QString FolderOf(const QString& path);

// Reads the includes of a file's text.
SourceFile ParseSource(const QString& path, const QString& text);

// The broken rules, one line each ("src/store/x.cpp: includes window/frmMain.h, a
// higher layer"); empty when the files keep every rule. known: every file of the tree
// by its path from src/; widgetHeaders: the names of Qt Widgets' headers.
QStringList Violations(const QList<SourceFile>& files, const QSet<QString>& known, const QSet<QString>& widgetHeaders);

// The folder graph: for each folder, the folders it includes from.
QMap<QString, QSet<QString>> FolderGraph(const QList<SourceFile>& files);

// The sets of folders that include each other round in a circle (of any graph: the
// sets of nodes that reach each other).
QList<QStringList> FolderCycles(const QMap<QString, QSet<QString>>& graph);

// The program's libraries (velk_*) and the ones each links, read from the text of
// CMakeLists.txt files.
QMap<QString, QSet<QString>> LibraryGraph(const QStringList& cmakeTexts);

// The library a ui-level folder is built into ("store/ui" is velk_store_ui, "controls"
// velk_controls); empty for the other folders.
QString UiLibraryOf(const QString& folder);

// Includes between ui-level folders that the libraries do not allow: the including
// folder's library does not link (directly or through others) the included one's.
QStringList UnlinkedIncludes(const QList<SourceFile>& files, const QMap<QString, QSet<QString>>& libraries);

}  // namespace velk::test
