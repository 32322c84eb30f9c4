/*
 * Gives the look-up windows their own connection, a one-time set-up at first show, and helpers for
 * grids, row navigation and printing. The query passed to grid(), navigator() or previewRows()
 * drives each of them, so moving its current row needs no code in the window. visitLineSql() and
 * visitLineUseColumns() belong together through their field names.
 */
#include "reports/history/LookupWindow.h"

#include "core/FormChrome.h"
#include "core/Globals.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Guard.h"

#include <QPushButton>
#include <QStackedWidget>
#include <QTableView>

namespace reports
{

LookupWindow::LookupWindow(const QString &objectName, const QString &caption, QWidget *parent)
    : QWidget(parent), m_conn(my_conn_string, objectName)
{
    setObjectName(objectName);
    setWindowTitle(caption);
    PageControl1 = chrome::named(new QStackedWidget, "PageControl1");
}

LookupWindow::~LookupWindow()
{
    m_conn.close();
}

void LookupWindow::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Read before FormActivate(), which clears the flag; otherwise the window would never be
    // placed.
    const bool first = m_firstActivation;
    FormActivate();
    if (first) // sized by what the first activation leaves shown
        chrome::placeFixed(this, QPoint(1, 1));
}

void LookupWindow::FormActivate()
{
    if (!m_firstActivation)
        return;
    // Cleared before the set-up runs, so neither a failure nor a nested activation repeats it.
    m_firstActivation = false;
    ui::guard([this] { firstActivation(); });
}

// The model belongs to the window, but the view has no parent yet: the caller puts it into a
// layout.
QTableView *LookupWindow::grid(const char *name, db::Query *query,
                               const QVector<db::Column> &columns)
{
    auto *view = chrome::named(new QTableView, name);
    auto *model = new db::QueryModel(query, this);
    model->setColumns(columns);
    model->attachView(view);
    for (int i = 0; i < columns.size(); ++i)
        if (columns.at(i).width > 0)
            view->setColumnWidth(i, columns.at(i).width);
    return view;
}

// Renders even when there are no rows and has no guard, so the caller checks for rows and catches
// failures.
void LookupWindow::previewRows(db::Query *query,
                               const std::function<void(report::Report &)> &design)
{
    report::Report r(windowTitle().trimmed());
    r.page = report::PageSetup::letter();
    r.page.setMargins(9.906, 9.906, 9.906, 9.906);
    design(r);
    // A list read as it is shown is printed whole.
    std::unique_ptr<db::Query> whole;
    // The parameter is redirected to the full copy, which whole keeps alive until render() has
    // read it.
    if (query->isWindowed()) {
        whole = query->everyRow();
        query = whole.get();
    }
    r.setData(query->recordCount(),
              [query](int row, const QString &field) { return query->value(row, field); });
    const report::Document d = r.render();
    ui::preview(d, windowTitle().trimmed());
}

// The fixed weights add up to 6.3. A second column of weight 2.7 makes 9, so on a width of 180 mm
// it gets 54 mm and the code column 26 mm.
void LookupWindow::previewVisitLines(db::Query *lines, const QString &title,
                                     const QString &subtitle, const LayoutColumn &second)
{
    previewRows(lines, [&](report::Report &r) {
        ListLayout spec;
        spec.title = title;
        spec.subtitle = subtitle;
        spec.columns = {{QStringLiteral("รหัสยา-เวชภัณฑ์"), QStringLiteral("spr_no"), 1.3},
                        second,
                        {QStringLiteral("จำนวนที่ใช้"), QStringLiteral("QTY"), 0.9, rightAligned},
                        {QStringLiteral("หน่วยนับ"), QStringLiteral("u_name"), 0.8},
                        {QStringLiteral("ราคา/หน่วย"), QStringLiteral("p_peru"), 0.9, rightAligned},
                        {QStringLiteral("เลขใบสำคัญ"), QStringLiteral("serv_no"), 1.3},
                        {QStringLiteral("วันที่ใช้"), QStringLiteral("serv_date"), 1.1}};
        spec.footerHeight = 4;
        listLayout(r, spec);
    });
}

// The buttons come back in the order first, prior, next, last and without a parent; the caller
// lays them out.
QList<QWidget *> LookupWindow::navigator(db::Query *query)
{
    QList<QWidget *> steps;
    const QList<std::pair<const char *, void (db::Query::*)()>> moves{{"|<", &db::Query::first},
                                                                      {"<", &db::Query::prior},
                                                                      {">", &db::Query::next},
                                                                      {">|", &db::Query::last}};
    for (const auto &[step, move] : moves) {
        auto *button = new QPushButton(QLatin1String(step));
        connect(button, &QPushButton::clicked, query, move);
        steps << button;
    }
    return steps;
}

// Ends inside the where clause, so a caller can append further conditions with "and". Lines
// without a matching service row drop out, and the second serv_no gets its own alias to keep the
// names distinct.
QString visitLineSql()
{
    return QStringLiteral(" select service1.serv_no as \"SERV_NO\", service1.spr_no as \"SPR_NO\","
                          " service1.descrip as \"DESCRIP\", service1.qty as \"QTY\","
                          " service1.u_name as \"U_NAME\", service1.p_peru as \"P_PERU\","
                          " service.serv_no as \"SERV_NO_1\", service.serv_date as \"SERV_DATE\","
                          " service.cust_name as \"CUST_NAME\" from  service, service1 where"
                          " service1.serv_no = service.serv_no");
}

// The field names repeat the aliases of visitLineSql(); renaming one there means renaming it here.
QVector<db::Column> visitLineUseColumns()
{
    return {gridColumn(QStringLiteral("QTY"), QStringLiteral("จำนวน"), 60, rightAligned),
            gridColumn(QStringLiteral("U_NAME"), QStringLiteral("หน่วยนับ"), 70),
            gridColumn(QStringLiteral("P_PERU"), QStringLiteral("ราคา"), 80, rightAligned),
            gridColumn(QStringLiteral("SERV_NO"), QStringLiteral("เลขใบสำคัญ"), 110),
            gridColumn(QStringLiteral("SERV_DATE"), QStringLiteral("วันที่ใช้"), 90)};
}

} // namespace reports
