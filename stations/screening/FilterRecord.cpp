/*
 * Reads and writes the screening rows of a visit with named parameters. The insert and the update
 * both take their values from paramsOf, so a new typed column needs a place there and in both
 * statements. Drawing a queue number and storing it are two separate calls, which the saving code
 * has to make together.
 */
#include "stations/screening/FilterRecord.h"
#include "db/Query.h"

namespace screening
{

namespace
{

// The map carries exactly the names that both statements use. etc4 goes in as a null text and
// leaves nonNullTexts as an empty one.
QVariantMap paramsOf(const Record &r)
{
    const Measurements &v = r.values;
    return nonNullTexts({{"pinv_no", r.invNo},
                         {"pinv_date", r.invDate},
                         {"pfilter_que", r.queue},
                         {"pcust_no", r.custNo},
                         {"pweight", v.weight},
                         {"pheight", v.height},
                         {"psys", v.sys},
                         {"pdia", v.dia},
                         {"ppulse", v.pulse},
                         {"petc1", v.etc1},
                         {"petc2", v.etc2},
                         {"petc3", v.etc3},
                         {"petc4", QString()},
                         {"premark", v.remark}});
}

} // namespace

// The map is taken by value, so the caller's copy stays as it was. Only null strings change:
// QString() becomes "", while "60" and the integer 7 pass through untouched.
QVariantMap nonNullTexts(QVariantMap params)
{
    for (QVariant &v : params)
        if (v.typeId() == QMetaType::QString && v.toString().isNull())
            v = QStringLiteral("");
    return params;
}

// A visit without a row gives the default Record: found is false, the queue is 0 and the texts are
// null. The select has no order by, so first and last mean the order in which the database returns
// the rows.
Record readRecord(QSqlDatabase db, const QString &invNo, Pick pick)
{
    db::Query q(db);
    q.setSql(" select * from filter where inv_no =:pinv_no ");
    q.setParam("pinv_no", invNo);
    q.open();
    Record r;
    if (q.isEmpty())
        return r;
    if (pick == Pick::Last)
        q.last();
    r.found = true;
    r.invNo = q.text("inv_no");
    r.invDate = q.text("inv_date");
    r.custNo = q.text("cust_no");
    r.queue = q.integer("filter_que");
    Measurements &v = r.values;
    v.weight = q.text("weight");
    v.height = q.text("height");
    v.sys = q.text("sys");
    v.dia = q.text("dia");
    v.pulse = q.text("pulse");
    v.etc1 = q.text("etc1");
    v.etc2 = q.text("etc2");
    v.etc3 = q.text("etc3");
    v.remark = q.text("remark");
    v.glucose = q.text("glucose");
    v.tg = q.text("tg");
    v.chol_hdl = q.text("chol_hdl");
    v.chol_ldl = q.text("chol_ldl");
    return r;
}

// Only reads the counter; the caller must store the result with writeQueueCounter. A stored 41
// gives 42, and a missing row or a NULL counts as 0 and gives 1.
int nextQueueNumber(QSqlDatabase db)
{
    const QSqlRecord row = db::Query::selectOne(db, " select filter_que from meter_filter ");
    return (row.isEmpty() ? 0 : row.value(0).toInt()) + 1;
}

// There is no where clause because meter_filter is used as a single counter row. The statement
// updates and does not insert.
void writeQueueCounter(QSqlDatabase db, int queue)
{
    db::Query::execute(db, " update meter_filter set filter_que =:pfilter_que ",
                       {{"pfilter_que", queue}});
}

void insertRecord(QSqlDatabase db, const Record &record)
{
    db::Query::execute(db,
                       " insert into filter (inv_no, inv_date, filter_que, cust_no, weight,"
                       " height, sys, dia, pulse, etc1, etc2, etc3, etc4, remark) "
                       " values (:pinv_no, :pinv_date, :pfilter_que, :pcust_no, :pweight,"
                       " :pheight, :psys, :pdia, :ppulse, :petc1, :petc2, :petc3, :petc4,"
                       " :premark) ",
                       paramsOf(record));
}

// The visit number is only the key here, so this call cannot move a record to another visit.
int updateRecords(QSqlDatabase db, const Record &record)
{
    return db::Query::execute(db,
                              " update filter set inv_date =:pinv_date,"
                              " filter_que =:pfilter_que, cust_no =:pcust_no,"
                              " weight =:pweight, height =:pheight, sys =:psys, dia =:pdia,"
                              " pulse =:ppulse, etc1 =:petc1, etc2 =:petc2, etc3 =:petc3,"
                              " etc4 =:petc4, remark =:premark "
                              " where inv_no =:pinv_no ",
                              paramsOf(record));
}

} // namespace screening
