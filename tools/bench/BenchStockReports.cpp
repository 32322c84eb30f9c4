// The stock-side reports through their own windows: reorder, product listing, expiry, stock
// cost, drug use, purchases, and the older file's stock card, service-code and purchase-tax
// reports. The database is as the clinic's program leaves it: nothing is analysed first.

#include "core/Globals.h"
#include "db/Connection.h"
#include "db/Query.h"
#include "reports/stock/cPoint.h"
#include "reports/stock/cRep_Service.h"
#include "reports/stock/cbTax.h"
#include "reports/stock/cexpire_product.h"
#include "reports/stock/cfind_product_code.h"
#include "reports/stock/crStock_Card.h"
#include "reports/stock/crbuy_sale.h"
#include "reports/stock/crep_drug.h"
#include "reports/stock/crep_product_cost.h"
#include "reports/stock/crep_sum_drug.h"
#include "tools/bench/BenchWindows.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QDateEdit>
#include <QPushButton>
#include <memory>

namespace bench
{

namespace
{

// Lump-sum receipt documents (kind digit 3) with headers, and an expiry date and a price on
// each line, as the stock-receipt form writes them.
void prepareReceipts(QSqlDatabase db)
{
    // The first four characters give way to RECV3: RCV1000123 becomes RECV3 plus 000123. Renamed
    // lines no longer match the filter, so a second call leaves them as they are. The prices cycle
    // through 1 to 50; a line whose auto is 120 gets 1 + 20 = 21.
    db::Query::execute(db, QStringLiteral("update order1 set inv_no = 'RECV3' || substr(inv_no, 5),"
                                          " exp_date = inv_date, unit_price = 1 + auto % 50"
                                          " where inv_no like 'RCV1%'"));
    // Must follow the renaming, so that the headers carry the new numbers. Grouping gives each
    // document one header, dated by its earliest line, and a header that would break a unique key
    // is skipped.
    db::Query::execute(
        db, QStringLiteral("insert or ignore into order0 (inv_no, inv_date, cust_no, discount)"
                           " select inv_no, min(inv_date), 'S1', 1 from order1 group by inv_no"));
}

} // namespace

// Opens every window and sets its filters before the first timing, so that this setup stays out of
// the figures.
void benchStockReports(Context &c, Report &r)
{
    prepareReceipts(c.db);
    // Set before the windows are made, so that they find it in place from their first activation.
    my_buy_sale_mode = QStringLiteral("0");
    const QDate today = QDate::currentDate();
    const QDate monthStart(today.year(), today.month(), 1);

    // Owns the windows until the function ends; the raw pointers below, and the copies the
    // figures' lambdas hold, are good for that long.
    std::vector<std::unique_ptr<reports::ReportFrame>> windows;
    // The window is handed to its owner before it is shown, so a failure while opening still frees
    // it. The concrete type is returned because the run methods differ from class to class.
    auto open = [&](auto *w) {
        windows.emplace_back(w);
        openWindow(w);
        w->FormActivate();
        return w;
    };
    auto *point = open(new TPoint);
    auto *listing = open(new Tfind_product_code);
    auto *expiry = open(new Texpire_product);
    auto *cost = open(new Trep_product_cost);
    auto *drug = open(new Trep_drug);
    auto *sumDrug = open(new Trep_sum_drug);
    auto *buySale = open(new Trbuy_sale);
    auto *card = open(new TrStock_Card);
    auto *service = open(new Trep_service);
    auto *tax = open(new TbTax);
    listing->searchMode->button(5)->click();
    expiry->searchMode->button(2)->click();
    expiry->Picker1->setDate(today.addYears(-1));
    expiry->Picker2->setDate(today);
    for (reports::ReportFrame *f :
         std::initializer_list<reports::ReportFrame *>{drug, sumDrug, buySale, card}) {
        // Both ends are counted from the first of this month, so month lengths need no care: on 15
        // March 2024 the range is 1 to 29 February.
        f->Picker1->setDate(monthStart.addMonths(-1));
        f->Picker2->setDate(monthStart.addDays(-1));
    }
    card->ComboBox1->setCurrentText(busyDrug);
    tax->SpeedButton2->click(); // allows the reruns

    const Goal flat100 = Goal::report(100).flatOverYears();
    const Goal month = Goal::report(100);
    const QVector<WindowFigure> figures = {
        {QStringLiteral("reorder report, every product (TPoint)"), point, [=] { point->run(); },
         flat100},
        {QStringLiteral("product listing with on-hand figures (Tfind_product_code)"), listing,
         [=] { listing->run(); }, flat100},
        {QStringLiteral("expiry report, a year (Texpire_product)"), expiry, [=] { expiry->run(); },
         flat100},
        {QStringLiteral("stock cost report, every product (Trep_product_cost)"), cost,
         [=] { cost->run(); }, Goal::report(300).flatOverYears()},
        {QStringLiteral("drug-use report, a month (Trep_drug)"), drug, [=] { drug->run(); }, month},
        {QStringLiteral("drug-use summary, a month (Trep_sum_drug)"), sumDrug,
         [=] { sumDrug->run(); }, month},
        {QStringLiteral("purchase report, a month (Trbuy_sale)"), buySale, [=] { buySale->run(); },
         month},
        {QStringLiteral("stock card of the busy drug, a month (TrStock_Card)"), card,
         [=] { card->RunStockCard(); }, month},
        {QStringLiteral("service-code report, a month (Trep_service)"), service,
         [=] { service->SpeedButton2Click(); },
         Goal::report(500, 0).timedTo(QStringLiteral("run and rendered"))},
        {QStringLiteral("purchase-tax report, a month (TbTax)"), tax,
         [=] { tax->RunPurchaseTax(); }, month},
    };
    // One figure ends before the next starts: the recorder inside listens on the process's open
    // SQLite connections, and overlapping runs would mix their statements.
    for (const WindowFigure &f : figures)
        timeWindowFigure(c, r, f);
}

} // namespace bench
