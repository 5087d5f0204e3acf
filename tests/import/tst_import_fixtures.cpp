// Sources as the other programs write them (tests/data/import: RedNotebook's month files
// written by its own storage code, Lifeograph's example diary cut down, a jrnl JSON
// export, an Almanah diary.db with Almanah's own table statements), each imported into
// a diary and exported back to text and Markdown (the notes page included), compared
// with what the entries should read; and the summary's lines for each.
#include "DiaryFiles.h"
#include "TestEnv.h"
#include "export/DiaryExport.h"
#include "import/DiaryImport.h"
#include "platform/Translations.h"
#include "import/Sources.h"

#include <QTemporaryDir>
#include <QtTest>

using namespace velk;
using namespace velk::import;
using namespace velk::test;

Q_DECLARE_METATYPE(velk::import::ImportFormat)

class tst_import_fixtures : public QObject {
    Q_OBJECT
    QTemporaryDir dir;
    QFont font{QStringLiteral("DejaVu Sans"), 10};

    // What the export wrote; with VELK_WRITE_EXPECTED set it is also kept beside the
    // fixtures' expected files for a person to read and compare.
    static QString exported(store::Database& db, exporting::ExportFormat format, const QString& target)
    {
        exporting::ExportRequest r;
        r.format = format;
        r.target = target;
        r.includeNotes = true;
        r.monthNames = exporting::englishMonthNames();
        r.title = QStringLiteral("Imported");
        const exporting::ExportResult result = exporting::exportDiary(db, r);
        if (result.outcome != exporting::ExportOutcome::Written)
            return QStringLiteral("<export failed: %1>").arg(result.error);
        return QString::fromUtf8(bytesOf(target));
    }

    static void compareWithFile(const QString& actual, const QString& expectedFile)
    {
        const QString expected = QString::fromUtf8(bytesOf(dataPath(expectedFile)));
        if (actual != expected) {
            const QStringList a = actual.split(QLatin1Char('\n'));
            const QStringList e = expected.split(QLatin1Char('\n'));
            for (qsizetype i = 0; i < qMax(a.size(), e.size()); ++i)
                if (a.value(i) != e.value(i))
                    QFAIL(qPrintable(QStringLiteral("%1, line %2:\n  got      \"%3\"\n  expected \"%4\"")
                                         .arg(expectedFile)
                                         .arg(i + 1)
                                         .arg(a.value(i), e.value(i))));
        }
    }

private slots:
    void initTestCase()
    {
        enterTestMode();
        // The summaries in English as the program writes them, singulars and all.
        InstallTranslations(QStringLiteral("en"), false);
    }

    void fixture_exportsAndSummary_data()
    {
        QTest::addColumn<ImportFormat>("format");
        QTest::addColumn<QString>("source");
        QTest::newRow("rednotebook") << ImportFormat::RedNotebook << QStringLiteral("import/rednotebook");
        QTest::newRow("lifeograph") << ImportFormat::Lifeograph << QStringLiteral("import/lifeograph/example.diary");
        QTest::newRow("jrnl") << ImportFormat::Jrnl << QStringLiteral("import/jrnl/journal.json");
        QTest::newRow("almanah") << ImportFormat::Almanah << QStringLiteral("import/almanah/diary.db");
    }
    void fixture_exportsAndSummary()
    {
        QFETCH(ImportFormat, format);
        QFETCH(QString, source);
        const QString name = QString::fromLatin1(QTest::currentDataTag());
        const ImportSource read = ReadImportSource(format, dataPath(source), ImportLimits(), font);

        const QString file = dir.filePath(name + QStringLiteral(".mdb"));
        makeDiary(file, {});
        store::OpenedDiary diary = store::OpenDiaryFile(file, QString());
        const ImportSummary summary = ImportIntoDiary(*diary.database, *diary.recordset, read, ClashRule::Append,
                                                      QStringLiteral("5/20/2024"), font);
        QVERIFY2(summary.failure.isEmpty(), qPrintable(summary.failure));

        const QString text =
            exported(*diary.database, exporting::ExportFormat::Text, dir.filePath(name + QStringLiteral(".txt")));
        const QString markdown =
            exported(*diary.database, exporting::ExportFormat::Markdown, dir.filePath(name + QStringLiteral(".md")));
        QString lines = SummaryText(summary);
        lines.replace(dataPath(QString()), QStringLiteral("<data>/"));
        lines += QLatin1Char('\n');
        if (qEnvironmentVariableIsSet("VELK_WRITE_EXPECTED")) {
            writeBytes(dataPath(QStringLiteral("import/expected/%1.txt").arg(name)), text.toUtf8());
            writeBytes(dataPath(QStringLiteral("import/expected/%1.md").arg(name)), markdown.toUtf8());
            writeBytes(dataPath(QStringLiteral("import/expected/%1.summary").arg(name)), lines.toUtf8());
        }
        compareWithFile(text, QStringLiteral("import/expected/%1.txt").arg(name));
        compareWithFile(markdown, QStringLiteral("import/expected/%1.md").arg(name));
        compareWithFile(lines, QStringLiteral("import/expected/%1.summary").arg(name));
    }
};

QTEST_MAIN(tst_import_fixtures)
#include "tst_import_fixtures.moc"
