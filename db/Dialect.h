#pragma once
// The one place that knows how the SQL of the program differs between the database engines.
// The dialect comes from the connection: the engine behind it decides, so that the statements
// are written with the very expressions its indexes are built on (schema.sql is written for
// SQLite, and its PostgreSQL translation writes substr() as substring(), see
// db/PostgresSchema.h). The data-set number names the connection string only.

#include <QSqlDatabase>
#include <QString>

namespace db
{

class Dialect
{
public:
    // SQLite files, also behind an ODBC source; a PostgreSQL server through its ODBC driver or
    // Qt's own; any other ODBC source, which is written for as SQLite is.
    enum class Engine { Sqlite, Postgres, Other };

    explicit Dialect(Engine engine) : m_engine(engine) {}
    // The dialect of an open connection, from its driver.
    static Dialect of(const QSqlDatabase &db);

    Engine engine() const { return m_engine; }
    bool isSqlite() const { return m_engine == Engine::Sqlite; }
    bool isPostgres() const { return m_engine == Engine::Postgres; }

    // The substring function: "substring" on PostgreSQL, "substr" elsewhere.
    QString substr() const;
    // Date text "dd/mm/yyyy" of a column rebuilt as "yyyymmdd" for range comparisons: the
    // expression of the date indexes.
    QString sortableDate(const QString &column) const;

private:
    Engine m_engine;
};

// The same rebuild of a date text, as the value compared with such a column.
QString sortableDateText(const QString &dateText);

} // namespace db
