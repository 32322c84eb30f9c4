#pragma once
// The raw side of the bench: the same statements run in the same process straight through the
// SQLite C library, each prepared once, its parameters bound and every column of every row
// read. It is what the dataset layer costs against.
//
// The statements are either written out by a figure (RawStep with ":name" parameters) or
// recorded while the program runs (StatementRecorder): then they are exactly the program's own,
// with the values it bound, on the file it ran them on.

#include <QString>
#include <QVariantList>
#include <QVariantMap>
#include <map>
#include <memory>
#include <unordered_map>

struct sqlite3;
struct sqlite3_stmt;
class QSqlDatabase;

namespace bench
{

// One statement of a figure's raw side.
struct RawStep {
    QString sql;
    QVariantMap params;              // by name (without ':'), for SQL written with ":name"
    bool firstRowOnly = false;       // a look-up that reads one row (db::Query::selectOne)
    std::map<int, QVariant> byIndex; // a recorded statement's values, by parameter index
    QString file;                    // the database it ran on; empty: the bench's clinic file

    // Steps are written as short brace lists in the desks' files; the constructor fills the rest.
    RawStep(QString sql = {}, QVariantMap params = {}, bool firstRowOnly = false,
            std::map<int, QVariant> byIndex = {}, QString file = {})
        : sql(std::move(sql)), params(std::move(params)), firstRowOnly(firstRowOnly),
          byIndex(std::move(byIndex)), file(std::move(file))
    {
    }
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
    QString file() const { return m_file; }

private:
    sqlite3_stmt *statement(const QString &sql);
    void bind(sqlite3_stmt *s, const RawStep &step);

    QString m_file;
    sqlite3 *m_db = nullptr;
    std::unordered_map<QString, sqlite3_stmt *> m_statements;
};

// The raw side over every file a figure touches: the clinic file and, for the older file's
// reports, that one; a connection of its own per file, opened at its first step.
class RawFiles
{
public:
    explicit RawFiles(const QString &clinicFile);
    ~RawFiles();
    void run(const QList<RawStep> &steps);
    RawSqlite &clinic() { return of(QString()); }

private:
    RawSqlite &of(const QString &file);
    QString m_clinicFile;
    std::map<QString, std::unique_ptr<RawSqlite>> m_files;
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

// Records the statements the program runs on every SQLite connection of this process that is
// open when the recorder starts, with the values bound to them (read back from the expanded
// SQL text) and whether the program read them to the end or only their first row. Statements
// that triggers run are left out: the raw side's own run fires the same triggers.
class StatementRecorder
{
public:
    StatementRecorder();
    ~StatementRecorder();
    StatementRecorder(const StatementRecorder &) = delete;
    StatementRecorder &operator=(const StatementRecorder &) = delete;

    // The statements recorded since the start or the last take, in the order they ran.
    QList<RawStep> take();

private:
    static int onTrace(unsigned type, void *self, void *statement, void *x);
    void started(sqlite3_stmt *s);
    void finished(sqlite3_stmt *s);

    QList<sqlite3 *> m_connections;
    QList<RawStep> m_steps;
    std::unordered_map<sqlite3_stmt *, int> m_running; // statement -> its step in m_steps
};

// The values of a statement's parameters by index, read from its SQL text and the same text
// with the values written in (sqlite3_expanded_sql). Throws ui::Failure when they disagree.
std::map<int, QVariant> boundValues(const QString &sql, const QString &expanded);

// The SQLite handle under a Qt connection, or nullptr for another driver.
void *sqliteHandleOf(const QSqlDatabase &db);

} // namespace bench
