// Tags written in the text: the word rules, and the index that follows entries saved and
// deleted.
#include "TestEnv.h"
#include "search/TagIndex.h"
#include "search/TagWords.h"

#include <QTest>

using namespace velk;

namespace {

// Each tag is shown as "tag@position", where the position is that of its '#'.
QString tagsOf(const QString& text)
{
    QStringList all;
    for (const search::TagAt& t : search::tagsIn(text))
        all << QStringLiteral("%1@%2").arg(t.tag).arg(t.position);
    return all.join(QLatin1Char(' '));
}

// Each tag in the index is shown as "tag:count".
QString counted(const search::TagIndex& index)
{
    QStringList all;
    for (const search::TagCount& t : index.tags())
        all << QStringLiteral("%1:%2").arg(t.tag).arg(t.count);
    return all.join(QLatin1Char(' '));
}

}  // namespace

class tst_tags : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void words_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("tags");
        QTest::newRow("plain") << "went #hiking today"
                               << "hiking@5";
        QTest::newRow("start and end") << "#a b #c"
                                       << "a@0 c@5";
        // A tag must start with a letter, so "#1" and "#2b" give none.
        QTest::newRow("digit first is none") << "room #1 and #2b"
                                             << "";
        QTest::newRow("digits after a letter") << "#y2024 #x_1"
                                               << "y2024@0 x_1@7";
        // A hyphen is kept between letters but dropped at the end. "#well-being- and " is 17
        // characters, so "#end" is at 17.
        QTest::newRow("hyphen inside, not at the end") << "#well-being- and #end-"
                                                       << "well-being@0 end@17";
        // The apostrophe ends the tag, so "#it's" gives "it".
        QTest::newRow("punctuation around") << "(#work), #home. \"#play\"! #why? #it's"
                                            << "work@1 home@9 play@17 why@25 it@31";
        // A '#' right after a letter or another '#' starts no tag.
        QTest::newRow("inside a word") << "C# and a#b and ##x"
                                       << "";
        QTest::newRow("web address") << "see https://x.org/page#part and www.x.org/#top"
                                     << "";
        QTest::newRow("after an address") << "https://x.org #linked"
                                          << "linked@14";
        QTest::newRow("html entity") << "&#amp;"
                                     << "";
        QTest::newRow("cyrillic") << "#привет мир" << QString::fromUtf8("привет@0");
        QTest::newRow("greek and accents") << "#Ωmega #école" << QString::fromUtf8("Ωmega@0 école@7");
        QTest::newRow("japanese") << "#日本語です。" << QString::fromUtf8("日本語です@0");
        QTest::newRow("devanagari marks") << "#हिन्दी" << QString::fromUtf8("हिन्दी@0");
        QTest::newRow("beyond the basic plane") << "#𝒜bc" << QString::fromUtf8("𝒜bc@0");
        QTest::newRow("emoji ends it") << "#sun😀"
                                       << "sun@0";
        // The text "a\n" and "#one\n" come to 2 and 7, so the tags sit at 2 and 7.
        QTest::newRow("line breaks") << "a\n#one\n#two"
                                     << "one@2 two@7";
        QTest::newRow("lone hash") << "# and #"
                                   << "";
    }
    void words()
    {
        QFETCH(QString, text);
        QFETCH(QString, tags);
        QCOMPARE(tagsOf(text), tags);
    }

    void index_followsEntries()
    {
        search::TagIndex index;
        index.setEntry(QStringLiteral("2020/01/02"), u"#Paris #work #paris");
        index.setEntry(QStringLiteral("2020/01/01"), u"#work");
        index.setEntry(QStringLiteral("2020/01/03"), u"#zoo #Work");
        // Case is folded: "#Work" joins "work", and "#Paris #paris" in one entry counts once. The
        // count is the number of entries holding a tag, and the list is ordered without regard to
        // case.
        QCOMPARE(counted(index), QStringLiteral("Paris:1 work:3 zoo:1"));
        // The query matches in any case, and the keys come back in date order even though the
        // entries were set as 02, 01, 03.
        QCOMPARE(index.entriesOf(QStringLiteral("WORK")), (QStringList{"2020/01/01", "2020/01/02", "2020/01/03"}));
        // Saved again without one tag, then deleted.
        index.setEntry(QStringLiteral("2020/01/02"), u"#work only");
        // Saving an entry again replaces all its tags, so Paris goes while work keeps its three
        // entries.
        QCOMPARE(counted(index), QStringLiteral("work:3 zoo:1"));
        index.removeEntry(QStringLiteral("2020/01/03"));
        QCOMPARE(counted(index), QStringLiteral("work:2"));
        QCOMPARE(index.entriesOf(QStringLiteral("zoo")), QStringList());
        index.setEntry(QStringLiteral("2020/01/01"), u"no tags");
        // An entry with no tags, including an empty one, leaves nothing behind, so the index ends
        // empty.
        index.setEntry(QStringLiteral("2020/01/02"), u"");
        QVERIFY(index.isEmpty());
    }
};

QTEST_GUILESS_MAIN(tst_tags)
#include "tst_tags.moc"
