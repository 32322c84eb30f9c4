#pragma once
// The raw side of the bench: the same statements run in the same process straight through the
// SQLite C library, each prepared once, its parameters bound by name and every column of every
// row read. It is what the dataset layer costs against.

#include <QString>
#include <QVariantMap>
#include <memory>
#include <unordered_map>

struct sqlite3;
struct sqlite3_stmt;

namespace bench
{

// One statement of a figure's raw side: SQL with ":name" parameters and their values.
struct RawStep {
    QString sql;
    QVariantMap params;        // names without ':'
    bool firstRowOnly = false; // a look-up that reads one row (db::Query::selectOne)
};

class RawSqlite
{
public:
    explicit RawSqlite(const QString &file); // throws ui::Failure
    ~RawSqlite();
    RawSqlite(const RawSqlite &) = delete;
    RawSqlite &operator=(const RawSqlite &) = delete;

    // Runs the step to its last row; returns the rows read. Throws ui::Failure.
    int run(const RawStep &step);
    void run(const QList<RawStep> &steps);

private:
    sqlite3_stmt *statement(const QString &sql);

    sqlite3 *m_db = nullptr;
    std::unordered_map<QString, sqlite3_stmt *> m_statements;
};

// Counts the statements an SQLite connection of the program runs (by its driver's handle).
class StatementCounter
{
public:
    explicit StatementCounter(void *sqliteHandle);
    ~StatementCounter();
    int count() const { return m_count; }
    void reset() { m_count = 0; }

private:
    static int onTrace(unsigned type, void *self, void *, void *);
    sqlite3 *m_db;
    int m_count = 0;
};

} // namespace bench
