/*
 * Times the report windows on a scratch SQLite clinic and prints each median beside the sqlite3
 * shell's time for the same statement. The clinic is created in a temporary folder and filled, and
 * the program's globals are pointed at it before the first window is built. Each window is then
 * opened, given its inputs and entered in a list that pairs its run with the query behind it. The
 * final loop times each entry and afterwards reads that query's statement and parameters for the
 * shell.
 */
#include "tools/bench/BenchReports.h"

#include "core/DataFolder.h"
#include "core/Globals.h"
#include "core/text/DateText.h"
#include "db/Connection.h"
#include "db/Query.h"
#include "platform/Failure.h"
#include "platform/ui/Dialogs.h"
#include "reports/history/cHistory_Sv.h"
#include "reports/history/cHistory_na.h"
#include "reports/history/cHistory_pt.h"
#include "reports/history/chistory_pt_cust.h"
#include "reports/history/crepcust.h"
#include "reports/visits/cCheck_By_Group.h"
#include "reports/visits/cCheck_By_Sickness.h"
#include "reports/visits/cMaster2.h"
#include "reports/visits/cMaster3.h"
#include "reports/visits/cMaster6.h"
#include "reports/visits/cfMaster5.h"
#include "reports/visits/cfMaster7.h"
#include "reports/visits/crep_appointment.h"
#include "reports/visits/crep_appointment_cust.h"
#include "reports/visits/crep_group.h"
#include "reports/visits/crep_process.h"
#include "tools/bench/BenchData.h"
#include "tools/bench/ShellTimer.h"

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTextStream>
#include <functional>
#include <memory>

namespace bench
{

namespace
{

// Nobody answers the windows' questions during the bench: every message is taken as read.
class SilentUi : public ui::Handler
{
public:
    ui::Answer ask(const ui::Prompt &) override { return {}; }
};

// Looks for name followed by a value; the first match wins. A name standing last has no value and
// gives the fallback, while text that is not a number gives 0.
double option(int argc, char *argv[], const char *name, double fallback)
{
    for (int i = 1; i + 1 < argc; ++i)
        if (QLatin1String(argv[i]) == QLatin1String(name))
            return QString::fromLocal8Bit(argv[i + 1]).toDouble();
    return fallback;
}

// Both functions hold plain pointers into a window, so an entry must not be used after its window
// is deleted. q is called only after run, and so finds the query as the last run left it.
struct ReportFigure {
    QString name;
    std::function<void()> run;      // one run through the window
    std::function<db::Query *()> q; // the query whose statement the shell runs
};

// Copies the statement and its parameters out of the query, so the step no longer depends on the
// window. The shell runs a statement only once it meets the closing semicolon.
ShellStep stepOf(db::Query *q)
{
    QVariantMap params;
    for (const QString &n : q->paramNames())
        params.insert(n, q->param(n).isNull() ? QVariant(QString()) : q->param(n));
    return {params, q->sql() + QLatin1Char(';')};
}

// The offscreen platform's notes about window sizes say nothing about the figures.
void quietPlatform(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    // Debug messages are dropped as well; other messages still reach stderr.
    if (type != QtDebugMsg && !message.contains(QLatin1String("propagateSizeHints")))
        QTextStream(stderr) << message << '\n';
}

// The digits of serv_no from its sixth character on decide: 000120 gets an appointment, 000121
// does not.
void addAppointments(QSqlDatabase db)
{
    // One visit in ten made an appointment for its own date.
    db::Query::execute(db, QStringLiteral("update service set app_date = serv_date, app_time = "
                                          "'09:00', app_for = 'ตรวจติดตาม' where "
                                          "cast(substr(serv_no, 6) as integer) % 10 = 0"));
}

} // namespace

void reportFigures(int argc, char *argv[])
{
    // Has to be set before QApplication is built, which picks its platform there. A value already
    // in the environment is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // --scale is a percentage: 10 makes a clinic a tenth of the full size.
    const double scale = option(argc, argv, "--scale", 100) / 100;
    // A fifth of --runs, but at least 3: the default 25 gives 5, and 10 gives 3.
    const int runs = qMax(3, int(option(argc, argv, "--runs", 25)) / 5);
    QTextStream out(stdout);
    // Qt sees only the program name, not the bench's own options. QApplication keeps a reference
    // to this count, so the variable must outlive app.
    int appArgc = 1;
    QApplication app(appArgc, argv);
    const QtMessageHandler previousHandler = qInstallMessageHandler(quietPlatform);
    SilentUi silent;
    ui::Handler *previous = ui::setHandler(&silent);
    try {
        QTemporaryDir temp;
        datafolder::Options o;
        o.workingFolder = temp.path();
        o.password = QStringLiteral("bench-only");
        const datafolder::Result created = datafolder::create(o);
        Size size;
        // The lower bounds keep a small scale from emptying the clinic: a product count scaled
        // down to 5 is raised to 10.
        size.patientsPerYear = qMax(1, int(size.patientsPerYear * scale));
        size.visitsPerDay = qMax(1, int(size.visitsPerDay * scale));
        size.products = qMax(10, int(size.products * scale));
        size.receiptLinesPerYear = qMax(10, int(size.receiptLinesPerYear * scale));
        {
            // The block ends this handle's life before removeConnection below; Qt warns of a
            // connection still in use if a copy is left.
            QSqlDatabase db =
                db::openSqliteFile(created.clinicFile, QStringLiteral("bench-reports"));
            fill(db, size, QDate::currentDate());
            addAppointments(db);
        }
        db::removeConnection(QStringLiteral("bench-reports"));
        // The windows are given no database when they are built, so these globals must be set
        // first.
        my_conn_string = created.clinicFile;
        my_app_path = created.dataPath;
        my_dataset_no = QStringLiteral("3");
        my_lang = QStringLiteral("0");
        out << QStringLiteral("reports: %1 visits, ranges of the current month\n")
                   .arg(size.visits());
        out.flush();

        std::vector<std::unique_ptr<QWidget>> windows;
        QVector<ReportFigure> figures;
        // A window as the menu opens it, shown once for its first activation.
        auto open = [&](auto *w) {
            // The list owns the window from here on, even if showing it throws.
            windows.emplace_back(w);
            w->show();
            // Delivers the pending show events now, so that this work does not fall into a timed
            // run.
            QApplication::processEvents();
            return w;
        };
        auto frame = [&](const QString &name, reports::ReportFrame *w) {
            open(w);
            // w is captured by value because the parameter is gone when the entry runs; Query1 is
            // looked up at each call.
            figures.append({name, [w] { w->runFromButton(); }, [w] { return w->Query1; }});
        };
        frame(QStringLiteral("treatment summary (TfMaster3)"), new TfMaster3);
        frame(QStringLiteral("by disease (TCheck_By_Sickness)"), new TCheck_By_Sickness);
        frame(QStringLiteral("by disease group (TCheck_By_Group)"), new TCheck_By_Group);
        frame(QStringLiteral("patient age (TfMaster5)"), new TfMaster5);
        frame(QStringLiteral("visit state (Trep_process)"), new Trep_process);
        frame(QStringLiteral("income (TfMaster2)"), new TfMaster2);
        frame(QStringLiteral("doctors' share (TfMaster6)"), new TfMaster6);
        frame(QStringLiteral("treatment detail (TfMaster7)"), new TfMaster7);
        frame(QStringLiteral("product groups (Trep_group)"), new Trep_group);
        frame(QStringLiteral("appointments by doctor (Trep_appointment)"), new Trep_appointment);
        frame(QStringLiteral("appointments by patient (Trep_appointment_cust)"),
              new Trep_appointment_cust);
        auto *customers = open(new Trepcust);
        // The choice is clicked once here, outside the timing; only RunCustomerListing is
        // measured.
        customers->findChild<QAbstractButton *>(QStringLiteral("RadioGroup1_6"))->click();
        figures.append({QStringLiteral("customer listing, all (Trepcust)"),
                        [customers] { customers->RunCustomerListing(); },
                        [customers] { return customers->Query1; }});

        // A patient from the middle of the range: 3000 patients give C001500. qMax keeps the
        // number at 1 when there is a single patient, since 1 / 2 is 0.
        const QString patient =
            QStringLiteral("C") +
            QString::number(qMax(1, size.patients() / 2)).rightJustified(6, QLatin1Char('0'));
        auto *record = open(new THistory_Sv);
        // The option and the patient are set before the figure is entered, so the timed run covers
        // just the two button calls.
        record->findChild<QAbstractButton *>(QStringLiteral("RadioGroup3_0"))->click();
        record->Edit6->setText(patient);
        record->Edit6KeyPress();
        figures.append({QStringLiteral("medical record of a patient (THistory_Sv)"),
                        [record] {
                            // Both calls count towards our time, while the shell is given the
                            // statement of q_history_sv alone.
                            record->Button6Click();
                            record->Button7Click();
                        },
                        [record] { return record->q_history_sv; }});
        auto *history = open(new Thistory_na);
        history->findChild<QAbstractButton *>(QStringLiteral("RadioGroup1_0"))->click();
        history->Edit1->setText(patient);
        history->Button1Click();
        figures.append({QStringLiteral("treatment history of a patient (Thistory_na)"),
                        [history] { history->Button2Click(); },
                        [history] { return history->Query1; }});
        // One window serves two figures through the same Query1. That works because the loop below
        // finishes a figure, its statement included, before it runs the next.
        auto *drug = open(new Thistory_pt);
        drug->Edit1->setText(productNo(qMax(1, size.products / 2)));
        figures.append({QStringLiteral("lines of one product (Thistory_pt)"),
                        [drug] { drug->Edit1KeyPress(); }, [drug] { return drug->Query1; }});
        figures.append({QStringLiteral("every drug line, fees left out (Thistory_pt)"),
                        [drug] { drug->Button1Click(); }, [drug] { return drug->Query1; }});
        // Also shared by two figures, but these read different queries: Query1 for the lines and
        // list_cust for the names.
        auto *byName = open(new Thistory_pt_cust);
        byName->Edit1->setText(patientName(qMax(1, size.patients() / 2)));
        figures.append({QStringLiteral("lines of one patient name (Thistory_pt_cust)"),
                        [byName] { byName->Button2Click(); }, [byName] { return byName->Query1; }});
        figures.append({QStringLiteral("names on the visits (Thistory_pt_cust)"),
                        [byName] { byName->Button1Click(); },
                        [byName] { return byName->list_cust; }});

        for (const ReportFigure &f : figures) {
            f.run(); // warm, as a working desk's cache would be
            QVector<double> ours;
            for (int i = 0; i < runs; ++i) {
                QElapsedTimer t;
                t.start();
                f.run();
                ours << t.nsecsElapsed() / 1e6;
            }
            // Taken after the timed runs, so the shell gets the statement and parameters that were
            // just measured.
            const ShellStep step = stepOf(f.q());
            // The index is ignored: each shell run repeats the same step.
            const double shell = shellRunMs(
                created.clinicFile, [&](int) { return step; }, 0, runs);
            const double mine = median(ours);
            // The ratio is our median over the shell's time: 12 ms against 8 prints 1.50. When the
            // shell takes less than 0.05 ms a dash is printed, as dividing by so small a time says
            // little.
            out << QStringLiteral(
                       "report %1: %2 ms median, %3 rows, sqlite3 shell %4 ms, ratio %5\n")
                       .arg(f.name)
                       .arg(mine, 0, 'f', 3)
                       .arg(f.q()->recordCount())
                       .arg(shell, 0, 'f', 3)
                       .arg(shell >= 0.05 ? QString::number(mine / shell, 'f', 2)
                                          : QStringLiteral("-"));
            out.flush();
        }
        // The entries point into the windows, so they go first. The windows must in turn be
        // deleted while app still exists.
        figures.clear();
        windows.clear();
    } catch (const platform::Failure &e) {
        // Figures printed before the failure stay, since each is flushed as it is made.
        QTextStream(stderr) << "clinic-bench reports: " << e.what() << '\n';
    }
    // Reached after a failure too. silent lives on this function's stack, so the handler must not
    // stay set once the function returns.
    ui::setHandler(previous);
    qInstallMessageHandler(previousHandler);
}

} // namespace bench
