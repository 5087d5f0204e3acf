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
const QString PasswordKeyLine = QStringLiteral("PRAGMA key = 'your password';");
const QString PageSizeLine = QStringLiteral("PRAGMA cipher_page_size = 4096;");
const QString PasswordKdfLine = QStringLiteral("PRAGMA kdf_iter = 256000;");
const QString FileKeyCommand = QStringLiteral("printf %s 'Velk Diary' | sha256sum");
const QString RawKeyLine = QStringLiteral("PRAGMA key = \"x'%1'\";");  // %1: the digits printed above
const QString SelectLine = QStringLiteral("SELECT Date, Text FROM Diary ORDER BY Date;");
const QString Password = QStringLiteral("your password");

QString readme()
{
    QFile f(QStringLiteral(VELK_README));
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

QString sqlcipherBinary() { return QStandardPaths::findExecutable(QStringLiteral("sqlcipher")); }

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
        QVERIFY(text.contains(PasswordKeyLine + nl + PageSizeLine + nl + PasswordKdfLine + nl + SelectLine));
        QVERIFY(text.contains(FileKeyCommand));
        QCOMPARE(fileKeyDigits().size(), 64);
        QVERIFY(text.contains(RawKeyLine.arg(fileKeyDigits()) + nl + PageSizeLine + nl + SelectLine));
        QVERIFY(text.contains(QStringLiteral("sqlcipher MyDiary.mdb\n") + SelectLine));
    }

    void sqlcipherTool_readsEachKindOfDiary_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("password") << "password";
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
        test::makeDiary(path, {{QStringLiteral("2011/07/04"), QStringLiteral("{\\rtf1 Fireworks}")}}, encrypt,
                        kind == QLatin1String("password") ? Password : QString());

        QStringList lines;
        if (kind == QLatin1String("password"))
            lines << PasswordKeyLine << PageSizeLine << PasswordKdfLine;
        else if (kind == QLatin1String("filekey"))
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
};

QTEST_GUILESS_MAIN(tst_sqlcipher_cli)
#include "tst_sqlcipher_cli.moc"
