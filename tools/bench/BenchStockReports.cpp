#include "tools/bench/BenchStockReports.h"

#include "core/Globals.h"
#include "core/text/DateText.h"
#include "db/Connection.h"
#include "db/Query.h"
#include "reports/stock/cPoint.h"
#include "reports/stock/cexpire_product.h"
#include "reports/stock/cfind_product_code.h"
#include "reports/stock/crbuy_sale.h"
#include "reports/stock/crep_drug.h"
#include "reports/stock/crep_product_cost.h"
#include "reports/stock/crep_sum_drug.h"
#include "tools/bench/ShellTimer.h"

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QDateEdit>
#include <QElapsedTimer>
#include <QProcess>
#include <functional>
#include <memory>

namespace bench
{

namespace
{

const char *const childVariable = "CLINIC_BENCH_STOCK_REPORTS";
const char *const runsVariable = "CLINIC_BENCH_STOCK_REPORTS_RUNS";

QVariantMap paramsOf(const db::Query &q)
{
    QVariantMap out;
    for (const QString &n : q.paramNames())
        out.insert(n, q.param(n));
    return out;
}

QString workTable(const QString &table, const QString &columns, const QString &fill)
{
    return QStringLiteral("create temporary table if not exists %1 (%2); BEGIN IMMEDIATE;"
                          " delete from %1; %3; COMMIT;")
        .arg(table, columns, fill);
}

struct ReportFigure {
    QString name;
    std::function<void()> run;        // the window's own run
    std::function<ShellStep()> shell; // its raw statements, read from the window after a run
};

void prepareData(const QString &clinicFile)
{
    QSqlDatabase db = db::openSqliteFile(clinicFile, QStringLiteral("bench_stock"));
    // Lump-sum receipt documents (kind digit 3) with headers, and an expiry date on each line.
    db::Query::execute(db, QStringLiteral("update order1 set inv_no = 'RECV3' || substr(inv_no, 5),"
                                          " exp_date = inv_date, unit_price = 1 + auto % 50"
                                          " where inv_no not like 'RECV3%'"));
    db::Query::execute(
        db, QStringLiteral("insert or ignore into order0 (inv_no, inv_date, cust_no, discount)"
                           " select inv_no, min(inv_date), 'S1', 1 from order1 group by inv_no"));
    db::Query::execute(db, QStringLiteral("analyze"));
    db.close();
    db = QSqlDatabase();
    db::removeConnection(QStringLiteral("bench_stock"));
}

void timeReports(const QString &clinicFile, int runs, QTextStream &out)
{
    my_conn_string = clinicFile;
    my_dataset_no = QStringLiteral("3");
    my_lang = QStringLiteral("0");
    my_buy_sale_mode = QStringLiteral("0");
    const QDate today = QDate::currentDate();
    const QDate monthStart(today.year(), today.month(), 1);

    auto point = std::make_unique<TPoint>();
    auto listing = std::make_unique<Tfind_product_code>();
    auto expiry = std::make_unique<Texpire_product>();
    auto cost = std::make_unique<Trep_product_cost>();
    auto drug = std::make_unique<Trep_drug>();
    auto sumDrug = std::make_unique<Trep_sum_drug>();
    auto buySale = std::make_unique<Trbuy_sale>();
    for (reports::ReportFrame *f : std::initializer_list<reports::ReportFrame *>{
             point.get(), listing.get(), expiry.get(), cost.get(), drug.get(), sumDrug.get(),
             buySale.get()})
        f->FormActivate();
    listing->searchMode->button(5)->click();
    expiry->searchMode->button(2)->click();
    expiry->Picker1->setDate(today.addYears(-1));
    expiry->Picker2->setDate(today);
    for (reports::ReportFrame *f :
         std::initializer_list<reports::ReportFrame *>{drug.get(), sumDrug.get(), buySale.get()}) {
        f->Picker1->setDate(monthStart.addMonths(-1));
        f->Picker2->setDate(monthStart.addDays(-1));
    }

    auto lines = [](reports::ReportFrame *f) {
        return ShellStep{paramsOf(*f->Query1), f->Query1->sql() + QLatin1Char(';')};
    };
    auto withDiscount = [](reports::ReportFrame *f) {
        QVariantMap p = paramsOf(*f->Query1);
        p.insert(paramsOf(*f->Query2));
        return ShellStep{p,
                         f->Query1->sql() + QLatin1Char(';') + f->Query2->sql() + QLatin1Char(';')};
    };
    const QVector<ReportFigure> figures = {
        {QStringLiteral("reorder run, every product"), [&] { point->run(); },
         [&] {
             return ShellStep{{},
                              point->Query1->sql() + QLatin1Char(';') +
                                  workTable(QStringLiteral("re_order"), TPoint::workTableColumns(),
                                            TPoint::fillStatement()) +
                                  point->qtemp_point->sql() + QLatin1Char(';')};
         }},
        {QStringLiteral("product listing, every product with its on-hand figure"),
         [&] { listing->run(); }, [&] { return lines(listing.get()); }},
        {QStringLiteral("expiry report, a year of receipt lines with lot balances"),
         [&] { expiry->run(); }, [&] { return lines(expiry.get()); }},
        {QStringLiteral("stock cost report, every product"), [&] { cost->run(); },
         [&] {
             return ShellStep{cost->scopeParams(),
                              cost->Query1->sql() + QLatin1Char(';') +
                                  workTable(QStringLiteral("cost"),
                                            Trep_product_cost::workTableColumns(),
                                            cost->fillStatement()) +
                                  cost->Query_Memory->sql() + QLatin1Char(';')};
         }},
        {QStringLiteral("drug-use report, a month of visit lines"), [&] { drug->run(); },
         [&] { return withDiscount(drug.get()); }},
        {QStringLiteral("drug-use summary, a month of visit lines"), [&] { sumDrug->run(); },
         [&] { return withDiscount(sumDrug.get()); }},
        {QStringLiteral("purchase report, a month of receipt lines"), [&] { buySale->run(); },
         [&] { return withDiscount(buySale.get()); }},
    };

    for (const ReportFigure &f : figures) {
        f.run(); // warm, and leaves the statements in the window for the shell
        const ShellStep step = f.shell();
        QVector<double> ours, shell;
        const int rounds = qMax(3, runs / 5), reps = 5;
        for (int round = 0; round < rounds; ++round) {
            for (int k = 0; k < (runs + rounds - 1) / rounds; ++k) {
                QElapsedTimer t;
                t.start();
                f.run();
                ours << t.nsecsElapsed() / 1e6;
            }
            shell << shellRunMs(
                clinicFile, [&](int) { return step; }, round * reps, reps);
        }
        const double o = median(ours), s = median(shell);
        out << QStringLiteral("%1: %2 ms median, sqlite3 shell %3 ms, ratio %4\n")
                   .arg(f.name)
                   .arg(o, 0, 'f', 1)
                   .arg(s, 0, 'f', 1)
                   .arg(s > 0 ? QString::number(o / s, 'f', 2) : QStringLiteral("-"));
        out.flush();
    }
}

} // namespace

int runStockReportsChild(int argc, char **argv)
{
    const QString file = qEnvironmentVariable(childVariable);
    if (file.isEmpty())
        return -1;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTextStream out(stdout);
    try {
        timeReports(file, qMax(3, qEnvironmentVariableIntValue(runsVariable)), out);
    } catch (const std::exception &e) {
        QTextStream(stderr) << "stock reports: " << e.what() << '\n';
        return 1;
    }
    return 0;
}

void timeStockReports(const QString &clinicFile, int runs, QTextStream &out)
{
    prepareData(clinicFile);
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QLatin1String(childVariable), clinicFile);
    env.insert(QLatin1String(runsVariable), QString::number(runs));
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QCoreApplication::applicationFilePath(), {});
    if (!child.waitForFinished(-1) || child.exitCode() != 0)
        out << "stock reports: the child run failed\n";
    out << QString::fromUtf8(child.readAllStandardOutput());
    out.flush();
}

} // namespace bench
