// The start-up load of the main window: files read whole or trimmed, the provider row, the
// settings rows, and the "show the error, skip the rest, still open the window" rule.

#include "core/Globals.h"
#include "core/cPSer.h"
#include "tests/fixtures/DataFolderFixture.h"
#include "tests/fixtures/ScriptedUi.h"

#include <QFile>
#include <QtTest>

using testing::DataFolderFixture;
using testing::ScriptedUi;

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
    void damagedControlFileIsReported();
};

void StartUpTest::loadsEveryValueOfAFreshDataFolder()
{
    DataFolderFixture f;
    f.exec("update norvasys set OF_NAME = 'คลินิกทดสอบ', OF_TEL = '02-1234567', AUTO_CUST = '1'");
    ScriptedUi ui;
    TPservice w;
    QVERIFY(w.startupSucceeded());
    QCOMPARE(ui.prompts().size(), 0);
    QCOMPARE(my_app_path, f.dataPath());
    QCOMPARE(my_dataset_no, QString("3"));
    QCOMPARE(my_lang, QString("0"));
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
    f.writeDataFile(file, content);
    ScriptedUi ui;
    TPservice w;
    QVERIFY2(w.startupSucceeded(), qPrintable(ui.texts().join('|')));
    const QString actual = file == "App_Database.txt" ? my_dataset_no
                           : file == "app_lang.txt"   ? my_lang
                           : file == "app_cash.txt"   ? my_app_cash
                                                      : my_app_out;
    QCOMPARE(actual, expected);
}

void StartUpTest::providerMatchedWithoutRegardToCase()
{
    datafolder::Options o = DataFolderFixture::defaultOptions();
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
    f.writeDataFile("App_Database.txt", "9");
    ScriptedUi ui;
    TPservice w;
    QVERIFY(!w.startupSucceeded());
    QCOMPARE(ui.prompts().size(), 2);
    QCOMPARE(ui.prompts().at(0).kind, ui::PromptKind::Message);
    QCOMPARE(ui.prompts().at(0).text, QString("9   ไม่พบข้อมูล PROVIDER ..."));
    QCOMPARE(ui.prompts().at(1).kind, ui::PromptKind::Error);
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
    QVERIFY(QFile::remove(f.dataPath() + "app_out.txt"));
    ScriptedUi ui;
    TPservice w;
    QVERIFY(!w.startupSucceeded());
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
    p.write((f.dataPath() + "\n").toUtf8());
    p.close();
    ScriptedUi ui;
    TPservice w;
    QVERIFY(!w.startupSucceeded());
    QCOMPARE(my_app_path, f.dataPath() + "\n");
    QVERIFY(ui.lastText().contains("App_Database.txt"));
    QVERIFY(my_dataset_no.isEmpty());
}

void StartUpTest::damagedControlFileIsReported()
{
    DataFolderFixture f;
    QFile c(f.dataPath() + "data_control.abs");
    QVERIFY(c.open(QIODevice::WriteOnly | QIODevice::Truncate));
    c.write("this is not a database at all, just some text that fills the header......");
    c.close();
    ScriptedUi ui;
    TPservice w;
    QVERIFY(!w.startupSucceeded());
    QCOMPARE(ui.count(ui::PromptKind::Error), 1);
    QVERIFY(my_conn_string.isEmpty());
}

QTEST_MAIN(StartUpTest)
#include "tst_startup.moc"
