/*
 * Checks the tree's layer rules from the include lines alone. ParseSource turns a file's text into
 * its quoted and angled includes, and LayerOf and FolderOf place each path. Violations,
 * FolderGraph with FolderCycles, and LibraryGraph with UnlinkedIncludes each turn a list of parsed
 * files into findings. Nothing here reads the disk: the caller hands in the paths, texts, known
 * files and CMake texts, so the same functions serve the real tree and small hand-made examples.
 * Every function that walks files skips those LayerOf places at -1.
 */
#include "IncludeGraph.h"

#include <QRegularExpression>
#include <algorithm>
#include <functional>

namespace velk::test {

namespace {

// Headers made by the build rather than kept in the tree.
const QSet<QString> Generated = {QStringLiteral("platform/Version.h")};

// The numbers are the rule: a file may include only from a layer whose number is not above its
// own. A new layer needs its place in this order and a matching entry in layerName's array.
constexpr int Platform = 0, Core = 1, Controls = 2, Window = 3, Ui = 4, Shell = 5, App = 6;

QString layerName(int layer)
{
    static const char* const names[] = {"platform", "core", "controls", "window", "ui", "shell", "app"};
    return layer >= 0 && layer <= App ? QLatin1String(names[layer]) : QStringLiteral("outside");
}

}  // namespace

// Decided by the first folder under src/ alone. "src/store/ui/Files.h" is Ui because its second
// part is ui and something follows it. "src/store/diary/ui/X.h" and "src/store/ui.h" are both
// Core. "src/main.cpp" splits into one part and gets -1.
int LayerOf(const QString& path)
{
    if (path.startsWith(QLatin1String("app/")))
        return App;
    if (!path.startsWith(QLatin1String("src/")))
        return -1;
    const QStringList parts = path.mid(4).split(QLatin1Char('/'));
    if (parts.size() < 2)
        return -1;
    const QString& top = parts[0];
    const bool inUi = parts.size() >= 3 && parts[1] == QLatin1String("ui");
    if (top == QLatin1String("shell"))
        return Shell;
    if (top == QLatin1String("window"))
        return Window;
    if (top == QLatin1String("controls"))
        return Controls;
    if (top == QLatin1String("platform"))
        return Platform;  // its ui/ folder too: the real seams sit under everything
    // Every other folder is a subsystem: its widget-free core, and its ui/.
    return inUi ? Ui : Core;
}

QString FolderOf(const QString& path)
{
    // Drops the file name: "src/store/ui/A.cpp" gives "store/ui", and "app/main.cpp" keeps "app".
    QString folder = path.section(QLatin1Char('/'), 0, -2);
    if (folder.startsWith(QLatin1String("src/")))
        folder = folder.mid(4);
    return folder;
}

SourceFile ParseSource(const QString& path, const QString& text)
{
    // Works line by line, so an include line inside a block comment or an inactive #if still
    // counts. The opening delimiter alone decides which list a name goes to.
    static const QRegularExpression include(QStringLiteral(R"(^\s*#\s*include\s*([<"])([^>"]+)[>"])"),
                                            QRegularExpression::MultilineOption);
    SourceFile file;
    file.path = path;
    for (auto it = include.globalMatch(text); it.hasNext();) {
        const auto m = it.next();
        (m.captured(1) == QLatin1String("\"") ? file.quoted : file.angled) << m.captured(2);
    }
    return file;
}

QStringList Violations(const QList<SourceFile>& files, const QSet<QString>& known, const QSet<QString>& widgetHeaders)
{
    QStringList out;
    for (const SourceFile& file : files) {
        const int layer = LayerOf(file.path);
        if (layer < 0)
            continue;
        const QString dir = FolderOf(file.path);
        for (const QString& inc : file.quoted) {
            // A bare name is a neighbour in the same folder.
            const QString target = inc.contains(QLatin1Char('/')) ? inc : dir + QLatin1Char('/') + inc;
            // A missing target gets its one line and skips the layer check, so each include yields
            // at most one finding.
            if (!known.contains(target) && !Generated.contains(target)) {
                out << QStringLiteral("%1: includes %2, which is not in the tree").arg(file.path, inc);
                continue;
            }
            // known holds paths without src/, so the prefix goes back on for LayerOf. For example,
            // "window/frmMain.h" becomes layer 3, which a core at 1 may not include.
            const int targetLayer = LayerOf(QStringLiteral("src/") + target);
            if (targetLayer > layer)
                out << QStringLiteral("%1: includes %2, from the %3 layer above its %4 layer")
                           .arg(file.path, inc, layerName(targetLayer), layerName(layer));
        }
        // Widgets belong to the layers from controls up, and to platform/ui, the seams'
        // real forms.
        if (layer > Core || file.path.startsWith(QLatin1String("src/platform/ui/")))
            continue;
        for (const QString& inc : file.angled) {
            // Strips the 10 characters of "QtWidgets/", so <QtWidgets/QComboBox> is looked up as
            // QComboBox. Other prefixes are compared as written.
            const QString name = inc.startsWith(QLatin1String("QtWidgets/")) ? inc.mid(10) : inc;
            if (widgetHeaders.contains(name))
                out << QStringLiteral("%1: includes <%2>, a widget header, in a widget-free layer").arg(file.path, inc);
        }
    }
    return out;
}

QMap<QString, QSet<QString>> FolderGraph(const QList<SourceFile>& files)
{
    QMap<QString, QSet<QString>> graph;
    for (const SourceFile& file : files) {
        if (LayerOf(file.path) < 0)
            continue;
        const QString from = FolderOf(file.path);
        // Creates the node even for a folder with no cross-folder include, so every layered folder
        // is a key.
        graph[from];
        for (const QString& inc : file.quoted) {
            // A bare name stays in the file's own folder. Self-edges are left out as well, since
            // FolderCycles reports only components of two or more.
            if (!inc.contains(QLatin1Char('/')))
                continue;
            const QString to = inc.section(QLatin1Char('/'), 0, -2);
            if (to != from)
                graph[from].insert(to);
        }
    }
    return graph;
}

QList<QStringList> FolderCycles(const QMap<QString, QSet<QString>>& graph)
{
    // Tarjan's strongly connected components; a component of two or more folders is a
    // cycle.
    QMap<QString, int> index, low;
    QStringList stack;
    QSet<QString> onStack;
    QList<QStringList> cycles;
    int next = 0;
    // Recursive, so the depth grows with the longest chain of folders. A node that only appears as
    // a target gets an empty edge set from value().
    std::function<void(const QString&)> visit = [&](const QString& v) {
        index[v] = low[v] = next++;
        stack << v;
        onStack.insert(v);
        for (const QString& w : graph.value(v)) {
            if (!index.contains(w)) {
                visit(w);
                low[v] = std::min(low[v], low[w]);
            } else if (onStack.contains(w)) {
                low[v] = std::min(low[v], index[w]);
            }
        }
        // v roots its component only when nothing it reaches leads back below it on the stack;
        // otherwise it stays there for that root to pop.
        if (low[v] != index[v])
            return;
        QStringList component;
        QString w;
        do {
            w = stack.takeLast();
            onStack.remove(w);
            component << w;
        } while (w != v);
        // Sorting makes the result independent of the visit order, which the tests compare
        // against.
        if (component.size() > 1) {
            component.sort();
            cycles << component;
        }
    };
    for (auto it = graph.keyBegin(); it != graph.keyEnd(); ++it)
        if (!index.contains(*it))
            visit(*it);
    return cycles;
}

QMap<QString, QSet<QString>> LibraryGraph(const QStringList& cmakeTexts)
{
    // The first token after the parenthesis is the target. The rest, up to the first ')', is its
    // link list, with keywords such as PUBLIC mixed in; the next pattern passes over those
    // keywords.
    static const QRegularExpression linkCall(QStringLiteral(R"(target_link_libraries\s*\(\s*(\S+)([^)]*)\))"));
    static const QRegularExpression library(QStringLiteral(R"((?:^|[\s,:])(velk_\w+))"));
    QMap<QString, QSet<QString>> graph;
    for (const QString& text : cmakeTexts) {
        for (auto it = linkCall.globalMatch(text); it.hasNext();) {
            const auto call = it.next();
            const QString from = call.captured(1);
            if (!from.startsWith(QLatin1String("velk_")))
                continue;
            // Several calls for one target merge into one set, and a target that links no velk_
            // library still becomes a key.
            graph[from];
            for (auto lib = library.globalMatch(call.captured(2)); lib.hasNext();) {
                const QString to = lib.next().captured(1);
                if (to != from)
                    graph[from].insert(to);
            }
        }
    }
    return graph;
}

QString UiLibraryOf(const QString& folder)
{
    if (folder == QLatin1String("controls") || folder == QLatin1String("window") || folder == QLatin1String("shell"))
        return QStringLiteral("velk_") + folder;
    // Only a ui/ folder straight under a subsystem has a library: "store/ui" gives velk_store_ui,
    // while "store/diary/ui" gives empty.
    const QStringList parts = folder.split(QLatin1Char('/'));
    if (parts.size() == 2 && parts[1] == QLatin1String("ui"))
        return QStringLiteral("velk_") + parts[0] + QStringLiteral("_ui");
    return {};
}

QStringList UnlinkedIncludes(const QList<SourceFile>& files, const QMap<QString, QSet<QString>>& libraries)
{
    // Depth-first over the links, true as soon as any edge lands on to. In the tests' graph,
    // velk_navigation_ui reaches velk_window through velk_store_ui. from starts out seen, so a
    // loop back to it ends the walk.
    const auto reaches = [&](const QString& from, const QString& to) {
        QSet<QString> seen{from};
        QStringList todo{from};
        while (!todo.isEmpty()) {
            for (const QString& next : libraries.value(todo.takeLast())) {
                if (next == to)
                    return true;
                if (!seen.contains(next)) {
                    seen.insert(next);
                    todo << next;
                }
            }
        }
        return false;
    };
    QStringList out;
    for (const SourceFile& file : files) {
        if (LayerOf(file.path) < 0)
            continue;
        const QString from = FolderOf(file.path);
        const QString fromLib = UiLibraryOf(from);
        if (fromLib.isEmpty())
            continue;
        for (const QString& inc : file.quoted) {
            const QString to = inc.section(QLatin1Char('/'), 0, -2);
            const QString toLib = UiLibraryOf(to);
            // Skips bare names, includes within the folder, and targets with no ui library such as
            // cores; Violations keeps the layer rule for those.
            if (!inc.contains(QLatin1Char('/')) || to == from || toLib.isEmpty())
                continue;
            if (!reaches(fromLib, toLib))
                out << QStringLiteral("%1: includes %2, but %3 does not link %4").arg(file.path, inc, fromLib, toLib);
        }
    }
    return out;
}

}  // namespace velk::test
