// The dataset: parameters bound by name only, fields by name whatever their case, locate by
// prefix, the row-change notice, calculated fields, a failed open that leaves no stale rows, and
// values that read back as the database driver gives them however the rows are kept and run
// after run of a statement, whatever its values.

#include "db/Query.h"
#include "platform/ui/Guard.h"
#include "tests/fixtures/DataFolderFixture.h"

#include <QSignalSpy>
#include <QSqlQuery>
#include <QtTest>

using testing::DataFolderFixture;

// Runs db::Query against a real database and checks what it gives back. Before every test
// function, and before every data row of one, init makes a new fixture; the tests fill its
// customer table, open a query on its db() and compare. The functions ending in _data feed rows to
// the test of the same name. Most expectations are written out by hand, but the two driver tests
// run the same SQL through a bare QSqlQuery and take its answers as the reference. Tests share
// nothing except the fixture pointer, so they may run in any order or alone.
class QueryTest : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void placeholdersBecomePositional_data();
    void placeholdersBecomePositional();
    void parametersBoundByName();
    void userTextNeverChangesTheStatement();
    void fieldsByNameWithoutRegardToCase();
    void locate_data();
    void locate();
    void movingSignalsOncePerMove();
    void calculatedFieldsComputedPerRow();
    void failedOpenLeavesNoRows();
    void refreshKeepsTheCurrentRecord();
    void valuesReadAsTheDriverGivesThem();
    void everyRunReadsAsTheDriverGivesThem_data();
    void everyRunReadsAsTheDriverGivesThem();

private:
    void addPatients();
    void compareWithDriver(const db::Query &q, const QString &sql, const QVariant &value);
    // Set from init to cleanup; a test may use it without a check.
    std::unique_ptr<DataFolderFixture> m_f;
};

void QueryTest::init()
{
    // Row counts such as the 4 in these tests hold because customer starts empty in a new fixture.
    m_f = std::make_unique<DataFolderFixture>();
}

void QueryTest::cleanup()
{
    // QtTest calls this after a failed check too. The queries are locals of the tests, so they are
    // gone before the fixture whose database they use.
    m_f.reset();
}

void QueryTest::addPatients()
{
    // In cust_no order these are rows 0 to 3. Two names begin with สม and two with som in
    // differing case, so a prefix search has to look beyond the first letters to tell them apart.
    const QList<QPair<QString, QString>> rows{{"00001", "สมชาย ใจดี"},
                                              {"00002", "Somsri Rakdee"},
                                              {"00003", "somsak Meesuk"},
                                              {"00004", "สมหญิง ใจงาม"}};
    for (const auto &r : rows)
        m_f->exec("insert into customer (CUST_NO, CUST_NAME, CUST_DISC) values (:pno, :pname, 5.5)",
                  {{"pno", r.first}, {"pname", r.second}});
}

void QueryTest::placeholdersBecomePositional_data()
{
    QTest::addColumn<QString>("sql");
    QTest::addColumn<QString>("expected");
    // One name for each placeholder in the order of the text, repeats included.
    QTest::addColumn<QStringList>("names");
    // A positional marker takes one value, so a name used twice must be listed twice or the second
    // marker would go unbound.
    QTest::newRow("same name twice")
        << " where cust_no =:pcust_no or cust_card = :pcust_no "
        << " where cust_no =? or cust_card = ? " << QStringList{"pcust_no", "pcust_no"};
    // The :30 stands inside a literal and must stay; taken as a placeholder it would spoil the
    // time and shift the later values by one.
    QTest::newRow("colon in a quoted time")
        << " where app_time = '12:30' and serv_no=:pserv_no"
        << " where app_time = '12:30' and serv_no=?" << QStringList{"pserv_no"};
    // The doubled quote does not end the literal, so :not is still text, while :p1 after the
    // closing quote is replaced.
    QTest::newRow("doubled quote inside a literal")
        << "select 'it''s :not' , :p1"
        << "select 'it''s :not' , ?" << QStringList{"p1"};
    // Double quotes shield a colon as single ones do. The name runs over letters, digits and the
    // underscore and keeps its case.
    QTest::newRow("quoted identifier")
        << "select \"a:b\" from t where x=:Mixed_Case1"
        << "select \"a:b\" from t where x=?" << QStringList{"Mixed_Case1"};
    // The name p ends at the next colon, and the double colon of the cast passes through
    // untouched.
    QTest::newRow("PostgreSQL cast") << "select :p::text"
                                     << "select ?::text" << QStringList{"p"};
    // A colon followed by a space names nothing, whether quoted or bare.
    QTest::newRow("lone colon") << "select ': ' || x : y"
                                << "select ': ' || x : y" << QStringList{};
}

void QueryTest::placeholdersBecomePositional()
{
    QFETCH(QString, sql);
    QFETCH(QString, expected);
    QFETCH(QStringList, names);
    QStringList found;
    QCOMPARE(db::positionalSql(sql, &found), expected);
    QCOMPARE(found, names);
}

void QueryTest::parametersBoundByName()
{
    db::Query q(m_f->db());
    // Covers a name used twice, a second spelling of pb, a colon inside a literal and a
    // placeholder that gets no value.
    q.setSql(" select :pa as a, :pb as b, :pa || '-' || :PB as both_, '12:30' as t, :unset as u ");
    q.setParam(":PA", "x"); // with or without ':' and in any case
    // One call serves both :pb and :PB: b reads as 7 and both_ joins to x-7.
    q.setParam("pb", 7);
    q.open();
    QCOMPARE(q.text("a"), QString("x"));
    QCOMPARE(q.integer("b"), 7);
    QCOMPARE(q.text("both_"), QString("x-7"));
    QCOMPARE(q.text("t"), QString("12:30"));
    // A placeholder without a value goes in as NULL; it does not make open fail.
    QVERIFY(q.isNull("u"));
    // The names come back as the statement spells them, not as setParam was given them: pa
    // although :PA was set, and PB next to pb.
    QCOMPARE(q.paramNames(), (QStringList{"pa", "pb", "pa", "PB", "unset"}));
}

void QueryTest::userTextNeverChangesTheStatement()
{
    addPatients();
    // Pasted between quotes this would make the condition cust_name = 'x' or '1'='1', true for all
    // four customers. Bound as a value it is compared whole and matches none.
    const QString typed = "x' or '1'='1";
    db::Query q(m_f->db());
    q.setSql(" select * from customer where cust_name = :pname ");
    q.setParam("pname", typed);
    q.open();
    QVERIFY(q.isEmpty());

    db::Query::execute(m_f->db(), "update customer set cust_rem = :prem where cust_no = :pno",
                       {{"prem", "'); delete from customer; --"}, {"pno", "00002"}});
    // Still four customers, and the remark reads back character for character: the text was
    // stored, not run.
    QCOMPARE(m_f->scalar("select count(*) from customer").toInt(), 4);
    QCOMPARE(m_f->scalar("select cust_rem from customer where cust_no = '00002'").toString(),
             QString("'); delete from customer; --"));
}

void QueryTest::fieldsByNameWithoutRegardToCase()
{
    addPatients();
    db::Query q(m_f->db());
    q.setSql(" select cust_no, CUST_NAME, cust_disc from customer order by cust_no ");
    q.open();
    QCOMPARE(q.recordCount(), 4);
    QCOMPARE(q.text("CUST_NO"), QString("00001"));
    QCOMPARE(q.text("Cust_Name"), QString("สมชาย ใจดี"));
    QCOMPARE(q.number("CUST_DISC"), 5.5);
    // integer() rounds: 5.5 gives 6, where cutting off the fraction would give 5.
    QCOMPARE(q.integer("cust_disc"), 6);
    QVERIFY_THROWS_EXCEPTION(std::logic_error, q.text("cust_nmae"));

    // A misspelt name is reported on an empty result too, not read as empty.
    q.setSql(" select cust_no from customer where cust_no = 'none' ");
    q.open();
    // With no row to read, a field the statement does select gives an empty text, unlike the
    // misspelt one below.
    QCOMPARE(q.text("cust_no"), QString());
    QVERIFY_THROWS_EXCEPTION(std::logic_error, q.text("cust_nmae"));
}

void QueryTest::locate_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("wanted");
    QTest::addColumn<int>("options");
    QTest::addColumn<int>("row"); // -1: not found, the row stays where it was (row 1)
    // The options are flags joined by or, carried as an int to match the column type above.
    const int prefixNoCase = db::Query::PartialKey | db::Query::CaseInsensitive;
    // Rows 1 and 2 both start with soms in some case; the earlier one wins.
    QTest::newRow("prefix without regard to case") << "CUST_NAME"
                                                   << "SOMS" << prefixNoCase << 1;
    // The fifth letter passes over Somsri in row 1 and finds somsak in row 2.
    QTest::newRow("second match of a longer prefix") << "cust_name"
                                                     << "somsa" << prefixNoCase << 2;
    // สมชาย in row 0 shares the first two characters; the third decides for row 3.
    QTest::newRow("Thai prefix") << "cust_name"
                                 << "สมห" << prefixNoCase << 3;
    QTest::newRow("exact value, case ignored")
        << "cust_name"
        << "SOMSAK MEESUK" << int(db::Query::CaseInsensitive) << 2;
    // Without PartialKey the start of a value is not enough: somsak is not somsak Meesuk.
    QTest::newRow("exact value needs the whole value")
        << "cust_name"
        << "somsak" << int(db::Query::CaseInsensitive) << -1;
    // Row 2 is stored with a small s, so a search that minds case finds nothing.
    QTest::newRow("case kept when asked") << "cust_name"
                                          << "Somsak" << int(db::Query::PartialKey) << -1;
    // All four codes match. The answer is row 0 although the query stands on row 1, so the search
    // begins at the first row, not at the current one.
    QTest::newRow("code prefix") << "cust_no"
                                 << "0000" << prefixNoCase << 0;
}

void QueryTest::locate()
{
    QFETCH(QString, field);
    QFETCH(QString, wanted);
    QFETCH(int, options);
    QFETCH(int, row);
    addPatients();
    db::Query q(m_f->db());
    q.setSql(" select * from customer order by cust_no ");
    q.open();
    // Starting on row 1 lets a failed search that wrongly went back to row 0 or to -1 show up.
    q.setRow(1);
    QCOMPARE(q.locate(field, wanted, options), row >= 0);
    QCOMPARE(q.row(), row >= 0 ? row : 1);
}

void QueryTest::movingSignalsOncePerMove()
{
    addPatients();
    db::Query q(m_f->db());
    q.setSql(" select cust_no from customer order by cust_no ");
    // Attached before open, so that the move onto the first row counts as the first signal.
    QSignalSpy moved(&q, &db::Query::currentChanged);
    q.open();
    QCOMPARE(moved.count(), 1);
    QVERIFY(q.bof() && !q.eof());
    q.next();
    q.next();
    QCOMPARE(q.text("cust_no"), QString("00003"));
    // One for open and one for each next().
    QCOMPARE(moved.count(), 3);
    q.last();
    q.next(); // past the end: no move
    // The step beyond the last row sets eof but leaves the row and the signal count alone.
    QVERIFY(q.eof());
    QCOMPARE(q.text("cust_no"), QString("00004"));
    QCOMPARE(moved.count(), 4);
    q.locate("cust_no", "00004"); // already there
    QCOMPARE(moved.count(), 4);
    q.first();
    // first() goes from row 3 to row 0 and signals; prior() has nowhere to go, so the total is 5.
    q.prior();
    QVERIFY(q.bof());
    QCOMPARE(moved.count(), 5);

    // Walking the rows the way the forms do visits each exactly once.
    QStringList seen;
    // This loop relies on eof staying false while the query stands on the last row; if it turned
    // true on arrival, 00004 would be missed.
    for (q.first(); !q.eof(); q.next())
        seen << q.text("cust_no");
    QCOMPARE(seen, (QStringList{"00001", "00002", "00003", "00004"}));
}

void QueryTest::calculatedFieldsComputedPerRow()
{
    addPatients();
    db::Query q(m_f->db());
    q.setSql(" select cust_no, cust_disc from customer order by cust_no ");
    // The function gets the row's record, whose field names QSqlRecord matches whatever their
    // case. Row 0 gives 5.5 * 2 + 1 = 12, and the last row 5.5 * 2 + 4 = 15.
    q.addCalculatedField("m_disc_twice", [](const QSqlRecord &r) {
        return r.value("CUST_DISC").toDouble() * 2 + r.value("cust_no").toInt();
    });
    q.open();
    QVERIFY(q.fieldNames().contains("m_disc_twice"));
    QCOMPARE(q.number("m_disc_twice"), 12.0);
    q.last();
    QCOMPARE(q.number("M_DISC_TWICE"), 15.0);
}

void QueryTest::failedOpenLeavesNoRows()
{
    addPatients();
    db::Query q(m_f->db());
    q.setSql(" select cust_no from customer order by cust_no ");
    q.open();
    // Standing on row 3 makes a row number left over from the old result visible after the
    // failure.
    q.last();
    // Both spies start after the good open, so they count what the failed one sends.
    QSignalSpy about(&q, &db::Query::rowsAboutToChange);
    QSignalSpy closed(&q, &db::Query::closed);
    q.setSql(" select cust_no from customer where no_such_column = 1 ");
    // Caught by hand because the message is checked as well: it has to name the column at fault.
    try {
        q.open();
        QFAIL("open of a wrong statement succeeded");
    } catch (const ui::Failure &e) {
        QVERIFY2(e.message().contains("no_such_column"), qPrintable(e.message()));
    }
    QVERIFY(!q.isOpen());
    QCOMPARE(q.recordCount(), 0);
    QCOMPARE(q.row(), -1);
    QCOMPARE(q.text("cust_no"), QString());
    QCOMPARE(about.count(), 1); // a grid over it is told before the rows go
    QCOMPARE(closed.count(), 1);
}

void QueryTest::refreshKeepsTheCurrentRecord()
{
    addPatients();
    db::Query q(m_f->db());
    q.setSql(" select cust_no, cust_name from customer order by cust_name ");
    // refresh() finds the record again by this field's value; a row number alone would point at
    // another customer once rows shift.
    q.setKeyField("cust_no");
    q.open();
    QVERIFY(q.locate("cust_no", "00003", db::Query::Exact));
    // Read, not written in, because the order of Thai and mixed-case names depends on the
    // database's collation.
    const int before = q.row();
    m_f->exec("insert into customer (CUST_NO, CUST_NAME) values ('00005', 'Aran Sabai')");
    q.refresh(); // another station added a name that sorts first
    QCOMPARE(q.text("cust_no"), QString("00003"));
    QCOMPARE(q.row(), before + 1);

    // Five rows less this one leave four. The key is no longer found, so the row number from
    // before the refresh is kept.
    m_f->exec("delete from customer where cust_no = '00003'");
    q.refresh(); // gone: the same position instead
    QCOMPARE(q.row(), before + 1);
    QCOMPARE(q.recordCount(), 4);
}

// Every kind of value a row holds, over many rows so that the texts' storage grows: each reads
// back with the type and value the driver itself gives for it.
void QueryTest::valuesReadAsTheDriverGivesThem()
{
    // Codes padded to four digits sort as they were inserted. Every third name is a null QString,
    // every even row has no discount, and the remarks run from 0 to 49 characters: row 123 gets 23
    // of one letter. Quarters such as 0.25 are exact in binary, so they can be compared for
    // equality.
    for (int i = 0; i < 300; ++i)
        m_f->exec("insert into customer (CUST_NO, CUST_NAME, CUST_DISC, CUST_REM, CUST_CRE) values"
                  " (:pno, :pname, :pdisc, :prem, null)",
                  {{"pno", QString("C%1").arg(i, 4, 10, QChar('0'))},
                   {"pname", i % 3 ? QString("ลูกค้า %1").arg(i) : QString()},
                   {"pdisc", i % 2 ? QVariant(i / 4.0) : QVariant()},
                   {"prem", QString(i % 50, QChar(0x0E01 + i % 40))}});
    // The last two columns are expressions, so their type does not come from a column of the
    // table. The codes are unique, so both runs give the rows in the same order and can be
    // compared by number.
    const QString sql = " select cust_no, cust_name, cust_disc, cust_rem, cust_cre,"
                        " length(cust_no) as width, cust_disc * 2 as twice from customer"
                        " order by cust_no ";
    db::Query q(m_f->db());
    q.setSql(sql);
    q.open();
    QSqlQuery driver(m_f->db());
    QVERIFY(driver.exec(sql));
    int row = 0;
    for (; driver.next(); ++row)
        for (int c = 0; c < 7; ++c) {
            const QVariant mine = q.value(row, c), theirs = driver.value(c);
            // Equality alone is too lax: QVariant finds an integer 5 equal to a real 5.0, and a
            // null text equal to an empty one. Hence the type and the null state are compared too.
            QVERIFY2(mine.metaType() == theirs.metaType() && mine.isNull() == theirs.isNull() &&
                         mine == theirs,
                     qPrintable(QString("row %1 column %2: %3 %4, the driver's %5 %6")
                                    .arg(row)
                                    .arg(c)
                                    .arg(mine.typeName(), mine.toString(), theirs.typeName(),
                                         theirs.toString())));
        }
    // Proves that the loop really compared every row and did not end early.
    QCOMPARE(row, 300);
    QCOMPARE(q.recordCount(), 300);
    // Rows run from 0 to 299 and columns from 0 to 6; one beyond either gives an invalid QVariant.
    QVERIFY(!q.value(300, 0).isValid());
    QVERIFY(!q.value(0, 7).isValid());
}

// The rows of q, opened on sql with :p bound to value, against the driver's own run of it.
void QueryTest::compareWithDriver(const db::Query &q, const QString &sql, const QVariant &value)
{
    QSqlQuery driver(m_f->db());
    // A failed check leaves this helper only: the calling test is marked as failed but carries on
    // with its next run.
    QVERIFY(driver.prepare(db::positionalSql(sql, nullptr)));
    // Counts the text :p, which equals the number of markers as long as no other name in sql
    // begins with p and no literal contains it.
    for (int i = 0; i < sql.count(":p"); ++i)
        driver.bindValue(i, value);
    QVERIFY(driver.exec());
    int row = 0;
    for (; driver.next(); ++row)
        for (int c = 0; c < driver.record().count(); ++c) {
            const QVariant mine = q.value(row, c), theirs = driver.value(c);
            // Reports lengths in place of the texts, as one remark is 20000 characters long.
            QVERIFY2(mine.metaType() == theirs.metaType() && mine.isNull() == theirs.isNull() &&
                         mine == theirs,
                     qPrintable(QString("row %1 column %2: %3 (%4 characters), the driver's %5"
                                        " (%6)")
                                    .arg(row)
                                    .arg(c)
                                    .arg(mine.typeName())
                                    .arg(mine.toString().size())
                                    .arg(theirs.typeName())
                                    .arg(theirs.toString().size())));
        }
    QCOMPARE(q.recordCount(), row);
    // A condition that matches nothing would otherwise pass without comparing a single value.
    QVERIFY(row > 0);
}

void QueryTest::everyRunReadsAsTheDriverGivesThem_data()
{
    QTest::addColumn<QString>("condition");
    QTest::addColumn<QVariant>("value");
    // Matches C0100 to C0149 and C9999.
    QTest::newRow("a text") << "cust_no >= :p" << QVariant(QString("C0100"));
    // The Thai word and the space take 7 characters, so names with a number of two or more digits
    // pass: 7 + 2 = 9 is over 8.
    QTest::newRow("a whole number") << "length(cust_name) > :p" << QVariant(8);
    // The first match is row 83, 83 / 4 = 20.75; row 82 is even and has no discount.
    QTest::newRow("a real") << "cust_disc > :p" << QVariant(20.5);
    // In SQL a comparison with NULL is not true, so the second half of the condition is what
    // brings rows.
    QTest::newRow("a NULL text") << "(cust_name = :p or cust_name is null)" << QVariant(QString());
    // The parameter itself is short; the long value is the remark of the row it selects.
    QTest::newRow("a value longer than a block holds")
        << "cust_no = :p" << QVariant(QString("C9999"));
}

// A statement runs many times with other values, between other statements of the same text
// that read only a first row: every run reads what the driver reads.
void QueryTest::everyRunReadsAsTheDriverGivesThem()
{
    QFETCH(QString, condition);
    QFETCH(QVariant, value);
    for (int i = 0; i < 150; ++i)
        m_f->exec("insert into customer (CUST_NO, CUST_NAME, CUST_DISC, CUST_REM) values"
                  " (:pno, :pname, :pdisc, :prem)",
                  {{"pno", QString("C%1").arg(i, 4, 10, QChar('0'))},
                   {"pname", i % 3 ? QString("ลูกค้า %1").arg(i) : QString()},
                   {"pdisc", i % 2 ? QVariant(i / 4.0) : QVariant()},
                   {"prem", QString(i % 50, QChar(0x0E01 + i % 40))}});
    // 20000 Thai characters take 60000 bytes in UTF-8. The code sorts after all the others, so the
    // long remark follows the short ones.
    m_f->exec("insert into customer (CUST_NO, CUST_NAME, CUST_REM) values ('C9999', 'ยาว', :prem)",
              {{"prem", QString(20000, QChar(0x0E01))}});
    const QString sql = " select cust_no, cust_name, cust_disc, cust_rem, length(cust_no) as width"
                        " from customer where " +
                        condition + " order by cust_no ";
    db::Query q(m_f->db());
    q.setSql(sql);
    // Set once; the value has to last through every open below.
    q.setParam("p", value);
    for (int run = 0; run < 3; ++run) {
        q.open();
        compareWithDriver(q, sql, value);
    }
    // A single row's read, run after run, gives the first row as the driver gives it.
    for (int run = 0; run < 3; ++run) {
        // Reads one row of a statement that may have many, while q stays open. The checks below
        // read q again, so this must not disturb the rows q holds.
        const QSqlRecord first = db::Query::selectOne(m_f->db(), sql, {{"p", value}});
        QCOMPARE(first.count(), 5);
        for (int c = 0; c < first.count(); ++c) {
            QCOMPARE(first.value(c).metaType(), q.value(0, c).metaType());
            QCOMPARE(first.value(c).isNull(), q.value(0, c).isNull());
            QCOMPARE(first.value(c), q.value(0, c));
        }
        // No match gives a record without fields, which a caller can tell from a row whose values
        // are NULL.
        QVERIFY(db::Query::selectOne(m_f->db(), " select cust_no from customer where cust_no = :p",
                                     {{"p", QString("nobody")}})
                    .isEmpty());
    }
    // Opens once more after the single-row reads, to show that a run left after its first row
    // spoils nothing for a later full one.
    q.open();
    compareWithDriver(q, sql, value);
}

// The class with Q_OBJECT stands in a .cpp, so the moc output has to be included after it, or the
// link fails.
QTEST_MAIN(QueryTest)
#include "tst_query.moc"
