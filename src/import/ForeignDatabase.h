#pragma once
// Another program's SQLite file, opened so that the file cannot make the engine work
// for it: read-only, no trigger or view accepted (their SQL would run inside our query),
// and the engine bounded (the length of a value and of a statement, expression depth,
// the number of steps a statement may take), so a hostile file is refused in moments and
// within little memory. Queries here are plain scans; sorting is done by the caller.
#include <QCoreApplication>
#include <QString>
#include <memory>

struct sqlite3;
struct sqlite3_stmt;

namespace velk::import {

struct ForeignDatabaseLimits {
    int maxValueBytes = 64 << 20;          // one text or blob
    qint64 maxSteps = qint64(2000) << 20;  // engine instructions for the whole reading
};

class ForeignDatabase {
    Q_DECLARE_TR_FUNCTIONS(ForeignDatabase)

public:
    // Opens path read-only; false with why set when it is no readable database.
    bool open(const QString& path, const ForeignDatabaseLimits& limits, QString* why);

    // Whether the file defines name as an ordinary table (not a view, a virtual table
    // or anything else) and holds no trigger or view at all; why tells what is wrong.
    enum class Table { Plain, Missing, Refused };
    Table table(const QString& name, QString* why);
    // The table's column names (as the file declares them).
    QStringList columns(const QString& table);

    // A statement on the file, or null with why set.
    struct StatementCloser {
        void operator()(sqlite3_stmt* s) const;
    };
    using Statement = std::unique_ptr<sqlite3_stmt, StatementCloser>;
    Statement prepare(const QString& sql, QString* why);

    // The engine's last error, for messages; "the file needs too much work" when the
    // step bound stopped it.
    QString error() const;

private:
    struct Closer {
        void operator()(sqlite3* db) const;
    };
    std::unique_ptr<sqlite3, Closer> m_db;
    qint64 m_steps = 0;
    qint64 m_maxSteps = 0;
    bool m_stopped = false;
    static int countSteps(void* self);
};

}  // namespace velk::import
