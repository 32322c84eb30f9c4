#include "stations/frame/VisitStore.h"
#include "core/Globals.h"
#include "db/Query.h"
#include "db/Transaction.h"

#include <QSqlRecord>

namespace visitstore
{

QString billKey(const QString &dateText, const QString &servNo, const QString &custNo)
{
    return dateText.mid(8, 2) + dateText.mid(3, 2) + servNo.mid(4, 1) + custNo;
}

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
        visitnum::recomputeCounter(db, series);
    });
    return outcome;
}

int updateStationHeader(const QSqlDatabase &db, const QVariantMap &values)
{
    return db::Query::execute(
        db,
        QStringLiteral(" update service  set  pbill=:ppbill,of_no=:pof_no,serv_date=:pserv_date, "
                       " cust_no=:pcust_no,cust_name=:pcust_name,cust_card=:pcust_card,"
                       "cust_cre=:pcust_cre,discount=:pdiscount, "
                       " sdisc=:psdisc,tax=:ptax,stax=:pstax, "
                       " damage=:pdamage,sickness=:psickness,sick_group=:psick_group,"
                       "recieve_no=:precieve_no,room_no=:proom_no,maker_no=:pmaker_no,"
                       "maker_name=:pmaker_name,maker_perc=:pmaker_perc, "
                       " for_maker=:pfor_maker,eval_date=:peval_date,fini_date=:pfini_date,"
                       "recv_date=:precv_date,due_date=:pdue_date, "
                       " sum=:psum,total=:ptotal,rem=:prem, "
                       " rem2=:prem2,earnest=:pearnest,service=:pservice,spart=:pspart, "
                       " fp=:pfp,f_ok=:pf_ok,fg_ok=:pfg_ok,warn_term=:pwarn_term,"
                       "warn_date=:pwarn_date, "
                       " spr_no=:pspr_no,type_business=:ptype_business,serv_time=:pserv_time "
                       " where serv_no =:pserv_no "),
        values);
}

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

void insertScreeningVisit(const QSqlDatabase &db, const QVariantMap &values)
{
    db::Query::execute(
        db,
        QStringLiteral(" insert into service (serv_no, pbill, of_no, serv_date, cust_no, cust_name,"
                       " cust_card, cust_cre, discount, sdisc, tax, stax, damage, sickness,"
                       " sick_Group, recieve_no, room_no, maker_no, maker_name, maker_perc,"
                       " for_maker, eval_date, fini_date, recv_date, due_date, sum, total, process,"
                       " rem, rem2, earnest, service, spart, fp, f_ok, fg_ok, warn_term, warn_date,"
                       " spr_no, type_business) "
                       " values (:pserv_no, :ppbill, :pof_no, :pserv_date, :pcust_no, :pcust_name,"
                       " :pcust_card, :pcust_cre, :pzero, :pzero, :ptax, :pzero, :pdamage, :pempty,"
                       " :pempty, :pempty, :proom_no, :pmaker_no, :pmaker_name, :pmaker_perc,"
                       " :pzero, :pempty, :pempty, :pempty, :pdue_date, :pzero, :pzero, :pzero,"
                       " :pempty, :pempty, :pzero, :pzero, :pzero, :pempty, :pempty, :pfg_ok,"
                       " :pempty, :pempty, :pempty, :pempty) "),
        values);
}

int updateScreeningVisit(const QSqlDatabase &db, const QVariantMap &values)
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
        values);
}

} // namespace visitstore
