// What the tables promise the forms: the single rows exist from the start, keys refuse what
// would make two rows one, and the station lists, stock sums and date ranges are answered
// from an index rather than by reading every visit. A database from an earlier version is
// brought up to date on either database.

#include "db/Connection.h"
#include "db/Dialect.h"
#include "db/Query.h"
#include "db/Schema.h"
#include "platform/ui/Guard.h"
#include "tests/fixtures/DataFolderFixture.h"

#include <QtTest>

using testing::DataFolderFixture;

// Each check builds its own DataFolderFixture and questions the clinic database in it, on SQLite
// or PostgreSQL as DataFolderFixture::onPostgres() tells, and expectations that differ between the
// engines branch on that call. The helpers after the class turn a database into text that can be
// compared: the planned steps of a statement, the first column of a result, and the sorted names
// of what the database holds. The index checks search the planned steps for an index name. The
// upgrade checks first take the fixture's database back to an earlier form, put lines into it, and
// only then call db::upgradeClinicSchema, so that the upgrade has rows to carry over.
class SchemaTest : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test pairs these by name: a slot ending in _data is not a check itself but fills the
    // table of rows, and the slot of the same name without the ending runs once per row. Renaming
    // one means renaming both.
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
    void dialectOfTheConnectionMeetsItsIndexes();
    void brokenScriptCreatesNothing();
    void scriptAdditionsWorkOnEitherDatabase();
    void earlierStockBalanceIsFormedAfresh();
    void unversionedDatabaseIsUpgraded_data();
    void unversionedDatabaseIsUpgraded();
};

namespace
{
// The steps the database plans for a statement. The fixture's tables are nearly empty, so the
// server is told to prefer any index over reading the table, as it does on a grown database.
QString plan(QSqlDatabase d, const QString &sql)
{
    const bool server = DataFolderFixture::onPostgres();
    // The setting makes a table scan look very costly but does not forbid it, so a statement that
    // no index fits still shows the scan and fails its check. It belongs to the session and is not
    // put back here.
    if (server)
        db::Query::execute(d, QStringLiteral("set enable_seqscan = off"));
    db::Query q(d);
    // Both prefixes ask for the plan only. The statement itself is not run, which is why the
    // SQLite branch can leave its parameters without values.
    q.setSql((server ? QStringLiteral("EXPLAIN ") : QStringLiteral("EXPLAIN QUERY PLAN ")) + sql);
    // The server folds a comparison with NULL away: give each parameter a value.
    if (server)
        for (const QString &p : q.paramNames())
            q.setParam(p, QStringLiteral("1"));
    q.open();
    QStringList steps;
    // PostgreSQL returns the plan as a single text column, read here by position; SQLite returns
    // several columns, of which detail holds the readable step.
    for (q.first(); !q.eof(); q.next())
        steps << (server ? q.value(q.row(), 0).toString() : q.text(QStringLiteral("detail")));
    // One joined string lets a caller search the whole plan with contains() and print it when a
    // check fails.
    return steps.join(QStringLiteral(" | "));
}

// Gives the first column only, as text, in the order the statement delivers. A caller that
// compares lists needs an order by, a sort afterwards, or a result of one row.
QStringList column(QSqlDatabase d, const QString &sql)
{
    db::Query q(d);
    q.setSql(sql);
    q.open();
    QStringList values;
    for (int row = 0; row < q.recordCount(); ++row)
        values << q.value(row, 0).toString();
    return values;
}

// What a clinic database is made of: every column of its tables, its indexes and triggers.
QStringList shapeOf(QSqlDatabase d)
{
    // Each entry carries its kind, such as "index service_date" or "column
    // schema_version.version", so equal names of different kinds stay apart. Only names are
    // gathered: column types and index definitions do not enter the comparison. The server lists a
    // trigger once for each event it fires on, hence the distinct; on SQLite the engine's own
    // sqlite... objects are left out.
    QStringList shape = column(
        d, db::Dialect::of(d).isPostgres()
               ? "select 'column ' || lower(table_name) || '.' || lower(column_name) from"
                 " information_schema.columns where table_schema = current_schema()"
                 " union all select 'index ' || lower(indexname) from pg_indexes where"
                 " schemaname = current_schema() union all select distinct 'trigger ' ||"
                 " lower(trigger_name) from information_schema.triggers where trigger_schema ="
                 " current_schema()"
               : "select m.type || ' ' || lower(m.name) from sqlite_master m where m.type <>"
                 " 'table' and m.name not like 'sqlite%' union all select 'column ' ||"
                 " lower(m.name) || '.' || lower(p.name) from sqlite_master m,"
                 " pragma_table_info(m.name) p where m.type = 'table' and m.name not like"
                 " 'sqlite%'");
    // A union all promises no order, and callers compare two shapes element by element, so the
    // sort is what makes equal databases give equal lists.
    shape.sort();
    return shape;
}

// Leaves the database without any of the clinic's tables (and so their indexes and triggers).
void dropEveryTable(QSqlDatabase d)
{
    const bool server = db::Dialect::of(d).isPostgres();
    // The names are read to the end before the first drop, so the catalogue is not being read
    // while it changes.
    const QStringList tables =
        column(d, server ? "select tablename from pg_tables where schemaname = current_schema()"
                         : "select name from sqlite_master where type = 'table' and name not"
                           " like 'sqlite%'");
    // On the server cascade also removes what depends on a table, so the tables can go in whatever
    // order the catalogue names them.
    for (const QString &t : tables)
        db::Query::execute(d, "drop table " + t + (server ? " cascade" : ""));
}

// The tables as the last version that kept no schema version made them.
QString unversionedSchema()
{
    // CLINIC_SOURCE_DIR is joined to the path at compile time, so it must be defined as a string
    // literal, and the script is read from that folder when the test runs.
    QFile file(QStringLiteral(CLINIC_SOURCE_DIR "/tests/db/unversioned_schema.sql"));
    // A script that cannot be opened comes back as an empty string; unversionedDatabaseIsUpgraded
    // checks for that before it runs the script, so the check stops there with a plain cause.
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(file.readAll());
}
} // namespace

void SchemaTest::singleRowsExist_data()
{
    // The file column names the database to open. The sql column must be a count with the text "
    // where " in lower case, because singleRowsExist cuts the statement there to count the whole
    // table.
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("sql");
    QTest::newRow("visit counter") << "Harnvale.s3db"
                                   << "select count(*) from que where que_id = 1 and que_no = '0' "
                                      "and of_no = '000' and que_srv_n = ''";
    QTest::newRow("station settings")
        << "Harnvale.s3db"
        << "select count(*) from servsys where f_per1 = '0' and length(prefix1) = 4 "
           "and length(prefix2) = 4 and length(prefix3) = 4 and length(prefix4) = 4";
    QTest::newRow("clinic header") << "Harnvale.s3db"
                                   << "select count(*) from norvasys where of_no = '000' "
                                      "and auto_cust = '0'";
    QTest::newRow("screening queue") << "Harnvale.s3db"
                                     << "select count(*) from meter_filter where filter_que = 0";
    QTest::newRow("price breaks") << "Harnvale.s3db"
                                  << "select count(*) from scale where scale1 = 0";
    QTest::newRow("first user") << "Harnvale.s3db"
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
        // The clinic file is reached through the fixture's own connection, which may be the
        // server; another file is opened as SQLite on either kind of run. The inner block ends
        // before db::removeConnection because Qt wants no QSqlDatabase copy alive when its
        // connection is removed.
        QSqlDatabase d = file == datafolder::clinicFileName()
                             ? f.db()
                             : db::openSqliteFile(f.dataPath() + file, name);
        // The first count shows that a row with the starting values exists. The second drops the
        // condition, turning "select count(*) from que where que_id = 1 ..." into "select count(*)
        // from que", and shows that it is the only row. Either check alone would miss a wrong
        // value or a surplus row.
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
    // The same number again must be refused by the database itself and surface as ui::Failure; the
    // count after it shows that the first visit is still there and no second one was added.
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
    // The table may already hold rows in a new database, so the result is measured against this
    // count and not against zero.
    const int before = f.scalar("select count(*) from " + table).toInt();
    // Table and column names cannot be bound as parameters, so they are put into the text; the
    // code itself is bound.
    const QString insert = QString("insert into %1 (%2) values (:p)").arg(table, column);
    f.exec(insert, {{"p", "ab01"}});
    f.exec(insert, {{"p", "ab02"}});
    // ab01 and ab02 are different codes and both go in. AB01 differs from ab01 by case alone and
    // must be refused just as the exact repeat is, which leaves two new rows.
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
    // A value can read back well and still be kept as another type, so the stored type is asked
    // for too. The two names are joined without a separator, hence "realreal". SQLite's typeof
    // speaks of the stored value, pg_typeof of the column's type.
    if (DataFolderFixture::onPostgres())
        QCOMPARE(f.scalar("select pg_typeof(stax)::text || pg_typeof(total)::text from service")
                     .toString(),
                 QString("double precisiondouble precision"));
    else
        QCOMPARE(f.scalar("select typeof(stax) || typeof(total) from service").toString(),
                 QString("realreal"));
}

void SchemaTest::listsAndSumsUseAnIndex_data()
{
    // The dialect of the engine the fixtures run on: the indexes are built for it.
    const db::Dialect dialect(DataFolderFixture::onPostgres() ? db::Dialect::Engine::Postgres
                                                              : db::Dialect::Engine::Sqlite);
    // An index on an expression serves a query only if the query writes that same expression. The
    // date text is therefore taken from the dialect and put in for the %1 and %2 marks, not typed
    // out in each row.
    const QString servDate = dialect.sortableDate("serv_date");
    const QString invDate = dialect.sortableDate("inv_date");
    QTest::addColumn<QString>("sql");
    // Names parted by "|" are alternatives, and one of them in the plan is enough. A name also
    // matches as the beginning of a longer one: "service_series" accepts service_series_date and
    // service_series_name.
    QTest::addColumn<QString>("index");
    QTest::newRow("examination queue")
        << QString("select * from service where process = 0 and %1 between :d1 and :d2 "
                   "and room_no = :proom")
               .arg(servDate)
        // the server's planner, on nearly empty tables, may take the plain date index instead
        << (DataFolderFixture::onPostgres() ? "service_queue|service_date" : "service_queue");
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
    // The series lists and the windowed pick pages (a page, and the count of a locate). The
    // server, on nearly empty tables, may take any of the series indexes.
    const QString series = dialect.substr() + "(serv_no,1,5)";
    const bool pg = DataFolderFixture::onPostgres();
    QTest::newRow("screening list of the series and days")
        << QString("select * from service where %1 = :head_bill and %2 between"
                   " :pdate1 and :pdate2 order by serv_no")
               .arg(series, servDate)
        << (pg ? "service_series|service_date" : "service_series_date");
    QTest::newRow("visit search of the queue's days and room")
        << QString("select cust_card, serv_no, serv_date, cust_name from service where"
                   " %1 = :p_prefix and %2 between :mBegin and :mEnd and"
                   " room_no <> :p_room order by cust_name")
               .arg(series, servDate)
        << (pg ? "service_series|service_date" : "service_series_date");
    // Limit 200 with offset 400 is the third page, rows 401 to 600. An index that delivers the
    // series already in name order lets the database stop there, where a sort would have to take
    // in the whole series first.
    QTest::newRow("visit search of the series by name, a page")
        << QString("select * from (select cust_card, serv_no, serv_date, cust_name from service"
                   " where %1 = :p_prefix order by cust_name) as w limit 200 offset 400")
               .arg(series)
        << "service_series_name";
    QTest::newRow("visit search of the series by ID number, a page")
        << QString("select * from (select cust_card, serv_no, serv_date, cust_name from service"
                   " where %1 = :p_prefix order by cust_card) as w limit 200 offset 0")
               .arg(series)
        << "service_series_card";
    QTest::newRow("patient pick page by name, a page")
        << "select * from (select cust_no, cust_name, cust_card from customer order by"
           " cust_name) as w limit 200 offset 0"
        << "customer_name";
    // The number of names that sort before the value is the position of that value in the name
    // order. A count of 450, for instance, falls on the page that starts at offset 400.
    QTest::newRow("patient located by name")
        << "select count(*) from (select cust_no, cust_name, cust_card from customer) as w"
           " where cust_name < :v"
        << "customer_name";
    QTest::newRow("visit located by name in the series")
        << QString("select count(*) from (select cust_card, serv_no, serv_date, cust_name from"
                   " service where %1 = :p_prefix) as w where cust_name < :v")
               .arg(series)
        << (pg ? "service_series" : "service_series_name");
    QTest::newRow("doctor panel by name") << "select mak_no, mak_name from maker order by mak_name"
                                          << "maker_name";
    QTest::newRow("disease page") << "select sickness, sick_group from sickness order by sickness"
                                  << "sickness_name";
    // These are the names the engines give by themselves to the index behind a table's key. They
    // follow from the table's name, so renaming stock_balance changes them.
    QTest::newRow("stock on hand of a lot")
        << "select qty from stock_balance where pro_no = :p and attrib = :l"
        << (pg ? "stock_balance_pkey" : "sqlite_autoindex_stock_balance_1");
}

void SchemaTest::listsAndSumsUseAnIndex()
{
    QFETCH(QString, sql);
    QFETCH(QString, index);
    DataFolderFixture f;
    const QString steps = plan(f.db(), sql);
    // The server names the index "using X", or "Bitmap Index Scan on X" for a range it counts.
    const QStringList steps_ = DataFolderFixture::onPostgres()
                                   ? QStringList{" using ", "Index Scan on "}
                                   : QStringList{"INDEX "};
    bool used = false;
    // SQLite writes both "USING INDEX x" and "USING COVERING INDEX x", and "INDEX " fits either. A
    // walk along an index counts as well as a search in it, which the rows that only ask for an
    // order rely on. Case is ignored because the server folds unquoted names to lower case.
    for (const QString &i : index.split('|'))
        for (const QString &step : steps_)
            used = used || steps.contains(step + i, Qt::CaseInsensitive);
    QVERIFY2(used, qPrintable(steps));
}

void SchemaTest::dateRangeAcrossTheYearEnd_data()
{
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<QStringList>("visits");
    // The bounds are year, month, day without separators, and both ends belong to the range.
    // 31/12/2567 becomes 25671231 and 02/01/2568 becomes 25680102, so both are found; 15/12/2567
    // becomes 25671215 and lies before the range. Compared as stored, "31/12/2567" would sort
    // after "02/01/2568".
    QTest::newRow("the last days of a year and the first of the next")
        << "25671230"
        << "25680102" << QStringList{"SERV1000002", "SERV1000003"};
    // With both bounds on the same day, the visit is found only if the lower and the upper bound
    // are each inclusive.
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
    // The position in this list gives the visit number: the first date belongs to SERV1000001, the
    // last to SERV1000004. The rows of expected visits depend on this order.
    const QStringList dates{"15/12/2567", "31/12/2567", "02/01/2568", "01/02/2568"};
    for (int i = 0; i < dates.size(); ++i)
        f.exec("insert into service (serv_no, serv_date, process) values (:p, :d, 0)",
               {{"p", QString("SERV100000%1").arg(i + 1)}, {"d", dates[i]}});
    db::Query q(f.db());
    q.setSql(" select serv_no from service where " +
             db::Dialect::of(f.db()).sortableDate("serv_date") +
             " between :d1 and :d2 order by serv_no ");
    q.setParam("d1", from);
    q.setParam("d2", to);
    q.open();
    QStringList found;
    for (q.first(); !q.eof(); q.next())
        found << q.text("serv_no");
    QCOMPARE(found, visits);
    // A Dialect can be made from an engine alone, so the server's expression is checked on SQLite
    // runs too. From 31/12/2567 it takes 2567 at position 7, 12 at position 4 and 31 at position
    // 1.
    QCOMPARE(
        db::Dialect(db::Dialect::Engine::Postgres).sortableDate("serv_date"),
        QString("substring(serv_date,7,4)||substring(serv_date,4,2)||substring(serv_date,1,2)"));
}

// The statements take their dialect from the connection, whatever data-set number names it, so
// the rebuilt date they write is the expression the engine's date index is built on.
void SchemaTest::dialectOfTheConnectionMeetsItsIndexes()
{
    DataFolderFixture f;
    const db::Dialect dialect = db::Dialect::of(f.db());
    QCOMPARE(dialect.isPostgres(), DataFolderFixture::onPostgres());
    QCOMPARE(dialect.isSqlite(), !DataFolderFixture::onPostgres());
    db::Connection conn(f.connString(), "dialect");
    // The second connection is opened from the connection string under a name of its own, and must
    // arrive at the same engine as the fixture's handle.
    QCOMPARE(conn.dialect().engine(), dialect.engine());
    const QString steps =
        plan(f.db(), "select serv_no from service where " + dialect.sortableDate("serv_date") +
                         " between :d1 and :d2");
    const bool used =
        DataFolderFixture::onPostgres()
            ? steps.contains(" using service_date") || steps.contains("Index Scan on service_date")
            : steps.contains("INDEX service_date");
    QVERIFY2(used, qPrintable(steps));
}

void SchemaTest::brokenScriptCreatesNothing()
{
    DataFolderFixture f;
    // The two good statements stand first so that there is something to undo when the third fails.
    // The table t1 itself must be gone, not just its row, so runScript has to take the creation of
    // tables into the same unit as the inserts.
    const QString script = "create table t1 (a integer);\n"
                           "insert into t1 (a) values (1);\n"
                           "insert into no_such_table values (2);\n";
    QVERIFY_THROWS_EXCEPTION(ui::Failure, db::runScript(f.db(), script));
    QCOMPARE(f.scalar(DataFolderFixture::onPostgres()
                          ? "select count(*) from information_schema.tables where table_name = 't1'"
                          : "select count(*) from sqlite_master where name = 't1'")
                 .toInt(),
             0);
}

// What other tables of schema.sql are written with: an automatic key, a real, an expression
// index on the rebuilt date and a trigger whose body holds statements of its own. On a server
// run the script goes through the PostgreSQL translation.
void SchemaTest::scriptAdditionsWorkOnEitherDatabase()
{
    DataFolderFixture f;
    // The trigger body has semicolons of its own, so the script cannot simply be cut at each one.
    // The seed row is written with the explicit key 1 to test the automatic numbering that follows
    // it.
    db::runScript(f.db(),
                  "create table t_log (n integer primary key autoincrement,"
                  " room varchar(10), d varchar(10), amount real);\n"
                  "create index t_log_date on t_log"
                  " ((substr(d,7,4)||substr(d,4,2)||substr(d,1,2)));\n"
                  "insert into t_log (n, room, d, amount) values (1, 'seed', '', 0);\n"
                  "create trigger t_room after insert on room for each row"
                  " when new.room_no <> 'skip' begin\n"
                  "  insert into t_log (room, d, amount) values (new.room_no, '02/01/2568', 0.1);\n"
                  "  update t_log set amount = amount + 1.25 where room = new.room_no;\n"
                  "end;\n");
    f.exec("insert into room (room_no, room_name) values ('R9', 'x')");
    f.exec("insert into room (room_no, room_name) values ('skip', 'y')");
    // The seed row and the one for R9 make two; the room called skip is held back by the trigger's
    // when condition.
    QCOMPARE(f.scalar("select count(*) from t_log").toInt(), 2);
    // On PostgreSQL an explicit key does not move a column's sequence by itself, so the next
    // automatic key would be 1 again and clash. Getting 2 shows that the script run accounts for
    // keys written by hand.
    QCOMPARE(f.scalar("select n from t_log where room = 'R9'").toInt(), 2);
    // The trigger inserts 0.1 and then adds 1.25, so 1.35 proves that both statements of its body
    // ran, in order.
    QCOMPARE(f.scalar("select amount from t_log where room = 'R9'").toDouble(), 1.35);
    // 02/01/2568 is rebuilt as 25680102 and falls within the bounds. The seed row's empty date
    // rebuilds to an empty text, which sorts before them.
    QCOMPARE(f.scalar("select room from t_log where " + db::Dialect::of(f.db()).sortableDate("d") +
                      " between '25680101' and '25680131'")
                 .toString(),
             QString("R9"));
}

// The stock balance an earlier version kept (the on-hand figure only, out of step here) gets
// its later columns and triggers and is formed afresh from the lines, on SQLite and on the
// server alike; a second run changes nothing.
void SchemaTest::earlierStockBalanceIsFormedAfresh()
{
    DataFolderFixture f;
    f.exec("drop table schema_version"); // as in a database of that version
    // Three tables with three triggers each. They go before the lines are written, so that the
    // inserts below leave the older balance untouched and out of step.
    for (const char *table : {"order1", "invoice1", "service1"})
        for (const char *what : {"insert", "delete", "update"})
            f.dropTrigger(QString(table) + "_balance_" + what, table);
    f.exec("drop table stock_balance");
    f.exec("create table stock_balance (pro_no varchar(15) not null, attrib varchar(40) not null,"
           " qty double precision not null, primary key (pro_no, attrib))");
    // Two receipts into the same lot, one with stk_post 2 and one with 0, tell apart the figures
    // that look at stk_post from those that do not.
    f.exec("insert into order1 (pro_no, attrib, pro_qty, stk_post) values ('P1', 'L1', 10, 2),"
           " ('P1', 'L1', 4, 0)");
    f.exec("insert into service1 (spr_no, attrib, qty, stk_post) values ('P1', 'L1', 3, 1)");
    f.exec("insert into stock_balance (pro_no, attrib, qty) values ('P1', 'L1', 99)");
    auto figure = [&](const char *column) {
        return f
            .scalar(QString("select %1 from stock_balance where pro_no = 'P1' and attrib ="
                            " 'L1'")
                        .arg(column))
            .toDouble();
    };
    db::upgradeClinicSchema(f.db());
    // The stored 99 is replaced. On hand counts the receipt with stk_post 2 less the dispensed
    // line with stk_post 1, 10 - 3 = 7; received takes both receipts, 10 + 4 = 14.
    QCOMPARE(figure("qty"), 7.0);
    QCOMPARE(figure("received"), 14.0);
    QCOMPARE(figure("dispensed"), 3.0);
    QCOMPARE(figure("last_receipt"), f.scalar("select max(auto) from order1").toDouble());
    // The new triggers count what the earlier ones did not: a line whatever its stk_post.
    f.exec("insert into service1 (spr_no, attrib, qty, stk_post) values ('P1', 'L1', 2, 0)");
    // The line of 2 has stk_post 0: dispensed goes from 3 to 5, while the quantity on hand remains
    // 7, as the last check confirms.
    QCOMPARE(figure("dispensed"), 5.0);
    db::upgradeClinicSchema(f.db());
    QCOMPARE(figure("dispensed"), 5.0);
    QCOMPARE(figure("qty"), 7.0);
}

void SchemaTest::unversionedDatabaseIsUpgraded_data()
{
    // Names of indexes to drop after the old script has run, which imitates a still earlier
    // database. An empty list leaves the script's tables as they are.
    QTest::addColumn<QStringList>("missing");
    QTest::newRow("the last version without a schema version") << QStringList{};
    QTest::newRow("a version before the series and report indexes")
        << QStringList{"order0_series",    "invoice_series",   "Tmpord_series",
                       "Quotation_series", "service_app_date", "service_cust_name"};
}

// A database made before the schema version was kept is taken as version 0 and goes through
// every step, on SQLite and on the server alike: it ends with the tables, indexes and triggers
// of a new database, its rows kept and its stock balance formed from its lines; a second start
// then leaves it alone.
void SchemaTest::unversionedDatabaseIsUpgraded()
{
    QFETCH(QStringList, missing);
    DataFolderFixture f;
    // Taken before anything is dropped, this is the measure of a new database that the upgraded
    // one must equal.
    const QStringList latest = shapeOf(f.db());
    QCOMPARE(db::storedSchemaVersion(f.db()), db::clinicSchemaVersion());
    // Guards the comparison further down: two shapes that were both empty would also be equal.
    QVERIFY(latest.contains("column schema_version.version"));

    db::Connection conn(f.connString(), "unversioned");
    QSqlDatabase d = conn.db();
    dropEveryTable(d);
    const QString previous = unversionedSchema();
    QVERIFY(!previous.isEmpty());
    db::runScript(d, previous);
    for (const QString &index : missing)
        db::Query::execute(d, "drop index " + index);
    // These rows go in before the upgrade, so the checks after it show whether existing visits
    // survive and whether the balance is worked out from lines already present.
    db::Query::execute(d, "insert into service (serv_no, serv_date, process) values"
                          " ('SERV1000001', '01/02/2568', 3)");
    db::Query::execute(d, "insert into order1 (pro_no, attrib, pro_qty, stk_post) values"
                          " ('P1', 'L1', 10, 2), ('P1', 'L1', 4, 0)");
    db::Query::execute(d, "insert into service1 (spr_no, attrib, qty, stk_post) values"
                          " ('P1', 'L1', 3, 1)");
    QCOMPARE(db::storedSchemaVersion(d), 0);
    auto figure = [&](const char *what) {
        return db::Query::selectOne(
                   d, QString("select %1 from stock_balance where pro_no = 'P1'").arg(what))
            .value(0)
            .toDouble();
    };

    db::upgradeClinicSchema(d);
    QCOMPARE(db::storedSchemaVersion(d), db::clinicSchemaVersion());
    // Equality works both ways: an index the upgrade failed to restore shows up, and so does a
    // leftover that a new database does not have.
    QCOMPARE(shapeOf(d), latest);
    QCOMPARE(figure("qty"), 7.0);
    QCOMPARE(figure("received"), 14.0);
    QCOMPARE(figure("dispensed"), 3.0);
    QCOMPARE(column(d, "select serv_no from service"), QStringList{"SERV1000001"});
    // The version is kept in a single row, however many steps the upgrade went through.
    QCOMPARE(column(d, "select count(*) from schema_version"), QStringList{"1"});

    // The second start: nothing is looked for again, not even a missing trigger.
    f.dropTrigger("service1_balance_update", "service1");
    // A wrong figure is planted on purpose. If the second start formed the balance again it would
    // return to 7, and if it made the triggers again the shape would differ from the one taken
    // next; 99 and an equal shape show that neither happened.
    db::Query::execute(d, "update stock_balance set qty = 99");
    const QStringList before = shapeOf(d);
    db::upgradeClinicSchema(d);
    QCOMPARE(shapeOf(d), before);
    QCOMPARE(figure("qty"), 99.0);
    QCOMPARE(db::storedSchemaVersion(d), db::clinicSchemaVersion());
}

// The macro supplies main() for this one class. The moc file is included below it because a class
// with Q_OBJECT declared in a .cpp file needs its meta-object code in the same file, after the
// class.
QTEST_MAIN(SchemaTest)
#include "tst_schema.moc"
