// clinic-bench [--folder DIR [--reuse]] [--runs N] [--history YEARS[,YEARS...]]
//              [--per-day VISITS]
// Builds a clinic database of each history size (default ten years at 41 visits a day:
// 150,000 visits and 30,000 patients; "--history 10,40" adds forty years), with the older file
// beside it (or, with --reuse, copies back the ones a run of the same day built in DIR), and
// times what the clinic feels through the program's own code: the stations, the
// stock, the reports, a fresh process's day and, when a server is named, the stations on
// PostgreSQL. Each figure is a median by turns with the same statements run raw in this
// process (the SQLite C library, or ODBC on the server, with libpq beside it), printed with its
// goal and whether it holds. A figure file of its own (Bench<Thing>.cpp) adds one call line below.

#include "core/DataFolder.h"
#include "core/Globals.h"
#include "core/text/DateText.h"
#include "db/Connection.h"
#include "db/Dialect.h"
#include "platform/ui/Guard.h"
#include "tools/bench/BenchContext.h"
#include "tools/bench/BenchWindows.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTextStream>

#include <unistd.h>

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

double megabytes(const QString &file)
{
    return QFileInfo(file).size() / 1e6;
}

// The databases a run built, kept beside the working ones so that a later run of the same day
// can start from them as built (the figures write into the working ones).
QString builtCopy(const QString &file)
{
    return file + QStringLiteral(".built");
}

QString builtMark(const QString &folder)
{
    return QDir(folder).filePath(QStringLiteral("built.txt"));
}

// What the built copies were built for: the size and the day their dates count back from.
QString buildKey(const bench::Size &size, const QDate &today)
{
    return QStringLiteral("%1 years, %2 a day, up to %3")
        .arg(size.years)
        .arg(size.visitsPerDay)
        .arg(today.toString(Qt::ISODate));
}

void removeDatabase(const QString &file)
{
    for (const QString &suffix : {QString(), QStringLiteral("-wal"), QStringLiteral("-shm")})
        QFile::remove(file + suffix);
}

// Copies the built databases back over the working ones; false when the folder holds none
// built for this key.
bool copyBackBuilt(const QString &folder, const QStringList &files, const QString &key)
{
    QFile mark(builtMark(folder));
    if (!mark.open(QIODevice::ReadOnly) || QString::fromUtf8(mark.readAll()) != key)
        return false;
    for (const QString &f : files)
        if (!QFileInfo::exists(builtCopy(f)))
            return false;
    for (const QString &f : files) {
        removeDatabase(f);
        if (!QFile::copy(builtCopy(f), f))
            ui::fail(QStringLiteral("cannot copy %1 back").arg(builtCopy(f)));
    }
    return true;
}

void keepBuilt(const QString &folder, const QStringList &files, const QString &key)
{
    for (const QString &f : files) {
        QFile::remove(builtCopy(f));
        if (!QFile::copy(f, builtCopy(f)))
            ui::fail(QStringLiteral("cannot keep a copy of %1").arg(f));
    }
    QFile mark(builtMark(folder));
    if (!mark.open(QIODevice::WriteOnly | QIODevice::Truncate))
        ui::fail(QStringLiteral("cannot write %1").arg(mark.fileName()));
    mark.write(key.toUtf8());
}

// One history size in a folder of its own: build, then every figure file's figures.
int benchOneSize(const QString &folder, const bench::Size &size, int runs, bool reuse,
                 QTextStream &out)
{
    const QDate today = QDate::currentDate();
    const QString key = buildKey(size, today);
    const QString dataPath = QDir(folder).filePath(QStringLiteral("data/"));
    const QStringList files{dataPath + datafolder::clinicFileName(),
                            dataPath + QStringLiteral("dat_clinic.abs")};
    QDir().mkpath(dataPath);
    const bool reused = reuse && copyBackBuilt(folder, files, key);
    if (!reused) {
        QFile::remove(builtMark(folder));
        for (const QString &f : files)
            removeDatabase(f);
    }
    datafolder::Options o;
    o.workingFolder = folder;
    o.password = QStringLiteral("bench-only");
    const datafolder::Result created = datafolder::create(o);
    const QString olderFile = created.dataPath + QStringLiteral("dat_clinic.abs");
    QElapsedTimer building;
    building.start();
    if (!reused) {
        const QString buildName = QStringLiteral("bench_build");
        bench::fill(db::openSqliteFile(created.clinicFile, buildName), size, today);
        db::removeConnection(buildName);
        bench::fillOlderFile(olderFile, created.clinicFile);
        // Copied with no connection open: closing a copy's handle on a file would drop this
        // process's SQLite locks on it.
        if (reuse)
            keepBuilt(folder, files, key);
    }
    // The figures start on files at rest, as a clinic's are: not behind the build's writing on
    // its way to the disk, which every commit would wait for.
    ::sync();
    const QString connName = QStringLiteral("bench");
    int failures = 0;
    {
        bench::Context c;
        c.workingFolder = folder;
        c.dataPath = created.dataPath;
        c.clinicFile = created.clinicFile;
        c.olderFile = olderFile;
        c.db = db::openSqliteFile(created.clinicFile, connName);
        c.size = size;
        c.runs = runs;
        c.thaiToday = DateToThaiStr(today);
        c.day = db::sortableDateText(c.thaiToday);
        out << QStringLiteral("\ndatabase of %1 years: %2 patients, %3 visits (%4 a day), about %5"
                              " visit lines, %6 products, %7 stock-receipt lines, %8 MB, the"
                              " older file %9 MB, %10 in %11 s\n")
                   .arg(size.years)
                   .arg(size.patients())
                   .arg(size.visits())
                   .arg(size.visitsPerDay)
                   .arg(size.visits() * size.linesPerVisit + size.visits() / 2)
                   .arg(size.products)
                   .arg(size.receiptLines())
                   .arg(megabytes(created.clinicFile), 0, 'f', 0)
                   .arg(megabytes(c.olderFile), 0, 'f', 0)
                   .arg(reused ? QStringLiteral("copied back as built") : QStringLiteral("built"))
                   .arg(building.elapsed() / 1000.0, 0, 'f', 1);
        out.flush();
        bench::RawFiles raw(created.clinicFile);
        c.raw = &raw;
        bench::Report report(out, size.years);

        QElapsedTimer timing;
        timing.start();
        report.heading(QStringLiteral("stations"));
        bench::benchStations(c, report);
        bench::benchStockOnHand(c, report);
        bench::benchStockReceipts(c, report);
        bench::benchCombinedForm(c, report);
        // The report windows read the settings the stations' start-up loaded.
        my_conn_string = c.clinicFile;
        my_app_path = c.dataPath;
        my_dataset_no = QStringLiteral("3");
        my_lang = QStringLiteral("0");
        my_abs_file = c.olderFile;
        report.heading(QStringLiteral("reports and look-ups"));
        bench::benchVisitReports(c, report);
        bench::benchStockReports(c, report);
        report.heading(QStringLiteral("a clinic's day in a fresh process"));
        bench::benchDay(c, report);
        report.heading(QStringLiteral("PostgreSQL, data set \"2\", the same data"));
        bench::benchPostgres(c, report);

        failures = report.failures();
        out << QStringLiteral("%1 years: %2 (figures taken in %3 s)\n")
                   .arg(size.years)
                   .arg(failures ? QStringLiteral("%1 figures miss their goal").arg(failures)
                                 : QStringLiteral("every figure holds its goal"))
                   .arg(timing.elapsed() / 1000.0, 0, 'f', 0);
        c.db = QSqlDatabase();
    }
    db::removeConnection(connName);
    return failures;
}

} // namespace

int main(int argc, char *argv[])
{
    for (auto child : {bench::combinedFormChild, bench::dayChild})
        if (const int childExit = child(argc, argv); childExit >= 0)
            return childExit;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    bench::quietBench();
    QApplication app(argc, argv);
    QCommandLineParser p;
    p.setApplicationDescription(QStringLiteral("Times the clinic on large clinic databases."));
    p.addHelpOption();
    p.addOption({QStringLiteral("folder"), QStringLiteral("working folder (default: temporary)"),
                 QStringLiteral("dir")});
    p.addOption(
        {QStringLiteral("reuse"),
         QStringLiteral("start from the databases a run of the same day built in the"
                        " folder, building them (and keeping a copy) when there are none")});
    p.addOption({QStringLiteral("runs"), QStringLiteral("samples per figure, at most"),
                 QStringLiteral("n"), QStringLiteral("25")});
    p.addOption({QStringLiteral("history"),
                 QStringLiteral("years of history, one size or several: 10,40"),
                 QStringLiteral("years"), QStringLiteral("10")});
    p.addOption({QStringLiteral("per-day"), QStringLiteral("visits a day (the daily load)"),
                 QStringLiteral("visits"), QStringLiteral("41")});
    p.process(app);
    QTextStream out(stdout);
    int failures = 0;
    try {
        QTemporaryDir temp;
        const QString root =
            p.isSet(QStringLiteral("folder")) ? p.value(QStringLiteral("folder")) : temp.path();
        const int runs = qMax(5, p.value(QStringLiteral("runs")).toInt());
        const bool reuse = p.isSet(QStringLiteral("reuse"));
        if (reuse && !p.isSet(QStringLiteral("folder")))
            ui::fail(QStringLiteral("--reuse needs --folder"));
        for (const QString &years : p.value(QStringLiteral("history")).split(QLatin1Char(','))) {
            bench::Size size;
            size.years = qMax(1, years.trimmed().toInt());
            size.visitsPerDay = qMax(1, p.value(QStringLiteral("per-day")).toInt());
            const QString folder = QDir(root).filePath(QStringLiteral("years%1").arg(size.years));
            QDir().mkpath(folder);
            failures += benchOneSize(folder, size, runs, reuse, out);
        }
        failures += bench::Report::judgeFlatness(out);
    } catch (const std::exception &e) {
        QTextStream(stderr) << "clinic-bench: " << e.what() << '\n';
        return 2;
    }
    return failures ? 1 : 0;
}
