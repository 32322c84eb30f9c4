// Every report and look-up of the visit side, run through its own window on the bench's
// database: ranges of the current month, one patient, one product, the whole register. Each
// beside the statements its run ran, replayed through the C library by turns.

#include "db/Query.h"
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
#include "tools/bench/BenchWindows.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <memory>

namespace bench
{

namespace
{

void addAppointments(QSqlDatabase db)
{
    // One visit in ten made an appointment for its own date.
    db::Query::execute(db, QStringLiteral("update service set app_date = serv_date, app_time = "
                                          "'09:00', app_for = 'ตรวจติดตาม' where "
                                          "cast(substr(serv_no, 6) as integer) % 10 = 0"));
}

} // namespace

void benchVisitReports(Context &c, Report &r)
{
    addAppointments(c.db);
    std::vector<std::unique_ptr<QWidget>> windows;
    QVector<WindowFigure> figures;
    auto open = [&](auto *w) {
        windows.emplace_back(w);
        openWindow(w);
        return w;
    };
    // A month report: under 100 ms and within 1.5 times its statements.
    const Goal month = Goal::report(100);
    auto frame = [&](const QString &name, reports::ReportFrame *w, const Goal &goal) {
        open(w);
        figures.append({name, w, [w] { w->runFromButton(); }, goal});
    };
    frame(QStringLiteral("treatment summary, a month (TfMaster3)"), new TfMaster3, month);
    frame(QStringLiteral("by disease, a month (TCheck_By_Sickness)"), new TCheck_By_Sickness,
          month);
    frame(QStringLiteral("by disease group, a month (TCheck_By_Group)"), new TCheck_By_Group,
          month);
    frame(QStringLiteral("patient age, a month (TfMaster5)"), new TfMaster5, month);
    frame(QStringLiteral("visit state, a month (Trep_process)"), new Trep_process, month);
    frame(QStringLiteral("income, a month (TfMaster2)"), new TfMaster2, month);
    frame(QStringLiteral("doctors' share, a month (TfMaster6)"), new TfMaster6, month);
    frame(QStringLiteral("treatment detail, month list (TfMaster7)"), new TfMaster7, month);
    frame(QStringLiteral("product groups, month list (Trep_group)"), new Trep_group, month);
    frame(QStringLiteral("appointments by doctor, a month (Trep_appointment)"),
          new Trep_appointment, month);
    frame(QStringLiteral("appointments by patient, a month (Trep_appointment_cust)"),
          new Trep_appointment_cust, month);
    auto *customers = open(new Trepcust);
    customers->findChild<QAbstractButton *>(QStringLiteral("RadioGroup1_6"))->click();
    figures.append({QStringLiteral("customer listing, every patient (Trepcust)"), customers,
                    [customers] { customers->RunCustomerListing(); },
                    Goal::report(100).timedTo(QStringLiteral("first page painted")), true});

    const QString patient =
        QStringLiteral("C") +
        QString::number(qMax(1, c.size.patients() / 2)).rightJustified(6, QLatin1Char('0'));
    auto *record = open(new THistory_Sv);
    record->findChild<QAbstractButton *>(QStringLiteral("RadioGroup3_0"))->click();
    record->Edit6->setText(patient);
    record->Edit6KeyPress();
    figures.append({QStringLiteral("medical record of a patient (THistory_Sv)"), record,
                    [record] {
                        record->Button6Click();
                        record->Button7Click();
                    },
                    month});
    auto *history = open(new Thistory_na);
    history->findChild<QAbstractButton *>(QStringLiteral("RadioGroup1_0"))->click();
    history->Edit1->setText(patient);
    history->Button1Click();
    figures.append({QStringLiteral("treatment history of a patient (Thistory_na)"), history,
                    [history] { history->Button2Click(); }, month});
    auto *drug = open(new Thistory_pt);
    const QString someProduct = productNo(qMax(1, c.size.products / 2));
    figures.append({QStringLiteral("drug look-up, lines of one product (Thistory_pt)"), drug,
                    [drug, someProduct] {
                        drug->Edit1->setText(someProduct);
                        drug->Edit1KeyPress();
                    },
                    month});
    figures.append({QStringLiteral("drug look-up, the busy drug (Thistory_pt)"), drug,
                    [drug] {
                        drug->Edit1->setText(busyDrug);
                        drug->Edit1KeyPress();
                    },
                    month});
    figures.append({QStringLiteral("drug look-up, every drug line (Thistory_pt, ดูทั้งหมด)"), drug,
                    [drug] { drug->Button1Click(); },
                    Goal::report(100, 0).timedTo(QStringLiteral("first page painted")), true});
    auto *byName = open(new Thistory_pt_cust);
    byName->Edit1->setText(patientName(qMax(1, c.size.patients() / 2)));
    figures.append({QStringLiteral("lines of one patient name (Thistory_pt_cust)"), byName,
                    [byName] { byName->Button2Click(); }, month});
    figures.append({QStringLiteral("names on the visits (Thistory_pt_cust)"), byName,
                    [byName] { byName->Button1Click(); },
                    Goal::report(100).timedTo(QStringLiteral("first page painted")), true});

    for (const WindowFigure &f : figures)
        timeWindowFigure(c, r, f);
}

} // namespace bench
