// The source tree keeps its one-way rule: platform, the widget-free cores, controls, the
// main window's form, the subsystems' ui/ folders, shell and app, each including only
// from its own layer or below, no widget header below controls/, no cycle between
// folders nor between libraries, and the ui-level folders including each other only
// along the libraries' links.
#include "IncludeGraph.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QLibraryInfo>
#include <QTest>
#include <algorithm>

using namespace velk::test;

namespace {

// VELK_LAYERS_ROOT checks another tree (an older checkout, say) with the same rules.
const QString Root = qEnvironmentVariable("VELK_LAYERS_ROOT", QStringLiteral(VELK_SOURCE_DIR));

// Walks src/ and app/ recursively for .h and .cpp files, with paths relative to Root such as
// "src/store/ui/Files.h". A file that cannot be opened is silently neither parsed nor known. known
// gets only src/ paths, stripped to "store/ui/Files.h", the form Violations resolves includes to.
// App files are parsed but not known, so a quoted include resolving into app/ is reported as not
// in the tree.
QList<SourceFile> treeSources(QSet<QString>& known)
{
    QList<SourceFile> files;
    for (const QString& top : {QStringLiteral("src"), QStringLiteral("app")}) {
        QDirIterator it(Root + QLatin1Char('/') + top, {QStringLiteral("*.h"), QStringLiteral("*.cpp")}, QDir::Files,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString full = it.next();
            const QString path = QDir(Root).relativeFilePath(full);
            QFile f(full);
            if (!f.open(QIODevice::ReadOnly))
                continue;
            files << ParseSource(path, QString::fromUtf8(f.readAll()));
            if (path.startsWith(QLatin1String("src/")))
                known.insert(path.mid(4));
        }
    }
    return files;
}

// Every subsystem folder the tree holds (any folder under src/ but the fixed layers).
QStringList subsystemFolders()
{
    // Top-level names only: "store" counts once, whatever folders lie under it.
    QStringList out;
    const QStringList fixed = {QStringLiteral("platform"), QStringLiteral("controls"), QStringLiteral("window"),
                               QStringLiteral("shell")};
    for (const QString& name : QDir(Root + QStringLiteral("/src")).entryList(QDir::Dirs | QDir::NoDotAndDotDot))
        if (!fixed.contains(name))
            out << name;
    return out;
}

// Reads every CMakeLists.txt under src/ and app/. A file directly in Root is not among them, so
// libraries linked only there are missing from the graph.
QStringList cmakeTexts()
{
    QStringList texts;
    for (const QString& top : {QStringLiteral("src"), QStringLiteral("app")}) {
        QDirIterator it(Root + QLatin1Char('/') + top, {QStringLiteral("CMakeLists.txt")}, QDir::Files,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            QFile f(it.next());
            if (f.open(QIODevice::ReadOnly))
                texts << QString::fromUtf8(f.readAll());
        }
    }
    return texts;
}

// Every file name in Qt's installed QtWidgets header directory, in whatever form it is installed.
// A missing directory gives an empty set, which the QWidget check in the first test catches.
QSet<QString> widgetHeaders()
{
    QSet<QString> names;
    const QDir dir(QLibraryInfo::path(QLibraryInfo::HeadersPath) + QStringLiteral("/QtWidgets"));
    for (const QString& name : dir.entryList(QDir::Files))
        names.insert(name);
    return names;
}

}  // namespace

// Runs without a QApplication: every slot reads files or strings, and none makes a widget.
class LayersTest : public QObject {
    Q_OBJECT
private slots:
    void tree_keepsEveryRule()
    {
        QSet<QString> known;
        const QList<SourceFile> files = treeSources(known);
        // An empty or wrong Root would yield no files and let every rule pass vacuously, so a tree
        // this size is required first.
        QVERIFY2(files.size() > 100, "the sources were not found");
        const QSet<QString> widgets = widgetHeaders();
        // Likewise, an empty header set would let any widget include through in a widget-free
        // layer.
        QVERIFY2(widgets.contains(QStringLiteral("QWidget")), "Qt Widgets' headers were not found");

        // VELK_LAYERS_REPORT prints the folder graph, for a reader who wants the picture.
        if (qEnvironmentVariableIsSet("VELK_LAYERS_REPORT")) {
            // Lines are printed in QMap key order, so folders come out sorted, and each folder's
            // targets are sorted too.
            const auto graph = FolderGraph(files);
            for (auto it = graph.cbegin(); it != graph.cend(); ++it) {
                QStringList to = it.value().values();
                to.sort();
                qInfo("%s -> %s", qPrintable(it.key()), qPrintable(to.join(QStringLiteral(", "))));
            }
            for (const QStringList& cycle : FolderCycles(graph))
                qInfo("cycle: %s", qPrintable(cycle.join(QStringLiteral(" <-> "))));
        }

        QStringList cycles;
        for (const QStringList& cycle : FolderCycles(FolderGraph(files)))
            cycles << cycle.join(QStringLiteral(" <-> "));
        // QVERIFY2 returns on failure, so when both checks fail only the rule lines are shown; the
        // cycles surface once those are gone.
        const QStringList broken = Violations(files, known, widgets);
        QVERIFY2(broken.isEmpty(), qPrintable(broken.join(QLatin1Char('\n'))));
        QVERIFY2(cycles.isEmpty(),
                 qPrintable(QStringLiteral("folders in a cycle: ") + cycles.join(QStringLiteral("; "))));
    }

    // Every subsystem folder is checked, and each ui/ folder is its own library.
    void tree_everyFolderIsChecked()
    {
        QSet<QString> known;
        const QList<SourceFile> files = treeSources(known);
        const QStringList subsystems = subsystemFolders();
        // Guards the listing itself: a folder the tree is known to hold must be there, and the
        // message shows what was found instead.
        QVERIFY2(subsystems.contains(QStringLiteral("import")), qPrintable(subsystems.join(QLatin1Char(' '))));
        const auto libraries = LibraryGraph(cmakeTexts());
        for (const QString& subsystem : subsystems) {
            const QString prefix = QStringLiteral("src/") + subsystem + QLatin1Char('/');
            // A subsystem counts as checked when at least one parsed file lies under it. LayerOf
            // is never -1 for such paths, so this fails only for a folder holding no readable .h
            // or .cpp file.
            const bool seen = std::any_of(files.cbegin(), files.cend(), [&](const SourceFile& f) {
                return f.path.startsWith(prefix) && LayerOf(f.path) >= 0;
            });
            QVERIFY2(seen, qPrintable(subsystem));
            // A ui/ folder's library must be a key of the graph, which needs a
            // target_link_libraries call naming it with the velk_ prefix in some CMakeLists.txt.
            if (QDir(Root + QLatin1Char('/') + prefix + QStringLiteral("ui")).exists())
                QVERIFY2(libraries.contains(UiLibraryOf(subsystem + QStringLiteral("/ui"))), qPrintable(subsystem));
        }
    }

    // The libraries link each other in one order, and the ui-level folders include
    // each other only along it.
    void libraries_keepTheCallOrder()
    {
        QSet<QString> known;
        const QList<SourceFile> files = treeSources(known);
        const auto libraries = LibraryGraph(cmakeTexts());
        // Guards the CMake reading as the first test guards the sources: with no libraries, the
        // checks below would pass vacuously.
        QVERIFY2(libraries.contains(QStringLiteral("velk_shell")), "the libraries were not found");
        QStringList cycles;
        // FolderCycles needs only a map of node to node set, so it serves the library graph
        // unchanged.
        for (const QStringList& cycle : FolderCycles(libraries))
            cycles << cycle.join(QStringLiteral(" <-> "));
        QVERIFY2(cycles.isEmpty(),
                 qPrintable(QStringLiteral("libraries in a cycle: ") + cycles.join(QStringLiteral("; "))));
        // Runs only after the cycle check has passed, since a cycle would make reaches() true in
        // both directions.
        const QStringList unlinked = UnlinkedIncludes(files, libraries);
        QVERIFY2(unlinked.isEmpty(), qPrintable(unlinked.join(QLatin1Char('\n'))));
    }

    void libraryCycles_areFound()
    {
        // velk_nav is defined nowhere, yet it still becomes an edge, because LibraryGraph only
        // reads link lists.
        const QStringList cmake = {
            QStringLiteral("target_link_libraries(velk_store_ui PUBLIC velk_window PRIVATE velk_nav)\n"),
            QStringLiteral("target_link_libraries(velk_navigation_ui PUBLIC velk_store_ui)\n"
                           "target_link_libraries(velk_window PUBLIC velk_controls)"),
        };
        const auto graph = LibraryGraph(cmake);
        QCOMPARE(graph.value(QStringLiteral("velk_store_ui")),
                 (QSet<QString>{QStringLiteral("velk_window"), QStringLiteral("velk_nav")}));
        QVERIFY(FolderCycles(graph).isEmpty());
        // The added call merges into velk_window's set, giving {velk_controls,
        // velk_navigation_ui}. This closes the loop velk_window → velk_navigation_ui →
        // velk_store_ui → velk_window.
        const auto cyclic = LibraryGraph(
            cmake + QStringList{QStringLiteral("target_link_libraries(velk_window PRIVATE velk_navigation_ui)")});
        QCOMPARE(FolderCycles(cyclic).size(), 1);
        // One component of three, in sorted order, whatever node the search started from.
        QCOMPARE(FolderCycles(cyclic).first(), (QStringList{"velk_navigation_ui", "velk_store_ui", "velk_window"}));
    }

    // A ui folder may include another only when its library links that one's.
    void unlinkedIncludes_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("include");
        QTest::addColumn<bool>("allowed");
        // velk_navigation_ui links velk_store_ui directly.
        QTest::newRow("down the links") << "src/navigation/ui/A.cpp"
                                        << "store/ui/B.h" << true;
        // Reached in two steps, through velk_store_ui to velk_window.
        QTest::newRow("down through another") << "src/navigation/ui/A.cpp"
                                              << "window/frmMain.h" << true;
        // The link runs only from navigation to store, not back.
        QTest::newRow("up the links") << "src/store/ui/A.cpp"
                                      << "navigation/ui/B.h" << false;
        // velk_search_ui links velk_navigation_ui, but not the other way round, so the edge exists
        // only in the wrong direction.
        QTest::newRow("a sibling not linked") << "src/navigation/ui/A.cpp"
                                              << "search/ui/B.h" << false;
        // The "navigation" folder has no ui library, so UnlinkedIncludes skips it; whether a core
        // may be included is Violations' concern.
        QTest::newRow("a core") << "src/store/ui/A.cpp"
                                << "navigation/Days.h" << true;
    }
    void unlinkedIncludes()
    {
        QFETCH(QString, file);
        QFETCH(QString, include);
        QFETCH(bool, allowed);
        const auto graph =
            LibraryGraph({QStringLiteral("target_link_libraries(velk_store_ui PUBLIC velk_window)\n"
                                         "target_link_libraries(velk_navigation_ui PUBLIC velk_store_ui)\n"
                                         "target_link_libraries(velk_search_ui PUBLIC velk_navigation_ui)\n"
                                         "target_link_libraries(velk_window PUBLIC velk_controls)")});
        // Each row's single include goes through the real parser, so the include line form is
        // tested along with the rule.
        const SourceFile source = ParseSource(file, QStringLiteral("#include \"") + include + QStringLiteral("\"\n"));
        QCOMPARE(UnlinkedIncludes({source}, graph).isEmpty(), allowed);
    }

    // The rules themselves, on a small tree: one file with one include each time.
    void violations_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("include");
        QTest::addColumn<QString>("broken");  // a part of the message; empty when allowed

        QTest::newRow("core includes the form") << "src/store/diary/A.cpp"
                                                << "\"window/frmMain.h\""
                                                << "above";
        // shell/frmMain.h is not in known, so only the "not in the tree" line appears; the layer
        // check, which would also flag shell as above, is skipped.
        QTest::newRow("core includes a file that is not there") << "src/store/diary/A.cpp"
                                                                << "\"shell/frmMain.h\""
                                                                << "not in the tree";
        QTest::newRow("core includes a ui handler") << "src/navigation/A.cpp"
                                                    << "\"store/ui/Files.h\""
                                                    << "above";
        QTest::newRow("core includes a widget header") << "src/editor/rtf/A.cpp"
                                                       << "<QWidget>"
                                                       << "widget header";
        // The QtWidgets/ prefix is stripped, and QComboBox is one of the two widget names given
        // below.
        QTest::newRow("core includes a qualified widget header") << "src/navigation/A.cpp"
                                                                 << "<QtWidgets/QComboBox>"
                                                                 << "widget header";
        QTest::newRow("platform includes a core") << "src/platform/A.cpp"
                                                  << "\"store/diary/Core.h\""
                                                  << "above";
        // platform/ui is still layer 0 for includes; only the widget check exempts it.
        QTest::newRow("the real seams include a control") << "src/platform/ui/A.cpp"
                                                          << "\"controls/Box.h\""
                                                          << "above";
        QTest::newRow("the real seams include a core") << "src/platform/ui/A.cpp"
                                                       << "\"store/diary/Core.h\""
                                                       << "above";
        QTest::newRow("the real seams include a widget header") << "src/platform/ui/A.cpp"
                                                                << "<QWidget>"
                                                                << "";
        QTest::newRow("control includes a ui handler") << "src/controls/A.cpp"
                                                       << "\"store/ui/Files.h\""
                                                       << "above";
        QTest::newRow("form includes the assembly") << "src/window/A.cpp"
                                                    << "\"shell/Assembly.h\""
                                                    << "above";
        QTest::newRow("core includes another core") << "src/navigation/A.cpp"
                                                    << "\"store/diary/Core.h\""
                                                    << "";
        // QTextDocument is not in the two-name widget set used here, so it passes as a non-widget
        // header would.
        QTest::newRow("core includes Qt Gui") << "src/editor/rtf/A.cpp"
                                              << "<QTextDocument>"
                                              << "";
        QTest::newRow("ui includes its core") << "src/store/ui/A.cpp"
                                              << "\"store/diary/Core.h\""
                                              << "";
        QTest::newRow("ui includes another ui") << "src/editor/ui/A.cpp"
                                                << "\"store/ui/Files.h\""
                                                << "";
        QTest::newRow("ui includes the form") << "src/store/ui/A.cpp"
                                              << "\"window/frmMain.h\""
                                              << "";
        QTest::newRow("control includes a widget header") << "src/controls/A.cpp"
                                                          << "<QWidget>"
                                                          << "";
        QTest::newRow("shell includes a ui handler") << "src/shell/A.cpp"
                                                     << "\"store/ui/Files.h\""
                                                     << "";
        // app is layer 6, and shell/Assembly.h is known, so the include points downward.
        QTest::newRow("app includes the shell") << "app/main.cpp"
                                                << "\"shell/Assembly.h\""
                                                << "";
        // Resolved to "store/diary/Core.h" through the file's own folder, which is in known.
        QTest::newRow("a neighbour by bare name") << "src/store/diary/A.cpp"
                                                  << "\"Core.h\""
                                                  << "";
    }
    void violations()
    {
        QFETCH(QString, file);
        QFETCH(QString, include);
        QFETCH(QString, broken);
        // shell/frmMain.h is absent, and the "not in the tree" row relies on that.
        const QSet<QString> known = {QStringLiteral("window/frmMain.h"), QStringLiteral("store/ui/Files.h"),
                                     QStringLiteral("store/diary/Core.h"), QStringLiteral("shell/Assembly.h"),
                                     QStringLiteral("controls/Box.h")};
        const SourceFile source = ParseSource(file, QStringLiteral("#include ") + include + QLatin1Char('\n'));
        const QStringList found = Violations({source}, known, {QStringLiteral("QWidget"), QStringLiteral("QComboBox")});
        if (broken.isEmpty()) {
            QVERIFY2(found.isEmpty(), qPrintable(found.join(QLatin1Char('\n'))));
        } else {
            // Exactly one line, so a row cannot pass by matching a second, unrelated message.
            QCOMPARE(found.size(), 1);
            QVERIFY2(found.first().contains(broken), qPrintable(found.first()));
        }
    }

    void folderCycles_areFound()
    {
        // store/ui → navigation/ui → editor/ui → store/ui is the loop. The navigation/ui →
        // store/diary → store/engine branch leads out of it and forms only one-folder components,
        // which are dropped.
        const QList<SourceFile> files = {
            ParseSource(QStringLiteral("src/store/ui/A.cpp"), QStringLiteral("#include \"navigation/ui/B.h\"\n")),
            ParseSource(QStringLiteral("src/navigation/ui/B.cpp"),
                        QStringLiteral("#include \"editor/ui/C.h\"\n#include \"store/diary/D.h\"\n")),
            ParseSource(QStringLiteral("src/editor/ui/C.cpp"), QStringLiteral("#include \"store/ui/A.h\"\n")),
            ParseSource(QStringLiteral("src/store/diary/D.cpp"), QStringLiteral("#include \"store/engine/E.h\"\n")),
        };
        const QList<QStringList> cycles = FolderCycles(FolderGraph(files));
        QCOMPARE(cycles.size(), 1);
        QCOMPARE(cycles.first(), (QStringList{"editor/ui", "navigation/ui", "store/ui"}));
        // Without the first file, the store/ui → navigation/ui edge is gone. store/ui remains only
        // as a target, and the loop is broken.
        QVERIFY(FolderCycles(FolderGraph(files.mid(1))).isEmpty());
    }
};

// QCoreApplication is enough, since the tests only read files and strings.
QTEST_GUILESS_MAIN(LayersTest)
#include "tst_layers.moc"
