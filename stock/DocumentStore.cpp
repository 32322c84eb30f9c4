/*
 * Reads and writes the documents of one number series, with the tables chosen by the document kind
 * and the column lists by the Layout given at construction. The look-ups each run one query, while
 * a line save or delete runs as a fixed sequence in one transaction: find the stored line, ask the
 * derived store's rule, write, re-total the header, commit. The derived store joins in through
 * virtual calls at set points of that sequence. A ui::Failure raised on the way becomes an outcome
 * and an error text instead of leaving the method.
 */
#include "stock/DocumentStore.h"
#include "db/Dialect.h"
#include "db/Query.h"
#include "db/Transaction.h"
#include "platform/ui/Guard.h"
#include "stock/Logging.h"
#include "stock/TradeKinds.h"

namespace trade
{

DocumentStore::DocumentStore(QSqlDatabase db, int kind, QString head, Layout layout)
    : m_db(std::move(db)), m_kind(kind), m_head(std::move(head)), m_layout(std::move(layout))
{
}

const char *DocumentStore::headerTable() const
{
    // The table names come from the kind's entry and are put straight into the SQL text below,
    // since a table name can't be bound as a parameter.
    return kindInfo(m_kind).headerTable;
}

const char *DocumentStore::lineTable() const
{
    return kindInfo(m_kind).lineTable;
}

const char *DocumentStore::partyTable() const
{
    return kindInfo(m_kind).partyTable;
}

QString DocumentStore::seriesFilter() const
{
    // A number belongs to the series when its first five characters equal the head. The dialect
    // supplies the name of the substring function. The filter leaves phead open, so each query
    // built with it has to bind m_head under that name.
    return QStringLiteral("%1(inv_no,1,5) = :phead").arg(db::Dialect::of(m_db).substr());
}

void DocumentStore::openSeries(db::Query &query) const
{
    query.setSql(QStringLiteral("select inv_no from %1 where %2 order by inv_no")
                     .arg(QLatin1String(headerTable()), seriesFilter()));
    query.setParam(QStringLiteral("phead"), m_head);
    query.open();
}

QString DocumentStore::highestNumber() const
{
    // An aggregate without grouping returns a row even when no number matches, and its value is
    // then null; toString() turns that into the same empty text as a missing record.
    const QSqlRecord r =
        db::Query::selectOne(m_db,
                             QStringLiteral("select max(inv_no) from %1 where %2")
                                 .arg(QLatin1String(headerTable()), seriesFilter()),
                             {{QStringLiteral("phead"), m_head}});
    return r.isEmpty() ? QString() : r.value(0).toString();
}

void DocumentStore::openSeek(db::Query &query, const QString &column, const QString &prefix) const
{
    // With column cust_name and prefix "So" the statement gains " and cust_name like :ptext",
    // bound below as "So%", and is ordered by cust_name. The column name goes into the SQL as
    // text, so it must be one of the fixed names the header lists, not typed input.
    const QString startsWith =
        prefix.isEmpty() ? QString() : QStringLiteral(" and %1 like :ptext").arg(column);
    query.setSql(QStringLiteral("select inv_no, inv_date, cust_name from %1 where %2%3"
                                " order by %4")
                     .arg(QLatin1String(headerTable()), seriesFilter(), startsWith, column));
    query.setParam(QStringLiteral("phead"), m_head);
    // ptext is bound under the same condition that put it into the statement, so text and
    // parameters stay in step.
    if (!prefix.isEmpty())
        query.setParam(QStringLiteral("ptext"), prefix + QLatin1Char('%'));
    query.open();
}

QVariantMap DocumentStore::newHeader() const
{
    return blankHeader(m_layout.headerColumns);
}

QVariantMap DocumentStore::header(const QString &invNo) const
{
    return headerRow(m_db, headerTable(), invNo);
}

QSqlRecord DocumentStore::party(const QString &code) const
{
    return partyRow(m_db, partyTable(), code);
}

QSqlRecord DocumentStore::product(const QString &text, ProductKey key) const
{
    // The key changes only the condition and, for NameStart, the value; the text itself is always
    // bound. When several products match, as a name start easily can, one record is returned and
    // no order is asked for.
    QString where = QStringLiteral("pro_no = :pvalue");
    QString value = text;
    if (key == ProductKey::Name) {
        where = QStringLiteral("pro_name = :pvalue");
    } else if (key == ProductKey::NameStart) {
        where = QStringLiteral("pro_name like :pvalue");
        value += QLatin1Char('%');
    }
    return db::Query::selectOne(m_db, QStringLiteral("select * from product where ") + where,
                                {{QStringLiteral("pvalue"), value}});
}

void DocumentStore::openLines(db::Query &query, const QString &invNo) const
{
    query.setSql(QStringLiteral("select * from %1 where inv_no = :pinv_no order by auto")
                     .arg(QLatin1String(lineTable())));
    query.setParam(QStringLiteral("pinv_no"), invNo);
    query.open();
}

int DocumentStore::lineCount(const QString &invNo) const
{
    // The namespace must be named: inside the class, plain lineCount finds this member, which
    // hides the free function of the same name.
    return trade::lineCount(m_db, lineTable(), invNo);
}

DocumentTotals DocumentStore::retotal(const QString &invNo, double overallDiscount) const
{
    // Works from the stored lines, so a line change shows in the result once it has been written.
    return retotalLines(m_db, lineTable(), invNo, m_kind, m_layout.typeVat, overallDiscount);
}

QString DocumentStore::billKey(const QString &dueDate, const QString &partyCode) const
{
    return trade::billKey(dueDate, m_kind, partyCode);
}

DocumentStore::HeaderOutcome DocumentStore::addHeader(QVariantMap &values,
                                                      const std::optional<QString> &firstSix,
                                                      QString *error)
{
    // The number is taken through a callback, so addNumberedHeader decides when takeNumber runs
    // and the derived store decides how. The callback holds firstSix by reference and serves for
    // this call alone.
    return addNumberedHeader(
        m_db, headerTable(), m_layout.headerColumns, values, [&] { return takeNumber(firstSix); },
        error);
}

DocumentStore::HeaderOutcome DocumentStore::updateHeader(const QVariantMap &values, QString *error)
{
    return updateHeaderRow(m_db, headerTable(), m_layout.headerColumns, values, error);
}

// By default no line is refused; an override refuses by throwing ui::Failure, which saveLine turns
// into LineFailed.
void DocumentStore::checkLine(const LineWrite &) const {}

void DocumentStore::afterLineWrite(const LineWrite &) {}

QSqlRecord DocumentStore::oldLine(int autoKey, const QString &invNo) const
{
    // The record holds the columns in the order oldLineColumns names them, and derived stores read
    // them by position.
    return lineOfDocument(m_db, lineTable(), m_layout.oldLineColumns, autoKey, invNo);
}

void DocumentStore::updateHeaderTotals(const QString &invNo, double overallDiscount)
{
    // Must run after the line write and inside its transaction: the totals are read back from the
    // line table, so an earlier call would store the sums from before the change.
    const DocumentTotals t = retotal(invNo, overallDiscount);
    QVariantMap p{{QStringLiteral("ptotal"), t.netSum},
                  {QStringLiteral("ptax"), t.tax},
                  {QStringLiteral("psum_total"), t.grandTotal},
                  {QStringLiteral("pinv_no"), invNo}};
    QString discount;
    // The clause and its parameter are added together. With the flag set the statement reads
    // "total = :ptotal, discount = :pdiscount, tax = :ptax"; without it %2 is empty and the stored
    // discount stays as it is.
    if (m_layout.totalsWriteDiscount) {
        discount = QStringLiteral(" discount = :pdiscount,");
        p.insert(QStringLiteral("pdiscount"), t.headerDiscount);
    }
    db::Query::execute(m_db,
                       QStringLiteral("update %1 set total = :ptotal,%2 tax = :ptax,"
                                      " sum_total = :psum_total where inv_no = :pinv_no")
                           .arg(QLatin1String(headerTable()), discount),
                       p);
}

LineOutcome DocumentStore::saveLine(const LineWrite &line, QString *error)
{
    const QVariantMap &v = line.values;
    const QString invNo = v.value(QStringLiteral("inv_no")).toString();
    try {
        // Runs before the transaction is opened but inside the try, so a refusal comes back as
        // LineFailed with its reason in error.
        checkLine(line);
        db::Transaction t(m_db);
        QSqlRecord old;
        // Looks at the document and, for an edit, the stored line, which it leaves in old for the
        // rule below. This and the next return leave before anything is written or committed.
        if (!documentTakesLine(m_db, headerTable(), lineTable(), m_layout.oldLineColumns, invNo,
                               line.autoKey, old))
            return LineOutcome::NoLine;
        // Asked before the write, so the stock the rule reads still includes the edited line's old
        // quantity.
        const LineOutcome rule = lineRule(line, old);
        if (rule != LineOutcome::Saved)
            return rule;
        // A negative key means a new line, inserted with the full column list; an edit updates the
        // row that has the key.
        if (line.autoKey < 0) {
            insertRow(m_db, lineTable(), m_layout.lineColumns, v);
        } else {
            // The line stays in its document: everything else is rewritten.
            QStringList columns = m_layout.lineColumns;
            columns.removeAll(QStringLiteral("inv_no"));
            updateLineRow(m_db, lineTable(), columns, v, line.autoKey);
        }
        // The store's extra write and the header totals come before the commit, so a failure in
        // either also undoes the line.
        afterLineWrite(line);
        updateHeaderTotals(invNo, line.overallDiscount);
        t.commit();
        return LineOutcome::Saved;
    } catch (const ui::Failure &f) {
        // The transaction object has already gone out of scope here, uncommitted. error may be
        // null, so the text is logged in either case.
        qCWarning(lcTrade).noquote() << lineTable() << "line save failed:" << f.message();
        if (error)
            *error = f.message();
        return LineOutcome::LineFailed;
    }
}

LineOutcome DocumentStore::deleteLine(int autoKey, const QString &invNo, double overallDiscount,
                                      QString *error)
{
    try {
        db::Transaction t(m_db);
        // The look-up takes both the key and the document number, so a key belonging to another
        // document gives NoLine rather than a delete.
        const QSqlRecord old = oldLine(autoKey, invNo);
        if (old.isEmpty())
            return LineOutcome::NoLine;
        // The old row is still stored at this point, so the stock check counts it as present.
        if (!mayDelete(old))
            return LineOutcome::NotEnough;
        deleteLineRow(m_db, lineTable(), autoKey);
        // The totals are summed after the row is gone and before the commit, so the line and the
        // header change together.
        updateHeaderTotals(invNo, overallDiscount);
        t.commit();
        return LineOutcome::Saved;
    } catch (const ui::Failure &f) {
        qCWarning(lcTrade).noquote() << lineTable() << "line delete failed:" << f.message();
        if (error)
            *error = f.message();
        return LineOutcome::LineFailed;
    }
}

bool DocumentStore::deleteDocument(const QString &invNo, QString *error)
{
    // A failure in deleteEmptyHeader comes back as false with its text in error.
    return db::tryTransaction(
        m_db, [&] { deleteEmptyHeader(m_db, headerTable(), lineTable(), invNo); }, error);
}

} // namespace trade
