#pragma once
// The patient history look-ups: child windows without a date range that share with the report
// frame only its window (own connection, first activation, top-left place, closing) and print
// with its list layout. Also the visit-line statement two of them share.

#include "db/Connection.h"
#include "db/Query.h"
#include "db/QueryModel.h"
#include "reports/ReportFrame.h"

#include <QWidget>

class QStackedWidget;
class QTableView;

namespace reports
{

class LookupWindow : public QWidget
{
    Q_OBJECT
public:
    LookupWindow(const QString &objectName, const QString &caption, QWidget *parent = nullptr);
    ~LookupWindow() override;

    QStackedWidget *PageControl1; // the window's pages, tabs hidden

public slots:
    void FormActivate();

protected:
    virtual void firstActivation() {}
    void showEvent(QShowEvent *event) override;
    db::Connection &connection() { return m_conn; }
    // A grid over a query with these columns.
    QTableView *grid(const char *name, db::Query *query, const QVector<db::Column> &columns);
    // Renders the layout over the query's rows and shows it in the preview.
    void previewRows(db::Query *query, const std::function<void(report::Report &)> &design);
    // Previews the visit lines as a list under the title and subtitle: the code, the given
    // second column, then quantity, unit, price, visit and date.
    void previewVisitLines(db::Query *lines, const QString &title, const QString &subtitle,
                           const LayoutColumn &second);
    // The four record-step buttons (|< < > >|) over the query.
    QList<QWidget *> navigator(db::Query *query);

private:
    db::Connection m_conn;
    bool m_firstActivation = true;
};

// " select service1.serv_no, ... from service, service1 where service1.serv_no = service.serv_no"
// with the fields SERV_NO, SPR_NO, DESCRIP, QTY, U_NAME, P_PERU, SERV_NO_1, SERV_DATE, CUST_NAME.
QString visitLineSql();

// The visit-line grid's columns after its own leading ones: quantity, unit, price, visit, date.
QVector<db::Column> visitLineUseColumns();

} // namespace reports
