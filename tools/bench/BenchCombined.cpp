#include "tools/bench/BenchCombined.h"
#include "core/Globals.h"
#include "db/Connection.h"
#include "db/Query.h"
#include "platform/ui/Guard.h"
#include "stations/desks/cRecieve_Serv.h"
#include "stations/frame/VisitNumbering.h"
#include "tools/bench/ShellTimer.h"

#include <QApplication>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QRegularExpression>
#include <QTextStream>

namespace bench
{

namespace
{
const char *const childVariable = "CLINIC_BENCH_COMBINED_DB";
const QString head = QStringLiteral("ABCD1");

// Resident memory of this process in kB (Linux).
long residentKb()
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    const QRegularExpression vmRss(QStringLiteral("^VmRSS:\\s+(\\d+)"),
                                   QRegularExpression::MultilineOption);
    return vmRss.match(QString::fromLatin1(f.readAll())).captured(1).toLong();
}

// The whole series, as a list that reads every visit at open would fetch it.
QString seriesSql()
{
    return QStringLiteral(" select * from service ") +
           visitnum::seriesCondition(QStringLiteral("3")) + QStringLiteral(" order by serv_no ");
}

// What the form runs at open: the key where its window starts, then the window.
QString windowSql()
{
    return QStringLiteral(" select serv_no from service ") +
           visitnum::seriesCondition(QStringLiteral("3")) +
           QStringLiteral(" order by serv_no desc limit 1 offset %1; ")
               .arg(TRecieve_Serv::pageRows - 1) +
           QStringLiteral(" select * from service ") +
           visitnum::seriesCondition(QStringLiteral("3")) +
           QStringLiteral(" and serv_no >= :p_from order by serv_no ");
}
} // namespace

int runCombinedFormChild(int argc, char **argv)
{
    const QString file = qEnvironmentVariable(childVariable);
    if (file.isEmpty())
        return -1;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    my_conn_string = file;
    my_dataset_no = QStringLiteral("3");
    main_user_level = 1;
    main_doc_kind = 1;
    const long before = residentKb();
    QElapsedTimer t;
    t.start();
    TRecieve_Serv form;
    form.resize(1366, 768);
    form.show(); // the first activation lists the series and shows its last visit
    QCoreApplication::processEvents();
    const double ms = t.nsecsElapsed() / 1e6;
    const long after = residentKb();
    if (form.findChild<QLineEdit *>(QStringLiteral("Edit18"))->text().isEmpty())
        return 2; // nothing was shown
    QTextStream(stdout) << ms << ' ' << (after - before) << ' ' << after << '\n';
    return 0;
}

void timeCombinedForm(const QString &clinicFile, int runs, QTextStream &out)
{
    {
        QSqlDatabase db = db::openSqliteFile(clinicFile, QStringLiteral("bench_combined"));
        db::Query::execute(db, QStringLiteral("update servsys set PREFIX1 = 'ABCD', "
                                              "PREFIX2 = 'WXYZ', F_PER1 = '0'"));
    }
    db::removeConnection(QStringLiteral("bench_combined"));
    QVector<double> times, grown, resident;
    for (int i = 0; i < qMax(3, runs / 5); ++i) {
        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QLatin1String(childVariable), clinicFile);
        child.setProcessEnvironment(env);
        child.start(QCoreApplication::applicationFilePath(), {});
        if (!child.waitForFinished(300000) || child.exitCode() != 0)
            ui::fail(QStringLiteral("the combined form's run failed: ") +
                     QString::fromUtf8(child.readAllStandardError()));
        const QStringList f = QString::fromLatin1(child.readAllStandardOutput()).split(' ');
        times << f.value(0).toDouble();
        grown << f.value(1).toDouble() / 1024;
        resident << f.value(2).toDouble() / 1024;
    }
    QString from;
    {
        QSqlDatabase db = db::openSqliteFile(clinicFile, QStringLiteral("bench_combined"));
        from = db::Query::selectOne(db,
                                    QStringLiteral(" select serv_no from service ") +
                                        visitnum::seriesCondition(QStringLiteral("3")) +
                                        QStringLiteral(" order by serv_no desc limit 1 offset %1 ")
                                            .arg(TRecieve_Serv::pageRows - 1),
                                    {{QStringLiteral("head_bill"), head}})
                   .value(0)
                   .toString();
    }
    db::removeConnection(QStringLiteral("bench_combined"));
    const double window = shellRunMs(
        clinicFile,
        [&](int) {
            return ShellStep{
                {{QStringLiteral("head_bill"), head}, {QStringLiteral("p_from"), from}},
                windowSql() + ';'};
        },
        0, 20);
    const double series = shellRunMs(
        clinicFile,
        [](int) {
            return ShellStep{{{QStringLiteral("head_bill"), head}}, seriesSql() + ';'};
        },
        0, 3);
    out << QStringLiteral("combined form opened, series list and last visit shown: %1 ms median,"
                          " resident memory %2 MB (the form %3 MB); sqlite3 shell %4 ms for the"
                          " form's list statements, %5 ms for the whole series\n")
               .arg(median(times), 0, 'f', 1)
               .arg(median(resident), 0, 'f', 1)
               .arg(median(grown), 0, 'f', 1)
               .arg(window, 0, 'f', 2)
               .arg(series, 0, 'f', 1);
    out.flush();
}

} // namespace bench
