// A clinic on a PostgreSQL server as a technician sets it up with clinic-init: a refused set-up
// leaves nothing behind, says in plain words what was wrong and can simply be run again once
// that is mended; the second PC joins; a set-up cut off after the server step is finished by the
// next run; a clinic kept so far in an SQLite file moves onto the server whole; and closing the
// program on a server data set offers no file copy. The server is the test's own.

#include "core/DataFolder.h"
#include "core/Globals.h"
#include "core/StartUp.h"
#include "core/TextFiles.h"
#include "core/cPSer.h"
#include "db/Connection.h"
#include "db/Query.h"
#include "tests/fixtures/DataFolderFixture.h"
#include "tests/fixtures/PrivateServer.h"
#include "tests/fixtures/ScriptedUi.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

using testing::DataFolderFixture;
using testing::PrivateServer;

namespace
{

struct Run {
    int exitCode = -1;
    QString output; // what the technician read, both streams
};

Run initTool(const QStringList &args)
{
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(QStringLiteral(CLINIC_INIT_TOOL), args);
    Run r;
    if (p.waitForFinished(60000))
        r.exitCode = p.exitCode();
    r.output = QString::fromUtf8(p.readAll());
    return r;
}

// The first column of the first row of a statement on a server database.
QVariant valueOn(const QString &connString, const QString &sql)
{
    const QString name = db::uniqueConnectionName(QStringLiteral("look"));
    QVariant v;
    {
        QSqlDatabase d = db::openConnection(connString, name);
        v = db::Query::selectOne(d, sql).value(0);
    }
    db::removeConnection(name);
    return v;
}

} // namespace

class ServerSetUpTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void aRefusedSetUpLeavesNothingAndSaysWhy_data();
    void aRefusedSetUpLeavesNothingAndSaysWhy();
    void theSecondPcJoins();
    void aSetUpCutOffAfterTheServerIsFinishedByTheNextRun();
    void anSqliteClinicMovesOntoTheServerWhole();
    void closingOnAServerDataSetOffersNoFileCopy();

private:
    void admin(const QString &sql); // a statement run by the server's superuser
    QString freshDatabase();        // an empty UTF8 database owned by the user "clinic"

    std::unique_ptr<PrivateServer> m_server;
    QString m_admin; // the superuser's connection
    int m_databases = 0;
};

void ServerSetUpTest::initTestCase()
{
    if (!DataFolderFixture::onPostgres())
        QSKIP("runs on a PostgreSQL server of its own, as pg.core.tst_serversetup");
    m_server = std::make_unique<PrivateServer>();
    QVERIFY2(m_server->ok(), qPrintable(m_server->error()));
    m_server->requirePassword(QStringLiteral("keyed"));
    QVERIFY2(m_server->ok(), qPrintable(m_server->error()));
    qputenv("CLINIC_TEST_PG", m_server->baseString().toUtf8());
    m_admin = db::uniqueConnectionName(QStringLiteral("admin"));
    db::openConnection(m_server->connString(), m_admin);
    admin("create role guest login");
    admin("create role keyed login password 'right1'");
}

void ServerSetUpTest::cleanupTestCase()
{
    if (!m_admin.isEmpty())
        db::removeConnection(m_admin);
    m_server.reset();
}

void ServerSetUpTest::admin(const QString &sql)
{
    db::Query::execute(QSqlDatabase::database(m_admin, false), sql);
}

QString ServerSetUpTest::freshDatabase()
{
    const QString name = QStringLiteral("clinic_%1").arg(++m_databases);
    admin(QStringLiteral("create database %1 owner clinic").arg(name));
    return name;
}

void ServerSetUpTest::aRefusedSetUpLeavesNothingAndSaysWhy_data()
{
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("password");
    QTest::addColumn<QStringList>("prepare"); // the server as the technician found it
    QTest::addColumn<QString>("words");       // what the tool says
    QTest::addColumn<QStringList>("mend");    // what the technician then does
    QTest::addColumn<QString>("retryPassword");
    QTest::newRow("missing database")
        << "clinic"
        << "" << QStringList() << "does not exist on the server: create it"
        << QStringList{"create database %1 owner clinic"} << "";
    QTest::newRow("database the user does not own")
        << "guest"
        << "" << QStringList{"create database %1"}
        << "The user guest may not create tables in the database %1"
        << QStringList{"alter database %1 owner to guest"} << "";
    QTest::newRow("database without UTF8")
        << "clinic"
        << ""
        << QStringList{"create database %1 owner clinic encoding 'SQL_ASCII' template template0 "
                       "locale 'C'"}
        << "keeps its text as SQL_ASCII, but the clinic's Thai texts need UTF8"
        << QStringList{"drop database %1",
                       "create database %1 owner clinic encoding 'UTF8' template template0"}
        << "";
    QTest::newRow("wrong password")
        << "keyed"
        << "wrong1" << QStringList{"create database %1 owner keyed"}
        << "The server refused the password of the data source's user" << QStringList() << "right1";
}

void ServerSetUpTest::aRefusedSetUpLeavesNothingAndSaysWhy()
{
    QFETCH(QString, user);
    QFETCH(QString, password);
    QFETCH(QStringList, prepare);
    QFETCH(QString, words);
    QFETCH(QStringList, mend);
    QFETCH(QString, retryPassword);
    const QString database = QStringLiteral("refused_%1").arg(++m_databases);
    for (const QString &sql : prepare)
        admin(sql.arg(database));
    QTemporaryDir dir;
    const QString home = dir.filePath("clinic");
    auto conn = [&](const QString &pwd) {
        const QString s = m_server->connString(database, user);
        return pwd.isEmpty() ? s : s + QStringLiteral(";Password=") + pwd;
    };

    const Run refused = initTool({home, "--server", conn(password)});
    QCOMPARE(refused.exitCode, 1);
    QVERIFY2(refused.output.contains(words.arg(database)), qPrintable(refused.output));
    // Plain words, not the statement the server refused.
    for (const char *sql : {"create table ", "permission denied"})
        QVERIFY2(!refused.output.contains(QLatin1String(sql)), qPrintable(refused.output));
    QVERIFY2(!QFileInfo::exists(home), "a refused set-up leaves no working folder");

    for (const QString &sql : mend)
        admin(sql.arg(database));
    const Run retried =
        initTool({home, "--server", conn(retryPassword.isEmpty() ? password : retryPassword)});
    QVERIFY2(retried.exitCode == 0, qPrintable(retried.output));
    QVERIFY2(retried.output.contains("password: "), qPrintable(retried.output));
    QVERIFY2(retried.output.contains(QStringLiteral("database %1 in UTF8, user %2 may create its "
                                                    "tables")
                                         .arg(database, user)),
             qPrintable(retried.output));
    QVERIFY(QFileInfo::exists(home + "/data/data_control.abs"));
}

void ServerSetUpTest::theSecondPcJoins()
{
    const QString conn = m_server->connString(freshDatabase());
    QTemporaryDir first, second;
    const Run made = initTool({first.filePath("clinic"), "--server", conn, "--password", "first1"});
    QVERIFY2(made.exitCode == 0, qPrintable(made.output));
    const Run joined = initTool({second.filePath("clinic"), "--server", conn});
    QVERIFY2(joined.exitCode == 0, qPrintable(joined.output));
    QVERIFY2(joined.output.contains("this PC joins it"), qPrintable(joined.output));
    QVERIFY2(!joined.output.contains("password"), qPrintable(joined.output));
    QCOMPARE(valueOn(conn, "select count(*) from market").toInt(), 1);
    // The second PC starts on the server, in the server's SQL dialect, with no file of its own.
    const QString data = second.filePath("clinic/data/");
    QCOMPARE(textfiles::readWhole(data + "App_Database.txt"), QString("2"));
    QVERIFY(!QFileInfo::exists(data + datafolder::clinicFileName()));
    globals::resetAll();
    db::Connection main(QString(), QStringLiteral("main"));
    startup::loadConfiguration(second.filePath("clinic"), main);
    QCOMPARE(my_conn_string, conn);
    QVERIFY(db::Dialect::of(main.db()).isPostgres());
    globals::resetAll();
}

void ServerSetUpTest::aSetUpCutOffAfterTheServerIsFinishedByTheNextRun()
{
    const QString conn = m_server->connString(freshDatabase());
    QTemporaryDir dir;
    const QString home = dir.filePath("clinic");
    // A file where the data folder belongs: the PC's part fails after the server's is done.
    QVERIFY(QDir().mkpath(home));
    QFile blocker(home + "/data");
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const Run cut = initTool({home, "--server", conn});
    QCOMPARE(cut.exitCode, 1);
    QVERIFY2(cut.output.contains("run the same command again"), qPrintable(cut.output));
    QVERIFY2(cut.output.contains("password: "), qPrintable(cut.output)); // shown before the cut
    QVERIFY(!QFileInfo::exists(home + "/app_path.txt"));

    QVERIFY(QFile::remove(home + "/data"));
    const Run finished = initTool({home, "--server", conn});
    QVERIFY2(finished.exitCode == 0, qPrintable(finished.output));
    QVERIFY2(finished.output.contains("this PC joins it"), qPrintable(finished.output));
    QVERIFY(QFileInfo::exists(home + "/data/data_control.abs"));
}

void ServerSetUpTest::anSqliteClinicMovesOntoTheServerWhole()
{
    // A clinic that has worked on its SQLite file for a while.
    QTemporaryDir dir;
    datafolder::Options o;
    o.workingFolder = dir.filePath("clinic");
    o.password = QStringLiteral("owner1");
    const datafolder::Result r = datafolder::create(o);
    const QString fileConn = db::uniqueConnectionName(QStringLiteral("file"));
    {
        QSqlDatabase f = db::openSqliteFile(r.clinicFile, fileConn);
        for (const char *sql : {
                 "update norvasys set OF_NAME = 'คลินิกย้ายเครื่อง'",
                 "insert into customer (CUST_NO, CUST_NAME) values ('C0001', 'สมหญิง ใจดี')",
                 "insert into service (serv_no, serv_date, cust_no, process, total) values "
                 "('ABCD1000001', '01/02/2567', 'C0001', 3, 350.5)",
                 "insert into service1 (serv_no, spr_no, qty, stk_post, cut_stock) values "
                 "('ABCD1000001', 'P01', 2, 1, '1')",
                 "insert into service1 (serv_no, spr_no, qty, stk_post) values "
                 "('ABCD1000001', 'F01', '', 0)", // SQLite let an empty text into a number
                 "insert into order1 (inv_no, pro_no, pro_qty, stk_post, attrib) values "
                 "('REC0300001', 'P01', 10, 2, '')",
             })
            db::Query::execute(f, QString::fromUtf8(sql));
    }
    db::removeConnection(fileConn);
    const QString conn = m_server->connString(freshDatabase());

    const Run moved = initTool({o.workingFolder, "--server", conn, "--move"});
    QVERIFY2(moved.exitCode == 0, qPrintable(moved.output));
    for (const char *table : {"market", "customer", "service", "service1", "order1", "servsys",
                              "norvasys", "lap_table", "que"}) {
        const QString count = QStringLiteral("select count(*) from ") + QLatin1String(table);
        QCOMPARE(valueOn(conn, count).toInt(),
                 valueOn(r.clinicFile, count).toInt()); // nothing twice, nothing missing
    }
    QCOMPARE(valueOn(conn, "select OF_NAME from norvasys").toString(), QString("คลินิกย้ายเครื่อง"));
    QCOMPARE(valueOn(conn, "select qty from stock_balance where pro_no = 'P01'").toDouble(), 8.0);
    QVERIFY(valueOn(conn, "select qty from service1 where spr_no = 'F01'").isNull());
    // New lines are numbered after the copied ones.
    const int lastLine = valueOn(conn, "select max(auto) from service1").toInt();
    {
        const QString name = db::uniqueConnectionName(QStringLiteral("after"));
        {
            QSqlDatabase d = db::openConnection(conn, name);
            db::Query::execute(d, "insert into service1 (serv_no, spr_no) values ('X', 'Y')");
        }
        db::removeConnection(name);
    }
    QCOMPARE(valueOn(conn, "select max(auto) from service1").toInt(), lastLine + 1);
    // The folder starts on the server now; its file stays as it was.
    QCOMPARE(textfiles::readWhole(r.dataPath + "App_Database.txt"), QString("2"));
    QVERIFY(QFileInfo::exists(r.clinicFile));
    globals::resetAll();
    db::Connection main(QString(), QStringLiteral("main"));
    startup::loadConfiguration(o.workingFolder, main);
    QCOMPARE(my_conn_string, conn);
    QCOMPARE(my_of_name, QString("คลินิกย้ายเครื่อง"));
    globals::resetAll();

    // A database that holds a clinic already is never written over by another.
    QTemporaryDir otherDir;
    datafolder::Options other = datafolder::Options();
    other.workingFolder = otherDir.filePath("clinic");
    other.withFirstUser = false;
    datafolder::create(other);
    const Run refused = initTool({other.workingFolder, "--server", conn, "--move"});
    QCOMPARE(refused.exitCode, 1);
    QVERIFY2(refused.output.contains("holds a clinic already"), qPrintable(refused.output));
    QCOMPARE(valueOn(conn, "select count(*) from market").toInt(), 1);
}

void ServerSetUpTest::closingOnAServerDataSetOffersNoFileCopy()
{
    DataFolderFixture f; // on this test's server
    testing::ScriptedUi ui;
    TPservice w;
    w.show();
    QVERIFY(db::Dialect::of(f.db()).isPostgres());
    QVERIFY(w.close());
    QCOMPARE(ui.texts(), QStringList());
    QCOMPARE(QDir(f.dataPath() + "backup").entryList(QDir::Files), QStringList());
}

QTEST_MAIN(ServerSetUpTest)
#include "tst_serversetup.moc"
