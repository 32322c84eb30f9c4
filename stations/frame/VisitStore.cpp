/*
 * Writes the service row of a visit through its life: the insert at the screening or examined
 * step, header corrections, the move to a later step, and the delete together with its filter and
 * lap rows. The inserts and header updates take their values from headerValues, which turns a
 * VisitHeader into named parameters, and each statement picks the columns it may touch. The
 * updates return the number of rows changed, which is how a caller learns that no row matched.
 * Only deleteVisit opens a transaction itself; the other writes join whatever the caller has open.
 */
#include "stations/frame/VisitStore.h"
#include "core/Globals.h"
#include "db/Query.h"
#include "db/Transaction.h"
#include "stations/screening/FilterRecord.h"

#include <QDateTime>
#include <QSqlRecord>

namespace visitstore
{

// Joins the last two year digits, the month, the tax digit of the visit number and the customer
// number. It relies on a ten-character date with the day first: 09/04/2031, ABCD1000041 and
// customer 123 give "31" + "04" + "1" + "123", that is 31041123. mid() past the end of a text
// gives nothing, so a short date shortens the key without an error.
QString billKey(const QString &dateText, const QString &servNo, const QString &custNo)
{
    return dateText.mid(8, 2) + dateText.mid(3, 2) + servNo.mid(4, 1) + custNo;
}

// An unknown name gives a default Doctor rather than an error. The name itself is stored from the
// header's own doctorName, so it does not depend on this lookup.
Doctor lookupDoctor(const QSqlDatabase &db, const QString &name)
{
    const QSqlRecord r = db::Query::selectOne(
        db,
        QStringLiteral("select mak_no, mak_name, mak_com from maker where mak_name =:q_t_name "),
        {{QStringLiteral("q_t_name"), name}});
    if (r.isEmpty())
        return {};
    return {r.value(QStringLiteral("mak_no")).toString(),
            r.value(QStringLiteral("mak_com")).toDouble()};
}

bool hasLines(const QSqlDatabase &db, const QString &servNo)
{
    return !db::Query::selectOne(
                db, QStringLiteral(" select serv_no from service1 where serv_no =:p_no "),
                {{QStringLiteral("p_no"), servNo}})
                .isEmpty();
}

// Leaves the lines in service1 alone, so the caller must first make sure there are none. The
// filter table holds the visit number in inv_no, unlike the other two.
void deleteVisitRows(const QSqlDatabase &db, const QString &servNo)
{
    const QVariantMap no{{QStringLiteral("d_no"), servNo}};
    db::Query::execute(db, QStringLiteral(" delete from filter  where inv_no =:d_no "), no);
    db::Query::execute(db, QStringLiteral(" delete from lap  where serv_no =:d_no "), no);
    db::Query::execute(db, QStringLiteral(" delete from service  where serv_no =:d_no "), no);
}

VisitDelete deleteVisit(const QSqlDatabase &db, const QString &servNo,
                        const visitnum::Series &series)
{
    VisitDelete outcome = VisitDelete::Deleted;
    // The test is repeated under the write lock: a line saved since the question would be left
    // without its visit.
    db::inTransaction(db, [&] {
        if (hasLines(db, servNo)) {
            outcome = VisitDelete::HasLines;
            return; // nothing written: the commit ends the transaction
        }
        deleteVisitRows(db, servNo);
        // Must follow the delete: lastNumber reads the service table and would otherwise still
        // find the visit being removed.
        visitnum::recomputeCounter(db, series);
    });
    return outcome;
}

// The step moves only if the visit is still at from. When two desks both end step 0, the first
// changes one row and the second gets 0, leaving the end time of the first in place.
int endStep(const QSqlDatabase &db, const QString &servNo, int from, int to, const QString &endTime)
{
    return db::Query::execute(db,
                              QStringLiteral(" update service  set  end_service=:pend_service, "
                                             "process=:pprocess   where serv_no =:pserv_no "
                                             " and process =:pfrom "),
                              {{QStringLiteral("pend_service"), endTime},
                               {QStringLiteral("pprocess"), to},
                               {QStringLiteral("pserv_no"), servNo},
                               {QStringLiteral("pfrom"), from}});
}

namespace
{

// The columns of a station's save, in the order of the new visit's insert.
const QStringList headerColumns{
    "pbill",     "of_no",     "serv_date",     "cust_no",    "cust_name",
    "cust_card", "cust_cre",  "discount",      "sdisc",      "tax",
    "stax",      "damage",    "sickness",      "sick_group", "recieve_no",
    "room_no",   "maker_no",  "maker_name",    "maker_perc", "for_maker",
    "eval_date", "fini_date", "recv_date",     "due_date",   "sum",
    "total",     "rem",       "rem2",          "earnest",    "service",
    "spart",     "fp",        "f_ok",          "fg_ok",      "warn_term",
    "warn_date", "spr_no",    "type_business", "serv_time"};

QString saveTime()
{
    // Sortable text: the payment counter orders its list by it.
    return QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

// Every column of the header under its parameter name (":p" + the column); every text as
// text, an empty one included.
QVariantMap headerValues(const VisitHeader &h)
{
    // Columns bound to this, like those given a fixed 0, are reset whenever the whole header is
    // written, so rewriteHeader clears them on an existing visit too. It also sets serv_time to
    // the moment of the rewrite.
    const QString empty = QStringLiteral("");
    return screening::nonNullTexts({
        {QStringLiteral("pserv_no"), h.servNo},
        {QStringLiteral("ppbill"), billKey(h.date, h.servNo, h.custNo)},
        {QStringLiteral("pof_no"), h.ofNo},
        {QStringLiteral("pserv_date"), h.date},
        {QStringLiteral("pcust_no"), h.custNo},
        {QStringLiteral("pcust_name"), h.custName},
        {QStringLiteral("pcust_card"), h.custCard},
        {QStringLiteral("pcust_cre"), h.credit},
        {QStringLiteral("pdiscount"), h.discount},
        {QStringLiteral("psdisc"), h.totals.discount},
        {QStringLiteral("ptax"), h.taxRate},
        {QStringLiteral("pstax"), h.totals.vat},
        {QStringLiteral("pdamage"), h.symptoms},
        {QStringLiteral("psickness"), h.disease},
        {QStringLiteral("psick_group"), h.diseaseGroup},
        {QStringLiteral("precieve_no"), empty},
        {QStringLiteral("proom_no"), h.roomNo},
        {QStringLiteral("pmaker_no"), h.doctor.code},
        {QStringLiteral("pmaker_name"), h.doctorName},
        {QStringLiteral("pmaker_perc"), h.doctor.share},
        {QStringLiteral("pfor_maker"), stations::doctorShare(h.doctor.share, h.totals.net)},
        {QStringLiteral("peval_date"), empty},
        {QStringLiteral("pfini_date"), empty},
        {QStringLiteral("precv_date"), empty},
        {QStringLiteral("pdue_date"), h.dueDate},
        {QStringLiteral("psum"), h.totals.sum},
        {QStringLiteral("ptotal"), h.totals.total},
        {QStringLiteral("prem"), h.findings},
        {QStringLiteral("prem2"), h.treatment},
        {QStringLiteral("pearnest"), 0},
        {QStringLiteral("pservice"), 0},
        {QStringLiteral("pspart"), 0},
        {QStringLiteral("pfp"), empty},
        {QStringLiteral("pf_ok"), empty},
        {QStringLiteral("pfg_ok"), settledFlag(h.credit)},
        {QStringLiteral("pwarn_term"), empty},
        {QStringLiteral("pwarn_date"), empty},
        {QStringLiteral("pspr_no"), QStringLiteral("0")},
        {QStringLiteral("ptype_business"), h.goodsKind},
        {QStringLiteral("pserv_time"), saveTime()},
    });
}

// The columns process and end_service are named here and not in headerColumns, because
// rewriteHeader uses that list and must not change them. The caller therefore has to add pprocess
// and pend_service to the map, as headerValues does not supply them. Columns and parameters are
// joined from the same list in the same order, so they stay paired.
void insertVisit(const QSqlDatabase &db, const QVariantMap &values)
{
    QStringList params;
    for (const QString &c : headerColumns)
        params << QStringLiteral(":p") + c;
    db::Query::execute(db,
                       QStringLiteral(" insert into service (serv_no, process, end_service, ") +
                           headerColumns.join(QStringLiteral(", ")) +
                           QStringLiteral(") values (:pserv_no, :pprocess, :pend_service, ") +
                           params.join(QStringLiteral(", ")) + QStringLiteral(") "),
                       values);
}

} // namespace

// Only the exact text for cash counts as settled; any other credit text, an empty one included,
// gives 0.
int settledFlag(const QString &credit)
{
    return credit == QStringLiteral("สด") ? 1 : 0;
}

void insertScreenedVisit(const QSqlDatabase &db, const VisitHeader &header)
{
    QVariantMap values = headerValues(header);
    // QVariantMap::insert replaces a value already under the key, so the lines below override what
    // headerValues put in for spr_no and serv_time.
    values.insert(QStringLiteral("pprocess"), 0);
    // No product of the visit yet; the desk has no goods-kind choice either, so its header
    // leaves type_business empty.
    values.insert(QStringLiteral("pspr_no"), QStringLiteral(""));
    // These two go in after headerValues has run, because its nonNullTexts step is there to keep
    // nulls out of the texts. A typed null string is bound as NULL, so a visit that is only
    // screened has neither a save time nor an end time.
    values.insert(QStringLiteral("pserv_time"), QVariant(QMetaType::fromType<QString>()));
    values.insert(QStringLiteral("pend_service"), QVariant(QMetaType::fromType<QString>()));
    insertVisit(db, values);
}

void insertExaminedVisit(const QSqlDatabase &db, const VisitHeader &header, const QString &endTime)
{
    // Unlike the screened insert, this keeps the current serv_time and the "0" in spr_no that
    // headerValues supplies.
    QVariantMap values = headerValues(header);
    values.insert(QStringLiteral("pprocess"), 1);
    values.insert(QStringLiteral("pend_service"), endTime);
    insertVisit(db, values);
}

// Writes every column of headerColumns, the money columns included, so the header passed in must
// be complete: a member left at its default overwrites the stored value. The step and end time
// stay as they are, and 0 comes back when the visit no longer exists.
int rewriteHeader(const QSqlDatabase &db, const VisitHeader &header)
{
    QStringList sets;
    for (const QString &c : headerColumns)
        sets << c + QStringLiteral("=:p") + c;
    return db::Query::execute(db,
                              QStringLiteral(" update service  set  ") +
                                  sets.join(QStringLiteral(",")) +
                                  QStringLiteral(" where serv_no =:pserv_no "),
                              headerValues(header));
}

// Touches only what the screening desk enters, so the findings, treatment, disease and visit
// totals already stored survive. It puts the visit back to step 0 whatever step it was at. The
// credit text and fg_ok are written together because the flag is derived from that text. The map
// holds more values than this statement names.
int correctScreenedVisit(const QSqlDatabase &db, const VisitHeader &header)
{
    return db::Query::execute(
        db,
        QStringLiteral(" update service set pbill =:ppbill, of_no =:pof_no,"
                       " serv_date =:pserv_date, cust_no =:pcust_no,"
                       " cust_name =:pcust_name, cust_card =:pcust_card,"
                       " cust_cre =:pcust_cre, damage =:pdamage, room_no =:proom_no,"
                       " maker_no =:pmaker_no, maker_name =:pmaker_name,"
                       " maker_perc =:pmaker_perc, due_date =:pdue_date,"
                       " process = 0, fg_ok =:pfg_ok "
                       " where serv_no =:pserv_no "),
        headerValues(header));
}

} // namespace visitstore
