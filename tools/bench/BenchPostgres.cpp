#include "tools/bench/BenchPostgres.h"
#include "db/Connection.h"
#include "db/Dialect.h"
#include "db/Query.h"
#include "db/Schema.h"
#include "platform/ui/Guard.h"
#include "stations/frame/StockTest.h"
#include "stations/frame/VisitLinesStore.h"
#include "stations/frame/VisitNumbering.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QSqlRecord>
#include <QTemporaryFile>
#include <QVector>
#include <algorithm>
#include <functional>

namespace bench
{
namespace
{

const QString dataset = QStringLiteral("2");
const QString head = QStringLiteral("ABCD1");

double medianOf(QVector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.isEmpty() ? 0 : v[v.size() / 2];
}

QString psqlConnection(const QString &database)
{
    return qEnvironmentVariable("CLINIC_TEST_PSQL") + QStringLiteral(" dbname=") + database;
}

// Runs psql on database with a script or a command; throws ui::Failure when it fails.
void runPsql(const QString &database, const QStringList &args, const QByteArray &input = {})
{
    QProcess p;
    p.start(QStringLiteral("psql"),
            QStringList{QStringLiteral("-X"), QStringLiteral("-q"), QStringLiteral("-v"),
                        QStringLiteral("ON_ERROR_STOP=1"), QStringLiteral("-o"),
                        QStringLiteral("/dev/null"), QStringLiteral("-d"),
                        psqlConnection(database)} +
                args);
    if (!p.waitForStarted())
        ui::fail(QStringLiteral("psql cannot be started"));
    p.write(input);
    p.closeWriteChannel();
    if (!p.waitForFinished(-1) || p.exitCode() != 0)
        ui::fail(QStringLiteral("psql: ") + QString::fromUtf8(p.readAllStandardError()));
}

// Copies every table of the SQLite file into the server's database through CSV.
void copyTables(const QString &sqliteFile, QSqlDatabase from, const QString &database)
{
    db::Query tables(from);
    tables.setSql(QStringLiteral("select name from sqlite_master where type = 'table' "
                                 "and name not like 'sqlite%'"));
    tables.open();
    for (tables.first(); !tables.eof(); tables.next()) {
        const QString table = tables.text(QStringLiteral("name"));
        QProcess dump;
        dump.start(QStringLiteral("sqlite3"),
                   {QStringLiteral("-csv"), QStringLiteral("-nullvalue"), QStringLiteral("\\N"),
                    sqliteFile, QStringLiteral("select * from ") + table});
        if (!dump.waitForFinished(-1) || dump.exitCode() != 0)
            ui::fail(QStringLiteral("sqlite3: ") + QString::fromUtf8(dump.readAllStandardError()));
        runPsql(database,
                {QStringLiteral("-c"), QStringLiteral("truncate %1").arg(table),
                 QStringLiteral("-c"),
                 QStringLiteral("\\copy %1 from stdin with (format csv, null '\\N')").arg(table)},
                dump.readAllStandardOutput());
    }
}

// Identity columns go on after the highest key that was copied.
void moveSequences(QSqlDatabase server)
{
    db::Query columns(server);
    columns.setSql(QStringLiteral("select table_name, column_name from information_schema.columns"
                                  " where is_identity = 'YES' and table_schema = 'public'"));
    columns.open();
    for (columns.first(); !columns.eof(); columns.next()) {
        const QString t = columns.text(QStringLiteral("table_name")),
                      c = columns.text(QStringLiteral("column_name"));
        db::Query::execute(server,
                           QStringLiteral("select setval(pg_get_serial_sequence('%1', '%2'), "
                                          "coalesce((select max(%2) from %1), 0) + 1, false)")
                               .arg(t, c));
    }
}

QString literal(const QString &value)
{
    QString v = value;
    return QLatin1Char('\'') + v.replace(QLatin1Char('\''), QStringLiteral("''")) +
           QLatin1Char('\'');
}

// The statement with its named parameters written as literals, for psql (bench data only).
QString withLiterals(QString sql, const QVariantMap &params)
{
    QStringList names = params.keys();
    std::sort(names.begin(), names.end(),
              [](const QString &a, const QString &b) { return a.size() > b.size(); });
    for (const QString &n : names)
        sql.replace(QLatin1Char(':') + n, literal(params.value(n).toString()));
    return sql;
}

// One repetition's wall time in psql, less that of as many trivial statements.
double psqlMs(const QString &database, const std::function<QString(int)> &script, int reps)
{
    auto timed = [&](const QByteArray &text) {
        QElapsedTimer t;
        t.start();
        runPsql(database, {}, text);
        return t.nsecsElapsed() / 1e6;
    };
    QByteArray real, trivial;
    for (int i = 0; i < reps; ++i) {
        real += script(i).toUtf8() + '\n';
        trivial += "select 1;\n";
    }
    return qMax(0.0, (timed(real) - timed(trivial)) / reps);
}

struct Figure {
    QString name;
    std::function<void(int)> ours;
    std::function<QString(int)> raw; // psql's statements of repetition i
};

QString queueSql()
{
    return QStringLiteral(" select * from service  where %1(serv_no,1,5) =:p_prefix "
                          " and %2 between :mBegin and :mEnd  and room_no <> :p_room "
                          " and process = 0  order by serv_no ")
        .arg(db::substrFunction(dataset), db::sortableDate(QStringLiteral("serv_date"), dataset));
}

QString counterSql()
{
    return QStringLiteral(" select * from service  where %1(serv_no,1,5) =:p_prefix "
                          " and process = 2  order by serv_time ")
        .arg(db::substrFunction(dataset));
}

const QString visitSql = QStringLiteral(" select * from service where serv_no =:p_serv_no ");
const QString linesSql =
    QStringLiteral(" select * from service1 where serv_no =:p_serv_no order by auto ");
const QString stockSql = QStringLiteral(
    "select coalesce((select sum(pro_qty) from order1"
    " where pro_no = :pro_no and attrib = :attrib and stk_post = 2), 0)"
    " - coalesce((select sum(pro_qty) from invoice1"
    " where pro_no = :pro_no and attrib = :attrib and stk_post = 1), 0)"
    " - coalesce((select sum(qty) from service1"
    " where spr_no = :pro_no and attrib = :attrib and stk_post = 1), 0)"
    " + coalesce((select sum(pro_total) from product where pro_no = :pro_no), 0) as on_hand;");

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

void timeFigures(QSqlDatabase server, const QString &database, int runs, QTextStream &out)
{
    const QStringList visits = column(server, QStringLiteral("select serv_no from service where "
                                                             "serv_no like 'ABCD1%' order by "
                                                             "serv_no"));
    const QStringList products =
        column(server, QStringLiteral("select distinct pro_no || '|' || attrib from order1 "
                                      "where stk_post = 2 order by 1"));
    const QStringList saveVisits =
        column(server, QStringLiteral("select serv_no from service where serv_no like 'TEST1%'"));
    if (visits.isEmpty() || products.isEmpty() || saveVisits.isEmpty())
        ui::fail(QStringLiteral("the bench database has no visits or stock to time"));
    const QString today = column(server, QStringLiteral("select max(%1) from service where "
                                                        "serv_no like 'ABCD1%'")
                                             .arg(db::sortableDate("serv_date", dataset)))
                              .value(0);
    const QVariantMap queue{{"p_prefix", head},
                            {"mBegin", today},
                            {"mEnd", today},
                            {"p_room", QStringLiteral("ทั้งหมด")}};
    const QVariantMap counter{{"p_prefix", head}};
    auto visitNo = [&](int i) { return visits[(i * 7919) % visits.size()]; };
    auto stockParams = [&](int i) {
        const QStringList pl = products[(i * 131) % products.size()].split('|');
        return QVariantMap{{"pro_no", pl.value(0)}, {"attrib", pl.value(1)}};
    };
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
         [&](int) { return withLiterals(queueSql(), queue) + ';'; }},
        {QStringLiteral("station list, payment counter"),
         [&](int) { openWith(list, counterSql(), counter); },
         [&](int) { return withLiterals(counterSql(), counter) + ';'; }},
        {QStringLiteral("visit load with lines"),
         [&](int i) {
             openWith(visit, visitSql, {{"p_serv_no", visitNo(i)}});
             openWith(lines, linesSql, {{"p_serv_no", visitNo(i)}});
         },
         [&](int i) {
             return withLiterals(visitSql + ';' + linesSql + ';', {{"p_serv_no", visitNo(i)}});
         }},
        {QStringLiteral("stock test of one line"),
         [&](int i) {
             const QVariantMap p = stockParams(i);
             stations::availableQuantity(server, p["pro_no"].toString(), p["attrib"].toString());
         },
         [&](int i) { return withLiterals(stockSql, stockParams(i)); }},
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
             if (!stations::saveVisitLine(server, l, 0, {stations::lumpSumTag, 0}).saved)
                 ui::fail(QStringLiteral("the bench's line save was refused"));
         },
         [&](int i) {
             const QVariantMap p{{"pro_no", QStringLiteral("P00001")},
                                 {"attrib", QStringLiteral("L01")},
                                 {"pserv_no", saveVisits[(i + 7) % saveVisits.size()]}};
             return withLiterals(
                 QStringLiteral("begin; select pg_advisory_xact_lock(1);") + stockSql +
                     QStringLiteral(
                         " insert into service1 (serv_no,qty,spr_no,descrip,attrib,u_name,"
                         "attrib2,spr_group,warn_term,warn_date,p_peru,disc,sum,tax_rate,"
                         "tax,total,cut_stock,stk_post) values (:pserv_no,1,:pro_no,"
                         "'สินค้า 1',:attrib,'','','','','',10,0,10,0,0,10,'1',1);"
                         " select discount, maker_perc from service where serv_no =:pserv_no;"
                         " select qty, p_peru, disc, tax_rate from service1 "
                         " where serv_no =:pserv_no order by auto;"
                         " update service  set  discount=0,sdisc=0,tax=0,stax=0, "
                         " for_maker=10,sum=50,total=50  where serv_no =:pserv_no;"
                         " commit;"),
                 p);
         }},
        {QStringLiteral("next visit number"),
         [&](int) { visitnum::numberAfter(visitnum::lastNumber(server, head, dataset)); },
         [&](int) {
             return withLiterals(QStringLiteral(" select serv_no from service ") +
                                     visitnum::seriesCondition(dataset) +
                                     QStringLiteral(" order by serv_no desc limit 1;"),
                                 {{"head_bill", head}});
         }},
    };
    for (const Figure &f : figures) {
        f.ours(0); // warm, as a working station's cache would be
        QVector<double> ours;
        for (int i = 1; i <= runs; ++i) {
            QElapsedTimer t;
            t.start();
            f.ours(i);
            ours << t.nsecsElapsed() / 1e6;
        }
        const double raw = psqlMs(database, f.raw, 100);
        out << QStringLiteral("postgres, %1: %2 ms median, psql %3 ms, ratio %4\n")
                   .arg(f.name)
                   .arg(medianOf(ours), 0, 'f', 3)
                   .arg(raw, 0, 'f', 3)
                   .arg(raw > 0.01 ? QString::number(medianOf(ours) / raw, 'f', 2)
                                   : QStringLiteral("-"));
        out.flush();
    }
}

} // namespace

void runOnPostgres(const QString &sqliteFile, int runs, QTextStream &out)
{
    const QString serverString = qEnvironmentVariable("CLINIC_TEST_PG");
    if (serverString.isEmpty() || qEnvironmentVariableIsEmpty("CLINIC_TEST_PSQL")) {
        out << "postgres: not timed (CLINIC_TEST_PG and CLINIC_TEST_PSQL name no server)\n";
        return;
    }
    const QString database =
        QStringLiteral("clinic_bench_%1").arg(QCoreApplication::applicationPid());
    runPsql(QStringLiteral("postgres"),
            {QStringLiteral("-c"), QStringLiteral("create database ") + database});
    const QString fileName = db::uniqueConnectionName(QStringLiteral("bench_file"));
    const QString serverName = db::uniqueConnectionName(QStringLiteral("bench_server"));
    try {
        QElapsedTimer copying;
        copying.start();
        QSqlDatabase server =
            db::openConnection(serverString + QStringLiteral(";Database=") + database, serverName);
        db::runScript(server, db::clinicSchemaSql());
        {
            QSqlDatabase file = db::openSqliteFile(sqliteFile, fileName);
            copyTables(sqliteFile, file, database);
        }
        db::removeConnection(fileName);
        moveSequences(server);
        db::Query::execute(server, QStringLiteral("analyze"));
        out << QStringLiteral("postgres: database copied in %1 s\n")
                   .arg(copying.elapsed() / 1000.0, 0, 'f', 1);
        timeFigures(server, database, runs, out);
    } catch (...) {
        db::removeConnection(fileName);
        db::removeConnection(serverName);
        runPsql(
            QStringLiteral("postgres"),
            {QStringLiteral("-c"), QStringLiteral("drop database %1 with (force)").arg(database)});
        throw;
    }
    db::removeConnection(serverName);
    runPsql(QStringLiteral("postgres"),
            {QStringLiteral("-c"), QStringLiteral("drop database %1 with (force)").arg(database)});
}

} // namespace bench
