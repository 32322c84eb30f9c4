/*
 * Settles what a document on the older file is allowed to store: the form's kind, the stock
 * posting of a line, the next number of the series and whether stock lets a line be saved or
 * deleted. The free functions decide from their arguments alone, while the MobileStore overrides
 * read the file through the connection and kind held by DocumentStore. The two stock rules read
 * the old line by position, so they depend on the column list pro_no, pro_qty, stk_post that the
 * constructor hands to the base.
 */
#include "stock/older/MobileStore.h"
#include "db/Query.h"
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

// The tax flag picks the first or second kind of a pair: mode 3 gives 3 with "0" and 4 with "1".
// Kinds 5 and 6 do not come out of here. The flag is compared exactly, so the caller trims it
// first.
int kindOfMobileMode(int mode, const QString &fPer1)
{
    if (mode != 1 && mode != 3 && mode != 7)
        return 0;
    if (fPer1 == QLatin1String("0"))
        return mode;
    if (fPer1 == QLatin1String("1"))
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
    // Kinds 3 to 6 keep their posting when the flag is off: a line posted as 2.0 stays 2.0, while
    // a sale line falls to 0.0.
    if (kind >= 3 && kind <= 6)
        return counted ? 2.0 : previous;
    return counted ? 1.0 : 0.0;
}

// The base is initialised before m_prefix, so seriesHead still reads the full prefix before it is
// moved away.
MobileStore::MobileStore(QSqlDatabase db, int kind, QString prefix)
    // The older file is an SQLite file with VAT always added on top; its re-total leaves the
    // typed overall discount of the header as it was saved.
    : DocumentStore(std::move(db), kind, trade::seriesHead(prefix, kind),
                    {headerColumns(), lineColumns(), QStringLiteral("pro_no, pro_qty, stk_post"),
                     QStringLiteral("0"), false}),
      m_prefix(std::move(prefix))
{
}

QVariantMap MobileStore::blankHeader()
{
    return trade::blankHeader(headerColumns());
}

QString MobileStore::billKey(const QString &dueDate, const QString &partyCode) const
{
    return mobileBillKey(dueDate, m_kind, partyCode);
}

trade::NumberChoice MobileStore::takeNumber(const std::optional<QString> &firstSix)
{
    const trade::NumberChoice number = trade::numberAfter(highestNumber(), m_head, firstSix);
    // An unusable number leaves the counter as it was. The column name goes in through arg because
    // SQL cannot bind a name as a parameter.
    if (number.usable)
        db::Query::execute(m_db,
                           QStringLiteral("update que set %1 = :pnumber where que_no = :pno")
                               .arg(QLatin1String(trade::kindInfo(m_kind).counterColumn)),
                           {{QStringLiteral("pnumber"), number.number},
                            {QStringLiteral("pno"), QStringLiteral("0")}});
    return number;
}

double MobileStore::available(const QString &productNo) const
{
    return stockonhand::onHand(m_db, productNo, std::nullopt, stockonhand::Opening::Included);
}

double MobileStore::shownAvailable(const QString &productNo, int editedAuto) const
{
    // A negative editedAuto means a new line, which shows the plain stock for every kind.
    if (editedAuto >= 0 && m_kind >= 5)
        return 0;
    double shown = available(productNo);
    // With 5 available and an edited sale line of 2, the panel shows 7, the most that the line may
    // ask for.
    if (editedAuto >= 0 && isSale(m_kind))
        shown += db::Query::selectOne(m_db,
                                      QStringLiteral("select pro_qty from %1 where auto = :pauto")
                                          .arg(QLatin1String(lineTable())),
                                      {{QStringLiteral("pauto"), editedAuto}})
                     .value(0)
                     .toDouble();
    return shown;
}

void MobileStore::checkLine(const LineWrite &line) const
{
    // Text that is no number converts to 0 and so is refused like a zero quantity.
    if (line.values.value(QStringLiteral("pro_qty")).toDouble() <= 0)
        ui::fail(QStringLiteral("จำนวนต้องมากกว่า 0 ..."));
}

LineOutcome MobileStore::lineRule(const LineWrite &line, const QSqlRecord &old) const
{
    // A line that is not counted, or whose kind is neither receipt nor sale, passes without a
    // stock test.
    if (!line.counted || (!trade::isReceipt(m_kind) && !isSale(m_kind)))
        return LineOutcome::Saved;
    const QString productNo = line.values.value(QStringLiteral("pro_no")).toString();
    const double qty = line.values.value(QStringLiteral("pro_qty")).toDouble();
    // The old line's quantity counts only while it still moves this product's stock.
    const bool oldCounts = !old.isEmpty() && old.value(0).toString() == productNo &&
                           old.value(2).toDouble() == (isSale(m_kind) ? 1.0 : 2.0);
    // Stays 0 for a new line and when the edit changes the product.
    const double oldQty = oldCounts ? old.value(1).toDouble() : 0;
    const double avail = available(productNo);
    // Sale with 3 available and an old quantity of 2: a new 5 leaves 0 and is saved, a new 6
    // leaves -1. Receipt with 3 available: lowering 10 to 6 also leaves -1. The tolerance absorbs
    // the small remainders of double arithmetic.
    const double left = isSale(m_kind) ? avail + oldQty - qty : avail - oldQty + qty;
    return left >= -trade::stockTolerance ? LineOutcome::Saved : LineOutcome::NotEnough;
}

bool MobileStore::mayDelete(const QSqlRecord &old) const
{
    // Only a receipt line posted as 2.0 can be held back. With 4 available and 10 received, 4 - 10
    // = -6 refuses the delete; sale and quotation lines pass.
    return !(trade::isReceipt(m_kind) && old.value(2).toDouble() == 2.0 &&
             available(old.value(0).toString()) - old.value(1).toDouble() < -trade::stockTolerance);
}

} // namespace older
