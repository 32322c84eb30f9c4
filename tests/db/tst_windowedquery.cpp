// A windowed pick list answers as the whole list would: locate by prefix or whole value finds
// the same row even when it lies beyond the pages fetched, scrolling reaches every row, and
// the grid model grows page by page. Statements are reused per text and connection without
// mixing their parameters, holding a lock, or failing once the connection was reopened.

#include "db/Connection.h"
#include "db/Query.h"
#include "db/QueryModel.h"
#include "tests/fixtures/DataFolderFixture.h"

#include <QAbstractItemModelTester>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QtTest>

using testing::DataFolderFixture;

class WindowedQueryTest : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void locateAsTheWholeList_data();
    void locateAsTheWholeList();
    void scrollingReachesEveryRow();
    void gridGrowsPageByPage();
    void statementsReusedSafely();
    void unreadablePageIsLoggedOnce();

private:
    std::unique_ptr<DataFolderFixture> m_f;
};

namespace
{
const int pageRows = 16;
const QString listSql = QStringLiteral(" select cust_no, cust_name, cust_card from customer ");
} // namespace

// 300 patients: capitals and small letters, Thai names, names shared by two patients, and
// ID numbers missing on some (they order first).
void WindowedQueryTest::init()
{
    m_f = std::make_unique<DataFolderFixture>();
    QSqlDatabase d = m_f->db();
    QSqlQuery begin(d);
    begin.exec("begin");
    for (int i = 0; i < 300; ++i) {
        const QString name = i % 3 == 0   ? QString("Somchai %1").arg(i % 150, 3, 10, QChar('0'))
                             : i % 3 == 1 ? QString("somsri %1").arg(i, 3, 10, QChar('0'))
                                          : QString("สมหญิง %1").arg(i, 3, 10, QChar('0'));
        db::Query::execute(
            d, "insert into customer (cust_no, cust_name, cust_card) values (:n, :name, :card)",
            {{"n", QString("%1%2").arg(i % 2 ? "c" : "C").arg(i, 5, 10, QChar('0'))},
             {"name", name},
             {"card", i % 7 == 0 ? QVariant() : QVariant(QString::number(3100000000000LL + i))}});
    }
    begin.exec("commit");
}

void WindowedQueryTest::cleanup()
{
    m_f.reset();
}

void WindowedQueryTest::locateAsTheWholeList_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("wanted");
    QTest::addColumn<int>("options");
    const int prefixNoCase = db::Query::PartialKey | db::Query::CaseInsensitive;
    QTest::newRow("name prefix far beyond the first page") << "cust_name"
                                                           << "สมหญิง 29" << prefixNoCase;
    QTest::newRow("prefix without regard to case: capitals first") << "cust_name"
                                                                   << "SOMS" << prefixNoCase;
    QTest::newRow("small letters asked, capitals stored") << "cust_name"
                                                          << "somchai 1" << prefixNoCase;
    QTest::newRow("case kept when asked") << "cust_name"
                                          << "somchai" << int(db::Query::PartialKey);
    QTest::newRow("a name two patients share: the first of them")
        << "cust_name"
        << "Somchai 021" << int(db::Query::CaseInsensitive);
    QTest::newRow("whole value needed") << "cust_name"
                                        << "Somchai 02" << int(db::Query::CaseInsensitive);
    QTest::newRow("nothing after the last row") << "cust_name"
                                                << "ฮ" << prefixNoCase;
    QTest::newRow("code of either case") << "cust_no"
                                         << "C00251" << int(db::Query::CaseInsensitive);
    QTest::newRow("ID numbers after the missing ones") << "cust_card"
                                                       << "31000000002" << prefixNoCase;
    QTest::newRow("first ID number, its page begun by missing ones")
        << "cust_card"
        << "3100000000001" << prefixNoCase;
    QTest::newRow("empty text: the first row") << "cust_card"
                                               << "" << prefixNoCase;
}

void WindowedQueryTest::locateAsTheWholeList()
{
    QFETCH(QString, field);
    QFETCH(QString, wanted);
    QFETCH(int, options);
    db::Query whole(m_f->db()), windowed(m_f->db());
    for (db::Query *q : {&whole, &windowed}) {
        q->setSql(listSql + " order by " + field);
        q->setKeyField("cust_no");
    }
    windowed.setWindow(field, pageRows);
    whole.open();
    windowed.open();
    QCOMPARE(windowed.recordCount(), pageRows);
    whole.setRow(3);
    windowed.setRow(3);
    const bool found = whole.locate(field, wanted, options);
    QCOMPARE(windowed.locate(field, wanted, options), found);
    QCOMPARE(windowed.row(), whole.row());
    QCOMPARE(windowed.text("cust_no"), whole.text("cust_no"));
    // The rows around it, read with it, stand as in the whole list.
    for (int k = qMax(0, whole.row() - pageRows);
         k < qMin(whole.row() + pageRows, windowed.recordCount()); ++k)
        QCOMPARE(windowed.value(k, "cust_no").toString(), whole.value(k, "cust_no").toString());
    // A refresh keeps the current patient, wherever it stands.
    windowed.refresh();
    QCOMPARE(windowed.text("cust_no"), whole.text("cust_no"));
}

void WindowedQueryTest::scrollingReachesEveryRow()
{
    db::Query whole(m_f->db()), windowed(m_f->db());
    for (db::Query *q : {&whole, &windowed})
        q->setSql(listSql + " order by cust_name ");
    windowed.setWindow("cust_name", pageRows);
    whole.open();
    windowed.open();
    QStringList seen;
    for (windowed.first(); !windowed.eof(); windowed.next())
        seen << windowed.text("cust_no");
    QStringList expected;
    for (whole.first(); !whole.eof(); whole.next())
        expected << whole.text("cust_no");
    QCOMPARE(seen, expected);
    windowed.open();
    windowed.last();
    QCOMPARE(windowed.recordCount(), 300);
    QCOMPARE(windowed.text("cust_no"), expected.last());
    QCOMPARE(windowed.value(150, "cust_no").toString(), expected.at(150));
}

void WindowedQueryTest::gridGrowsPageByPage()
{
    db::Query q(m_f->db());
    q.setSql(listSql + " order by cust_no ");
    q.setWindow("cust_no", pageRows);
    db::QueryModel model(&q);
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    q.open();
    const int fetched = model.rowCount();
    QVERIFY(fetched >= pageRows && fetched < 300);
    QVERIFY(model.canFetchMore(QModelIndex()));
    model.fetchMore(QModelIndex());
    QCOMPARE(model.rowCount(), fetched + pageRows);
    QVERIFY(q.locate("cust_no", "c00299", db::Query::CaseInsensitive));
    QCOMPARE(model.rowCount(), 300);
    QVERIFY(!model.canFetchMore(QModelIndex()));
    QCOMPARE(model.data(model.index(299, 0)).toString(), QString("c00299"));
    // Capitals order first: the 150 even codes, then the odd ones.
    QCOMPARE(model.data(model.index(100, 0)).toString(), QString("C00200"));
    QCOMPARE(model.data(model.index(150, 0)).toString(), QString("c00001"));
}

void WindowedQueryTest::statementsReusedSafely()
{
    QSqlDatabase d = m_f->db();
    const QString byCode = "select cust_name from customer where cust_no = :n";
    QCOMPARE(db::Query::selectOne(d, byCode, {{"n", "C00000"}}).value(0).toString(),
             QString("Somchai 000"));
    QCOMPARE(db::Query::selectOne(d, byCode, {{"n", "c00001"}}).value(0).toString(),
             QString("somsri 001"));
    // A parameter left out binds NULL, not the value of the run before.
    QVERIFY(db::Query::selectOne(d, byCode).isEmpty());
    // The same text run again inside a run of its own.
    db::Query outer(d);
    outer.setSql("select cust_no from customer where cust_no in ('C00000', 'c00001') order by 1");
    outer.addCalculatedField("name", [&](const QSqlRecord &r) {
        return db::Query::selectOne(d, byCode, {{"n", r.value(0)}}).value(0);
    });
    outer.open();
    QCOMPARE(outer.value(1, "name").toString(), QString("somsri 001"));

    // Nothing read holds a lock: another desk writes at once.
    db::Query list(d);
    list.setSql(listSql + " order by cust_name ");
    list.setWindow("cust_name", pageRows);
    list.open();
    list.locate("cust_name", "สม");
    const QString other = db::uniqueConnectionName("other_desk");
    {
        QSqlDatabase o = db::openSqliteFile(m_f->clinicFile(), other);
        QSqlQuery w(o);
        QVERIFY(w.exec("PRAGMA busy_timeout = 0"));
        QVERIFY2(w.exec("begin immediate"), qPrintable(w.lastError().text()));
        QVERIFY(w.exec("update customer set cust_tel = '1' where cust_no = 'C00000'"));
        QVERIFY(w.exec("commit"));
    }
    db::removeConnection(other);

    // Closed and opened again: the statements are prepared afresh.
    d.close();
    QVERIFY(d.open());
    QCOMPARE(db::Query::selectOne(d, byCode, {{"n", "C00000"}}).value(0).toString(),
             QString("Somchai 000"));
    QCOMPARE(db::Query::execute(d, "update customer set cust_tel = :t where cust_no = :n",
                                {{"t", "2"}, {"n", "C00000"}}),
             1);
}

// A page that cannot be read is drawn empty; the database's words reach the log once for the
// whole outage, not once for every row the grid draws.
void WindowedQueryTest::unreadablePageIsLoggedOnce()
{
    db::Query windowed(m_f->db());
    windowed.setSql(listSql + " order by cust_no");
    windowed.setWindow("cust_no", pageRows);
    windowed.open();
    windowed.fetchAll(); // every row within reach, only the first page read
    db::Query::execute(m_f->db(), "alter table customer rename to customer_gone");
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("a page of the list cannot be read: .+"));
    QCOMPARE(windowed.value(pageRows + 1, "cust_no"), QVariant());
    QTest::failOnWarning(QRegularExpression("cannot be read"));
    QCOMPARE(windowed.value(pageRows + 2, "cust_no"), QVariant());
}

QTEST_MAIN(WindowedQueryTest)
#include "tst_windowedquery.moc"
