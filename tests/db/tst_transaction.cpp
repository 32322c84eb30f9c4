// Units of writes: a failure half way leaves nothing written, two stations writing the same
// counter at once neither deadlock nor lose an update, and a station that cannot get the
// write lock in time fails cleanly instead of hanging.

#include "db/Connection.h"
#include "db/Query.h"
#include "db/Transaction.h"
#include "platform/ui/Guard.h"
#include "tests/fixtures/DataFolderFixture.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QThread>
#include <QtTest>

using testing::DataFolderFixture;

namespace
{

// The station's connection string: the SQLite file directly or through its ODBC driver; on a
// server run, the server's own string.
QString connStringFor(const QString &kind, const QString &file)
{
    if (DataFolderFixture::onPostgres())
        return file;
    return kind == QLatin1String("odbc") ? QStringLiteral("DRIVER=SQLite3;Database=") + file : file;
}

// One station's share of the race: read the counter, think a moment, write it plus one.
void bumpCounter(QSqlDatabase d)
{
    db::inTransaction(d, [&] {
        const int last = db::Query::selectOne(d, "select que_srv_n from que where que_no = '0'")
                             .value(0)
                             .toInt();
        QThread::msleep(2);
        db::Query::execute(d, "update que set que_srv_n = :pque_srv_n where que_no = :pno",
                           {{"pque_srv_n", QString::number(last + 1)}, {"pno", "0"}});
    });
}

// Helper mode of this program: "--writer CONN_STRING COUNT" bumps the counter COUNT times.
int runWriter(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QString conn = QString::fromLocal8Bit(argv[2]);
    const int count = QByteArray(argv[3]).toInt();
    try {
        db::Connection c(conn, QStringLiteral("writer"));
        for (int i = 0; i < count; ++i)
            bumpCounter(c.db());
    } catch (const platform::Failure &e) {
        fprintf(stderr, "writer: %s\n", e.what());
        return 1;
    }
    return 0;
}

} // namespace

class TransactionTest : public QObject
{
    Q_OBJECT
private slots:
    void failureHalfWayLeavesNothingWritten_data();
    void failureHalfWayLeavesNothingWritten();
    void twoStationsWritingAtOnce_data();
    void twoStationsWritingAtOnce();
    void writerThatCannotGetTheLockFailsCleanly();
};

void TransactionTest::failureHalfWayLeavesNothingWritten_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("sqlError");
    const auto kinds = DataFolderFixture::onPostgres()
                           ? std::vector<const char *>{"server"}
                           : std::vector<const char *>{"sqlite", "odbc"};
    for (const char *kind : kinds) {
        QTest::addRow("%s, refused statement", kind) << QString(kind) << true;
        QTest::addRow("%s, failure of our own", kind) << QString(kind) << false;
    }
}

void TransactionTest::failureHalfWayLeavesNothingWritten()
{
    QFETCH(QString, kind);
    QFETCH(bool, sqlError);
    DataFolderFixture f;
    db::Connection station(connStringFor(kind, f.clinicFile()));
    QSqlDatabase d = station.db();

    QString error;
    const bool committed = db::tryTransaction(
        d,
        [&] {
            db::Query::execute(d, "insert into customer (CUST_NO, CUST_NAME) values (:p1, :p2)",
                               {{"p1", "00001"}, {"p2", "สมชาย ใจดี"}});
            db::Query::execute(d, "update que set que_srv_n = 'SERV1000001' where que_no = '0'");
            if (sqlError)
                db::Query::execute(d, "insert into no_such_table (x) values (1)");
            else
                ui::fail("stock test refused the line");
        },
        &error);
    QVERIFY(!committed);
    QVERIFY2(error.contains(sqlError ? "no_such_table" : "stock test refused"), qPrintable(error));

    // Seen from another station: nothing of it.
    QCOMPARE(f.scalar("select count(*) from customer").toInt(), 0);
    QCOMPARE(f.scalar("select que_srv_n from que where que_no = '0'").toString(), QString());
    // And the station's own connection is free for the next unit.
    bumpCounter(d);
    QCOMPARE(f.scalar("select que_srv_n from que where que_no = '0'").toString(), QString("1"));
}

void TransactionTest::twoStationsWritingAtOnce_data()
{
    QTest::addColumn<QString>("kind");
    if (DataFolderFixture::onPostgres()) {
        QTest::newRow("server") << "server";
        return;
    }
    QTest::newRow("sqlite") << "sqlite";
    QTest::newRow("odbc") << "odbc";
}

void TransactionTest::twoStationsWritingAtOnce()
{
    QFETCH(QString, kind);
    DataFolderFixture f;
    f.exec("update que set que_srv_n = '0'");
    const int each = 40;
    const QStringList args{"--writer", connStringFor(kind, f.clinicFile()), QString::number(each)};
    QProcess a, b;
    a.start(QCoreApplication::applicationFilePath(), args);
    b.start(QCoreApplication::applicationFilePath(), args);
    QVERIFY(a.waitForFinished(30000));
    QVERIFY(b.waitForFinished(30000));
    QVERIFY2(a.exitCode() == 0, a.readAllStandardError().constData());
    QVERIFY2(b.exitCode() == 0, b.readAllStandardError().constData());
    QCOMPARE(f.scalar("select que_srv_n from que where que_no = '0'").toInt(), 2 * each);
}

void TransactionTest::writerThatCannotGetTheLockFailsCleanly()
{
    DataFolderFixture f;
    db::Connection first(f.clinicFile()), second(f.clinicFile());
    QSqlDatabase a = first.db(), b = second.db();
    db::Query::execute(b, DataFolderFixture::onPostgres() ? "set lock_timeout = 300"
                                                          : "PRAGMA busy_timeout=300");

    db::Transaction holding(a);
    db::Query::execute(a, "insert into room (room_no, room_name) values ('1', 'ห้องตรวจ 1')");
    QElapsedTimer t;
    t.start();
    QString error;
    QVERIFY(!db::tryTransaction(
        b, [&] { db::Query::execute(b, "insert into room (room_no) values ('2')"); }, &error));
    QVERIFY2(error.contains("lock", Qt::CaseInsensitive), qPrintable(error));
    QVERIFY(t.elapsed() < 3000);
    holding.commit();

    // Once the lock is free the second station writes normally.
    db::inTransaction(b, [&] { db::Query::execute(b, "insert into room (room_no) values ('2')"); });
    QCOMPARE(f.scalar("select count(*) from room").toInt(), 2);
}

int main(int argc, char *argv[])
{
    if (argc == 4 && qstrcmp(argv[1], "--writer") == 0)
        return runWriter(argc, argv);
    QCoreApplication app(argc, argv);
    TransactionTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_transaction.moc"
