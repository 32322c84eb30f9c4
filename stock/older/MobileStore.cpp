#include "stock/older/MobileStore.h"
#include "core/ClinicSettings.h"
#include "db/Dialect.h"
#include "db/Query.h"
#include "db/Transaction.h"
#include "platform/ui/Guard.h"
#include "registers/StockOnHand.h"
#include "stock/TradeKinds.h"
#include "stock/TradeStore.h"

namespace older
{

namespace
{

bool isSale(int kind)
{
    return kind == 1 || kind == 2;
}

// What a line save and delete read of the line they replace.
const QString oldLineColumns = QStringLiteral("pro_no, pro_qty, stk_post");
} // namespace

const QStringList &headerColumns()
{
    static const QStringList c{
        "inv_no",    "of_no",     "ret_no",    "ref_bill",  "p_bill",    "inv_type",   "inv_date",
        "warn_date", "ret_date",  "cust_no",   "cust_name", "cust_card", "cust_birth", "sale_no",
        "sale_name", "ref_order", "tax_rate",  "total",     "tax",       "sum_total",  "due_date",
        "get_bill",  "fg_bill",   "get_money", "fg_money",  "money_ok",  "fg_ok",      "cust_cre",
        "cust_disc", "earn",      "discount",  "id_code2",  "id_code3",  "id_code4",   "id_code1",
        "fp",        "fg_end",    "fg_bye",    "inv_time"};
    return c;
}

const QStringList &lineColumns()
{
    static const QStringList c{
        "inv_no",     "pro_no", "pro_name",  "attrib",   "attrib2",  "pro_qty",   "pro_unit",
        "unit_price", "earn",   "warn_date", "discount", "v_status", "price",     "s_price",
        "fg_bill",    "p_bill", "tax_rate",  "tax",      "total",    "cut_stock", "stk_post"};
    return c;
}

int kindOfMobileMode(int mode, const QString &fPer1)
{
    if (mode != 1 && mode != 3 && mode != 7)
        return 0;
    const clinic::TaxMode tax = clinic::TaxMode::of(fPer1);
    if (tax.isLumpSum())
        return mode;
    if (tax.isVatCode())
        return mode + 1;
    return 0;
}

QString mobileBillKey(const QString &dueDate, int kind, const QString &partyCode)
{
    // The shared key less its leading "0".
    return trade::billKey(dueDate, kind, partyCode).mid(1);
}

double mobileLinePosting(int kind, bool counted, double previous)
{
    // Quotation lines always carry the quotation value, so no count of stock can take them.
    if (kind == 7 || kind == 8)
        return trade::kindInfo(kind).stockPost;
    if (kind >= 3 && kind <= 6)
        return counted ? 2.0 : previous;
    return counted ? 1.0 : 0.0;
}

MobileStore::MobileStore(QSqlDatabase db, int kind, QString prefix)
    : m_db(std::move(db)), m_kind(kind), m_prefix(std::move(prefix)),
      m_head(trade::seriesHead(m_prefix, kind))
{
}

const char *MobileStore::headerTable() const
{
    return trade::kindInfo(m_kind).headerTable;
}

const char *MobileStore::lineTable() const
{
    return trade::kindInfo(m_kind).lineTable;
}

const char *MobileStore::partyTable() const
{
    return trade::kindInfo(m_kind).partyTable;
}

QString MobileStore::seriesFilter() const
{
    // The older file is an SQLite file: its substring takes (text, start, length).
    return QStringLiteral("%1(inv_no, 1, 5) = :phead").arg(db::Dialect::of(m_db).substr());
}

QStringList MobileStore::seriesNumbers() const
{
    db::Query q(m_db);
    q.setSql(QStringLiteral("select inv_no from %1 where %2 order by inv_no")
                 .arg(QLatin1String(headerTable()), seriesFilter()));
    q.setParam(QStringLiteral("phead"), m_head);
    q.open();
    QStringList out;
    for (int r = 0; r < q.recordCount(); ++r)
        out << q.value(r, 0).toString();
    return out;
}

QString MobileStore::highestNumber() const
{
    const QSqlRecord r =
        db::Query::selectOne(m_db,
                             QStringLiteral("select max(inv_no) from %1 where %2")
                                 .arg(QLatin1String(headerTable()), seriesFilter()),
                             {{QStringLiteral("phead"), m_head}});
    return r.isEmpty() ? QString() : r.value(0).toString();
}

QVariantMap MobileStore::blankHeader()
{
    return trade::blankHeader(headerColumns());
}

QVariantMap MobileStore::header(const QString &invNo) const
{
    return trade::headerRow(m_db, headerTable(), invNo);
}

QSqlRecord MobileStore::party(const QString &code) const
{
    return trade::partyRow(m_db, partyTable(), code);
}

trade::DocumentTotals MobileStore::retotal(const QString &invNo, double overallDiscount) const
{
    // VAT is always added on top on this file.
    return trade::retotalLines(m_db, lineTable(), invNo, m_kind, QStringLiteral("0"),
                               overallDiscount);
}

MobileStore::HeaderOutcome
MobileStore::addHeader(QVariantMap &values, const std::optional<QString> &firstSix, QString *error)
{
    return trade::addNumberedHeader(
        m_db, headerTable(), headerColumns(), values,
        [&] {
            const trade::NumberChoice number =
                trade::numberAfter(highestNumber(), m_head, firstSix);
            if (number.usable)
                db::Query::execute(
                    m_db,
                    QStringLiteral("update que set %1 = :pnumber where que_no = :pno")
                        .arg(QLatin1String(trade::kindInfo(m_kind).counterColumn)),
                    {{QStringLiteral("pnumber"), number.number},
                     {QStringLiteral("pno"), QStringLiteral("0")}});
            return number;
        },
        error);
}

MobileStore::HeaderOutcome MobileStore::updateHeader(const QVariantMap &values, QString *error)
{
    return trade::updateHeaderRow(m_db, headerTable(), headerColumns(), values, error);
}

double MobileStore::available(const QString &productNo) const
{
    return stockonhand::onHand(m_db, productNo, std::nullopt, stockonhand::Opening::Included);
}

double MobileStore::shownAvailable(const QString &productNo, int editedAuto) const
{
    if (editedAuto >= 0 && m_kind >= 5)
        return 0;
    double shown = available(productNo);
    if (editedAuto >= 0 && isSale(m_kind))
        shown += db::Query::selectOne(m_db,
                                      QStringLiteral("select pro_qty from %1 where auto = :pauto")
                                          .arg(QLatin1String(lineTable())),
                                      {{QStringLiteral("pauto"), editedAuto}})
                     .value(0)
                     .toDouble();
    return shown;
}

bool MobileStore::stockAllows(const LineWrite &line, const QSqlRecord &old) const
{
    if (!line.counted || (!trade::isReceipt(m_kind) && !isSale(m_kind)))
        return true;
    const QString productNo = line.values.value(QStringLiteral("pro_no")).toString();
    const double qty = line.values.value(QStringLiteral("pro_qty")).toDouble();
    // The old line's quantity counts only while it still moves this product's stock.
    const bool oldCounts = !old.isEmpty() && old.value(0).toString() == productNo &&
                           old.value(2).toDouble() == (isSale(m_kind) ? 1.0 : 2.0);
    const double oldQty = oldCounts ? old.value(1).toDouble() : 0;
    const double avail = available(productNo);
    if (isSale(m_kind))
        return avail + oldQty - qty >= -trade::stockTolerance;
    return avail - oldQty + qty >= -trade::stockTolerance;
}

QSqlRecord MobileStore::oldLine(int autoKey, const QString &invNo) const
{
    return trade::lineOfDocument(m_db, lineTable(), oldLineColumns, autoKey, invNo);
}

LineOutcome MobileStore::saveLine(const LineWrite &line, QString *error)
{
    const QVariantMap &v = line.values;
    const QString invNo = v.value(QStringLiteral("inv_no")).toString();
    const bool adding = line.autoKey < 0;
    try {
        if (v.value(QStringLiteral("pro_qty")).toDouble() <= 0)
            ui::fail(QStringLiteral("จำนวนต้องมากกว่า 0 ..."));
        db::Transaction t(m_db);
        QSqlRecord old;
        if (!trade::documentTakesLine(m_db, headerTable(), lineTable(), oldLineColumns, invNo,
                                      line.autoKey, old))
            return LineOutcome::NoLine;
        if (!stockAllows(line, old))
            return LineOutcome::NotEnough;
        if (adding) {
            trade::insertRow(m_db, lineTable(), lineColumns(), v);
        } else {
            trade::updateLineRow(m_db, lineTable(), lineColumns(), v, line.autoKey);
        }
        updateHeaderTotals(invNo, line.overallDiscount);
        t.commit();
        return LineOutcome::Saved;
    } catch (const ui::Failure &f) {
        if (error)
            *error = f.message();
        return LineOutcome::LineFailed;
    }
}

LineOutcome MobileStore::deleteLine(int autoKey, const QString &invNo, double overallDiscount,
                                    QString *error)
{
    try {
        db::Transaction t(m_db);
        const QSqlRecord old = oldLine(autoKey, invNo);
        if (old.isEmpty())
            return LineOutcome::NoLine;
        // As on the stock-receipt form: a received quantity that is already sold stays.
        if (trade::isReceipt(m_kind) && old.value(2).toDouble() == 2.0 &&
            available(old.value(0).toString()) - old.value(1).toDouble() < -trade::stockTolerance)
            return LineOutcome::NotEnough;
        trade::deleteLineRow(m_db, lineTable(), autoKey);
        updateHeaderTotals(invNo, overallDiscount);
        t.commit();
        return LineOutcome::Saved;
    } catch (const ui::Failure &f) {
        if (error)
            *error = f.message();
        return LineOutcome::LineFailed;
    }
}

void MobileStore::updateHeaderTotals(const QString &invNo, double overallDiscount)
{
    const trade::DocumentTotals t = retotal(invNo, overallDiscount);
    db::Query::execute(m_db,
                       QStringLiteral("update %1 set inv_no = :pinv_no, total = :ptotal,"
                                      " tax = :ptax, sum_total = :psum_total"
                                      " where inv_no = :pinv_no")
                           .arg(QLatin1String(headerTable())),
                       {{QStringLiteral("ptotal"), t.netSum},
                        {QStringLiteral("ptax"), t.tax},
                        {QStringLiteral("psum_total"), t.grandTotal},
                        {QStringLiteral("pinv_no"), invNo}});
}

int MobileStore::lineCount(const QString &invNo) const
{
    return trade::lineCount(m_db, lineTable(), invNo);
}

bool MobileStore::deleteDocument(const QString &invNo, QString *error)
{
    return db::tryTransaction(
        m_db, [&] { trade::deleteEmptyHeader(m_db, headerTable(), lineTable(), invNo); }, error);
}

} // namespace older
