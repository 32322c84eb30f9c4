// clinic-bench [--folder DIR] [--runs N] [--scale PERCENT]
// Builds a large clinic database (30,000 patients, 150,000 visits, 600,000 visit lines, 3,000
// products, 50,000 stock-receipt lines) and times the stations' busiest operations through the
// program's own code, each as a median over repeated runs, beside the same statements run by
// the sqlite3 command-line shell. Prints one line per figure.

#include "core/DataFolder.h"
#include "core/DateText.h"
#include "db/Connection.h"
#include "db/Dialect.h"
#include "db/Query.h"
#include "platform/ui/Guard.h"
#include "stations/LineTotals.h"
#include "stations/StockTest.h"
#include "stations/VisitLinesStore.h"
#include "stations/VisitNumbering.h"
#include "tools/bench/BenchCombined.h"
#include "tools/bench/BenchData.h"
#include "tools/bench/BenchPostgres.h"
#include "tools/bench/BenchReports.h"
#include "tools/bench/BenchStock.h"
#include "tools/bench/BenchStockReports.h"
#include "tools/bench/ShellTimer.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <QTextStream>
#include <array>
#include <memory>

namespace
{

const QString dataset = QStringLiteral("3");
const QString lumpHead = QStringLiteral("ABCD1");
const int saveVisits = 5000; // fresh visits of the series TEST1 for the line saves
// Below this the shell's figure is start-up noise rather than the statement.
const double shellResolutionMs = 0.05;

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
const QString customerSql = QStringLiteral(" select * from customer where cust_no =:p_cust_no ");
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

QString nextNumberSql()
{
    return QStringLiteral(" select serv_no from service ") + visitnum::seriesCondition(dataset) +
           QStringLiteral(" order by serv_no desc limit 1;");
}

QString saveServNo(int i)
{
    return QStringLiteral("TEST1") + QString::number(i + 1).rightJustified(6, QLatin1Char('0'));
}

void addSaveVisits(QSqlDatabase db)
{
    db::Query::execute(
        db, QStringLiteral("insert into service (serv_no, serv_date, cust_no, discount,"
                           " maker_perc, process) select 'TEST1' || substr('00000' || n, -6),"
                           " '01/01/2567', 'C000001', 0, 20, 0 from (with recursive"
                           " k(n) as (select 1 union all select n + 1 from k where n < %1)"
                           " select n from k)")
                .arg(saveVisits));
    db::Query::execute(
        db, QStringLiteral("insert into service1 (serv_no, spr_no, attrib, qty, p_peru, disc,"
                           " sum, tax_rate, stk_post, cut_stock) select serv_no, 'P00001',"
                           " 'L01', 1, 10, 0, 10, 0, 1, '1' from service, (select 1 union all"
                           " select 2 union all select 3 union all select 4)"
                           " where serv_no like 'TEST1%'"));
    // Enough opening stock that every timed save passes the stock test.
    db::Query::execute(
        db, QStringLiteral("update product set pro_total = 1e9 where pro_no = 'P00001'"));
}

struct Figure {
    QString name;
    std::function<void(int i)> ours;
    std::function<bench::ShellStep(int i)> shell;
};

struct Timing {
    double ours = 0;  // median ms of one run of the program's code
    double shell = 0; // median ms of one repetition in the shell
};

// The program's runs and the shell's runs take turns, so both meet the same load of the machine.
Timing timeFigure(const Figure &f, const QString &dbFile, int runs)
{
    const int rounds = qMax(3, runs / 5), reps = 100;
    QVector<double> ours, shell;
    int i = 1, shellIndex = 0;
    for (int round = 0; round < rounds; ++round) {
        for (int k = 0; k < (runs + rounds - 1) / rounds; ++k) {
            QElapsedTimer t;
            t.start();
            f.ours(i++);
            ours << t.nsecsElapsed() / 1e6;
        }
        shell << bench::shellRunMs(dbFile, f.shell, shellIndex, reps);
        shellIndex += reps;
    }
    return {bench::median(ours), bench::median(shell)};
}

void openAll(db::Query &q, const QString &sql, const QVariantMap &params)
{
    q.setSql(sql);
    for (auto it = params.begin(); it != params.end(); ++it)
        q.setParam(it.key(), it.value());
    q.open();
}

} // namespace

int main(int argc, char *argv[])
{
    if (const int childExit = bench::runCombinedFormChild(argc, argv); childExit >= 0)
        return childExit;
    if (const int childExit = bench::runStockReportsChild(argc, argv); childExit >= 0)
        return childExit;
    bench::reportFigures(argc, argv);
    QCoreApplication app(argc, argv);
    QCommandLineParser p;
    p.setApplicationDescription(QStringLiteral("Times the stations on a large clinic database."));
    p.addHelpOption();
    p.addOption({QStringLiteral("folder"), QStringLiteral("working folder (default: temporary)"),
                 QStringLiteral("dir")});
    p.addOption({QStringLiteral("runs"), QStringLiteral("runs per figure"), QStringLiteral("n"),
                 QStringLiteral("25")});
    p.addOption({QStringLiteral("scale"), QStringLiteral("data size in percent"),
                 QStringLiteral("percent"), QStringLiteral("100")});
    p.process(app);
    QTextStream out(stdout);
    try {
        QTemporaryDir temp;
        const QString folder =
            p.isSet(QStringLiteral("folder")) ? p.value(QStringLiteral("folder")) : temp.path();
        const int runs = qMax(3, p.value(QStringLiteral("runs")).toInt());
        const double scale = p.value(QStringLiteral("scale")).toDouble() / 100;

        datafolder::Options o;
        o.workingFolder = folder;
        o.password = QStringLiteral("bench-only");
        const datafolder::Result created = datafolder::create(o);
        QSqlDatabase db = db::openSqliteFile(created.clinicFile, QStringLiteral("bench"));

        bench::Size size;
        size.patients = qMax(10, int(size.patients * scale));
        size.visits = qMax(100, int(size.visits * scale));
        size.products = qMax(10, int(size.products * scale));
        size.receiptLines = qMax(100, int(size.receiptLines * scale));
        const QDate today = QDate::currentDate();
        QElapsedTimer building;
        building.start();
        bench::fill(db, size, today);
        addSaveVisits(db);
        out << QStringLiteral("database: %1 patients, %2 visits, %3 visit lines, %4 products, %5"
                              " stock-receipt lines, built in %6 s\n")
                   .arg(size.patients)
                   .arg(size.visits)
                   .arg(size.visits * size.linesPerVisit)
                   .arg(size.products)
                   .arg(size.receiptLines)
                   .arg(building.elapsed() / 1000.0, 0, 'f', 1);
        out.flush();

        const QString thaiToday = DateToThaiStr(today); // dd/mm/yyyy, Buddhist era
        const QString day = thaiToday.mid(6, 4) + thaiToday.mid(3, 2) + thaiToday.left(2);
        const QVariantMap queueParams{{QStringLiteral("p_prefix"), lumpHead},
                                      {QStringLiteral("mBegin"), day},
                                      {QStringLiteral("mEnd"), day},
                                      {QStringLiteral("p_room"), QStringLiteral("ทั้งหมด")}};
        const QVariantMap counterParams{{QStringLiteral("p_prefix"), lumpHead}};
        // Visits spread over the years, so the pages of each are read cold at least once.
        auto visitNo = [&](int i) {
            return lumpHead + QString::number(1 + (i * 7919) % (size.visits * 4 / 5))
                                  .rightJustified(6, QLatin1Char('0'));
        };
        auto product = [&](int i) { return bench::productNo(1 + (i * 131) % size.products); };
        auto lot = [&](int i) { return bench::lotOf(1 + (i * 131) % size.products); };

        auto queries = std::make_unique<std::array<db::Query, 4>>();
        for (db::Query &q : *queries)
            q.setDatabase(db);
        db::Query &list = (*queries)[0], &visit = (*queries)[1], &customer = (*queries)[2],
                  &lines = (*queries)[3];
        QVector<Figure> figures;
        figures.append({QStringLiteral("station list, examination queue of today"),
                        [&](int) { openAll(list, queueSql(), queueParams); },
                        [&](int) {
                            return bench::ShellStep{queueParams, queueSql() + ';'};
                        }});
        figures.append({QStringLiteral("station list, payment counter"),
                        [&](int) { openAll(list, counterSql(), counterParams); },
                        [&](int) {
                            return bench::ShellStep{counterParams, counterSql() + ';'};
                        }});
        figures.append(
            {QStringLiteral("visit load with lines and totals"),
             [&](int i) {
                 openAll(visit, visitSql, {{QStringLiteral("p_serv_no"), visitNo(i)}});
                 openAll(customer, customerSql,
                         {{QStringLiteral("p_cust_no"), visit.text(QStringLiteral("cust_no"))}});
                 openAll(lines, linesSql, {{QStringLiteral("p_serv_no"), visitNo(i)}});
                 QVector<stations::LineInput> in;
                 for (int r = 0; r < lines.recordCount(); ++r)
                     in.append({lines.value(r, QStringLiteral("qty")).toDouble(),
                                lines.value(r, QStringLiteral("p_peru")).toDouble(),
                                lines.value(r, QStringLiteral("disc")).toDouble(),
                                lines.value(r, QStringLiteral("tax_rate")).toDouble()});
                 stations::sumLineTotals(in, stations::lumpSumTag,
                                         visit.number(QStringLiteral("discount")));
             },
             [&](int i) {
                 const QString custNo =
                     db::Query::selectOne(db, visitSql, {{QStringLiteral("p_serv_no"), visitNo(i)}})
                         .value(QStringLiteral("cust_no"))
                         .toString();
                 return bench::ShellStep{{{QStringLiteral("p_serv_no"), visitNo(i)},
                                          {QStringLiteral("p_cust_no"), custNo}},
                                         visitSql + ';' + customerSql + ';' + linesSql + ';'};
             }});
        figures.append({QStringLiteral("stock test of one line"),
                        [&](int i) { stations::availableQuantity(db, product(i), lot(i)); },
                        [&](int i) {
                            return bench::ShellStep{{{QStringLiteral("pro_no"), product(i)},
                                                     {QStringLiteral("attrib"), lot(i)}},
                                                    stockSql};
                        }});
        figures.append(
            {QStringLiteral("line save with re-total"),
             [&](int i) {
                 stations::VisitLine l;
                 l.servNo = saveServNo(i);
                 l.productNo = QStringLiteral("P00001");
                 l.name = QStringLiteral("สินค้า 1");
                 l.lot = QStringLiteral("L01");
                 l.qty = 1;
                 l.unitPrice = 10;
                 l.keepsStock = true;
                 if (!stations::saveVisitLine(db, l, 0, {stations::lumpSumTag, 0}).saved)
                     ui::fail(QStringLiteral("the bench's line save was refused"));
             },
             [&](int i) {
                 const QString servNo = saveServNo(1000 + i % (saveVisits - 1000));
                 return bench::ShellStep{
                     {{QStringLiteral("pro_no"), QStringLiteral("P00001")},
                      {QStringLiteral("attrib"), QStringLiteral("L01")},
                      {QStringLiteral("pserv_no"), servNo},
                      {QStringLiteral("p_serv_no"), servNo}},
                     QStringLiteral("BEGIN IMMEDIATE;") + stockSql +
                         QStringLiteral(
                             " insert into service1 (serv_no,qty,spr_no,descrip,attrib,u_name,"
                             "attrib2,spr_group,warn_term,warn_date,p_peru,disc,sum,tax_rate,"
                             "tax,total,cut_stock,stk_post) values (:pserv_no,1,:pro_no,"
                             "'สินค้า 1',:attrib,'','','','','',10,0,10,0,0,10,'1',1);"
                             " select discount, maker_perc from service where serv_no =:pserv_no;"
                             " select qty, p_peru, disc, tax_rate from service1 "
                             " where serv_no =:p_serv_no order by auto;"
                             " update service  set  discount=0,sdisc=0,tax=0,stax=0, "
                             " for_maker=10,sum=50,total=50  where serv_no =:pserv_no;"
                             "COMMIT;")};
             }});
        figures.append(
            {QStringLiteral("next visit number"),
             [&](int) { visitnum::numberAfter(visitnum::lastNumber(db, lumpHead, dataset)); },
             [&](int) {
                 return bench::ShellStep{{{QStringLiteral("head_bill"), lumpHead}},
                                         nextNumberSql()};
             }});

        for (const Figure &f : figures) {
            f.ours(0); // warm the cache as a working station's would be
            const Timing t = timeFigure(f, created.clinicFile, runs);
            const double ours = t.ours, shell = t.shell;
            out << QStringLiteral("%1: %2 ms median, sqlite3 shell %3 ms, ratio %4\n")
                       .arg(f.name)
                       .arg(ours, 0, 'f', 3)
                       .arg(shell, 0, 'f', 3)
                       .arg(shell >= shellResolutionMs
                                ? QString::number(ours / shell, 'f', 2)
                                : QStringLiteral("- (the shell's figure is below its resolution)"));
            out.flush();
        }
        bench::timeCombinedForm(created.clinicFile, runs, out);
        bench::runOnPostgres(created.clinicFile, runs, out);
        bench::timeStockReceipts(db, created.clinicFile, runs, out);
        bench::timeStockReports(created.clinicFile, runs, out);
        figures.clear();
        queries.reset();
        db = QSqlDatabase();
        db::removeConnection(QStringLiteral("bench"));
    } catch (const std::exception &e) {
        QTextStream(stderr) << "clinic-bench: " << e.what() << '\n';
        return 1;
    }
    return 0;
}
