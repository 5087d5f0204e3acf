// The README tells users how to open their diary with the sqlcipher tool. This runs
// exactly those commands on a diary of each kind, and checks that the README still
// says them, so the two cannot drift apart.
#include "StoreFixtures.h"
#include "TestEnv.h"

#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace velk;
using namespace velk::store;

namespace {

// The README's lines, word for word.
const QString PageSizeLine = QStringLiteral("PRAGMA cipher_page_size = 4096;");
// The first lines of the README's shell recipes for a password diary.
const QString Argon2Marker = QStringLiteral("salt=$(head -c 16 MyDiary.mdb");
const QString Pbkdf2Marker = QStringLiteral("PRAGMA kdf_iter = 256000;");
const QString FileKeyCommand = QStringLiteral("printf %s 'Velk Diary' | sha256sum");
const QString RawKeyLine = QStringLiteral("PRAGMA key = \"x'%1'\";");  // %1: the digits printed above
const QString SelectLine = QStringLiteral("SELECT Date, Text FROM Diary ORDER BY Date;");
// A password that needs care in every quoting the recipes go through.
const QString Password = QStringLiteral("it's \"my\" $HOME pass`word` \\ 40 chars long!!");

QString readme()
{
    QFile f(QStringLiteral(VELK_README));
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

// The README's shell block (between ``` lines) that holds marker.
QString shellBlock(const QString& text, const QString& marker)
{
    const qsizetype at = text.indexOf(marker);
    if (at < 0)
        return QString();
    const qsizetype start = text.lastIndexOf(QStringLiteral("```\n"), at);
    const qsizetype end = text.indexOf(QStringLiteral("```"), at);
    return start < 0 || end < 0 ? QString() : text.mid(start + 4, end - start - 4);
}

// Runs a README recipe with bash in the diary's folder, the password typed at its
// prompt and the query after it; what the tool printed and said.
QString runRecipe(const QString& recipe, const QString& folder, const QString& password, QString* err)
{
    QProcess bash;
    bash.setWorkingDirectory(folder);
    bash.start(QStringLiteral("/bin/bash"), {QStringLiteral("-c"), recipe});
    bash.waitForStarted();
    bash.write((password + QLatin1Char('\n') + SelectLine + QLatin1Char('\n')).toUtf8());
    bash.closeWriteChannel();
    bash.waitForFinished(60000);
    *err = QString::fromUtf8(bash.readAllStandardError());
    return QString::fromUtf8(bash.readAllStandardOutput());
}

// A diary as the program wrote it before it derived keys with Argon2id: the password
// through SQLCipher's own PBKDF2.
void makeOlderFormDiary(const QString& tool, const QString& path, const QString& password)
{
    QProcess cli;
    cli.start(tool, {path});
    cli.waitForStarted();
    QString quoted = password;
    quoted.replace(QLatin1Char('\''), QStringLiteral("''"));
    cli.write((QStringLiteral("PRAGMA key = '%1';\nPRAGMA cipher_page_size = 4096;\nPRAGMA kdf_iter = 256000;\n")
                   .arg(quoted) +
               QStringLiteral("CREATE TABLE Diary ([Text] LONGTEXT, [Date] TEXT(10) CONSTRAINT DateIndex PRIMARY KEY, "
                              "Color BYTE, Created TEXT(30), Updated TEXT(30));\n"
                              "CREATE TABLE Notes ([Text] LONGTEXT);\n"
                              "INSERT INTO Diary (Text, Date) VALUES ('{\\rtf1 Fireworks}', '2011/07/04');\n"))
                  .toUtf8());
    cli.closeWriteChannel();
    cli.waitForFinished(60000);
}

QString sqlcipherBinary()
{
    return QStandardPaths::findExecutable(QStringLiteral("sqlcipher"));
}

QString fileKeyDigits()
{
    QProcess sh;
    sh.start(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), FileKeyCommand});
    sh.waitForFinished(30000);
    return QString::fromLatin1(sh.readAllStandardOutput()).section(QLatin1Char(' '), 0, 0).trimmed();
}

}  // namespace

class tst_sqlcipher_cli : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;

private Q_SLOTS:
    void initTestCase()
    {
        test::enterTestMode();
        QVERIFY(m_dir.isValid());
    }

    void readme_holdsTheCommandsTested()
    {
        const QString text = readme();
        QVERIFY(text.contains(QStringLiteral("## Opening a diary with sqlcipher")));
        // Key first, then the settings: SQLCipher 3 ignores kdf_iter given before the key.
        const QChar nl = QLatin1Char('\n');
        QVERIFY(!shellBlock(text, Argon2Marker).isEmpty());
        QVERIFY(
            shellBlock(text, Argon2Marker).contains(QStringLiteral("argon2 \"$salt\" -id -t 3 -m 16 -p 1 -l 32 -r")));
        QVERIFY(!shellBlock(text, Pbkdf2Marker).isEmpty());
        QVERIFY(text.contains(SelectLine));
        QVERIFY(text.contains(FileKeyCommand));
        QCOMPARE(fileKeyDigits().size(), 64);
        QVERIFY(text.contains(RawKeyLine.arg(fileKeyDigits()) + nl + PageSizeLine + nl + SelectLine));
        QVERIFY(text.contains(QStringLiteral("sqlcipher MyDiary.mdb\n") + SelectLine));
    }

    void sqlcipherTool_readsEachKindOfDiary_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("file key") << "filekey";
        QTest::newRow("plain") << "plain";
    }
    void sqlcipherTool_readsEachKindOfDiary()
    {
        QFETCH(QString, kind);
        const QString tool = sqlcipherBinary();
        if (tool.isEmpty())
            QSKIP("the sqlcipher tool is not installed");
        const QString path = m_dir.filePath(kind + QStringLiteral(".mdb"));
        const bool encrypt = kind != QLatin1String("plain");
        test::makeDiary(path, {{QStringLiteral("2011/07/04"), QStringLiteral("{\\rtf1 Fireworks}")}}, encrypt);

        QStringList lines;
        if (kind == QLatin1String("filekey"))
            lines << RawKeyLine.arg(fileKeyDigits()) << PageSizeLine;
        lines << SelectLine;

        QProcess cli;
        cli.start(tool, {path});
        QVERIFY(cli.waitForStarted());
        cli.write((lines.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8());
        cli.closeWriteChannel();
        QVERIFY(cli.waitForFinished(60000));
        const QString out = QString::fromUtf8(cli.readAllStandardOutput());
        const QString err = QString::fromUtf8(cli.readAllStandardError());
        QVERIFY2(out.contains(QStringLiteral("2011/07/04|{\\rtf1 Fireworks}")), qPrintable(out + err));
        QVERIFY2(err.isEmpty(), qPrintable(err));

        // Without its key the tool reads nothing of an encrypted diary.
        if (encrypt) {
            QProcess bare;
            bare.start(tool, {path});
            QVERIFY(bare.waitForStarted());
            bare.write((SelectLine + QLatin1Char('\n')).toUtf8());
            bare.closeWriteChannel();
            QVERIFY(bare.waitForFinished(60000));
            QVERIFY(!bare.readAllStandardOutput().contains("Fireworks"));
        }
    }

    // Both forms of a password diary through the README's recipes, run by bash as a
    // user would paste them: the Argon2id form the program writes now, and the PBKDF2
    // form of older diaries, which the program still opens and moves to Argon2id.
    void passwordRecipes_openBothForms()
    {
        const QString tool = sqlcipherBinary();
        if (tool.isEmpty() || QStandardPaths::findExecutable(QStringLiteral("argon2")).isEmpty())
            QSKIP("the sqlcipher and argon2 tools are not installed");
        const QString text = readme();
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("MyDiary.mdb"));
        QString err;

        makeOlderFormDiary(tool, path, Password);
        QString out = runRecipe(shellBlock(text, Pbkdf2Marker), dir.path(), Password, &err);
        QVERIFY2(out.contains(QStringLiteral("2011/07/04|{\\rtf1 Fireworks}")), qPrintable(out + err));
        QVERIFY(!runRecipe(shellBlock(text, Argon2Marker), dir.path(), Password, &err)
                     .contains(QLatin1String("Fireworks")));

        // The program opens the older form and writes the new one at a password change.
        {
            OpenedDiary opened = OpenDiaryFile(path, Password);
            opened.recordset.reset();
            opened.database->NewPassword(Password, Password);
        }
        out = runRecipe(shellBlock(text, Argon2Marker), dir.path(), Password, &err);
        QVERIFY2(out.contains(QStringLiteral("2011/07/04|{\\rtf1 Fireworks}")), qPrintable(out + err));
        QVERIFY(!runRecipe(shellBlock(text, Pbkdf2Marker), dir.path(), Password, &err)
                     .contains(QLatin1String("Fireworks")));
        QVERIFY(!runRecipe(shellBlock(text, Argon2Marker), dir.path(), Password + QLatin1Char('x'), &err)
                     .contains(QLatin1String("Fireworks")));
    }
};

QTEST_GUILESS_MAIN(tst_sqlcipher_cli)
#include "tst_sqlcipher_cli.moc"
