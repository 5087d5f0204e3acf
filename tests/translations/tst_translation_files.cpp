// The translations as files: every text of the program is in them, every one is
// translated, and a translation keeps what the program fills in and the access key.
#include "TsFile.h"

#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

using velk::test::readTsFile;
using velk::test::TsFile;
using velk::test::TsMessage;

namespace {

const QString SourceDir = QStringLiteral(VELK_SOURCE_DIR);

QString tsPath(const QString& language)
{
    return SourceDir + QStringLiteral("/translations/velkdiary_") + language + QStringLiteral(".ts");
}

// lupdate as the build's update_translations runs it, on a copy of the file.
TsFile freshlyRead(const QString& language, QTemporaryDir& dir)
{
    // Works on a copy in a fresh temporary directory, since lupdate rewrites its -ts file in place
    // and the checked-in file must stay as it is.
    const QString copy = dir.filePath(QStringLiteral("velkdiary_") + language + QStringLiteral(".ts"));
    QFile::copy(tsPath(language), copy);
    // -no-obsolete drops texts the sources no longer have, so they show up as gone; -locations
    // none keeps source locations out of the file.
    QStringList arguments{QStringLiteral("-extensions"),  QStringLiteral("cpp,h"),
                          QStringLiteral("-no-obsolete"), QStringLiteral("-locations"),
                          QStringLiteral("none"),         QStringLiteral("-silent"),
                          QStringLiteral("-I"),           SourceDir + QStringLiteral("/src")};
    // English keeps only plural messages, as englishPlurals expects.
    if (language == QLatin1String("en"))
        arguments << QStringLiteral("-pluralonly");
    arguments << SourceDir + QStringLiteral("/src") << SourceDir + QStringLiteral("/app/main.cpp")
              << QStringLiteral("-ts") << copy;
    QProcess lupdate;
    lupdate.start(QStringLiteral(VELK_LUPDATE), arguments);
    // Two minutes at most; a timeout or nonzero exit returns a TsFile carrying only the error.
    if (!lupdate.waitForFinished(120000) || lupdate.exitCode() != 0)
        return TsFile{
            {}, {}, QStringLiteral("lupdate failed: ") + QString::fromLocal8Bit(lupdate.readAllStandardError())};
    return readTsFile(copy);
}

// Message identities as a set, so duplicates collapse and the two files can be compared by
// difference.
QSet<QString> keys(const TsFile& ts)
{
    QSet<QString> out;
    for (const TsMessage& m : ts.messages)
        out.insert(m.key());
    return out;
}

// Sorted and cut to 12 entries plus a count: 15 texts give 12 and "... and 3 more".
QStringList listed(QStringList texts)
{
    texts.sort();
    if (texts.size() > 12)
        texts = texts.mid(0, 12) << QStringLiteral("... and %1 more").arg(texts.size() - 12);
    return texts;
}

// Captures only the digit or n, so "%L1" and "%1" count as the same placeholder.
QSet<QString> placeholders(const QString& text)
{
    static const QRegularExpression marker(QStringLiteral("%L?([1-9]|n)"));
    QSet<QString> found;
    for (const QRegularExpressionMatch& m : marker.globalMatch(text))
        found.insert(m.captured(1));
    return found;
}

// How many access keys a text has: '&' before anything but another '&' or a space.
int accessKeys(const QString& text)
{
    int count = 0;
    // Example: "&Save && Close" counts 1, "Tom & Jerry" counts 0, and a trailing '&' counts
    // nothing.
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != QLatin1Char('&'))
            continue;
        if (text[i + 1] == QLatin1Char('&')) {
            ++i;
            continue;
        }
        if (!text[i + 1].isSpace())
            ++count;
    }
    return count;
}

}  // namespace

class TestTranslationFiles : public QObject {
    Q_OBJECT

private slots:
    // English is left out here: its file holds only plurals, which englishPlurals checks.
    void languages_data()
    {
        QTest::addColumn<QString>("language");
        QTest::newRow("German") << QStringLiteral("de");
        QTest::newRow("French") << QStringLiteral("fr");
    }

    // A text added to the program without going through the translation, or changed
    // since, shows as a difference between the file and a fresh lupdate run.
    void noTextMissing_data()
    {
        languages_data();
        // English joins here, updated with -pluralonly.
        QTest::newRow("English plurals") << QStringLiteral("en");
    }
    void noTextMissing()
    {
        QFETCH(QString, language);
        QTemporaryDir dir;
        // The checked-in file is set against what lupdate makes of the sources now; both must read
        // cleanly.
        const TsFile kept = readTsFile(tsPath(language));
        QVERIFY2(kept.error.isEmpty(), qPrintable(kept.error));
        const TsFile fresh = freshlyRead(language, dir);
        QVERIFY2(fresh.error.isEmpty(), qPrintable(fresh.error));
        const QSet<QString> inFile = keys(kept);
        const QSet<QString> inSources = keys(fresh);
        QStringList added;
        // Keys lupdate finds but the file lacks are added texts; the reverse are gone.
        for (const QString& key : inSources - inFile)
            added << key;
        QStringList gone;
        for (const QString& key : inFile - inSources)
            gone << key;
        QVERIFY2(added.isEmpty(), qPrintable(QStringLiteral("texts of the program not in %1 (run the "
                                                            "update_translations target): ")
                                                 .arg(tsPath(language)) +
                                             listed(added).join(QStringLiteral("\n  "))));
        QVERIFY2(gone.isEmpty(), qPrintable(QStringLiteral("texts no longer in the program: ") +
                                            listed(gone).join(QStringLiteral("\n  "))));
        // Keeps two empty sets from passing.
        QVERIFY(!inFile.isEmpty());
    }

    // Every text translated, with every plural form, keeping the program's %1.. and one
    // access key where the English has one.
    void everyTextTranslated_data() { languages_data(); }
    void everyTextTranslated()
    {
        QFETCH(QString, language);
        const TsFile ts = readTsFile(tsPath(language));
        QVERIFY2(ts.error.isEmpty(), qPrintable(ts.error));
        // startsWith lets a regional code such as de_DE pass for de.
        QVERIFY(ts.language.startsWith(language));
        QStringList untranslated, wrongPlaceholders, wrongKeys;
        for (const TsMessage& m : ts.messages) {
            // A message with no form, or with any form left empty, counts as untranslated.
            const bool empty = m.translations.isEmpty() || std::any_of(m.translations.cbegin(), m.translations.cend(),
                                                                       [](const QString& t) { return t.isEmpty(); });
            // A set type (unfinished, vanished, obsolete) also counts as untranslated, and such
            // messages skip the other checks.
            if (!m.type.isEmpty() || empty) {
                untranslated << m.context + QStringLiteral(": ") + m.source;
                continue;
            }
            QSet<QString> inForms;
            for (const QString& t : m.translations) {
                // Placeholders are pooled across all forms, while access keys are counted per form
                // against the English source.
                inForms |= placeholders(t);
                if (accessKeys(t) != accessKeys(m.source))
                    wrongKeys << m.source + QStringLiteral(" -> ") + t;
            }
            // A plural form may leave the number out ("ein Eintrag"); the others not.
            QSet<QString> wanted = placeholders(m.source);
            // Example: source "%n entries in %1" with forms "ein Eintrag in %1" and "%n Einträge
            // in %1" pools {1, n} and wants {1}, so it passes; a form adding %2 fails.
            if (m.numerus)
                wanted.remove(QStringLiteral("n"));
            // The forms together must hold every wanted placeholder and nothing the source lacks.
            if (!inForms.contains(wanted) || !placeholders(m.source).contains(inForms))
                wrongPlaceholders << m.source + QStringLiteral(" -> ") + m.translations.join(QLatin1Char('|'));
        }
        QVERIFY2(untranslated.isEmpty(), qPrintable(QStringLiteral("%1 untranslated:\n  ").arg(untranslated.size()) +
                                                    listed(untranslated).join(QStringLiteral("\n  "))));
        QVERIFY2(wrongPlaceholders.isEmpty(), qPrintable(QStringLiteral("placeholders differ:\n  ") +
                                                         listed(wrongPlaceholders).join(QStringLiteral("\n  "))));
        QVERIFY2(wrongKeys.isEmpty(), qPrintable(QStringLiteral("access keys differ:\n  ") +
                                                 listed(wrongKeys).join(QStringLiteral("\n  "))));
    }

    // English needs only the singular of the texts that count, and has every one.
    void englishPlurals()
    {
        const TsFile ts = readTsFile(tsPath(QStringLiteral("en")));
        QVERIFY2(ts.error.isEmpty(), qPrintable(ts.error));
        QStringList missing;
        for (const TsMessage& m : ts.messages) {
            // Every English message must be a plural one.
            QVERIFY2(m.numerus, qPrintable(m.source));
            // Exactly two forms, none empty, and finished.
            if (m.translations.size() != 2 || m.translations.contains(QString()) || !m.type.isEmpty())
                missing << m.source;
        }
        QVERIFY2(missing.isEmpty(), qPrintable(listed(missing).join(QStringLiteral("\n  "))));
    }
};

QTEST_GUILESS_MAIN(TestTranslationFiles)
#include "tst_translation_files.moc"
