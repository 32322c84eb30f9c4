// A server that goes away under open connections and comes back: an idle connection reads on
// after the restart, every use while it is away says so in Thai, a write cut off by the break
// is rolled back and never run again by itself, and the next save after the restart goes
// through on the first try. The server is the test's own, so stopping it disturbs no other
// suite.

#include "db/Connection.h"
#include "db/Query.h"
#include "db/Transaction.h"
#include "platform/Failure.h"
#include "tests/fixtures/DataFolderFixture.h"
#include "tests/fixtures/PrivateServer.h"

#include <QtTest>
#include <functional>
#include <memory>

using testing::PrivateServer;

namespace
{

// The message of the connection failure that body throws; empty when it throws none.
QString connectionFailureOf(const std::function<void()> &body)
{
    try {
        body();
    } catch (const platform::ConnectionFailure &e) {
        return e.message();
    }
    return QString();
}

} // namespace

class ReconnectTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();
    void anIdleConnectionReadsOnAfterARestart_data();
    void anIdleConnectionReadsOnAfterARestart();
    void whileTheServerIsAwayEveryUseSaysSo();
    void aWriteCutOffInATransactionIsRolledBack();
    void aWriteMetByABrokenLinkIsNotRunAgain();
    void aSaveBegunAfterARestartGoesThrough();

private:
    int rows();

    std::unique_ptr<PrivateServer> m_server;
    std::unique_ptr<db::Connection> m_conn; // a form's connection, open across the restarts
};

void ReconnectTest::initTestCase()
{
    if (!testing::DataFolderFixture::onPostgres())
        QSKIP("runs on a PostgreSQL server of its own, as pg.db.tst_reconnect");
    m_server = std::make_unique<PrivateServer>();
    QVERIFY2(m_server->ok(), qPrintable(m_server->error()));
    m_conn = std::make_unique<db::Connection>(m_server->connString(), QStringLiteral("form"));
    db::Query::execute(m_conn->db(), "create table t (n integer)");
}

void ReconnectTest::init()
{
    QVERIFY2(m_server->ok(), qPrintable(m_server->error()));
    db::Query::execute(m_conn->db(), "delete from t");
}

void ReconnectTest::cleanup()
{
    m_server->resume(); // a test that failed half way leaves it running for the next
}

void ReconnectTest::cleanupTestCase()
{
    m_conn.reset();
    m_server.reset();
}

int ReconnectTest::rows()
{
    return db::Query::selectOne(m_conn->db(), "select count(*) from t").value(0).toInt();
}

void ReconnectTest::anIdleConnectionReadsOnAfterARestart_data()
{
    QTest::addColumn<int>("way");
    QTest::newRow("a list on the form's connection") << 0;
    QTest::newRow("a list on a copy of its handle") << 1;
    QTest::newRow("a prepared look-up with a parameter") << 2;
}

void ReconnectTest::anIdleConnectionReadsOnAfterARestart()
{
    QFETCH(int, way);
    db::Query::execute(m_conn->db(), "insert into t (n) values (7)");
    db::Query list(m_conn.get());
    db::Query onHandle(m_conn->db());
    auto read = [&]() -> int {
        switch (way) {
        case 0:
            list.setSql("select n from t");
            list.open();
            return list.integer("n");
        case 1:
            onHandle.setSql("select n from t");
            onHandle.open();
            return onHandle.integer("n");
        default:
            return db::Query::selectOne(m_conn->db(), "select n from t where n = :pn", {{"pn", 7}})
                .value(0)
                .toInt();
        }
    };
    QCOMPARE(read(), 7);
    m_server->restart();
    QVERIFY2(m_server->ok(), qPrintable(m_server->error()));
    int n = 0;
    const QString failure = connectionFailureOf([&] { n = read(); });
    QCOMPARE(failure, QString());
    QCOMPARE(n, 7);
}

void ReconnectTest::whileTheServerIsAwayEveryUseSaysSo()
{
    QSqlDatabase d = m_conn->db();
    m_server->pause();
    QVERIFY2(m_server->ok(), qPrintable(m_server->error()));
    const QString away = db::serverAwayText();
    QCOMPARE(connectionFailureOf([&] { db::Query::selectOne(d, "select count(*) from t"); }), away);
    QCOMPARE(connectionFailureOf([&] { db::Query::execute(d, "insert into t (n) values (1)"); }),
             away);
    QCOMPARE(connectionFailureOf([&] {
                 db::inTransaction(d, [&] { db::Query::execute(d, "insert into t values (2)"); });
             }),
             away);
    QCOMPARE(connectionFailureOf([&] { m_conn->db(); }), away);
    m_server->resume();
    QVERIFY2(m_server->ok(), qPrintable(m_server->error()));
    db::Query::execute(d, "insert into t (n) values (3)");
    db::inTransaction(d, [&] { db::Query::execute(d, "insert into t (n) values (4)"); });
    QCOMPARE(rows(), 2);
}

void ReconnectTest::aWriteCutOffInATransactionIsRolledBack()
{
    QSqlDatabase d = m_conn->db();
    QString failure;
    {
        db::Transaction t(d);
        db::Query::execute(d, "insert into t (n) values (1)");
        m_server->restart();
        QVERIFY2(m_server->ok(), qPrintable(m_server->error()));
        failure = connectionFailureOf([&] { db::Query::execute(d, "insert into t values (2)"); });
        // Nothing inside the lost transaction may reopen the link and write on without it.
        QCOMPARE(connectionFailureOf([&] { db::Query::selectOne(d, "select 1"); }),
                 db::lostWriteText());
    }
    QCOMPARE(failure, db::lostWriteText());
    QCOMPARE(rows(), 0);
    db::inTransaction(d, [&] { db::Query::execute(d, "insert into t (n) values (3)"); });
    QCOMPARE(rows(), 1);
}

void ReconnectTest::aWriteMetByABrokenLinkIsNotRunAgain()
{
    QSqlDatabase d = m_conn->db();
    m_server->restart();
    QVERIFY2(m_server->ok(), qPrintable(m_server->error()));
    QCOMPARE(connectionFailureOf([&] { db::Query::execute(d, "insert into t (n) values (1)"); }),
             db::unknownWriteText());
    QCOMPARE(rows(), 0);
    db::Query::execute(d, "insert into t (n) values (1)");
    QCOMPARE(rows(), 1);
}

void ReconnectTest::aSaveBegunAfterARestartGoesThrough()
{
    QSqlDatabase d = m_conn->db();
    m_server->restart();
    QVERIFY2(m_server->ok(), qPrintable(m_server->error()));
    const QString failure = connectionFailureOf([&] {
        db::inTransaction(d, [&] { db::Query::execute(d, "insert into t (n) values (1)"); });
    });
    QCOMPARE(failure, QString());
    QCOMPARE(rows(), 1);
}

QTEST_MAIN(ReconnectTest)
#include "tst_reconnect.moc"
