// The find dialog's search through a 20-year diary (7,300 entries, some 18 MB of RTF)
// for a word found only in the newest entry: from the click on "&Find Next" with "Searh
// Entire Diary" and "Begin at First Entry" to that entry on show with the word selected,
// on the real main window (offscreen), plain and encrypted, with the entries' plain copies
// made (as the program makes them in the background). "Find &All" for a word of every
// entry: until its first row and until the whole list. The scan alone, with and without
// the copies, for a word that is nowhere. Beside it, where the time goes without copies
// (reading the entries' pages, with decryption when encrypted; extracting the plain text;
// matching) and the floor: `grep -c` over a plain-text dump of the same entries.
// One line per figure: "name value unit"; medians of several runs.
#include "BenchUi.h"
#include "DiaryGenerator.h"
#include "editor/richtext/TextSearch.h"
#include "platform/Platform.h"
#include "search/DiaryScan.h"
#include "search/PlainCopies.h"
#include "search/StoredText.h"
#include "search/ui/SearchCommands.h"
#include "search/ui/frmFind.h"
#include "search/ui/frmFindAll.h"
#include "shell/MainAssembly.h"
#include "store/diary/DiaryFile.h"
#include "store/diary/EntryTexts.h"
#include "window/DiaryGlobals.h"

#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTreeWidget>
#include <QTemporaryDir>

#include <cstdio>
#include <vector>

using namespace velk;
using namespace velk::bench;

namespace {

constexpr int Entries = 7300;
constexpr int Runs = 9;
const QDate Start(2000, 1, 1);
// Two words found only in the newest entry: one with a letter no other entry holds (the
// quick test on the stored bytes passes over the other entries), one made of letters
// every entry holds (every entry is extracted and searched: the worst case).
const QString Word = QStringLiteral("zeppelin");
const QString CommonLettersWord = QStringLiteral("mountain");
// Nowhere in the diary, made of letters every entry holds: every entry is searched.
const QString AbsentWord = QStringLiteral("tainmoun");
// In every entry of the generator (and the welcome entries).
const QString EveryEntryWord = QStringLiteral("e");

QString newestKey()
{
    return store::DateKey(Start.addDays(Entries - 1));
}

// The generator's diary with the word added at the end of the newest entry only.
void makeDiary(const QString& path, bool encrypt)
{
    writeSyntheticDiary(path, Entries, Start, QString(), encrypt);
    store::OpenedDiary d = store::OpenDiaryFile(path, QString());
    QString rtf = syntheticEntryRtf(Entries - 1);
    rtf.insert(rtf.lastIndexOf(QStringLiteral("\\par")),
               QLatin1Char(' ') + Word + QLatin1Char(' ') + CommonLettersWord);
    store::WriteEntry(*d.recordset, newestKey(), rtf, 0, QStringLiteral("1/1/2020"));
    d.recordset->Close();
    d.database->Close();
}

// The same file with every entry's plain copy made.
void makeCopies(const QString& path, const QString& withCopies)
{
    QFile::copy(path, withCopies);
    store::OpenedDiary d = store::OpenDiaryFile(withCopies, QString());
    search::FillPlainCopies(*d.database, std::chrono::hours(1));
    d.recordset->Close();
    d.database->Close();
}

// The scan alone from the first entry for a word that is nowhere.
void timeScanAbsent(const QString& path, const char* name)
{
    store::OpenedDiary d = store::OpenDiaryFile(path, QString());
    std::vector<double> runs;
    for (int i = 0; i < Runs; ++i) {
        QElapsedTimer t;
        t.start();
        if (search::scanFromFirst(*d.database, {AbsentWord, 0}))
            std::fprintf(stderr, "%s: found a word that is nowhere\n", name);
        runs.push_back(msSince(t));
    }
    report(name, median(runs), "ms");
    d.recordset->Close();
    d.database->Close();
}

struct Figures {
    std::vector<double> wall, cpu;
};

// Find All for a word in every entry: from the call to the first row, and to the whole list.
bool timeFindAll(DiaryGlobals& g, MainAssembly& window, const char* name)
{
    frmFindAll& list = frmFindAll::of(g, window.form);
    std::vector<double> first, whole;
    for (int i = 0; i < Runs; ++i) {
        QElapsedTimer t;
        double firstRow = -1;
        const QMetaObject::Connection c = QObject::connect(list.List1->model(), &QAbstractItemModel::rowsInserted, [&] {
            if (firstRow < 0)
                firstRow = msSince(t);
        });
        t.start();
        list.FindAll({EveryEntryWord, 0});
        whole.push_back(msSince(t));
        first.push_back(firstRow);
        QObject::disconnect(c);
        if (list.rowCount() < Entries) {
            std::fprintf(stderr, "%s: %d rows\n", name, list.rowCount());
            return false;
        }
    }
    report((std::string(name) + "_first_row").c_str(), median(first), "ms");
    report((std::string(name) + "_whole_list").c_str(), median(whole), "ms");
    return true;
}

// The dialog's search from the first entry, timed from the click to the entry on show.
bool timeFindFromFirst(const QString& path, const QString& word, const char* name)
{
    PinnedSeams seams;
    DiaryGlobals g(seams.platform);
    g.SetToday();
    g.InitTables();
    g.AutoSave = 1;
    g.Calendar = 0;
    g.Backup = 0;
    bool ok = true;
    {
        MainAssembly window(g);
        g.DiaryPath = path;
        g.OpenDiary();
        if (!g.DiaryRecordset) {
            std::fprintf(stderr, "the diary did not open\n");
            return false;
        }
        frmFind& find = window.search.showFind();
        find.Command3->click();
        find.Check3->click();
        find.Text1->setText(word);
        Figures f;
        for (int i = 0; i < Runs; ++i) {
            g.SetToday();
            g.RefreshCalendar();
            find.Check4->setChecked(true);
            QCoreApplication::processEvents();
            QElapsedTimer t;
            t.start();
            const double cpu = cpuMs();
            find.Command1->click();
            f.cpu.push_back(cpuMs() - cpu);
            f.wall.push_back(msSince(t));
            if (g.CurrentDateKey != newestKey() || window.form.MainText1->SelText() != word) {
                std::fprintf(stderr, "%s: the search ended on %s\n", name, qPrintable(g.CurrentDateKey));
                ok = false;
                break;
            }
        }
        report(name, median(f.wall), "ms");
        report((std::string(name) + "_cpu").c_str(), median(f.cpu), "ms");
        if (word == Word)
            ok = timeFindAll(g, window, (std::string(name) + "_find_all_every_entry").c_str()) && ok;
        g.DiaryRecordset.reset();
        g.DiaryDatabase.reset();
    }
    g.cal = nullptr;
    return ok;
}

// Where the time of one scan goes, on the engine alone: the walk over every entry's
// stored text (pages read, and decrypted when encrypted), then extraction and matching.
void timeStages(const QString& path, const char* prefix, const QString& dumpPath)
{
    store::OpenedDiary d = store::OpenDiaryFile(path, QString());
    std::vector<double> walk, extract, match, quickTest;
    int quickPassed = 0;
    std::vector<QString> texts;
    qint64 bytes = 0;
    for (int i = 0; i < Runs; ++i) {
        QElapsedTimer t;
        t.start();
        qint64 seen = 0;
        store::WalkEntryTexts(*d.database, {}, [&](QByteArrayView, QByteArrayView text) {
            seen += text.size();
            return true;
        });
        walk.push_back(msSince(t));
        bytes = seen;

        std::vector<QByteArray> raw;
        store::WalkEntryTexts(*d.database, {}, [&](QByteArrayView, QByteArrayView text) {
            raw.emplace_back(text.toByteArray());
            return true;
        });
        t.restart();
        texts.clear();
        for (const QByteArray& r : raw)
            texts.push_back(search::storedPlainText(r));
        extract.push_back(msSince(t));

        t.restart();
        const search::StoredTextSearch quick({Word, 0});
        int passed = 0;
        for (const QByteArray& r : raw)
            passed += quick.mayHold(r);
        quickTest.push_back(msSince(t));
        quickPassed = passed;

        t.restart();
        int hits = 0;
        for (const QString& plain : texts)
            hits += richtext::findText(plain, Word, 0, int(plain.size()), 0) >= 0;
        match.push_back(msSince(t));
        if (hits != 1)
            std::fprintf(stderr, "%s: %d entries hold the word\n", prefix, hits);
    }
    const std::string p(prefix);
    report((p + "_stored_rtf").c_str(), double(bytes) / 1e6, "MB");
    report((p + "_read_pages").c_str(), median(walk), "ms");
    report((p + "_extract_plain_text").c_str(), median(extract), "ms");
    report((p + "_match").c_str(), median(match), "ms");
    report((p + "_quick_test").c_str(), median(quickTest), "ms");
    report((p + "_quick_test_passed").c_str(), quickPassed, "entries");
    d.recordset->Close();
    d.database->Close();

    if (dumpPath.isEmpty())
        return;
    QFile dump(dumpPath);
    if (!dump.open(QIODevice::WriteOnly))
        return;
    for (const QString& plain : texts) {
        QString line = plain;
        line.replace(QLatin1Char('\n'), QLatin1Char(' '));
        dump.write(line.toUtf8());
        dump.write("\n");
    }
}

void timeGrep(const QString& dumpPath)
{
    std::vector<double> runs;
    for (int i = 0; i < Runs; ++i) {
        QProcess grep;
        QElapsedTimer t;
        t.start();
        grep.start(QStringLiteral("grep"), {QStringLiteral("-c"), Word, dumpPath});
        if (!grep.waitForFinished(60000))
            return;
        runs.push_back(msSince(t));
        if (grep.readAllStandardOutput().trimmed() != "1")
            std::fprintf(stderr, "grep found another count\n");
    }
    report("search_grep_c_plain_dump_floor", median(runs), "ms");
}

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir dir;
    const QString plain = dir.filePath(QStringLiteral("plain.mdb"));
    const QString encrypted = dir.filePath(QStringLiteral("encrypted.mdb"));
    const QString dump = dir.filePath(QStringLiteral("entries.txt"));
    const QString plainCopies = dir.filePath(QStringLiteral("plain-copies.mdb"));
    const QString encryptedCopies = dir.filePath(QStringLiteral("encrypted-copies.mdb"));
    makeDiary(plain, false);
    makeDiary(encrypted, true);
    makeCopies(plain, plainCopies);
    makeCopies(encrypted, encryptedCopies);

    bool ok = timeFindFromFirst(plainCopies, Word, "search_find_from_first_7300_plain");
    ok = timeFindFromFirst(encryptedCopies, Word, "search_find_from_first_7300_encrypted") && ok;
    ok = timeFindFromFirst(plainCopies, CommonLettersWord, "search_find_from_first_7300_plain_common_letters") && ok;
    ok =
        timeFindFromFirst(encryptedCopies, CommonLettersWord, "search_find_from_first_7300_encrypted_common_letters") &&
        ok;
    timeScanAbsent(plain, "search_scan_absent_word_7300_plain_without_copies");
    timeScanAbsent(plainCopies, "search_scan_absent_word_7300_plain");
    timeScanAbsent(encrypted, "search_scan_absent_word_7300_encrypted_without_copies");
    timeScanAbsent(encryptedCopies, "search_scan_absent_word_7300_encrypted");
    timeStages(plain, "search_stage_plain", dump);
    timeStages(encrypted, "search_stage_encrypted", QString());
    timeGrep(dump);
    return ok ? 0 : 1;
}
