// The stations' busiest operations on a PostgreSQL server, for clinics whose PCs share one:
// the bench's SQLite database is copied into a new database on the server, then each operation
// is timed through the program's own code (ODBC, data set "2") by turns with the same
// statements run raw through ODBC over one connection of their own, opened once: the dataset
// layer is judged against the driver it goes through, as on SQLite against the C library. A
// note gives the same statements through libpq, which no driver stands between.
//
// It runs when the environment names a server: CLINIC_TEST_PG (the ODBC string, for example
// "DSN=clinic_test") and CLINIC_TEST_PSQL (libpq's and psql's connection, for example
// "host=/tmp/x/socket user=clinic"), as tools/scripts/pg-test-server.sh prints them.
// Otherwise it says so and does nothing.

#include "db/Connection.h"
#include "db/Dialect.h"
#include "db/Query.h"
#include "db/Schema.h"
#include "platform/ui/Guard.h"
#include "stations/frame/StockTest.h"
#include "stations/frame/VisitLinesStore.h"
#include "stations/frame/VisitNumbering.h"
#include "tools/bench/BenchContext.h"
#include "tools/bench/RawOdbc.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QSqlRecord>
#include <QVector>
#include <algorithm>
#include <functional>
#include <libpq-fe.h>

namespace bench
{
namespace
{

// Gives the raw statements PostgreSQL's wording without asking a connection for it.
const db::Dialect dialect(db::Dialect::Engine::Postgres);
const QString head = QStringLiteral("ABCD1");

// psql's -d option and PQconnectdb() both take such a string of keywords, so the copy and the
// libpq timing reach the server the same way.
QString psqlConnection(const QString &database)
{
    return qEnvironmentVariable("CLINIC_TEST_PSQL") + QStringLiteral(" dbname=") + database;
}

// Runs psql on database with a script or a command; throws ui::Failure when it fails.
void runPsql(const QString &database, const QStringList &args, const QByteArray &input = {})
{
    QProcess p;
    // -X keeps a user's psqlrc from changing the run. ON_ERROR_STOP turns an SQL error in a script
    // into an exit code other than 0, which is the failure tested below.
    p.start(QStringLiteral("psql"),
            QStringList{QStringLiteral("-X"), QStringLiteral("-q"), QStringLiteral("-v"),
                        QStringLiteral("ON_ERROR_STOP=1"), QStringLiteral("-o"),
                        QStringLiteral("/dev/null"), QStringLiteral("-d"),
                        psqlConnection(database)} +
                args);
    if (!p.waitForStarted())
        ui::fail(QStringLiteral("psql cannot be started"));
    p.write(input);
    // Closing the channel marks the end of the input; a \copy from stdin would wait for more
    // without it.
    p.closeWriteChannel();
    // -1 lifts QProcess's default limit of 30 seconds, which the copy of a large table can exceed.
    if (!p.waitForFinished(-1) || p.exitCode() != 0)
        ui::fail(QStringLiteral("psql: ") + QString::fromUtf8(p.readAllStandardError()));
}

// Copies every table of the SQLite file into the server's database through CSV.
void copyTables(const QString &sqliteFile, QSqlDatabase from, const QString &database)
{
    // The name filter leaves out SQLite's internal tables, such as sqlite_sequence, which the
    // server does not have.
    db::Query tables(from);
    tables.setSql(QStringLiteral("select name from sqlite_master where type = 'table' "
                                 "and name not like 'sqlite%'"));
    tables.open();
    for (tables.first(); !tables.eof(); tables.next()) {
        const QString table = tables.text(QStringLiteral("name"));
        QProcess dump;
        // A null is written as \N and read back as null by the \copy below, so it stays distinct
        // from an empty text. Neither side names columns, so each table must have the same column
        // order in both schemas.
        dump.start(QStringLiteral("sqlite3"),
                   {QStringLiteral("-csv"), QStringLiteral("-nullvalue"), QStringLiteral("\\N"),
                    sqliteFile, QStringLiteral("select * from ") + table});
        // The whole table is held in memory as CSV before it goes to psql. The commands then go to
        // one psql call because the replica setting lasts for one session only: in a call of its
        // own it would be gone before the \copy.
        if (!dump.waitForFinished(-1) || dump.exitCode() != 0)
            ui::fail(QStringLiteral("sqlite3: ") + QString::fromUtf8(dump.readAllStandardError()));
        // The triggers stay off while the rows come in: the per-lot balance is copied too,
        // as the SQLite file's triggers have kept it.
        runPsql(database,
                {QStringLiteral("-c"), QStringLiteral("set session_replication_role = replica"),
                 QStringLiteral("-c"), QStringLiteral("truncate %1").arg(table),
                 QStringLiteral("-c"),
                 QStringLiteral("\\copy %1 from stdin with (format csv, null '\\N')").arg(table)},
                dump.readAllStandardOutput());
    }
}

// Identity columns go on after the highest key that was copied.
void moveSequences(QSqlDatabase server)
{
    // The copied rows brought their own keys, which does not move the sequences. Without this step
    // the first inserts of the line save would draw numbers that copied rows already hold.
    db::Query columns(server);
    columns.setSql(QStringLiteral("select table_name, column_name from information_schema.columns"
                                  " where is_identity = 'YES' and table_schema = 'public'"));
    columns.open();
    for (columns.first(); !columns.eof(); columns.next()) {
        const QString t = columns.text(QStringLiteral("table_name")),
                      c = columns.text(QStringLiteral("column_name"));
        // The last argument, false, makes the given number the next one handed out: a highest key
        // of 700 gives 701, and an empty table gives 1.
        db::Query::execute(server,
                           QStringLiteral("select setval(pg_get_serial_sequence('%1', '%2'), "
                                          "coalesce((select max(%2) from %1), 0) + 1, false)")
                               .arg(t, c));
    }
}

// The statements through libpq: one connection, each statement prepared once with its ":name"
// parameters as $1, $2, ..., bound as text, and every value of every row read (its pointer,
// as the server sent it: no driver's conversion). It tells the ODBC driver's own share.
class PgRaw
{
public:
    explicit PgRaw(const QString &database)
        : m_conn(PQconnectdb(psqlConnection(database).toUtf8().constData()))
    {
        if (PQstatus(m_conn) != CONNECTION_OK)
            ui::fail(QStringLiteral("libpq: ") + QString::fromUtf8(PQerrorMessage(m_conn)));
    }
    ~PgRaw() { PQfinish(m_conn); }
    // A copy would close the same connection a second time in its destructor.
    PgRaw(const PgRaw &) = delete;
    PgRaw &operator=(const PgRaw &) = delete;

    // Runs the steps; returns the rows the first one read.
    int run(const QList<PgStep> &steps) { return runSteps(*this, steps); }

    int run(const PgStep &step)
    {
        Prepared &p = prepared(step.sql);
        // Owns the bytes that pointers refers to, so it must live until the statement has run. The
        // list may move its elements as it grows, but the text each one holds stays where it is.
        QList<QByteArray> values;
        QVector<const char *> pointers;
        for (const QString &name : p.names) {
            // A name that the step does not supply comes back as an invalid variant and is sent as
            // NULL, without an error.
            const QVariant v = step.params.value(name);
            values << (v.isNull() ? QByteArray() : v.toString().toUtf8());
            pointers << (v.isNull() ? nullptr : values.last().constData());
        }
        // Without lengths and formats every parameter is a text ended by a zero byte, and the last
        // 0 asks for the results as text too.
        PGresult *res = PQexecPrepared(m_conn, p.name.constData(), int(pointers.size()),
                                       pointers.constData(), nullptr, nullptr, 0);
        check(res, step.sql);
        // Zero for a command that returns no rows, such as begin or an insert, so the reading loop
        // is skipped.
        const int rows = PQntuples(res);
        for (int row = 0; row < rows; ++row)
            for (int col = 0, cols = PQnfields(res); col < cols; ++col)
                (void)PQgetvalue(res, row, col);
        PQclear(res);
        return rows;
    }

private:
    struct Prepared {
        QByteArray name;
        QStringList names; // the parameters in the order of $1, $2, ...
    };

    // ui::fail() leaves by an exception, so the result is released before it and not by the
    // caller. A select ends with PGRES_TUPLES_OK, begin, insert and commit with PGRES_COMMAND_OK.
    void check(PGresult *res, const QString &sql)
    {
        const ExecStatusType status = PQresultStatus(res);
        if (status != PGRES_TUPLES_OK && status != PGRES_COMMAND_OK) {
            const QString error = QString::fromUtf8(PQerrorMessage(m_conn));
            PQclear(res);
            ui::fail(QStringLiteral("libpq: %1\n%2").arg(error, sql));
        }
    }

    // Looks the statement up by its original text, so each text is prepared at its first use and
    // only executed afterwards. The entry is stored after the server has accepted it. The names
    // bench_0, bench_1 and so on stay unique because no entry is ever removed.
    Prepared &prepared(const QString &sql)
    {
        auto it = m_prepared.find(sql);
        if (it != m_prepared.end())
            return it->second;
        Prepared p;
        p.name = QByteArray("bench_") + QByteArray::number(int(m_prepared.size()));
        const QString text = dollarSql(sql, &p.names);
        check(PQprepare(m_conn, p.name.constData(), text.toUtf8().constData(), 0, nullptr), sql);
        return m_prepared.emplace(sql, p).first->second;
    }

    // ":name" outside quotes and "::" casts becomes $n, the same name the same number.
    static QString dollarSql(const QString &sql, QStringList *names)
    {
        QString out;
        bool quoted = false;
        for (qsizetype i = 0; i < sql.size(); ++i) {
            const QChar c = sql.at(i);
            // A doubled quote inside a literal flips the flag twice and leaves it as it was.
            if (c == QLatin1Char('\'')) {
                // In x::text the first colon is followed by no letter and the second has a colon
                // before it, so neither starts a parameter.
                quoted = !quoted;
            } else if (!quoted && c == QLatin1Char(':') && i + 1 < sql.size() &&
                       (sql.at(i + 1).isLetter() || sql.at(i + 1) == QLatin1Char('_')) &&
                       (i == 0 || sql.at(i - 1) != QLatin1Char(':'))) {
                qsizetype end = i + 1;
                while (end < sql.size() &&
                       (sql.at(end).isLetterOrNumber() || sql.at(end) == QLatin1Char('_')))
                    ++end;
                const QString name = sql.mid(i + 1, end - i - 1);
                qsizetype n = names->indexOf(name);
                if (n < 0) {
                    names->append(name);
                    n = names->size() - 1;
                }
                out += QLatin1Char('$') + QString::number(n + 1);
                // The loop's own ++i then lands on the first character after the name.
                i = end - 1;
                continue;
            }
            out += c;
        }
        return out;
    }

    PGconn *m_conn;
    // The references that prepared() hands out stay valid as entries are added, which std::map
    // guarantees.
    std::map<QString, Prepared> m_prepared;
};

// One timed operation, done in two ways. Both functions get the number of the run, from which they
// choose their visit or product, so the two sides can work on the same one.
struct Figure {
    QString name;
    std::function<void(int)> ours;
    std::function<QList<PgStep>(int)> raw;
    const db::Query *rows = nullptr; // the list whose rows the raw side's first statement reads
};

// Both sides take their text from here, so they are timed on the same statement. The dialect
// supplies the substring function and the expression that turns the stored date text into a
// sortable one.
QString queueSql()
{
    return QStringLiteral(" select * from service  where %1(serv_no,1,5) =:p_prefix "
                          " and %2 between :mBegin and :mEnd  and room_no <> :p_room "
                          " and process = 0  order by serv_no ")
        .arg(dialect.substr(), dialect.sortableDate(QStringLiteral("serv_date")));
}

// Has no date limit, yet stays short on the bench's data: fill() gives state 2 only to visits of
// the last two days.
QString counterSql()
{
    return QStringLiteral(" select * from service  where %1(serv_no,1,5) =:p_prefix "
                          " and process = 2  order by serv_time ")
        .arg(dialect.substr());
}

const QString visitSql = QStringLiteral(" select * from service where serv_no =:p_serv_no ");
const QString linesSql =
    QStringLiteral(" select * from service1 where serv_no =:p_serv_no order by auto ");
// The stock test as the program runs it on a database that keeps the per-lot balance.
const QString stockSql =
    QStringLiteral("select coalesce((select qty from stock_balance where pro_no = :pro_no and"
                   " attrib = :attrib), 0) + coalesce((select sum(pro_total) from product where"
                   " pro_no = :pro_no), 0) as on_hand");

// Reads the first column of every row as text; a query without rows gives an empty list.
QStringList column(QSqlDatabase d, const QString &sql)
{
    db::Query q(d);
    q.setSql(sql);
    q.open();
    QStringList values;
    for (q.first(); !q.eof(); q.next())
        values << q.value(q.row(), 0).toString();
    return values;
}

void timeFigures(QSqlDatabase server, const QString &odbcString, const QString &database, int runs,
                 Report &r)
{
    const QStringList visits = column(server, QStringLiteral("select serv_no from service where "
                                                             "serv_no like 'ABCD1%' order by "
                                                             "serv_no"));
    // Joins code and lot into one text, such as P00001|L01, because column() returns a single
    // column. stockParams splits it again, so neither part may contain the bar.
    const QStringList products =
        column(server, QStringLiteral("select distinct pro_no || '|' || attrib from order1 "
                                      "where stk_post = 2 order by 1"));
    // fill() writes no visits headed TEST1, so they must have been added to the clinic file before
    // it was copied. The timed saves change these alone, and the visits used for the load figure
    // keep their lines.
    const QStringList saveVisits =
        column(server, QStringLiteral("select serv_no from service where serv_no like 'TEST1%'"));
    // Besides being useless to time, an empty list would make the remainders by its size below
    // divide by zero.
    if (visits.isEmpty() || products.isEmpty() || saveVisits.isEmpty())
        ui::fail(QStringLiteral("the bench database has no visits or stock to time"));
    // The latest day in the data stands for today, so the queue does not depend on the clock. The
    // maximum is taken over the sortable form, since text that begins with the day of the month
    // would not sort by date.
    const QString today = column(server, QStringLiteral("select max(%1) from service where "
                                                        "serv_no like 'ABCD1%'")
                                             .arg(dialect.sortableDate("serv_date")))
                              .value(0);
    // The last value is no visit's room, as fill() writes 01 to 05, so the condition on room_no
    // lets them all through.
    const QVariantMap queue{{"p_prefix", head},
                            {"mBegin", today},
                            {"mEnd", today},
                            {"p_room", QStringLiteral("ทั้งหมด")}};
    const QVariantMap counter{{"p_prefix", head}};
    // The wide step makes successive runs read visits far apart instead of neighbours: with
    // 119,720 visits, run 1 takes index 7919 and run 16 wraps round to 6984.
    auto visitNo = [&](int i) { return visits[(i * 7919) % visits.size()]; };
    auto stockParams = [&](int i) {
        const QStringList pl = products[(i * 131) % products.size()].split('|');
        return QVariantMap{{"pro_no", pl.value(0)}, {"attrib", pl.value(1)}};
    };
    // Declared before the figures, which capture them by reference. list also has to keep its rows
    // after the timing, for the comparison at the end.
    db::Query list(server), visit(server), lines(server);
    auto openWith = [](db::Query &q, const QString &sql, const QVariantMap &params) {
        q.setSql(sql);
        for (auto it = params.begin(); it != params.end(); ++it)
            q.setParam(it.key(), it.value());
        q.open();
    };
    const QVector<Figure> figures{
        {QStringLiteral("station list, examination queue of today"),
         [&](int) { openWith(list, queueSql(), queue); },
         [&](int) {
             return QList<PgStep>{{queueSql(), queue}};
         },
         &list},
        {QStringLiteral("station list, payment counter"),
         [&](int) { openWith(list, counterSql(), counter); },
         [&](int) {
             return QList<PgStep>{{counterSql(), counter}};
         },
         &list},
        {QStringLiteral("visit load with lines"),
         [&](int i) {
             // The head and its lines are two statements on two datasets, matched by two steps on
             // the raw side.
             openWith(visit, visitSql, {{"p_serv_no", visitNo(i)}});
             openWith(lines, linesSql, {{"p_serv_no", visitNo(i)}});
         },
         [&](int i) {
             const QVariantMap p{{"p_serv_no", visitNo(i)}};
             return QList<PgStep>{{visitSql, p}, {linesSql, p}};
         }},
        {QStringLiteral("stock test of one line"),
         [&](int i) {
             const QVariantMap p = stockParams(i);
             stations::availableQuantity(server, p["pro_no"].toString(), p["attrib"].toString());
         },
         [&](int i) {
             return QList<PgStep>{{stockSql, stockParams(i)}};
         }},
        {QStringLiteral("line save with re-total"),
         [&](int i) {
             stations::VisitLine l;
             l.servNo = saveVisits[i % saveVisits.size()];
             l.productNo = QStringLiteral("P00001");
             l.name = QStringLiteral("สินค้า 1");
             l.lot = QStringLiteral("L01");
             l.qty = 1;
             l.unitPrice = 10;
             l.keepsStock = true;
             // A refused save skips the work that is to be measured, so it ends the bench instead
             // of passing as a quick run.
             if (!stations::saveVisitLine(server, l, 0, {stations::lumpSumTag, 0}).saved)
                 ui::fail(QStringLiteral("the bench's line save was refused"));
         },
         [&](int i) {
             // Shifted by 7 so that in one turn the raw side writes to another visit than the
             // program's side, as long as the number of these visits does not divide 7.
             const QVariantMap p{{"pro_no", QStringLiteral("P00001")},
                                 {"attrib", QStringLiteral("L01")},
                                 {"pserv_no", saveVisits[(i + 7) % saveVisits.size()]}};
             // The steps form one transaction, from begin to commit, and the advisory lock is
             // released with the commit. The discount and the lines are read as a re-total needs
             // them, but the totals written are constants: the raw side measures the statements
             // without the arithmetic.
             return QList<PgStep>{
                 {QStringLiteral("begin"), {}},
                 // The one writer's lock the program's transactions take first.
                 {QStringLiteral("select pg_advisory_xact_lock(:key)"), {{"key", 0x436c696e}}},
                 {stockSql, p},
                 {QStringLiteral("insert into service1 (serv_no,qty,spr_no,descrip,attrib,u_name,"
                                 "attrib2,spr_group,warn_term,warn_date,p_peru,disc,sum,tax_rate,"
                                 "tax,total,cut_stock,stk_post) values (:pserv_no,1,:pro_no,"
                                 "'สินค้า 1',:attrib,'','','','','',10,0,10,0,0,10,'1',1)"),
                  p},
                 {QStringLiteral("select discount, maker_perc from service where serv_no ="
                                 " :pserv_no"),
                  p},
                 {QStringLiteral("select qty, p_peru, disc, tax_rate from service1 where serv_no"
                                 " = :pserv_no order by auto"),
                  p},
                 {QStringLiteral("update service set discount=0,sdisc=0,tax=0,stax=0,"
                                 "for_maker=10,sum=50,total=50 where serv_no = :pserv_no"),
                  p},
                 {QStringLiteral("commit"), {}}};
         }},
        {QStringLiteral("next visit number"),
         [&](int) { visitnum::numberAfter(visitnum::lastNumber(server, head)); },
         [&](int) {
             // The very statement the program runs, so both sides read the same one row.
             return QList<PgStep>{{visitnum::lastNumberSql(dialect), {{"head_bill", head}}}};
         }},
    };
    // Both connections are opened before the loop, so no figure includes the time to connect.
    RawOdbc raw(odbcString);
    PgRaw libpq(database);
    for (const Figure &f : figures) {
        const Timing t = timeByTurns(runs, f.ours, [&](int i) { raw.run(f.raw(i)); });
        r.line(QStringLiteral("postgres, ") + f.name, t, Goal::station());
        // Our side is timed again here, so that the ratio compares runs made in turn with libpq
        // and not those made beside ODBC. Times of 0.6 ms for ours and 0.3 ms for libpq give
        // 2.00x.
        const Timing viaLibpq = timeByTurns(runs, f.ours, [&](int i) { libpq.run(f.raw(i)); });
        r.note(QStringLiteral("through libpq, no driver between: %1 ms by turns with ours %2 ms"
                              " (%3x)")
                   .arg(viaLibpq.raw, 0, 'f', 3)
                   .arg(viaLibpq.ours, 0, 'f', 3)
                   .arg(viaLibpq.ours / viaLibpq.raw, 0, 'f', 2));
        // list still holds the rows of this figure's last run, because the next figure has not
        // reopened it yet. A difference adds a note but does not stop the bench.
        if (f.rows && f.rows->recordCount() != raw.run(f.raw(0)))
            r.note(QStringLiteral("the raw side read another number of rows than the list: the"
                                  " figure compares unlike work"));
    }
}

} // namespace

void benchPostgres(Context &c, Report &r)
{
    const QString serverString = qEnvironmentVariable("CLINIC_TEST_PG");
    if (serverString.isEmpty() || qEnvironmentVariableIsEmpty("CLINIC_TEST_PSQL")) {
        r.note(QStringLiteral("postgres: not timed (CLINIC_TEST_PG and CLINIC_TEST_PSQL name no"
                              " server)"));
        return;
    }
    const QString &sqliteFile = c.clinicFile;
    // The process number keeps two benches on one server apart, for example clinic_bench_4711.
    const QString database =
        QStringLiteral("clinic_bench_%1").arg(QCoreApplication::applicationPid());
    // Sent through the postgres database, since the new one cannot be connected to before it
    // exists. It stands before the try block: if it fails, there is nothing to drop.
    runPsql(QStringLiteral("postgres"),
            {QStringLiteral("-c"), QStringLiteral("create database ") + database});
    // Both names are made outside the try block so that the handler can remove the connections by
    // them.
    const QString fileName = db::uniqueConnectionName(QStringLiteral("bench_file"));
    const QString serverName = db::uniqueConnectionName(QStringLiteral("bench_server"));
    try {
        QElapsedTimer copying;
        copying.start();
        const QString odbcString = serverString + QStringLiteral(";Database=") + database;
        QSqlDatabase server = db::openConnection(odbcString, serverName);
        // The tables must exist before copyTables() truncates and fills them.
        db::runScript(server, db::clinicSchemaSql());
        {
            // The block ends this handle before its connection is removed below.
            QSqlDatabase file = db::openSqliteFile(sqliteFile, fileName);
            copyTables(sqliteFile, file, database);
        }
        db::removeConnection(fileName);
        // Needs the copied rows, whose highest keys it reads, and must come before the timed
        // inserts.
        moveSequences(server);
        // A server's autovacuum has analysed a clinic's tables long since; a fresh copy is
        // analysed once, as it would be within its first minute.
        db::Query::execute(server, QStringLiteral("analyze"));
        r.note(QStringLiteral("postgres: database copied in %1 s")
                   .arg(copying.elapsed() / 1000.0, 0, 'f', 1));
        timeFigures(server, odbcString, database, c.runs, r);
    } catch (...) {
        // By now the unwinding has destroyed the local handles, so the connections can be removed.
        // They go before the drop, and "with (force)" ends sessions that are still open. The
        // failure is then passed on as it was, so the caller still learns of it.
        db::removeConnection(fileName);
        db::removeConnection(serverName);
        runPsql(
            QStringLiteral("postgres"),
            {QStringLiteral("-c"), QStringLiteral("drop database %1 with (force)").arg(database)});
        throw;
    }
    // The same clean-up as in the handler, for the run that succeeded; the file's connection is
    // already gone here.
    db::removeConnection(serverName);
    runPsql(QStringLiteral("postgres"),
            {QStringLiteral("-c"), QStringLiteral("drop database %1 with (force)").arg(database)});
}

} // namespace bench
