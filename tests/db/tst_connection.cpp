// Connection strings as the provider row holds them: each form opens the clinic file with its
// waits and key checks set, and a wrong string fails with a message that names the problem,
// shows no password and leaves no file behind.

#include "db/Connection.h"
#include "db/Query.h"
#include "platform/ui/Guard.h"
#include "tests/fixtures/DataFolderFixture.h"

#include <QDir>
#include <QFile>
#include <QSqlRecord>
#include <QtTest>

using testing::DataFolderFixture;

// Tests two ways to a database: openConnection(), which opens at once under a given name, and
// db::Connection, which a form owns and which opens on first use. Each test has its own data
// folder, so files can be damaged or looked for freely. The ODBC cases need a SQLite3 driver known
// to the system, and their data source is described in a private odbc.ini that initTestCase sets
// up.
class ConnectionTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void opensTheClinicFile_data();
    void opensTheClinicFile();
    void badStringGivesClearMessageAndWritesNothing_data();
    void badStringGivesClearMessageAndWritesNothing();
    void messagesNeverShowThePassword_data();
    void messagesNeverShowThePassword();
    void formConnectionOpensLazilyAndClosesWithTheForm();

private:
    // Belongs to the test object, so the folder named in ODBCINI exists for all tests and is
    // removed at the end.
    QTemporaryDir m_odbcDir;
};

namespace
{
// Used both in the connection string and as the section name in odbc.ini; the two have to match
// for the source to be found.
const char *const dsnName = "clinic_test_dsn";

// Returns the message of a ui::Failure, or an empty string when nothing was thrown. Other
// exceptions pass through and fail the test.
QString failureOf(const std::function<void()> &body)
{
    try {
        body();
    } catch (const ui::Failure &e) {
        return e.message();
    }
    return QString();
}

QStringList filesIn(const QString &folder)
{
    return QDir(folder).entryList(QDir::Files, QDir::Name);
}
} // namespace

void ConnectionTest::initTestCase()
{
    // A user data source for the old ADO form; its file is set per test below.
    qputenv("ODBCINI", m_odbcDir.filePath(QStringLiteral("odbc.ini")).toUtf8());
}

void ConnectionTest::opensTheClinicFile_data()
{
    QTest::addColumn<QString>("connString"); // %1 = the clinic file
    QTest::addColumn<QString>("driver");
    QTest::newRow("path of the SQLite file") << "%1"
                                             << "QSQLITE";
    QTest::newRow("ODBC driver string") << "DRIVER=SQLite3;Database=%1"
                                        << "QODBC";
    QTest::newRow("ODBC driver in braces, final ;") << "Driver={SQLite3};Database=%1;"
                                                    << "QODBC";
    // Here %1 is filled at once with the source name. The finished string has no marker left, and
    // the clinic file is reached through odbc.ini instead.
    QTest::newRow("ADO provider form") << QString("Provider=MSDASQL.1;Persist Security Info=False;"
                                                  "Data Source=%1")
                                              .arg(dsnName)
                                       << "QODBC";
}

void ConnectionTest::opensTheClinicFile()
{
    QFETCH(QString, connString);
    QFETCH(QString, driver);
    DataFolderFixture f;
    QFile ini(qEnvironmentVariable("ODBCINI"));
    QVERIFY(ini.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // Rewritten for each row because the clinic file has a new path each time, and closed before
    // connecting so that the driver manager reads the complete entry.
    ini.write(QString("[%1]\nDriver=SQLite3\nDatabase=%2\n").arg(dsnName, f.clinicFile()).toUtf8());
    ini.close();

    const QString conn = connString.contains("%1") ? connString.arg(f.clinicFile()) : connString;
    const QString name = db::uniqueConnectionName("conn_test");
    {
        // The handle and the records stay in this block, since the connection may be removed only
        // when no copy of it is in use.
        QSqlDatabase d = db::openConnection(conn, name);
        QCOMPARE(d.driverName(), driver);
        QVERIFY(db::Dialect::of(d).isSqlite()); // so writes begin with BEGIN IMMEDIATE
        const QSqlRecord que =
            db::Query::selectOne(d, "select que_no, of_no from que where que_id = 1");
        QCOMPARE(que.value("que_no").toString(), QString("0"));
        // SQLite keeps key checks and the busy wait per connection, not in the file, so each form
        // of the string must lead to a connection where both are set.
        QCOMPARE(db::Query::selectOne(d, "PRAGMA foreign_keys").value(0).toInt(), 1);
        QCOMPARE(db::Query::selectOne(d, "PRAGMA busy_timeout").value(0).toInt(),
                 db::busyTimeoutMs());
    }
    db::removeConnection(name);
    QVERIFY(!QSqlDatabase::contains(name));
}

void ConnectionTest::badStringGivesClearMessageAndWritesNothing_data()
{
    QTest::addColumn<QString>("connString"); // %1 = the data folder
    QTest::addColumn<QString>("message");
    QTest::newRow("empty") << ""
                           << "The connection string of the data set is empty.";
    QTest::newRow("blanks only") << "  \r\n"
                                 << "The connection string of the data set is empty.";
    QTest::newRow("missing SQLite file") << "%1none.db"
                                         << "No such file";
    // SQLite would create the missing file and succeed with an empty database, so its absence has
    // to be noticed before it is opened.
    QTest::newRow("missing file behind the ODBC driver") << "DRIVER=SQLite3;Database=%1none.db"
                                                         << "No such file";
    QTest::newRow("ODBC driver string without a file") << "DRIVER=SQLite3"
                                                       << "names no database file";
    QTest::newRow("unknown ODBC driver") << "DRIVER=NoSuchDriver;Database=%1x.db"
                                         << "NoSuchDriver";
    QTest::newRow("ADO form without a source") << "Provider=MSDASQL.1;Persist Security Info=False"
                                               << "names no data source";
    QTest::newRow("keys nobody knows") << "Server=clinic;Port=5432"
                                       << "not understood";
    // The message is a pattern too: both markers are filled with the data folder, so the error has
    // to give the file's full path.
    QTest::newRow("damaged file") << "%1damaged.db"
                                  << "%1damaged.db";
    QTest::newRow("folder instead of a file") << "%1CSV"
                                              << "No such file";
}

void ConnectionTest::badStringGivesClearMessageAndWritesNothing()
{
    QFETCH(QString, connString);
    QFETCH(QString, message);
    DataFolderFixture f;
    const QByteArray junk(4096, 'x');
    QFile damaged(f.dataPath() + "damaged.db");
    QVERIFY(damaged.open(QIODevice::WriteOnly));
    damaged.write(junk);
    damaged.close();
    // Taken after the damaged file was written, so that one belongs to the expected list and any
    // further file is an error.
    const QStringList before = filesIn(f.dataPath());

    const QString name = db::uniqueConnectionName("bad");
    const QString error =
        failureOf([&] { db::openConnection(connString.arg(f.dataPath()), name); });
    QVERIFY2(error.contains(message.arg(f.dataPath())), qPrintable(error));
    // A failed attempt must also take back its connection name, or the name would remain
    // registered in Qt.
    QVERIFY(!QSqlDatabase::contains(name));
    QCOMPARE(filesIn(f.dataPath()), before);
    QVERIFY(damaged.open(QIODevice::ReadOnly));
    QCOMPARE(damaged.readAll(), junk);
}

void ConnectionTest::messagesNeverShowThePassword_data()
{
    QTest::addColumn<QString>("connString");
    QTest::newRow("ADO form") << "Provider=MSDASQL.1;User ID=clinic;Password=Top$ecret9";
    QTest::newRow("ODBC keys") << "Server=db1;UID=clinic;PWD=Top$ecret9";
    // The form of this string is valid, but odbc.ini has no such source, so the failure comes only
    // when the source is looked up.
    QTest::newRow("no such source") << "DSN=no_such_source_here;UID=clinic;PWD=Top$ecret9";
}

void ConnectionTest::messagesNeverShowThePassword()
{
    QFETCH(QString, connString);
    const QString error = failureOf([&] { db::openConnection(connString, "secret_test"); });
    // Needed because an empty message, meaning that nothing failed, would also contain no
    // password.
    QVERIFY(!error.isEmpty());
    QVERIFY2(!error.contains("Top$ecret9"), qPrintable(error));
}

void ConnectionTest::formConnectionOpensLazilyAndClosesWithTheForm()
{
    DataFolderFixture f;
    QString name;
    {
        // Creating the object with a wrong path raises nothing; the error comes from the first
        // db() call, and even that must not create the file.
        db::Connection wrong(f.dataPath() + "none.db");
        QVERIFY(!wrong.isOpen()); // the form itself still opens
        QVERIFY(failureOf([&] { wrong.db(); }).contains("No such file"));
        QVERIFY(!QFileInfo::exists(f.dataPath() + "none.db"));

        db::Connection conn(f.clinicFile());
        // Kept outside the block, so the name can still be checked after the connection object is
        // gone.
        name = conn.name();
        QVERIFY(!QSqlDatabase::contains(name));
        // The first db() call opens and registers the connection. Just before it, the name was
        // still unknown to Qt.
        QCOMPARE(db::Query::selectOne(conn.db(), "select f_per1 from servsys").value(0).toString(),
                 QString("0"));
        QVERIFY(conn.isOpen());
    }
    // The destructor has removed the connection, so a closed form leaves no open handle on the
    // clinic file.
    QVERIFY(!QSqlDatabase::contains(name));
}

QTEST_MAIN(ConnectionTest)
#include "tst_connection.moc"
