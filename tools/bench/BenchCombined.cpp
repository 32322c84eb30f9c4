// Opening the combined examination form on the large database, in a fresh process each time
// as a user opens it from the menu: the time until its list window of the series is read and
// its last visit shown. The same process then runs the form's list statements through the C
// library, so every child gives one figure of each side.

#include "core/Globals.h"
#include "db/Connection.h"
#include "db/Query.h"
#include "platform/Failure.h"
#include "platform/ui/Guard.h"
#include "stations/desks/cRecieve_Serv.h"
#include "stations/frame/VisitNumbering.h"
#include "tools/bench/BenchWindows.h"

#include <QApplication>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QProcess>

namespace bench
{

namespace
{

const char *const childOption = "--combined-form";

// What the form runs at open: the key where its window starts, then the window.
QList<RawStep> windowSteps(const QString &from)
{
    const QVariantMap p{{QStringLiteral("head_bill"), lumpHead}, {QStringLiteral("p_from"), from}};
    const QString series = visitnum::seriesCondition(db::Dialect(db::Dialect::Engine::Sqlite));
    return {{QStringLiteral(" select serv_no from service ") + series +
                 QStringLiteral(" order by serv_no desc limit 1 offset %1")
                     .arg(TRecieve_Serv::pageRows - 1),
             p, true},
            {QStringLiteral(" select * from service ") + series +
                 QStringLiteral(" and serv_no >= :p_from order by serv_no "),
             p}};
}

} // namespace

int combinedFormChild(int argc, char **argv)
{
    if (argc < 3 || qstrcmp(argv[1], childOption) != 0)
        return -1;
    const QString file = QString::fromLocal8Bit(argv[2]);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    quietBench();
    int appArgc = 1;
    QApplication app(appArgc, argv);
    my_conn_string = file;
    my_dataset_no = QStringLiteral("3");
    main_user_level = 1;
    main_doc_kind = 1;
    QElapsedTimer t;
    t.start();
    TRecieve_Serv form;
    form.resize(1366, 768);
    form.show(); // the first activation lists the series and shows its last visit
    QCoreApplication::processEvents();
    const double ms = t.nsecsElapsed() / 1e6;
    if (form.findChild<QLineEdit *>(QStringLiteral("Edit18"))->text().isEmpty())
        return 2; // nothing was shown
    try {
        RawSqlite raw(file);
        const QString from =
            db::Query::selectOne(db::openSqliteFile(file, QStringLiteral("bench_window")),
                                 windowSteps({}).at(0).sql, windowSteps({}).at(0).params)
                .value(0)
                .toString();
        raw.run(windowSteps(from)); // warm, as the form's first statements were not
        QElapsedTimer rawTimer;
        rawTimer.start();
        raw.run(windowSteps(from));
        QTextStream(stdout) << ms << ' ' << rawTimer.nsecsElapsed() / 1e6 << '\n';
    } catch (const platform::Failure &e) {
        QTextStream(stderr) << "combined form: " << e.what() << '\n';
        return 1;
    }
    return 0;
}

void benchCombinedForm(Context &c, Report &r)
{
    db::Query::execute(c.db, QStringLiteral("update servsys set PREFIX1 = 'ABCD', PREFIX2 ="
                                            " 'WXYZ', F_PER1 = '0'"));
    QVector<double> ours, raw;
    for (int i = 0; i < qMax(3, c.runs / 5); ++i) {
        QProcess child;
        child.start(QCoreApplication::applicationFilePath(),
                    {QLatin1String(childOption), c.clinicFile});
        if (!child.waitForFinished(300000) || child.exitCode() != 0)
            ui::fail(QStringLiteral("the combined form's run failed: ") +
                     QString::fromUtf8(child.readAllStandardError()));
        const QStringList f = QString::fromLatin1(child.readAllStandardOutput()).split(' ');
        ours << f.value(0).toDouble();
        raw << f.value(1).toDouble();
    }
    r.line(QStringLiteral("combined form opened in a fresh process (TRecieve_Serv)"),
           {median(ours), median(raw), int(ours.size())},
           Goal::report(500, 0).timedTo(QStringLiteral("last visit shown")));
}

} // namespace bench
