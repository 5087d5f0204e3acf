/*
 * Builds small input files for the import tests and reads back how a word looks in RTF. writeFile
 * creates the parent folders and then writes the bytes; writeAlmanah builds an SQLite database
 * with an entries table, inserts one row per day with its content bound as a blob, then runs
 * optional extra SQL; almanahXml wraps a body in an entry element; lookOf loads RTF into a
 * QTextDocument and reports the formatting at the first match of a word.
 */
#pragma once
// Writing small sources in the other programs' formats for the import suites.
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextList>
#include <QTextTable>

#include "editor/rtf/Rtf.h"

#include <sqlite3.h>

namespace velk::test {

inline void writeFile(const QString& path, const QByteArray& bytes)
{
    // section(..., 0, -2) drops the last path part, so "a/b/c.txt" creates "a/b" before the write.
    QDir().mkpath(path.section(QLatin1Char('/'), 0, -2));
    QFile f(path);
    if (f.open(QIODevice::WriteOnly))
        f.write(bytes);
}

// An Almanah diary.db with the entries' (year, month, day, content) as Almanah 0.12 lays
// the table out; extra statements run after (a hostile file's view, say).
struct AlmanahRow {
    int year, month, day;
    QByteArray content;
};
inline void writeAlmanah(const QString& path, const QList<AlmanahRow>& rows, const char* extraSql = nullptr)
{
    sqlite3* db = nullptr;
    sqlite3_open(path.toUtf8().constData(), &db);
    // The primary key on (year, month, day) lets the table hold only one row per day.
    sqlite3_exec(db,
                 "CREATE TABLE entries (year INTEGER, month INTEGER, day INTEGER, content TEXT, is_important INTEGER, "
                 "edited_year INTEGER, edited_month INTEGER, edited_day INTEGER, version INTEGER DEFAULT 1, "
                 "PRIMARY KEY (year, month, day))",
                 nullptr, nullptr, nullptr);
    for (const AlmanahRow& r : rows) {
        sqlite3_stmt* s = nullptr;
        // Each row is inserted with version 2; content is bound as a blob with SQLITE_TRANSIENT,
        // so SQLite copies the bytes before the step runs.
        sqlite3_prepare_v2(db, "INSERT INTO entries (year, month, day, content, version) VALUES (?,?,?,?,2)", -1, &s,
                           nullptr);
        sqlite3_bind_int(s, 1, r.year);
        sqlite3_bind_int(s, 2, r.month);
        sqlite3_bind_int(s, 3, r.day);
        sqlite3_bind_blob(s, 4, r.content.constData(), int(r.content.size()), SQLITE_TRANSIENT);
        sqlite3_step(s);
        sqlite3_finalize(s);
    }
    // extraSql runs after all rows are in, so it can change or add to them.
    if (extraSql)
        sqlite3_exec(db, extraSql, nullptr, nullptr, nullptr);
    sqlite3_close(db);
}

inline QByteArray almanahXml(const QByteArray& body)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<entry "
           "xmlns=\"http://www.gnome.org/almanah-diary/entry/2.0/\">" +
           body + "</entry>";
}

// What the RTF shows for a word: its text and whether it is bold, italic, underlined.
struct WordLook {
    bool found = false;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strike = false;
    bool highlighted = false;
    bool fixedWidth = false;
    qreal pointSize = 0;
    QString anchor;
    int listStyle = 0;  // QTextListFormat::Style of the word's paragraph, 0 for none
    bool inTable = false;
};
inline WordLook lookOf(const QString& rtfText, const QString& word)
{
    QTextDocument doc;
    rtf::read(doc, rtfText);
    // find selects the first match; a null cursor means the word is absent, and look stays all
    // false.
    const QTextCursor at = doc.find(word);
    WordLook look;
    if (at.isNull())
        return look;
    QTextCursor inside(&doc);
    // One character into the match, because charFormat gives the format of the character before
    // the cursor; at the match start it would report the preceding text.
    inside.setPosition(at.selectionStart() + 1);
    const QTextCharFormat f = inside.charFormat();
    look.found = true;
    // Bold means a weight of QFont::Bold or heavier.
    look.bold = f.fontWeight() >= QFont::Bold;
    look.italic = f.fontItalic();
    look.underline = f.fontUnderline();
    look.strike = f.fontStrikeOut();
    look.highlighted = f.background().style() != Qt::NoBrush;
    // Fixed width is judged only by the first font family being Courier New.
    look.fixedWidth = f.fontFamilies().toStringList().value(0) == QLatin1String("Courier New");
    look.pointSize = f.fontPointSize();
    look.anchor = f.anchorHref();
    if (const QTextList* list = inside.currentList())
        look.listStyle = int(list->format().style());
    look.inTable = inside.currentTable() != nullptr;
    return look;
}

}  // namespace velk::test
