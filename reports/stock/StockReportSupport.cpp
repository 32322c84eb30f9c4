/*
 * Gives the stock reports their shared helpers, each a thin step around the frame, the older file
 * or a run's connection, with no state kept between calls.
 */
#include "reports/stock/StockReportSupport.h"

#include "core/OlderFile.h"
#include "db/Dialect.h"
#include "db/Query.h"
#include "db/Transaction.h"
#include "reports/ReportFrame.h"

#include <QDateEdit>
#include <QGuiApplication>
#include <QLabel>

namespace reports
{

WaitCursor::WaitCursor()
{
    // Qt stacks override cursors, so guards may nest: each destructor pops one entry and the outer
    // wait cursor stays.
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
}

WaitCursor::~WaitCursor()
{
    QGuiApplication::restoreOverrideCursor();
}

void hideDateRange(ReportFrame &frame)
{
    for (QWidget *w :
         {static_cast<QWidget *>(frame.Label1), static_cast<QWidget *>(frame.Label2),
          static_cast<QWidget *>(frame.Picker1), static_cast<QWidget *>(frame.Picker2)})
        w->hide();
    frame.Label1->setObjectName(QStringLiteral("rangeStartLabel"));
    frame.Label2->setObjectName(QStringLiteral("rangeEndLabel"));
}

void requireOlderFile()
{
    olderfile::require(QStringLiteral("จึงแสดงรายงานไม่ได้"));
}

QString olderSortableDate(const QString &column)
{
    return db::Dialect(db::Dialect::Engine::Sqlite).sortableDate(column);
}

// Table, columns and fillSql become SQL text as they stand; only params are bound.
void refillWorkTable(QSqlDatabase db, const QString &createColumns, const QString &table,
                     const QString &fillSql, const QVariantMap &params)
{
    // Does nothing once this connection has the table, so a changed column list needs a new
    // connection.
    db::Query::execute(
        db,
        QStringLiteral("create temporary table if not exists %1 (%2)").arg(table, createColumns));
    db::inTransaction(db, [&] {
        db::Query::execute(db, QStringLiteral("delete from ") + table);
        db::Query::execute(db, fillSql, params);
    });
}

} // namespace reports
