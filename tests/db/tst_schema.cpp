// What the tables promise the forms: the single rows exist from the start, keys refuse what
// would make two rows one, and the station lists, stock sums and date ranges are answered
// from an index rather than by reading every visit.

#include "db/Connection.h"
#include "db/Dialect.h"
#include "db/Query.h"
#include "db/Schema.h"
#include "platform/ui/Guard.h"
#include "tests/fixtures/DataFolderFixture.h"

#include <QtTest>

using testing::DataFolderFixture;

class SchemaTest : public QObject
{
    Q_OBJECT
private slots:
    void singleRowsExist_data();
    void singleRowsExist();
    void visitNumberIsUnique();
    void registerCodesUniqueWithoutRegardToCase_data();
    void registerCodesUniqueWithoutRegardToCase();
    void fractionsKeptWhereAmountsAre();
    void listsAndSumsUseAnIndex_data();
    void listsAndSumsUseAnIndex();
    void dateRangeAcrossTheYearEnd_data();
    void dateRangeAcrossTheYearEnd();
    void brokenScriptCreatesNothing();
};

namespace
{
QString plan(QSqlDatabase d, const QString &sql)
{
    db::Query q(d);
    q.setSql(QStringLiteral("EXPLAIN QUERY PLAN ") + sql);
    q.open();
    QStringList steps;
    for (q.first(); !q.eof(); q.next())
        steps << q.text(QStringLiteral("detail"));
    return steps.join(QStringLiteral(" | "));
}
} // namespace

void SchemaTest::singleRowsExist_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("sql");
    QTest::newRow("visit counter") << "clinic.db"
                                   << "select count(*) from que where que_id = 1 and que_no = '0' "
                                      "and of_no = '000' and que_srv_n = ''";
    QTest::newRow("station settings")
        << "clinic.db"
        << "select count(*) from servsys where f_per1 = '0' and length(prefix1) = 4 "
           "and length(prefix2) = 4 and length(prefix3) = 4 and length(prefix4) = 4";
    QTest::newRow("clinic header") << "clinic.db"
                                   << "select count(*) from norvasys where of_no = '000' "
                                      "and auto_cust = '0'";
    QTest::newRow("screening queue") << "clinic.db"
                                     << "select count(*) from meter_filter where filter_que = 0";
    QTest::newRow("price breaks") << "clinic.db"
                                  << "select count(*) from scale where scale1 = 0";
    QTest::newRow("first user") << "clinic.db"
                                << "select count(*) from market where ac1 = 1 and passwd <> ''";
    QTest::newRow("older counter") << "dat_clinic.abs"
                                   << "select count(*) from que where que_id = 1 and que_no = '0'";
    QTest::newRow("older settings") << "dat_clinic.abs"
                                    << "select count(*) from sevrsys where f_per1 = '0'";
    QTest::newRow("older header") << "dat_clinic.abs"
                                  << "select count(*) from norvasys where of_no = '000' "
                                     "and length(prefix8) = 4";
}

void SchemaTest::singleRowsExist()
{
    QFETCH(QString, file);
    QFETCH(QString, sql);
    DataFolderFixture f;
    const QString name = db::uniqueConnectionName("schema");
    {
        QSqlDatabase d = db::openSqliteFile(f.dataPath() + file, name);
        QCOMPARE(db::Query::selectOne(d, sql).value(0).toInt(), 1);
        QCOMPARE(db::Query::selectOne(d, sql.section(" where ", 0, 0)).value(0).toInt(), 1);
    }
    db::removeConnection(name);
}

void SchemaTest::visitNumberIsUnique()
{
    DataFolderFixture f;
    const QString insert =
        "insert into service (serv_no, serv_date, process) values (:p, '01/02/2568', 0)";
    f.exec(insert, {{"p", "SERV1000001"}});
    QVERIFY_THROWS_EXCEPTION(ui::Failure, f.exec(insert, {{"p", "SERV1000001"}}));
    QCOMPARE(f.scalar("select count(*) from service").toInt(), 1);
}

void SchemaTest::registerCodesUniqueWithoutRegardToCase_data()
{
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("column");
    QTest::newRow("patients") << "customer"
                              << "CUST_NO";
    QTest::newRow("suppliers") << "supply"
                               << "CUST_NO";
    QTest::newRow("staff") << "sale"
                           << "SALE_NO";
    QTest::newRow("doctors") << "maker"
                             << "MAK_NO";
    QTest::newRow("products") << "product"
                              << "PRO_NO";
    QTest::newRow("rooms") << "room"
                           << "room_no";
    QTest::newRow("lab tests") << "lap_table"
                               << "LAP_NO";
}

void SchemaTest::registerCodesUniqueWithoutRegardToCase()
{
    QFETCH(QString, table);
    QFETCH(QString, column);
    DataFolderFixture f;
    const int before = f.scalar("select count(*) from " + table).toInt();
    const QString insert = QString("insert into %1 (%2) values (:p)").arg(table, column);
    f.exec(insert, {{"p", "ab01"}});
    f.exec(insert, {{"p", "ab02"}});
    QVERIFY_THROWS_EXCEPTION(ui::Failure, f.exec(insert, {{"p", "AB01"}}));
    QVERIFY_THROWS_EXCEPTION(ui::Failure, f.exec(insert, {{"p", "ab01"}}));
    QCOMPARE(f.scalar("select count(*) from " + table).toInt(), before + 2);
}

void SchemaTest::fractionsKeptWhereAmountsAre()
{
    DataFolderFixture f;
    f.exec("insert into service (serv_no, stax, sum, total, maker_perc) "
           "values ('SERV2000001', 12.25, 175.5, 187.75, 12.5)");
    QCOMPARE(f.scalar("select stax from service").toDouble(), 12.25);
    QCOMPARE(f.scalar("select typeof(stax) || typeof(total) from service").toString(),
             QString("realreal"));
}

void SchemaTest::listsAndSumsUseAnIndex_data()
{
    const QString servDate = db::sortableDate("serv_date", "3");
    const QString invDate = db::sortableDate("inv_date", "3");
    QTest::addColumn<QString>("sql");
    QTest::addColumn<QString>("index");
    QTest::newRow("examination queue")
        << QString("select * from service where process = 0 and %1 between :d1 and :d2 "
                   "and room_no = :proom")
               .arg(servDate)
        << "service_queue";
    QTest::newRow("visits of a date range")
        << QString("select * from service where %1 between :d1 and :d2").arg(servDate)
        << "service_date";
    QTest::newRow("payment counter") << "select * from service where process = 2 order by serv_time"
                                     << "service_counter";
    QTest::newRow("lines of a visit")
        << "select * from service1 where serv_no = :pserv_no order by auto"
        << "service1_visit";
    QTest::newRow("dispensed from a lot")
        << "select sum(qty) from service1 where spr_no = :p and attrib = :l and stk_post = 1"
        << "service1_stock";
    QTest::newRow("received into a lot")
        << "select sum(pro_qty) from order1 where pro_no = :p and attrib = :l and stk_post = 2"
        << "order1_stock";
    QTest::newRow("sold from a lot")
        << "select sum(pro_qty) from invoice1 where pro_no = :p and attrib = :l and stk_post = 1"
        << "invoice1_stock";
    QTest::newRow("receipts of a date range")
        << QString("select * from order0 where %1 between :d1 and :d2").arg(invDate)
        << "order0_date";
    QTest::newRow("patient by code") << "select * from customer where cust_no = :p"
                                     << "customer_code";
    QTest::newRow("screening record of a visit") << "select * from filter where inv_no = :p"
                                                 << "filter_visit";
    QTest::newRow("screening list of the series and days")
        << QString("select * from service where substr(serv_no,1,5) = :head_bill and %1 between"
                   " :pdate1 and :pdate2 order by serv_no")
               .arg(servDate)
        << "service_series_date";
    QTest::newRow("visit search of the queue's days and room")
        << QString("select cust_card, serv_no, serv_date, cust_name from service where"
                   " substr(serv_no,1,5) = :p_prefix and %1 between :mBegin and :mEnd and"
                   " room_no <> :p_room order by cust_name")
               .arg(servDate)
        << "service_series_date";
    QTest::newRow("visit search of the series by name, a page")
        << "select * from (select cust_card, serv_no, serv_date, cust_name from service where"
           " substr(serv_no,1,5) = :p_prefix order by cust_name) as w limit 200 offset 400"
        << "service_series_name";
    QTest::newRow("visit search of the series by ID number, a page")
        << "select * from (select cust_card, serv_no, serv_date, cust_name from service where"
           " substr(serv_no,1,5) = :p_prefix order by cust_card) as w limit 200 offset 0"
        << "service_series_card";
    QTest::newRow("patient pick page by name, a page")
        << "select * from (select cust_no, cust_name, cust_card from customer order by"
           " cust_name) as w limit 200 offset 0"
        << "customer_name";
    QTest::newRow("patient located by name")
        << "select count(*) from (select cust_no, cust_name, cust_card from customer) as w"
           " where cust_name < :v"
        << "customer_name";
    QTest::newRow("visit located by name in the series")
        << "select count(*) from (select cust_card, serv_no, serv_date, cust_name from service"
           " where substr(serv_no,1,5) = :p_prefix) as w where cust_name < :v"
        << "service_series_name";
    QTest::newRow("doctor panel by name") << "select mak_no, mak_name from maker order by mak_name"
                                          << "maker_name";
    QTest::newRow("disease page") << "select sickness, sick_group from sickness order by sickness"
                                  << "sickness_name";
    QTest::newRow("stock on hand of a lot")
        << "select qty from stock_balance where pro_no = :p and attrib = :l"
        << "sqlite_autoindex_stock_balance_1";
}

void SchemaTest::listsAndSumsUseAnIndex()
{
    QFETCH(QString, sql);
    QFETCH(QString, index);
    DataFolderFixture f;
    const QString steps = plan(f.db(), sql);
    QVERIFY2(steps.contains("INDEX " + index), qPrintable(steps));
}

void SchemaTest::dateRangeAcrossTheYearEnd_data()
{
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<QStringList>("visits");
    QTest::newRow("the last days of a year and the first of the next")
        << "25671230"
        << "25680102" << QStringList{"SERV1000002", "SERV1000003"};
    QTest::newRow("one day") << "25680102"
                             << "25680102" << QStringList{"SERV1000003"};
    QTest::newRow("whole next year") << "25680101"
                                     << "25681231" << QStringList{"SERV1000003", "SERV1000004"};
}

void SchemaTest::dateRangeAcrossTheYearEnd()
{
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(QStringList, visits);
    DataFolderFixture f;
    const QStringList dates{"15/12/2567", "31/12/2567", "02/01/2568", "01/02/2568"};
    for (int i = 0; i < dates.size(); ++i)
        f.exec("insert into service (serv_no, serv_date, process) values (:p, :d, 0)",
               {{"p", QString("SERV100000%1").arg(i + 1)}, {"d", dates[i]}});
    db::Query q(f.db());
    q.setSql(" select serv_no from service where " + db::sortableDate("serv_date", "3") +
             " between :d1 and :d2 order by serv_no ");
    q.setParam("d1", from);
    q.setParam("d2", to);
    q.open();
    QStringList found;
    for (q.first(); !q.eof(); q.next())
        found << q.text("serv_no");
    QCOMPARE(found, visits);
    QCOMPARE(
        db::sortableDate("serv_date", "2"),
        QString("substring(serv_date,7,4)||substring(serv_date,4,2)||substring(serv_date,1,2)"));
}

void SchemaTest::brokenScriptCreatesNothing()
{
    DataFolderFixture f;
    const QString script = "create table t1 (a integer);\n"
                           "insert into t1 (a) values (1);\n"
                           "insert into no_such_table values (2);\n";
    QVERIFY_THROWS_EXCEPTION(ui::Failure, db::runScript(f.db(), script));
    QCOMPARE(f.scalar("select count(*) from sqlite_master where name = 't1'").toInt(), 0);
}

QTEST_MAIN(SchemaTest)
#include "tst_schema.moc"
