#pragma once
// The raw side on a PostgreSQL server through the C interface the program itself goes through:
// ODBC, one connection opened once, each statement prepared once with its ":name" parameters
// as '?', its values bound by type as the program binds them, and its columns bound once to
// buffers that take a block of rows at a time (numbers as numbers, texts as UTF-16, as the
// program reads them). "begin" and "commit" steps run as ODBC transactions do.
// Beside it, the same statements through libpq tell the driver's own share of a figure.

#include <QString>
#include <QVariantMap>
#include <map>
#include <vector>

namespace bench
{

// One statement of the server's raw side: SQL with ":name" parameters and their values.
struct PgStep {
    QString sql;
    QVariantMap params;
};

// Runs the steps on a raw side that runs one step and says its rows; returns the rows the first
// step read.
template <typename Raw> int runSteps(Raw &raw, const QList<PgStep> &steps)
{
    int first = -1;
    for (const PgStep &s : steps) {
        const int rows = raw.run(s);
        if (first < 0)
            first = rows;
    }
    return first;
}

class RawOdbc
{
public:
    explicit RawOdbc(const QString &connection); // throws ui::Failure
    ~RawOdbc();
    RawOdbc(const RawOdbc &) = delete;
    RawOdbc &operator=(const RawOdbc &) = delete;

    // Runs the steps; returns the rows the first one read. Throws ui::Failure.
    int run(const QList<PgStep> &steps);
    // Runs one step; returns the rows it read.
    int run(const PgStep &step);

private:
    // A result column bound to a block's buffer.
    struct Column {
        short cType = 0;
        long width = 0; // bytes per value
        std::vector<char> values;
        std::vector<long> lengths;
    };
    struct Prepared {
        void *statement = nullptr;
        QStringList names;           // the parameters in the order of the '?'
        bool described = false;      // its columns are bound
        std::vector<Column> columns; // bound once, after the first run
        unsigned long fetched = 0;   // the rows of the last block
    };
    Prepared &prepared(const QString &sql);
    void bindColumns(Prepared &p);

    void *m_environment = nullptr;
    void *m_connection = nullptr;
    std::map<QString, Prepared> m_prepared;
};

} // namespace bench
