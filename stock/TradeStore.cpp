/*
 * Builds and runs the SQL shared by the trade documents. A column list drives each write:
 * sqlParams or sqlAssignments spells the placeholders and prefixedParams binds the same columns
 * under the same "p" names, so text and values stay in step. Table and column names are spliced
 * into the statement, while values are bound. addNumberedHeader and updateHeaderRow open their own
 * transaction and turn a ui::Failure into a HeaderOutcome; the row-level helpers open none, so a
 * caller combining a check with a write has to wrap both.
 */
#include "stock/TradeStore.h"
#include "db/Query.h"
#include "db/Transaction.h"
#include "platform/ui/Guard.h"
#include "stock/Logging.h"

#include <QVector>

namespace trade
{

namespace
{

// These columns start as 0.0 in blankHeader. The lookup is case-sensitive, so the column lists
// have to use lower case; a new numeric header column belongs here too, or it starts as empty
// text.
const QStringList &numericHeaderColumns()
{
    static const QStringList c{"tax_rate", "total", "tax",       "sum_total", "fg_bill",
                               "fg_money", "fg_ok", "cust_disc", "earn",      "discount"};
    return c;
}

} // namespace

QString sqlParams(const QStringList &columns)
{
    QStringList p;
    for (const QString &c : columns)
        p << QStringLiteral(":p") + c;
    return p.join(QStringLiteral(", "));
}

QString sqlAssignments(const QStringList &columns)
{
    QStringList sets;
    for (const QString &c : columns)
        sets << QStringLiteral("%1 = :p%1").arg(c);
    return sets.join(QStringLiteral(", "));
}

QVariantMap prefixedParams(const QVariantMap &values, const QStringList &columns)
{
    QVariantMap out;
    for (const QString &c : columns)
        out.insert(QStringLiteral("p") + c, values.value(c));
    return out;
}

// Map keys are case-sensitive and the case of reported field names can differ between databases,
// so lowering them lets the column lists find their values. An empty record gives an empty map,
// which documentTakesLine reads as "no such header".
QVariantMap lowerCaseMap(const QSqlRecord &record)
{
    QVariantMap m;
    for (int i = 0; i < record.count(); ++i)
        m.insert(record.fieldName(i).toLower(), record.value(i));
    return m;
}

QVariantMap blankHeader(const QStringList &columns)
{
    QVariantMap m;
    for (const QString &c : columns)
        m.insert(c, numericHeaderColumns().contains(c) ? QVariant(0.0) : QVariant(QString()));
    return m;
}

QVariantMap headerRow(QSqlDatabase db, const char *headerTable, const QString &invNo)
{
    return lowerCaseMap(db::Query::selectOne(
        db,
        QStringLiteral("select * from %1 where inv_no = :pinv_no").arg(QLatin1String(headerTable)),
        {{QStringLiteral("pinv_no"), invNo}}));
}

QSqlRecord partyRow(QSqlDatabase db, const char *partyTable, const QString &code)
{
    return db::Query::selectOne(
        db,
        QStringLiteral("select * from %1 where cust_no = :pcust_no").arg(QLatin1String(partyTable)),
        {{QStringLiteral("pcust_no"), code}});
}

DocumentTotals retotalLines(QSqlDatabase db, const char *lineTable, const QString &invNo, int kind,
                            const QString &typeVat, double overallDiscount)
{
    db::Query q(db);
    // The order of the selected columns is tied to the indexes 0 to 3 below and to the field order
    // of LineInput; change all three together.
    q.setSql(QStringLiteral("select pro_qty, unit_price, discount, tax_rate from %1"
                            " where inv_no = :pinv_no order by auto")
                 .arg(QLatin1String(lineTable)));
    q.setParam(QStringLiteral("pinv_no"), invNo);
    q.open();
    QVector<LineInput> lines;
    for (int r = 0; r < q.recordCount(); ++r)
        lines.append({q.value(r, 0).toDouble(), q.value(r, 1).toDouble(), q.value(r, 2).toDouble(),
                      q.value(r, 3).toDouble()});
    return documentTotals(lines, kind, typeVat, overallDiscount);
}

int lineCount(QSqlDatabase db, const char *lineTable, const QString &invNo)
{
    return db::Query::selectOne(db,
                                QStringLiteral("select count(*) from %1 where inv_no = :pinv_no")
                                    .arg(QLatin1String(lineTable)),
                                {{QStringLiteral("pinv_no"), invNo}})
        .value(0)
        .toInt();
}

void insertRow(QSqlDatabase db, const char *table, const QStringList &columns,
               const QVariantMap &values)
{
    db::Query::execute(
        db,
        QStringLiteral("insert into %1 (%2) values (%3)")
            .arg(QLatin1String(table), columns.join(QStringLiteral(", ")), sqlParams(columns)),
        prefixedParams(values, columns));
}

HeaderOutcome addNumberedHeader(QSqlDatabase db, const char *headerTable,
                                const QStringList &columns, QVariantMap &values,
                                const std::function<NumberChoice()> &takeNumber, QString *error)
{
    try {
        db::Transaction t(db);
        // The number is taken inside the transaction, so the counter update and the header insert
        // are committed or undone together.
        const NumberChoice number = takeNumber();
        if (!number.usable) {
            // Nothing is inserted without a usable number. error stays untouched on this path, so
            // the caller has to tell the outcome apart by its value.
            t.rollback();
            return HeaderOutcome::NumberUnusable;
        }
        // The number goes into a copy, and values receives it only after the commit. A failed save
        // thus leaves the caller's map without a number that was never stored.
        QVariantMap row = values;
        row.insert(QStringLiteral("inv_no"), number.number);
        insertRow(db, headerTable, columns, row);
        t.commit();
        values = row;
        return HeaderOutcome::Saved;
    } catch (const ui::Failure &f) {
        // By the time this runs, unwinding has already destroyed the transaction object.
        // Exceptions other than ui::Failure pass through to the caller.
        qCWarning(lcTrade).noquote() << headerTable << "header save failed:" << f.message();
        if (error)
            *error = f.message();
        return HeaderOutcome::Failed;
    }
}

HeaderOutcome updateHeaderRow(QSqlDatabase db, const char *headerTable, const QStringList &columns,
                              const QVariantMap &values, QString *error)
{
    const bool ok = db::tryTransaction(
        db,
        [&] {
            // The where clause takes :pinv_no from the same parameter map as the assignments, so
            // columns has to contain inv_no; the update then sets that column to its own value.
            const int rows =
                db::Query::execute(db,
                                   QStringLiteral("update %1 set %2 where inv_no = :pinv_no")
                                       .arg(QLatin1String(headerTable), sqlAssignments(columns)),
                                   prefixedParams(values, columns));
            // Another desk deleted the document meanwhile: nothing was saved.
            if (rows != 1)
                ui::fail(QStringLiteral("Document %1 no longer exists")
                             .arg(values.value(QStringLiteral("inv_no")).toString()));
        },
        error);
    return ok ? HeaderOutcome::Saved : HeaderOutcome::Failed;
}

void updateLineRow(QSqlDatabase db, const char *lineTable, const QStringList &columns,
                   const QVariantMap &values, int autoKey)
{
    QVariantMap p = prefixedParams(values, columns);
    // The key is bound separately from the column values, so the column list does not have to
    // contain auto.
    p.insert(QStringLiteral("pauto"), autoKey);
    // The number of changed rows is not looked at, so whether the line still exists has to be
    // settled beforehand, as documentTakesLine does.
    db::Query::execute(db,
                       QStringLiteral("update %1 set %2 where auto = :pauto")
                           .arg(QLatin1String(lineTable), sqlAssignments(columns)),
                       p);
}

QSqlRecord lineOfDocument(QSqlDatabase db, const char *lineTable, const QString &columns,
                          int autoKey, const QString &invNo)
{
    return db::Query::selectOne(
        db,
        QStringLiteral("select %1 from %2 where auto = :pauto and inv_no = :pinv_no")
            .arg(columns, QLatin1String(lineTable)),
        {{QStringLiteral("pauto"), autoKey}, {QStringLiteral("pinv_no"), invNo}});
}

bool documentTakesLine(QSqlDatabase db, const char *headerTable, const char *lineTable,
                       const QString &columns, const QString &invNo, int autoKey, QSqlRecord &old)
{
    // The header is checked first because a new line has no row of its own to check: for it, this
    // is the whole test.
    if (headerRow(db, headerTable, invNo).isEmpty())
        return false;
    // A negative key marks a new line, and old is left as the caller passed it.
    if (autoKey < 0)
        return true;
    // old is overwritten even when the answer is false; it is then an empty record.
    old = lineOfDocument(db, lineTable, columns, autoKey, invNo);
    return !old.isEmpty();
}

void deleteLineRow(QSqlDatabase db, const char *lineTable, int autoKey)
{
    db::Query::execute(
        db, QStringLiteral("delete from %1 where auto = :pauto").arg(QLatin1String(lineTable)),
        {{QStringLiteral("pauto"), autoKey}});
}

void deleteEmptyHeader(QSqlDatabase db, const char *headerTable, const char *lineTable,
                       const QString &invNo)
{
    // The failure is raised before the delete statement, so a header that still has lines is not
    // touched.
    if (lineCount(db, lineTable, invNo) > 0)
        ui::fail(QStringLiteral("มีข้อมูลรายละเอียดอยู่ ต้องลบข้อมูลออกก่อน..."));
    db::Query::execute(
        db,
        QStringLiteral("delete from %1 where inv_no = :pinv_no").arg(QLatin1String(headerTable)),
        {{QStringLiteral("pinv_no"), invNo}});
}

} // namespace trade
