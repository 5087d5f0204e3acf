/*
 * Opens another program's SQLite file read-only under tight engine limits, and checks its schema
 * before any table is read. The progress handler that open registers counts engine instructions
 * into this object across every statement, so m_maxSteps bounds the whole reading, not each query.
 * Once the bound trips, m_stopped stays set, and error reports the stop instead of the engine's
 * message. Statements and the connection are finalized and closed by their unique_ptr deleters.
 */
#include "import/ForeignDatabase.h"

#include <QStringList>

#include <sqlite3.h>

namespace velk::import {

namespace {
// The progress handler is called every this many engine instructions.
constexpr int StepsPerCall = 10000;
}  // namespace

void ForeignDatabase::StatementCloser::operator()(sqlite3_stmt* s) const
{
    sqlite3_finalize(s);
}

void ForeignDatabase::Closer::operator()(sqlite3* db) const
{
    sqlite3_close_v2(db);
}

// Called every StepsPerCall instructions, and m_steps is never reset. With the default maxSteps of
// 2000 << 20 (2,097,152,000), the 209,716th call passes the bound and stops the statement.
int ForeignDatabase::countSteps(void* self)
{
    auto* db = static_cast<ForeignDatabase*>(self);
    db->m_steps += StepsPerCall;
    if (db->m_steps <= db->m_maxSteps)
        return 0;
    db->m_stopped = true;
    return 1;  // interrupts the statement
}

bool ForeignDatabase::open(const QString& path, const ForeignDatabaseLimits& limits, QString* why)
{
    sqlite3* raw = nullptr;
    const int opened =
        sqlite3_open_v2(path.toUtf8().constData(), &raw, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX, nullptr);
    // The engine may hand back a handle even on failure. Owning it in m_db gets it closed either
    // way, while its message can still be read here.
    m_db.reset(raw);
    if (opened != SQLITE_OK) {
        //: %1 is the database engine's description of the error
        *why = tr("The database cannot be opened: %1").arg(QString::fromUtf8(sqlite3_errmsg(raw)));
        return false;
    }
    sqlite3* db = m_db.get();
    // The bounds on value size, SQL text, expression depth, compound selects, program size,
    // attached files, trigger depth and column count keep any schema or value from costing much.
    // Triggers are also switched off outright.
    sqlite3_limit(db, SQLITE_LIMIT_LENGTH, limits.maxValueBytes);
    sqlite3_limit(db, SQLITE_LIMIT_SQL_LENGTH, 100000);
    sqlite3_limit(db, SQLITE_LIMIT_EXPR_DEPTH, 100);
    sqlite3_limit(db, SQLITE_LIMIT_COMPOUND_SELECT, 4);
    sqlite3_limit(db, SQLITE_LIMIT_VDBE_OP, 25000);
    sqlite3_limit(db, SQLITE_LIMIT_ATTACHED, 0);
    sqlite3_limit(db, SQLITE_LIMIT_TRIGGER_DEPTH, 1);
    sqlite3_limit(db, SQLITE_LIMIT_COLUMN, 200);
    sqlite3_db_config(db, SQLITE_DBCONFIG_ENABLE_TRIGGER, 0, nullptr);
    m_maxSteps = limits.maxSteps;
    sqlite3_progress_handler(db, StepsPerCall, &ForeignDatabase::countSteps, this);
    // Small pages in memory and no temporary files: a plain scan needs neither.
    sqlite3_exec(db, "PRAGMA cache_size = 200; PRAGMA temp_store = MEMORY", nullptr, nullptr, nullptr);
    return true;
}

ForeignDatabase::Statement ForeignDatabase::prepare(const QString& sql, QString* why)
{
    sqlite3_stmt* raw = nullptr;
    if (sqlite3_prepare_v2(m_db.get(), sql.toUtf8().constData(), -1, &raw, nullptr) != SQLITE_OK) {
        *why = error();
        // The error text was taken first; then whatever was prepared is released.
        sqlite3_finalize(raw);
        return nullptr;
    }
    return Statement(raw);
}

ForeignDatabase::Table ForeignDatabase::table(const QString& name, QString* why)
{
    // The schema is read as text: nothing it defines runs.
    Statement list = prepare(QStringLiteral("SELECT type, name, sql FROM sqlite_master"), why);
    if (!list)
        return Table::Refused;
    bool found = false;
    int step;
    // Every schema row is examined, so a trigger or view anywhere refuses the file, even one
    // listed after the wanted table.
    while ((step = sqlite3_step(list.get())) == SQLITE_ROW) {
        const QString type = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(list.get(), 0)));
        const QString itemName = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(list.get(), 1)));
        const QString sql = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(list.get(), 2)));
        if (type == QLatin1String("trigger") || type == QLatin1String("view")) {
            //: %1 is the database engine's word for the kind of thing ("trigger" or "view"), %2 its name
            *why = tr("The file defines a %1 (\"%2\"), which the program that made it never writes.")
                       .arg(type, itemName.left(40));
            return Table::Refused;
        }
        // Names are compared without regard to case.
        if (itemName.compare(name, Qt::CaseInsensitive) != 0)
            continue;
        // Collapsing whitespace lets "CREATE\n  TABLE" pass, while "CREATE VIRTUAL TABLE" fails.
        if (type != QLatin1String("table") ||
            !sql.simplified().startsWith(QLatin1String("CREATE TABLE"), Qt::CaseInsensitive)) {
            *why = tr("\"%1\" is no plain table.").arg(name);
            return Table::Refused;
        }
        found = true;
    }
    // A stop by the step bound ends the loop early and lands here, so the refusal explains why.
    if (step != SQLITE_DONE) {
        *why = error();
        return Table::Refused;
    }
    if (!found) {
        *why = tr("There is no table \"%1\".").arg(name);
        return Table::Missing;
    }
    return Table::Plain;
}

QStringList ForeignDatabase::columns(const QString& table)
{
    QStringList names;
    QString why;
    // The name is quoted, with any inner double quotes doubled, so any table name reads as one
    // identifier. Any failure gives an empty list.
    Statement info = prepare(QStringLiteral("PRAGMA table_info(\"%1\")")
                                 .arg(QString(table).replace(QLatin1Char('"'), QLatin1String("\"\""))),
                             &why);
    if (!info)
        return names;
    // Column 1 of table_info is the column's name.
    while (sqlite3_step(info.get()) == SQLITE_ROW)
        names << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(info.get(), 1)));
    return names;
}

QString ForeignDatabase::error() const
{
    if (m_stopped)
        return tr("Reading the database would take too much work; it was stopped.");
    return QString::fromUtf8(sqlite3_errmsg(m_db.get()));
}

}  // namespace velk::import
