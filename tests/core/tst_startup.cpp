// The start-up load of the main window: files read whole or trimmed, the provider row, the
// settings rows, and the "show the error, skip the rest, still open the window" rule.

#include "core/Globals.h"
#include "core/PasswordHash.h"
#include "core/cPSer.h"
#include "db/Connection.h"
#include "db/Query.h"
#include "tests/fixtures/DataFolderFixture.h"
#include "tests/fixtures/ScriptedUi.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QSqlRecord>
#include <QtTest>

using testing::DataFolderFixture;
using testing::ScriptedUi;

// Checks the load that runs while TPservice is being constructed: startupSucceeded() can be asked
// right after, and the values are in the my_ globals. The path in app_path.txt leads to the data
// folder, App_Database.txt there names the provider row, and that row's string leads to the clinic
// file. The station files are read before the settings rows, so what is filled and what is empty
// after a failure shows where the load stopped. ScriptedUi has to exist before the window, because
// the prompts appear during construction. The last tests cover how a data folder is created.
class StartUpTest : public QObject
{
    Q_OBJECT
private slots:
    void loadsEveryValueOfAFreshDataFolder();
    void fileValuesWholeOrTrimmed_data();
    void fileValuesWholeOrTrimmed();
    void providerMatchedWithoutRegardToCase();
    void unknownDataSetShowsMessageThenDatabaseError();
    void missingStationFileSkipsTheRest();
    void appPathWithLineBreakFindsNoFile();
    void badDataFileIsReportedAndLeftAsItWas_data();
    void badDataFileIsReportedAndLeftAsItWas();
    void freshDataFolderHoldsWhatTheProgramNeeds();
    void firstUserPasswordStoredHashed_data();
    void firstUserPasswordStoredHashed();
    void existingDataFolderIsNeverOverwritten();
    void initToolPrintsAGeneratedPasswordOnce();
};

namespace
{
// Reads one value over a connection of its own, under a unique name, so that it does not disturb
// the connections of the code being tested.
QVariant valueIn(const QString &file, const QString &sql)
{
    const QString name = db::uniqueConnectionName("check");
    QVariant v;
    {
        // The handle lives in an inner block because Qt requires every QSqlDatabase copy to be
        // gone before its connection is removed. The result is therefore declared outside.
        QSqlDatabase d = db::openSqliteFile(file, name);
        v = db::Query::selectOne(d, sql).value(0);
    }
    db::removeConnection(name);
    return v;
}

QString fileText(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QStringLiteral("<none>");
}
} // namespace

void StartUpTest::loadsEveryValueOfAFreshDataFolder()
{
    DataFolderFixture f;
    // Set before the window is built, so the globals checked below must come from this row and not
    // from defaults.
    f.exec("update norvasys set OF_NAME = 'คลินิกทดสอบ', OF_TEL = '02-1234567', AUTO_CUST = '1'");
    ScriptedUi ui;
    TPservice w;
    QVERIFY(w.startupSucceeded());
    QCOMPARE(ui.prompts().size(), 0);
    QCOMPARE(my_app_path, f.dataPath());
    QCOMPARE(my_dataset_no, QString("3"));
    QCOMPARE(my_lang, QString("0"));
    // The whole chain in one check: data set "3" selects provider row 3, and the string in that
    // row is the path of the clinic file.
    QCOMPARE(my_conn_string, f.clinicFile());
    QCOMPARE(my_app_cash, QString("0"));
    QCOMPARE(my_of_name, QString("คลินิกทดสอบ"));
    QCOMPARE(my_of_tel, QString("02-1234567"));
    QCOMPARE(my_auto_cust, QString("1"));
    QCOMPARE(main_product_line, QString("orrick"));
    QCOMPARE(main_user_level, 0);
    QCOMPARE(w.windowTitle(), QString(" Talbex Harnvale 5.3  < โปรแกรมบริหารสถานพยาบาล >"));
}

void StartUpTest::fileValuesWholeOrTrimmed_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("content");
    QTest::addColumn<QString>("expected");
    // The data set number and the language lose surrounding blanks and line breaks; the station
    // files below keep theirs, so "1\r\n" stays three characters long.
    QTest::newRow("data set trimmed") << "App_Database.txt"
                                      << " 3 \r\n"
                                      << "3";
    QTest::newRow("language trimmed") << "app_lang.txt"
                                      << "1\n"
                                      << "1";
    QTest::newRow("station file whole") << "app_cash.txt"
                                        << "1\r\n"
                                        << "1\r\n";
    QTest::newRow("receipt layout whole") << "app_out.txt"
                                          << "4"
                                          << "4";
}

void StartUpTest::fileValuesWholeOrTrimmed()
{
    QFETCH(QString, file);
    QFETCH(QString, content);
    QFETCH(QString, expected);
    DataFolderFixture f;
    // Overwrites the file made by the fixture. This has to happen before the window is built,
    // since that is when the files are read.
    f.writeDataFile(file, content);
    ScriptedUi ui;
    TPservice w;
    QVERIFY2(w.startupSucceeded(), qPrintable(ui.texts().join('|')));
    // Picks the global that belongs to the file. The last branch stands for app_out.txt, so a row
    // for any other file needs its own branch or it would be compared with my_app_out.
    const QString actual = file == "App_Database.txt" ? my_dataset_no
                           : file == "app_lang.txt"   ? my_lang
                           : file == "app_cash.txt"   ? my_app_cash
                                                      : my_app_out;
    QCOMPARE(actual, expected);
}

void StartUpTest::providerMatchedWithoutRegardToCase()
{
    datafolder::Options o = DataFolderFixture::defaultOptions();
    // The provider row is stored under "a" while the file asks for "A", so an exact comparison
    // would find no row.
    o.datasetNo = "a";
    DataFolderFixture f(o);
    f.writeDataFile("App_Database.txt", "A");
    ScriptedUi ui;
    TPservice w;
    QVERIFY(w.startupSucceeded());
    QCOMPARE(my_conn_string, f.clinicFile());
}

void StartUpTest::unknownDataSetShowsMessageThenDatabaseError()
{
    DataFolderFixture f;
    // No provider row has this number. The load reports that and goes on with an empty connection
    // string, and the database error follows when the settings are needed. Hence two prompts, in
    // this order.
    f.writeDataFile("App_Database.txt", "9");
    ScriptedUi ui;
    TPservice w;
    QVERIFY(!w.startupSucceeded());
    QCOMPARE(ui.prompts().size(), 2);
    QCOMPARE(ui.prompts().at(0).kind, ui::PromptKind::Message);
    QCOMPARE(ui.prompts().at(0).text, QString("9   ไม่พบข้อมูล PROVIDER ..."));
    QCOMPARE(ui.prompts().at(1).kind, ui::PromptKind::Error);
    // The globals are shared by all tests in this program, and earlier ones filled them. They can
    // be empty here only if old values are dropped before or during the load.
    QVERIFY(my_conn_string.isEmpty());
    QVERIFY(my_tax_system.isEmpty());
    QVERIFY(my_of_name.isEmpty());
    // The station files come before the settings rows, so they were read.
    QCOMPARE(my_app_out, QString("0"));
    QCOMPARE(main_user_level, 0);
}

void StartUpTest::missingStationFileSkipsTheRest()
{
    DataFolderFixture f;
    // The removal itself is checked, because the test means nothing if the file was not there to
    // begin with.
    QVERIFY(QFile::remove(f.dataPath() + "app_out.txt"));
    ScriptedUi ui;
    TPservice w;
    QVERIFY(!w.startupSucceeded());
    // Exactly one error: the first failure ends the load, so later files are not tried and add no
    // reports of their own.
    QCOMPARE(ui.count(ui::PromptKind::Error), 1);
    QVERIFY(ui.lastText().contains("app_out.txt"));
    QCOMPARE(my_app_filter, QString("0")); // read before the failing file
    QVERIFY(my_app_appointment.isEmpty()); // after it: skipped
    QVERIFY(my_tax_system.isEmpty());
}

void StartUpTest::appPathWithLineBreakFindsNoFile()
{
    DataFolderFixture f;
    QFile p(f.workingFolder() + "/app_path.txt");
    QVERIFY(p.open(QIODevice::WriteOnly));
    // The path is read whole, so the line break becomes part of the folder name and every file
    // name built on it points nowhere.
    p.write((f.dataPath() + "\n").toUtf8());
    p.close();
    ScriptedUi ui;
    TPservice w;
    QVERIFY(!w.startupSucceeded());
    QCOMPARE(my_app_path, f.dataPath() + "\n");
    // App_Database.txt is the file named in the error, since it is needed before the others.
    QVERIFY(ui.lastText().contains("App_Database.txt"));
    QVERIFY(my_dataset_no.isEmpty());
}

void StartUpTest::badDataFileIsReportedAndLeftAsItWas_data()
{
    QTest::addColumn<QString>("damagedFile"); // overwritten with text; empty: none
    QTest::addColumn<QString>("connString");  // provider row's string; "-": as created
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("providerRead");
    QTest::newRow("damaged control file") << "data_control.abs"
                                          << "-"
                                          << "not a database" << false;
    QTest::newRow("damaged clinic file") << "Harnvale.s3db"
                                         << "-"
                                         << "not a database" << true;
    // The %1 is replaced by the data folder below, so the string points to a file that does not
    // exist in a folder that does.
    QTest::newRow("missing clinic file") << ""
                                         << "%1gone.db"
                                         << "No such file" << true;
    QTest::newRow("empty connection string") << ""
                                             << ""
                                             << "is empty" << true;
    // Carries a password on purpose: the error has to say that the string is not understood
    // without repeating it.
    QTest::newRow("wrong connection string") << ""
                                             << "Server=x;PWD=Top$ecret9"
                                             << "not understood" << true;
}

void StartUpTest::badDataFileIsReportedAndLeftAsItWas()
{
    QFETCH(QString, damagedFile);
    QFETCH(QString, connString);
    QFETCH(QString, message);
    QFETCH(bool, providerRead);
    DataFolderFixture f;
    // Replaces the string in the provider row before start-up. The inner block closes the handle
    // before the connection is removed, as in valueIn.
    if (connString != "-") {
        const QString name = db::uniqueConnectionName("provider");
        {
            QSqlDatabase control = db::openSqliteFile(f.dataPath() + "data_control.abs", name);
            // Only strings that contain %1 go through arg(), because Qt warns when there is no
            // place marker to fill.
            db::Query::execute(
                control, "update provider set prov_name = :p",
                {{"p", connString.contains("%1") ? connString.arg(f.dataPath()) : connString}});
        }
        db::removeConnection(name);
    }
    // SQLite takes an empty file for a new, empty database, but text where its header belongs
    // makes it report that the file is not a database.
    const QByteArray junk = "this is not a database at all, just some text that fills the header";
    if (!damagedFile.isEmpty()) {
        QFile c(f.dataPath() + damagedFile);
        // The file object ends with this block, which writes out and closes the damaged file
        // before the window opens it.
        QVERIFY(c.open(QIODevice::WriteOnly | QIODevice::Truncate));
        c.write(junk);
    }
    // Listed after the damage and before start-up. SQLite by default creates a missing file on
    // opening, so an extra name afterwards would show that a wrong path had left a file behind.
    const QStringList filesBefore = QDir(f.dataPath()).entryList(QDir::Files, QDir::Name);

    ScriptedUi ui;
    TPservice w;
    QVERIFY(!w.startupSucceeded());
    QCOMPARE(ui.count(ui::PromptKind::Error), 1);
    QVERIFY2(ui.lastText().contains(message), qPrintable(ui.lastText()));
    QVERIFY(!ui.lastText().contains("Top$ecret9"));
    // The string is empty in two cases: the control file could not be read, or the provider row
    // itself holds an empty string. In the other rows it stays set although opening the clinic
    // file failed.
    QCOMPARE(my_conn_string.isEmpty(), !providerRead || connString.isEmpty());
    QVERIFY(my_tax_system.isEmpty());
    QCOMPARE(QDir(f.dataPath()).entryList(QDir::Files, QDir::Name), filesBefore);
    if (!damagedFile.isEmpty())
        QCOMPARE(fileText(f.dataPath() + damagedFile).toUtf8(), junk);
}

void StartUpTest::freshDataFolderHoldsWhatTheProgramNeeds()
{
    DataFolderFixture f;
    const QString data = f.dataPath();
    // The rest of the program appends file names directly to this path, so the closing slash is
    // required.
    QVERIFY(data.endsWith('/'));
    QCOMPARE(fileText(f.workingFolder() + "/app_path.txt"), data); // whole, no line break
    QCOMPARE(fileText(data + "App_Database.txt"), QString("3"));
    QCOMPARE(fileText(data + "app_lang.txt"), QString("0"));
    for (const char *station : {"app_blank.txt", "app_filter.txt", "app_out.txt",
                                "app_appointment.txt", "app_cash.txt", "app_drug.txt"})
        QCOMPARE(fileText(data + station), QString("0"));
    // The provider row has to hold the full path of the clinic file, because start-up uses it as
    // the connection string.
    QCOMPARE(
        valueIn(data + "data_control.abs", "select prov_name from provider where prov_no = '3'")
            .toString(),
        f.clinicFile());
    QCOMPARE(valueIn(f.clinicFile(), "select count(*) from servsys").toInt(), 1);
    QCOMPARE(valueIn(data + "dat_clinic.abs", "select count(*) from sevrsys").toInt(), 1);
    // The embedded files' password is a setting readable by its owner only.
    QCOMPARE(QFile::permissions(data + "embedded_password.txt") &
                 (QFile::ReadGroup | QFile::ReadOther),
             QFile::Permissions());
    QVERIFY(!fileText(data + "embedded_password.txt").isEmpty());
}

void StartUpTest::firstUserPasswordStoredHashed_data()
{
    QTest::addColumn<QString>("given");
    QTest::newRow("given") << "ขอเข้า-2568";
    // An empty password asks for a generated one, which the fixture then hands out through
    // password().
    QTest::newRow("generated") << "";
}

void StartUpTest::firstUserPasswordStoredHashed()
{
    QFETCH(QString, given);
    datafolder::Options o = DataFolderFixture::defaultOptions();
    o.password = given;
    DataFolderFixture f(o);
    const QString password = given.isEmpty() ? f.password() : given;
    // A generated password must have at least 12 characters, while for a given one it is enough
    // not to be empty.
    QVERIFY(password.size() >= (given.isEmpty() ? 12 : 1));
    QCOMPARE(
        valueIn(f.clinicFile(), "select count(*) from market where usrname = 'admin' and ac1 = 1")
            .toInt(),
        1);
    // No condition is needed, as a new folder has a single user.
    const QString stored = valueIn(f.clinicFile(), "select passwd from market").toString();
    QVERIFY(stored != password);
    QVERIFY(password::isHash(stored));
    QVERIFY(password::verify(stored, password));
    // Without this counter-check a verify() that accepted everything would pass.
    QVERIFY(!password::verify(stored, password + "x"));
}

void StartUpTest::existingDataFolderIsNeverOverwritten()
{
    datafolder::Options o = DataFolderFixture::defaultOptions();
    // With no password given, the first creation generates one. The second run would return
    // another if it created the user again.
    o.password.clear();
    DataFolderFixture f(o);
    // The customer and the changed language are the marks to look for: a second creation that
    // replaced the tables or the files would lose them.
    f.exec("insert into customer (CUST_NO, CUST_NAME) values ('00001', 'สมชาย')");
    f.writeDataFile("app_lang.txt", "1");
    o.workingFolder = f.workingFolder();
    const datafolder::Result again = datafolder::create(o);
    QVERIFY(again.password.isEmpty()); // a password is shown only when its user was created
    QCOMPARE(f.scalar("select count(*) from customer").toInt(), 1);
    // Still one user, so the second run did not add another administrator beside the first.
    QCOMPARE(f.scalar("select count(*) from market").toInt(), 1);
    QCOMPARE(fileText(f.dataPath() + "app_lang.txt"), QString("1"));
}

void StartUpTest::initToolPrintsAGeneratedPasswordOnce()
{
    QTemporaryDir dir;
    const QString home = dir.filePath("clinic");
    // Runs the tool on the same folder and returns everything it printed. Both output channels are
    // merged, so a password is found whichever one it goes to.
    auto run = [&](const QStringList &args) {
        QProcess p;
        p.setProcessChannelMode(QProcess::MergedChannels);
        p.start(CLINIC_INIT_TOOL, QStringList{home} + args);
        // Waits up to 30 seconds. A tool that does not start, does not finish or ends with an
        // error gives a text beginning with "failed: ", which then appears in the test's report.
        if (!p.waitForFinished(30000) || p.exitCode() != 0)
            return QStringLiteral("failed: ") + p.readAll();
        return QString::fromUtf8(p.readAll());
    };
    const QString first = run({});
    // Captures the characters after "password: " up to the next white space. That text is then
    // checked against the stored hash, so what is printed must be the real password.
    const QRegularExpressionMatch m = QRegularExpression("password: (\\S+)").match(first);
    QVERIFY2(m.hasMatch(), qPrintable(first));
    const QString stored =
        valueIn(home + "/data/" + datafolder::clinicFileName(), "select passwd from market")
            .toString();
    QVERIFY(password::verify(stored, m.captured(1)));
    // The stand-in pictures that the label sheets and the stations load.
    for (const char *picture :
         {"logo.bmp", "clinic.jpg", "mypanel.jpg", "pict_member/temp.jpg", "pict_between/temp.jpg"})
        QVERIFY2(!QImage(home + "/data/" + picture).isNull(), picture);
    // The label sheets and roll receipts read the logo by its bare name, in the working folder.
    QVERIFY(!QImage(home + "/logo.bmp").isNull());
    // Patients' records and password hashes: nobody but the owner reads the data folder.
    const auto others = QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther |
                        QFile::WriteOther | QFile::ExeOther;
    for (const QString &path :
         {QString("/data"), "/data/" + datafolder::clinicFileName(),
          QString("/data/data_control.abs"), QString("/data/backup"), QString("/data/app_lang.txt"),
          QString("/data/logo.bmp"), QString("/data/pict_member/temp.jpg")})
        QVERIFY2(!(QFile::permissions(home + path) & others), qPrintable(path));

    // On an existing folder the given password must have no effect: the output does not mention
    // one, and the password from the first run still opens the stored hash.
    const QString second = run({"--password", "another1"});
    QVERIFY2(!second.contains("password"), qPrintable(second));
    QVERIFY(password::verify(
        valueIn(home + "/data/" + datafolder::clinicFileName(), "select passwd from market")
            .toString(),
        m.captured(1)));
}

QTEST_MAIN(StartUpTest)
#include "tst_startup.moc"
