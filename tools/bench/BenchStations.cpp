// The stations as the clinic feels them, through the forms themselves: start-up, the
// screening desk's list, the queues, a visit load, the visit search, the patient pick page,
// a receipt and the screening desk's add list. The raw side runs the statements the forms run,
// by turns with them; a note tells when a form ran another number of statements.

#include "core/Globals.h"
#include "core/StartUp.h"
#include "core/text/DateText.h"
#include "db/Connection.h"
#include "db/Dialect.h"
#include "db/Query.h"
#include "platform/report/Document.h"
#include "printouts/receipts/ReceiptDispatch.h"
#include "printouts/receipts/ReceiptForm.h"
#include "stations/desks/cPaid.h"
#include "stations/desks/cRecieve_Rent.h"
#include "stations/desks/cRecieve_Serv.h"
#include "stations/desks/cpaid_drug.h"
#include "stations/frame/StationFrame.h"
#include "stations/frame/VisitNumbering.h"
#include "stations/pickers/cPickPatient.h"
#include "stations/pickers/cPickVisit.h"
#include "stations/screening/cFilter.h"
#include "tools/bench/BenchContext.h"
#include "tools/bench/BenchReplay.h"

#include <QApplication>
#include <QDateEdit>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QTextStream>

namespace bench
{

namespace
{

const db::Dialect dialect(db::Dialect::Engine::Sqlite);
const int pageRows = 200; // as db::Query::setWindow's default

QString sortable(const QString &column)
{
    return dialect.sortableDate(column);
}

// A page of a windowed list, as db::Query reads it.
RawStep page(const QString &sql, const QVariantMap &params, int number)
{
    QVariantMap p = params;
    p.insert(QStringLiteral("window_rows"), pageRows);
    p.insert(QStringLiteral("window_skip"), number * pageRows);
    return {
        QStringLiteral("select * from (%1) as w limit :window_rows offset :window_skip").arg(sql),
        p};
}

// Locating a name in a windowed list ordered by it, as db::Query does: the first matching
// value from the index, its place, and the page that holds it read on either side of it.
QList<RawStep> locateSteps(Context &c, const QString &base, const QString &field,
                           const QVariantMap &params, const QString &wanted)
{
    QVariantMap p = params;
    p.insert(QStringLiteral("locate_from"), wanted.toUpper());
    p.insert(QStringLiteral("locate_text"), wanted);
    p.insert(QStringLiteral("locate_len"), int(wanted.size()));
    const RawStep first{QStringLiteral("select %1 from (%2) as w where %1 >= :locate_from and"
                                       " lower(substr(%1, 1, :locate_len)) = lower(:locate_text)"
                                       " order by %1 limit 1")
                            .arg(field, base),
                        p, true};
    p.insert(QStringLiteral("locate_hit"),
             db::Query::selectOne(c.db, first.sql, first.params).value(0));
    const RawStep place{QStringLiteral("select (select count(*) from (%1) as w where %2 <"
                                       " :locate_hit) + (select count(*) from (%1) as w where %2"
                                       " is null)")
                            .arg(base, field),
                        p, true};
    const int at = db::Query::selectOne(c.db, place.sql, place.params).value(0).toInt();
    QList<RawStep> steps{first, place};
    const int before = at % pageRows;
    QVariantMap around = p;
    if (before > 0) {
        around.insert(QStringLiteral("window_rows"), before);
        steps << RawStep{QStringLiteral("select * from (%1) as w where %2 < :locate_hit order by"
                                        " %2 desc limit :window_rows")
                             .arg(base, field),
                         around};
    }
    around.insert(QStringLiteral("window_rows"), pageRows - before);
    steps << RawStep{QStringLiteral("select * from (%1) as w where %2 >= :locate_hit order by %2"
                                    " limit :window_rows")
                         .arg(base, field),
                     around};
    return steps;
}

// The statements of one visit load: the patient, the screening row and the lines.
QList<RawStep> visitLoadSteps(const QString &servNo, const QString &custNo)
{
    return {
        {QStringLiteral(" select * from customer where cust_no =:p_cust_no order by cust_name "),
         {{QStringLiteral("p_cust_no"), custNo}}},
        {QStringLiteral(" select * from filter where inv_no =:pinv_no "),
         {{QStringLiteral("pinv_no"), servNo}}},
        {QStringLiteral(" select * from service1 where serv_no =:p_serv_no order by auto "),
         {{QStringLiteral("p_serv_no"), servNo}}}};
}

// A station step twice: the form itself, which is what the clinic feels (judged on its time:
// filling its boxes and grids is work of its own), and the statements it runs through the
// dataset layer (judged against the same statements through the C library too). Each is taken
// by turns with the raw side. The note tells when the form ran another number of statements.
void formAndStatements(Context &c, DatasetReplay &replay, Report &r, const QString &name,
                       db::Connection *formConnection, const std::function<void(int)> &form,
                       const std::function<QList<RawStep>(int)> &steps,
                       const Goal &goal = Goal::flatStation())
{
    int ran = -1;
    if (formConnection) {
        StatementCounter counter(sqliteHandleOf(formConnection->db()));
        form(0);
        ran = counter.count();
    }
    if (qEnvironmentVariableIsSet("CLINIC_BENCH_SHOW_STEPS")) {
        StatementRecorder recorder;
        form(0);
        for (const RawStep &s : recorder.take())
            QTextStream(stderr) << name << " | form | " << s.sql.simplified().left(200) << '\n';
    }
    const auto raw = [&](int i) { c.raw->run(steps(i)); };
    Goal formGoal = goal;
    formGoal.maxRatio = 0;
    r.line(name + QStringLiteral(": form"), timeByTurns(c.runs, form, raw), formGoal);
    r.line(name + QStringLiteral(": its statements"),
           timeByTurns(
               c.runs, [&](int i) { replay.run(steps(i)); }, raw),
           goal);
    const int listed = int(steps(0).size());
    if (ran >= 0 && ran != listed)
        r.note(QStringLiteral("the form ran %1 statements, the list above has %2")
                   .arg(ran)
                   .arg(listed));
}

} // namespace

void benchStations(Context &c, Report &r)
{
    // Start-up as the main window's creation runs it, once, in this fresh process.
    db::Connection mainConnection(QString(), QStringLiteral("main"));
    {
        QElapsedTimer t;
        t.start();
        startup::loadConfiguration(c.workingFolder, mainConnection);
        r.value(QStringLiteral("start-up: configuration, settings, schema check"),
                t.nsecsElapsed() / 1e6, Goal::below(500));
    }

    main_user_level = 1; // a user of the first level is logged in
    main_doc_kind = 1;
    TFilter desk;
    TRecieve_Serv serv;
    TRecieve_Rent rent;
    Tpaid_drug drug;
    TPaid paid;
    for (QWidget *w : std::initializer_list<QWidget *>{&desk, &serv, &rent, &drug, &paid}) {
        w->resize(1366, 768);
        w->show();
    }
    QApplication::processEvents();

    DatasetReplay replay(c.db);

    // The screening desk reloads its list after every save, cancel and delete.
    const QString screeningSql =
        QStringLiteral(" select * from service ") + visitnum::seriesCondition(dialect) +
        QStringLiteral(" and %1 between :pdate1 and :pdate2 ").arg(sortable("serv_date")) +
        QStringLiteral(" order by serv_no ");
    const QVariantMap todayParams{{QStringLiteral("head_bill"), lumpHead},
                                  {QStringLiteral("pdate1"), c.day},
                                  {QStringLiteral("pdate2"), c.day}};
    const QString lastToday =
        db::Query::selectOne(c.db, screeningSql + QStringLiteral(" desc "), todayParams)
            .value(QStringLiteral("serv_no"))
            .toString();
    formAndStatements(
        c, replay, r, QStringLiteral("screening list of today"), nullptr,
        [&](int) { desk.LoadVisitQueue(); },
        [&](int) -> QList<RawStep> {
            return {{screeningSql, todayParams},
                    {QStringLiteral(" select * from filter where inv_no =:pinv_no "),
                     {{QStringLiteral("pinv_no"), lastToday}}}};
        });

    // The queues: the examination station's and the drug room's of today, and the counter's,
    // each with the load of the visit it lands on.
    const QString queueSql =
        QStringLiteral(" select * from service  where substr(serv_no,1,5) =:p_prefix  and %1"
                       " between :mBegin and :mEnd  and room_no <> :p_room  and process = %2 "
                       " order by serv_no ")
            .arg(sortable("serv_date"));
    const QVariantMap queueParams{{QStringLiteral("p_prefix"), lumpHead},
                                  {QStringLiteral("mBegin"), c.day},
                                  {QStringLiteral("mEnd"), c.day},
                                  {QStringLiteral("p_room"), QStringLiteral("ทั้งหมด")}};
    const QVariantMap counterParams{{QStringLiteral("p_prefix"), lumpHead}};
    const QString counterSql = QStringLiteral(" select * from service  where substr(serv_no,1,5)"
                                              " =:p_prefix  and process = 2  order by serv_time ");
    struct Queue {
        const char *name;
        stations::StationFrame *form;
        QString sql;
        QVariantMap params;
    };
    for (const Queue &q : {Queue{"examination queue of today", &rent, queueSql.arg(0), queueParams},
                           Queue{"drug room queue of today", &drug, queueSql.arg(1), queueParams},
                           Queue{"payment counter queue", &paid, counterSql, counterParams}}) {
        QList<RawStep> steps{{q.sql, q.params}};
        const QSqlRecord first = db::Query::selectOne(c.db, q.sql, q.params);
        if (!first.isEmpty())
            steps += visitLoadSteps(first.value(QStringLiteral("serv_no")).toString(),
                                    first.value(QStringLiteral("cust_no")).toString());
        formAndStatements(
            c, replay, r, QString::fromLatin1(q.name), &q.form->connection(),
            [&](int) { q.form->LoadVisitQueue(); }, [&](int) { return steps; });
    }

    // A visit load as the examination station runs it when its list moves.
    {
        rent.findChild<QDateEdit *>(QStringLiteral("DateTimePicker1"))
            ->setDate(QDate::currentDate().addDays(-1));
        rent.LoadVisitQueue();
        db::Query *list = rent.visitList();
        const int n = list->recordCount();
        if (n > 1) {
            QVector<QList<RawStep>> steps;
            for (int k = 0; k < n; ++k)
                steps << visitLoadSteps(list->value(k, QStringLiteral("serv_no")).toString(),
                                        list->value(k, QStringLiteral("cust_no")).toString());
            formAndStatements(
                c, replay, r, QStringLiteral("visit load with lines and totals"),
                &rent.connection(), [&](int i) { list->setRow(1 + i % (n - 1)); },
                [&](int i) { return steps.at(1 + i % (n - 1)); });
        } else {
            r.note(QStringLiteral("visit load: the queue holds too few visits to move"));
        }
    }

    // The visit search: the combined form's whole series, by name, and a name located in it;
    // the examination station's, over the queue's days and room.
    {
        auto *search = serv.findChild<stations::VisitSearch *>();
        const QString base =
            QStringLiteral(" select cust_card, serv_no, serv_date, cust_name from service \n"
                           " where substr(serv_no,1,5) =:p_prefix ");
        const QVariantMap p{{QStringLiteral("p_prefix"), lumpHead}};
        const QString ordered = base + QStringLiteral("\n order by cust_name");
        formAndStatements(
            c, replay, r, QStringLiteral("visit search, whole series by name"), &serv.connection(),
            [&](int) { search->SpeedButton1Click(); },
            [&](int) -> QList<RawStep> { return {page(ordered, p, 0)}; }, Goal::station(0.5));
        QVector<QList<RawStep>> located;
        QStringList names;
        for (int k = 0; k < 8; ++k) {
            names << c.someName(k).left(8);
            located << locateSteps(c, base, QStringLiteral("cust_name"), p, names.last());
        }
        formAndStatements(
            c, replay, r, QStringLiteral("visit search, a name located in the series"),
            &serv.connection(), [&](int i) { search->Edit4->setText(names.at(i % 8)); },
            [&](int i) { return located.at(i % 8); }, Goal::station(0.5));

        auto *rentSearch = rent.findChild<stations::VisitSearch *>();
        const QString rangeSql =
            base + QStringLiteral("\n and %1 between :mBegin and :mEnd \n and room_no <> :p_room "
                                  "\n order by cust_name")
                       .arg(sortable("serv_date"));
        QVariantMap rp = queueParams;
        const QString yesterday = DateToThaiStr(QDate::currentDate().addDays(-1));
        rp.insert(QStringLiteral("mBegin"), db::sortableDateText(yesterday));
        formAndStatements(
            c, replay, r, QStringLiteral("visit search, the queue's days and room"),
            &rent.connection(), [&](int) { rentSearch->SpeedButton1Click(); },
            [&](int) -> QList<RawStep> { return {page(rangeSql, rp, 0)}; }, Goal::station(0.5));
    }

    // The patient pick page: opened by name, then a typed name looked up.
    {
        auto *picker = rent.findChild<stations::PatientPicker *>();
        const QString base = QStringLiteral(" select cust_no, cust_name, cust_card from customer ");
        const QString ordered = base + QStringLiteral("order by cust_name ");
        formAndStatements(
            c, replay, r, QStringLiteral("patient pick page opened by name"), &rent.connection(),
            [&](int) { picker->SpeedButton6Click(); },
            [&](int) -> QList<RawStep> { return {page(ordered, {}, 0)}; });
        QVector<QList<RawStep>> located;
        QStringList names;
        for (int k = 0; k < 8; ++k) {
            names << c.someName(k);
            located << locateSteps(c, base, QStringLiteral("cust_name"), {}, names.last());
        }
        // Locating a name counts the names before it, as the visit search's located name
        // counts the visits: a look-up over the whole register, judged as that one is.
        formAndStatements(
            c, replay, r, QStringLiteral("patient pick page, a typed name located"),
            &rent.connection(),
            [&](int i) {
                picker->Edit6->setText(names.at(i % 8));
                picker->Edit6Lookup();
                picker->SpeedButton6Click(); // back to the first page for the next run
            },
            [&](int i) {
                QList<RawStep> steps = located.at(i % 8);
                steps << page(ordered, {}, 0);
                return steps;
            },
            Goal::station(0.5));
    }

    // A receipt of a finished visit, rendered to pages.
    {
        QVector<double> ms;
        for (int i = 0; i < qMax(5, c.runs / 2); ++i) {
            my_receipt_serv_no = my_roll_serv_no = c.oldVisit(i);
            QElapsedTimer t;
            t.start();
            auto form = printouts::createReceipt(printouts::ReceiptKind::TrOut5);
            const report::Document pages = form->render();
            ms << t.nsecsElapsed() / 1e6;
        }
        r.value(QStringLiteral("receipt render (TrOut5, one visit)"), median(ms), Goal::below(100));
    }

    // The screening desk's add: a new visit starts on the patient pick page with every patient.
    {
        auto add = [&](int) {
            desk.Button4Click(); // back from the pick page of the run before
            desk.SpeedButton26Click();
            desk.repaint();
        };
        add(0);
        QList<RawStep> steps;
        {
            StatementRecorder recorder;
            add(0);
            steps = recorder.take();
        }
        r.line(QStringLiteral("screening desk's add list (TFilter, SpeedButton26)"),
               timeByTurns(c.runs, add, [&](int) { c.raw->run(steps); }),
               Goal::report(20, 0).flatOverYears().timedTo(QStringLiteral("painted")));
        desk.SpeedButton30Click();
    }
}

} // namespace bench
