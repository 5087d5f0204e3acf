// The entry tree control's nodes that come later than they are known: a pending fill runs
// once, the first time anything asks for a node or the tree is shown, and what was done to
// the nodes while it waited (a highlight, a clear) ends as it would have with the nodes there.
#include "controls/TreeView.h"

#include <QTest>

using namespace velk;

namespace {

// A small tree: root > 1998 > 5, 20, with a count of how often it was filled.
struct PendingTree {
    TreeView tree;
    int fills = 0;

    PendingTree()
    {
        tree.setPendingFill([this] {
            ++fills;
            tree.addNode(QString(), QStringLiteral("root"), QStringLiteral("diary.mdb"));
            tree.addNode(QStringLiteral("root"), QStringLiteral("y1998"), QStringLiteral("1998"));
            tree.addNode(QStringLiteral("y1998"), QStringLiteral("1998/03/05"), QStringLiteral("5"));
            tree.addNode(QStringLiteral("y1998"), QStringLiteral("1998/03/20"), QStringLiteral("20"));
        });
    }
};

}  // namespace

class tst_treeview : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void pendingFill_runsOnceOnFirstNeed_data()
    {
        QTest::addColumn<int>("ask");
        QTest::addColumn<int>("nodesAfter");
        QTest::newRow("node lookup") << 0 << 4;
        QTest::newRow("node count") << 1 << 4;
        QTest::newRow("drop highlight") << 2 << 4;
        QTest::newRow("adding a node") << 3 << 5;
        QTest::newRow("removing a node") << 4 << 3;
        QTest::newRow("showing the tree") << 5 << 4;
        QTest::newRow("fill now") << 6 << 4;
    }
    void pendingFill_runsOnceOnFirstNeed()
    {
        QFETCH(int, ask);
        QFETCH(int, nodesAfter);
        PendingTree t;
        QVERIFY(t.tree.fillPending());
        QCOMPARE(t.fills, 0);
        QCOMPARE(t.tree.topLevelItemCount(), 0);

        switch (ask) {
        case 0: QVERIFY(t.tree.node(QStringLiteral("1998/03/05"))); break;
        case 1: QCOMPARE(t.tree.nodeCount(), 4); break;
        case 2: QCOMPARE(t.tree.dropHighlight(), nullptr); break;
        // Added after the filled nodes, as on a tree filled from the start.
        case 3:
            QVERIFY(t.tree.addNode(QStringLiteral("y1998"), QStringLiteral("1998/04/01"), QStringLiteral("1")));
            break;
        case 4: QVERIFY(t.tree.removeNode(QStringLiteral("1998/03/20"))); break;
        case 5: t.tree.show(); break;
        case 6: t.tree.fillNow(); break;
        }
        QCOMPARE(t.fills, 1);
        QVERIFY(!t.tree.fillPending());
        QCOMPARE(t.tree.nodeCount(), nodesAfter);
        QCOMPARE(t.tree.topLevelItemCount(), 1);
        if (ask == 3)
            QCOMPARE(t.tree.node(QStringLiteral("y1998"))->child(2)->text(0), QStringLiteral("1"));
        t.tree.fillNow();
        QCOMPARE(t.fills, 1);
    }

    void highlightWhilePending_isAppliedByTheFill_data()
    {
        QTest::addColumn<QStringList>("highlights");  // "-" clears the drop highlight
        QTest::addColumn<QString>("current");
        QTest::addColumn<QString>("highlighted");
        QTest::newRow("one") << QStringList{"1998/03/05"} << "1998/03/05"
                             << "1998/03/05";
        QTest::newRow("the last wins") << QStringList{"1998/03/05", "1998/03/20"} << "1998/03/20"
                                       << "1998/03/20";
        // A cleared highlight leaves the node current, as with the nodes there.
        QTest::newRow("then cleared") << QStringList{"1998/03/05", "-"} << "1998/03/05"
                                      << "";
        QTest::newRow("cleared then set") << QStringList{"-", "1998/03/20"} << "1998/03/20"
                                          << "1998/03/20";
    }
    void highlightWhilePending_isAppliedByTheFill()
    {
        QFETCH(QStringList, highlights);
        QFETCH(QString, current);
        QFETCH(QString, highlighted);
        // The same steps on a filled tree and on one still pending end alike.
        for (const bool pending : {false, true}) {
            PendingTree t;
            if (!pending)
                t.tree.fillNow();
            for (const QString& key : highlights) {
                if (key == QLatin1String("-"))
                    t.tree.setDropHighlight(nullptr);
                else
                    QVERIFY(t.tree.highlightNode(key));
            }
            QCOMPARE(t.fills, pending ? 0 : 1);
            QCOMPARE(TreeView::key(t.tree.dropHighlight()), highlighted);
            QCOMPARE(TreeView::key(t.tree.currentItem()), current);
            QCOMPARE(t.fills, 1);
        }
    }

    void clearingWhilePending_dropsTheFill()
    {
        PendingTree t;
        t.tree.highlightNode(QStringLiteral("1998/03/05"));
        t.tree.clearNodes();
        QVERIFY(!t.tree.fillPending());
        QCOMPARE(t.tree.nodeCount(), 0);
        t.tree.show();
        QCOMPARE(t.fills, 0);
        QCOMPARE(t.tree.dropHighlight(), nullptr);
    }

    void highlightOfAMissingNode_isRefusedOnceFilled()
    {
        PendingTree t;
        t.tree.fillNow();
        QVERIFY(t.tree.highlightNode(QStringLiteral("1998/03/05")));
        QVERIFY(!t.tree.highlightNode(QStringLiteral("1999/01/01")));
        QCOMPARE(TreeView::key(t.tree.dropHighlight()), QStringLiteral("1998/03/05"));
    }
};

QTEST_MAIN(tst_treeview)
#include "tst_treeview.moc"
