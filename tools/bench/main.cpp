// clinic-bench [--folder DIR] [--runs N] [--history YEARS[,YEARS...]] [--per-day VISITS]
// Builds a clinic database of each history size (default ten and forty years at 41 visits a
// day: 150,000 visits and 30,000 patients at ten years) and times what the clinic feels through
// the program's own code, each figure as a median beside the same statements run through the
// SQLite C library in this process, by turns. Prints every figure with its goal and whether it
// holds. A figure file of its own (Bench<Thing>.cpp) adds one call line below.

#include "core/DataFolder.h"
#include "core/text/DateText.h"
#include "db/Connection.h"
#include "db/Dialect.h"
#include "db/Query.h"
#include "tools/bench/BenchCombined.h"
#include "tools/bench/BenchContext.h"
#include "tools/bench/BenchPostgres.h"
#include "tools/bench/BenchReports.h"
#include "tools/bench/BenchStock.h"
#include "tools/bench/BenchStockReports.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTextStream>

namespace bench
{

QString Context::oldVisit(int i) const
{
    const int lumpVisits = size.visits() * 4 / 5;
    return lumpHead + QString::number(1 + (qint64(i) * 7919) % (lumpVisits * 9 / 10))
                          .rightJustified(6, QLatin1Char('0'));
}

QString Context::someName(int i) const
{
    return patientName(1 + (qint64(i) * 7919) % size.patients());
}

} // namespace bench

namespace
{

// One history size in a folder of its own: build, then every figure file's figures.
int benchOneSize(const QString &folder, const bench::Size &size, int runs, QTextStream &out)
{
    datafolder::Options o;
    o.workingFolder = folder;
    o.password = QStringLiteral("bench-only");
    const datafolder::Result created = datafolder::create(o);
    const QString connName = QStringLiteral("bench");
    int failures = 0;
    {
        bench::Context c;
        c.workingFolder = folder;
        c.clinicFile = created.clinicFile;
        c.db = db::openSqliteFile(created.clinicFile, connName);
        c.size = size;
        c.runs = runs;
        const QDate today = QDate::currentDate();
        c.thaiToday = DateToThaiStr(today);
        c.day = db::sortableDateText(c.thaiToday);
        QElapsedTimer building;
        building.start();
        bench::fill(c.db, size, today);
        out << QStringLiteral("\ndatabase of %1 years: %2 patients, %3 visits (%4 a day), about %5"
                              " visit lines, %6 products, %7 stock-receipt lines, %8 MB, built"
                              " in %9 s\n")
                   .arg(size.years)
                   .arg(size.patients())
                   .arg(size.visits())
                   .arg(size.visitsPerDay)
                   .arg(size.visits() * size.linesPerVisit + size.visits() / 2)
                   .arg(size.products)
                   .arg(size.receiptLines())
                   .arg(QFileInfo(created.clinicFile).size() / 1e6, 0, 'f', 0)
                   .arg(building.elapsed() / 1000.0, 0, 'f', 1);
        out.flush();
        bench::RawSqlite raw(created.clinicFile);
        c.raw = &raw;
        bench::Report report(out, QStringLiteral("%1 years").arg(size.years));

        bench::benchStations(c, report);
        bench::benchStockOnHand(c, report);
        bench::timeCombinedForm(created.clinicFile, runs, out);
        bench::runOnPostgres(created.clinicFile, runs, out);
        bench::timeStockReceipts(c.db, created.clinicFile, runs, out);
        bench::timeStockReports(created.clinicFile, runs, out);

        failures = report.failures();
        out << QStringLiteral("%1 years: %2\n")
                   .arg(size.years)
                   .arg(failures ? QStringLiteral("%1 figures miss their goal").arg(failures)
                                 : QStringLiteral("every figure holds its goal"));
        c.db = QSqlDatabase();
    }
    db::removeConnection(connName);
    return failures;
}

} // namespace

int main(int argc, char *argv[])
{
    if (const int childExit = bench::runCombinedFormChild(argc, argv); childExit >= 0)
        return childExit;
    if (const int childExit = bench::runStockReportsChild(argc, argv); childExit >= 0)
        return childExit;
    bench::reportFigures(argc, argv);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QCommandLineParser p;
    p.setApplicationDescription(QStringLiteral("Times the stations on large clinic databases."));
    p.addHelpOption();
    p.addOption({QStringLiteral("folder"), QStringLiteral("working folder (default: temporary)"),
                 QStringLiteral("dir")});
    p.addOption({QStringLiteral("runs"), QStringLiteral("runs per figure"), QStringLiteral("n"),
                 QStringLiteral("25")});
    p.addOption({QStringLiteral("history"),
                 QStringLiteral("years of history, one size or several: 10,40"),
                 QStringLiteral("years"), QStringLiteral("10,40")});
    p.addOption({QStringLiteral("scale"), QStringLiteral("the reports' database size in percent"),
                 QStringLiteral("percent"), QStringLiteral("100")});
    p.addOption({QStringLiteral("per-day"), QStringLiteral("visits a day (the daily load)"),
                 QStringLiteral("visits"), QStringLiteral("41")});
    p.process(app);
    QTextStream out(stdout);
    int failures = 0;
    try {
        QTemporaryDir temp;
        const QString root =
            p.isSet(QStringLiteral("folder")) ? p.value(QStringLiteral("folder")) : temp.path();
        const int runs = qMax(3, p.value(QStringLiteral("runs")).toInt());
        for (const QString &years : p.value(QStringLiteral("history")).split(QLatin1Char(','))) {
            bench::Size size;
            size.years = qMax(1, years.trimmed().toInt());
            size.visitsPerDay = qMax(1, p.value(QStringLiteral("per-day")).toInt());
            const QString folder = QDir(root).filePath(QStringLiteral("years%1").arg(size.years));
            QDir().mkpath(folder);
            failures += benchOneSize(folder, size, runs, out);
        }
    } catch (const std::exception &e) {
        QTextStream(stderr) << "clinic-bench: " << e.what() << '\n';
        return 2;
    }
    return failures ? 1 : 0;
}
