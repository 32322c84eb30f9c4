// Several PCs on one clinic database, each desk its own process with its own connection, as in
// a clinic whose stations share a server: the screening desks' saves issue every visit and
// queue number once, two desks drawing on one lot never take more than it holds, and a desk
// killed in the middle of a save leaves no half-written visit.

#include "core/Globals.h"
#include "core/StartUp.h"
#include "db/Connection.h"
#include "db/Query.h"
#include "stations/desks/cRecieve_Rent.h"
#include "stations/frame/StockTest.h"
#include "stations/frame/VisitLines.h"
#include "tests/fixtures/FormDriver.h"
#include "tests/fixtures/ScriptedUi.h"
#include "tests/stations/ScreeningDesk.h"
#include "tests/stations/StationData.h"
#include "tests/stations/VisitLinesData.h"

#include <QDateTimeEdit>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QProcess>
#include <QSqlQuery>
#include <QTabWidget>
#include <QtTest>
#include <memory>
#include <vector>

using namespace screeningtest;
using testing::DataFolderFixture;
using testing::ScriptedUi;

namespace
{

const QString saved = QStringLiteral("Data Save ...");
const QString notEnough = QStringLiteral("จำนวนไม่พอ...");
const QString lotVisit = QStringLiteral("ABCD1000010");

// The child desks load the shared values from the data folder as the program's start-up does.
void startDesk(int level)
{
    const QString working = qEnvironmentVariable("DESK_WORKING_FOLDER");
    QDir::setCurrent(working);
    globals::resetAll();
    main_product_line = QStringLiteral("orrick");
    db::Connection conn(QString(), QStringLiteral("desk_load"));
    startup::loadConfiguration(working, conn);
    main_user_level = level;
}

std::vector<std::unique_ptr<QProcess>> startDesks(int count, const QString &testFunction,
                                                  const DataFolderFixture &f,
                                                  const QMap<QString, QString> &env = {})
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("DESK_WORKING_FOLDER", f.workingFolder());
    for (auto it = env.begin(); it != env.end(); ++it)
        environment.insert(it.key(), it.value());
    std::vector<std::unique_ptr<QProcess>> desks;
    for (int i = 0; i < count; ++i) {
        auto p = std::make_unique<QProcess>();
        p->setProcessEnvironment(environment);
        p->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        p->start(QCoreApplication::applicationFilePath(), {testFunction});
        desks.push_back(std::move(p));
    }
    return desks;
}

bool allPassed(std::vector<std::unique_ptr<QProcess>> &desks, int timeoutMs)
{
    bool passed = true;
    for (auto &p : desks)
        passed = p->waitForFinished(timeoutMs) && p->exitStatus() == QProcess::NormalExit &&
                 p->exitCode() == 0 && passed;
    return passed;
}

struct Screening {
    DataFolderFixture f;
    Screening()
    {
        seedClinic(f.db());
        // The series exists: no first-number question.
        f.exec("insert into service (serv_no, serv_date, cust_no, process) values"
               " ('ABCD1000000', :d, 'C0001', 0)",
               {{"d", today()}});
        f.exec("update que set que_srv_n = 'ABCD1000000'");
    }
    int value(const QString &sql) { return f.scalar(sql).toInt(); }
    // Every visit has its screening record and every record its visit, with one queue number
    // each, and the counters hold the last numbers issued.
    void checkWhole(int visits)
    {
        QCOMPARE(value("select count(*) from service") - 1, visits);
        QCOMPARE(value("select count(*) from filter"), visits);
        QCOMPARE(value("select count(*) from filter f join service s on s.serv_no = f.inv_no"),
                 visits);
        QCOMPARE(value("select count(distinct filter_que) from filter"), visits);
        QCOMPARE(value("select count(distinct inv_no) from filter"), visits);
        QCOMPARE(value("select max(filter_que) from filter"), visits);
        QCOMPARE(value("select filter_que from meter_filter"), visits);
        QCOMPARE(f.scalar("select que_srv_n from que").toString(),
                 QString("ABCD1%1").arg(visits, 6, 10, QChar('0')));
        QCOMPARE(f.scalar("select max(serv_no) from service").toString(),
                 QString("ABCD1%1").arg(visits, 6, 10, QChar('0')));
    }
};

// Makes every screening record's insert slow, so that a desk spends most of its save inside
// the transaction with the visit row already written.
void slowDownScreeningRecords(DataFolderFixture &f)
{
    if (DataFolderFixture::onPostgres()) {
        f.exec("create function slow_filter_fn() returns trigger language plpgsql as"
               " $$ begin perform pg_sleep(0.3); return new; end $$");
        f.exec("create trigger slow_filter before insert on filter for each row"
               " execute function slow_filter_fn()");
    } else {
        f.exec("create trigger slow_filter before insert on filter begin"
               " select count(*) from (with recursive c(x) as (select 1 union all"
               " select x + 1 from c where x < 3000000) select x from c); end");
    }
}

// True while another connection holds the clinic's write lock, that is, is inside a save.
bool someoneIsSaving(DataFolderFixture &f)
{
    if (DataFolderFixture::onPostgres())
        return f.scalar("select count(*) from pg_locks where locktype = 'advisory' and granted")
                   .toInt() > 0;
    const QString name = db::uniqueConnectionName("probe");
    bool locked;
    {
        QSqlDatabase probe = db::openSqliteFile(f.clinicFile(), name);
        QSqlQuery q(probe);
        q.exec("PRAGMA busy_timeout=0");
        locked = !q.exec("BEGIN IMMEDIATE");
        if (!locked)
            q.exec("ROLLBACK");
    }
    db::removeConnection(name);
    return locked;
}

} // namespace

class ManyDesksTest : public QObject
{
    Q_OBJECT
private slots:
    void fourScreeningDesksAtOnce();
    void twoDesksDrawOnOneLot();
    void deskKilledInTheMiddleOfASave();

    // the child desks
    void screeningDesk();
    void lineDesk();
};

// Four desks save 500 visits each through the screening form at the same moment.
void ManyDesksTest::fourScreeningDesksAtOnce()
{
    Screening s;
    const int desks = 4, each = 500;
    auto children =
        startDesks(desks, "screeningDesk", s.f, {{"DESK_VISITS", QString::number(each)}});
    QVERIFY(allPassed(children, 480000));
    s.checkWhole(desks * each);
}

// A screening desk that saves DESK_VISITS visits (or until it is killed) and is told of each.
void ManyDesksTest::screeningDesk()
{
    if (qEnvironmentVariableIsEmpty("DESK_WORKING_FOLDER"))
        QSKIP("runs as a child desk");
    startDesk(1);
    ScriptedUi ui;
    TFilter w;
    w.show();
    // The desk's own list shows another day, so that it does not fetch thousands of visits
    // again after every save; the saves are what is tested here.
    part<QDateTimeEdit>(w, "DateTimePicker1")->setDate(QDate::currentDate().addDays(-1));
    part<QDateTimeEdit>(w, "DateTimePicker2")->setDate(QDate::currentDate().addDays(-1));
    const int count = qEnvironmentVariableIntValue("DESK_VISITS");
    for (int i = 0; i < count; ++i) {
        addVisit(w);
        QCOMPARE(ui.lastText(), saved);
    }
    QCOMPARE(ui.texts().size(), count);
}

// Two examination desks take one unit at a time from a lot of 7 until they are refused: the
// lot ends at 0, never below, and each desk's refusal is the shortage message.
void ManyDesksTest::twoDesksDrawOnOneLot()
{
    testing::StationData data;
    testing::insertStockFixture(data.db());
    data.addVisit(lotVisit, 0, "R01", 0);
    QCOMPARE(stations::availableQuantity(data.db(), "P1", "L1"), 7.0);
    auto children = startDesks(2, "lineDesk", data);
    QVERIFY(allPassed(children, 120000));
    QCOMPARE(stations::availableQuantity(data.db(), "P1", "L1"), 0.0);
    QCOMPARE(testing::lineCount(data.db(), lotVisit), 7);
}

void ManyDesksTest::lineDesk()
{
    if (qEnvironmentVariableIsEmpty("DESK_WORKING_FOLDER"))
        QSKIP("runs as a child desk");
    startDesk(1);
    ScriptedUi ui;
    TRecieve_Rent w;
    w.resize(1100, 760);
    w.show();
    testing::component<QTabWidget>(w, QStringLiteral("PageControl2"))
        ->setCurrentWidget(testing::component<QWidget>(w, QStringLiteral("TabSheet5")));
    stations::VisitLines *lines = w.visitLines();
    QCOMPARE(testing::component<QLineEdit>(w, QStringLiteral("Edit18"))->text(), lotVisit);
    for (int taken = 0; taken <= 7; ++taken) {
        testing::component<QAbstractButton>(w, "SpeedButton3")->click();
        lines->Edit20->clear();
        QTest::keyClicks(lines->Edit20, "P1");
        QTest::keyClick(lines->Edit20, Qt::Key_Return);
        lines->Edit22->setText("1");
        lines->Button17->click();
        if (!ui.texts().isEmpty())
            break; // the only message a draw may end with is the refusal
    }
    QCOMPARE(ui.texts(), QStringList{notEnough});
}

// A desk killed while its save is inside the transaction, three times over: each time the
// database holds only whole visits, and the next save takes the next numbers.
void ManyDesksTest::deskKilledInTheMiddleOfASave()
{
    Screening s;
    slowDownScreeningRecords(s.f);
    for (int round = 0; round < 3; ++round) {
        auto children = startDesks(1, "screeningDesk", s.f, {{"DESK_VISITS", "100000"}});
        QProcess &desk = *children.front();
        QVERIFY(desk.waitForStarted());
        // One whole save first, then into the next one.
        const int before = s.value("select count(*) from filter");
        QElapsedTimer waited;
        waited.start();
        while (s.value("select count(*) from filter") == before && waited.elapsed() < 20000)
            QTest::qWait(5);
        while (!someoneIsSaving(s.f) && waited.elapsed() < 20000)
            QTest::qWait(5);
        QVERIFY2(someoneIsSaving(s.f), "the desk never began a save");
        QTest::qWait(50); // past the counters and the visit row, into the slow record
        desk.kill();
        QVERIFY(desk.waitForFinished(10000));
        const int visits = s.value("select count(*) from filter");
        s.checkWhole(visits);
    }
    s.f.exec("drop trigger slow_filter" +
             QString(DataFolderFixture::onPostgres() ? " on filter" : ""));
    const int before = s.value("select count(*) from filter");
    auto children = startDesks(1, "screeningDesk", s.f, {{"DESK_VISITS", "1"}});
    QVERIFY(allPassed(children, 60000));
    s.checkWhole(before + 1);
}

QTEST_MAIN(ManyDesksTest)
#include "tst_manydesks.moc"
